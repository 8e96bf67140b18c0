// Work that follows the device's answer to an event without holding it back: it runs in a task
// after the next frame has begun, so that the form's own change is on the screen first, and
// once for a whole run of events (a slider dragged sends several in one frame). Asking again
// before it has run asks for nothing more.

export class AfterFrame {
    private due = false;

    constructor(private readonly work: () => void) {}

    request(): void {
        if (this.due) return;
        this.due = true;
        requestAnimationFrame(() =>
            setTimeout(() => {
                this.due = false;
                this.work();
            }),
        );
    }
}
