// A held key's repeats, on the module's schedule (`WindowSettings.keyRepeat`): each wait of
// its list in turn, the last one for every later repeat. Each repeat is a step of its own.

export class Repeater {
    private timer: number | undefined;
    private repeats = 0;

    constructor(private readonly waits: readonly number[]) {
        if (waits.length === 0) throw new Error("a key repeats after no wait");
    }

    // From now on `step` runs at each repeat, until stop().
    start(step: () => void): void {
        this.stop();
        this.repeats = 0;
        this.next(step);
    }

    stop(): void {
        window.clearTimeout(this.timer);
        this.timer = undefined;
    }

    private next(step: () => void): void {
        const wait = this.waits[Math.min(this.repeats, this.waits.length - 1)];
        const timer = window.setTimeout(() => {
            this.repeats++;
            // Set before the step, so that the step's own time does not slow the schedule and
            // a step that stops the repeats stops this one too.
            this.next(step);
            step();
        }, wait);
        this.timer = timer;
    }
}
