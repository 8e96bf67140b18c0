// The status line: the menu's mode and position in words, as the view words them, so that a
// user always sees what the keys will do next. A polite live region: a screen reader says each
// change once the user is idle. A drag of the slider changes nothing here, so it floods nothing.

export class StatusLine {
    readonly element: HTMLElement;

    constructor(document: Document) {
        this.element = document.createElement("p");
        this.element.id = "status";
        this.element.setAttribute("role", "status");
    }

    show(status: string): void {
        // The same text again would be said again by some screen readers.
        if (this.element.textContent !== status) this.element.textContent = status;
    }
}
