// A finger's or a pen's press on a control that otherwise clicks by the browser's click (the
// display, the unit label): it clicks at its release over the control, however long it was
// held. A browser gives no click for a touch held long (Firefox none from about half a
// second), and a press must never be lost. The browser's own click that follows such a press
// is held back, so that it counts once; a mouse's click is the browser's, with its count of a
// double click.

// The pointers whose presses count here.
const kTapping: ReadonlySet<string> = new Set(["touch", "pen"]);

export class TapPress {
    private pressedBy: number | undefined;
    // The press clicked at its release: the browser's click for it is not one more.
    private clicked = false;

    constructor(
        private readonly element: HTMLElement,
        private readonly click: () => void,
    ) {
        element.addEventListener("pointerdown", (event) => {
            // Every browser click, the one after a press of ours too, comes before the next
            // press.
            this.clicked = false;
            if (event.button !== 0 || !kTapping.has(event.pointerType)) return;
            this.pressedBy = event.pointerId;
        });
        element.addEventListener("pointerup", (event) => {
            if (event.pointerId !== this.pressedBy) return;
            this.pressedBy = undefined;
            if (!pointerWithin(this.element, event)) return;
            this.clicked = true;
            this.click();
        });
        element.addEventListener("pointercancel", (event) => {
            if (event.pointerId === this.pressedBy) this.pressedBy = undefined;
        });
    }

    // Whether the browser's click belongs to a press that has clicked already.
    tookClick(event: MouseEvent): boolean {
        if (event.detail === 0 || !this.clicked) return false;
        this.clicked = false;
        return true;
    }
}

// Whether the pointer is within the element's box: a finger's events, and those of a captured
// pointer, stay with the element they went down on wherever the pointer goes.
export function pointerWithin(element: HTMLElement, event: PointerEvent): boolean {
    const box = element.getBoundingClientRect();
    return (
        event.clientX >= box.left &&
        event.clientX < box.right &&
        event.clientY >= box.top &&
        event.clientY < box.bottom
    );
}
