// The status line: the menu's mode and position in words, as the view words them, so that a
// user always sees what the keys will do next. No live region: what a screen reader is told of
// each event, the changed part of this line among it, is the device's announcement (the
// form's), which says the value first.

export class StatusLine {
    readonly element: HTMLElement;

    constructor(document: Document) {
        this.element = document.createElement("p");
        this.element.id = "status";
    }

    show(status: string): void {
        // The same text again would be said again by some screen readers.
        if (this.element.textContent !== status) this.element.textContent = status;
    }
}
