// A modal dialog of the page's own (the help, the preferences): named by its title, a close
// button beside the title, its contents below. Opened from a button, it takes the focus to its
// first control, or to itself where it has none; Escape, the close button or a click beside it
// closes it, and the focus goes back to the button that opened it.

import type { FaceTexts } from "../start/texts.js";

const kFocusable = "button, input, select, textarea, summary, a[href], [tabindex]";

export class PageDialog {
    readonly dialog: HTMLDialogElement;
    // What the dialog holds, below its title.
    readonly body: HTMLElement;
    private readonly title: HTMLElement;
    private readonly close: HTMLButtonElement;
    private opener: HTMLElement | undefined;

    constructor(document: Document, id: string) {
        this.dialog = document.createElement("dialog");
        this.dialog.id = id;
        this.dialog.className = "page-dialog";
        const head = document.createElement("div");
        head.className = "dialog-head";
        this.title = document.createElement("h2");
        this.title.id = `${id}-title`;
        this.close = document.createElement("button");
        this.close.type = "button";
        this.close.id = `${id}-close`;
        this.close.addEventListener("click", () => this.dialog.close());
        head.append(this.title, this.close);
        this.body = document.createElement("div");
        this.body.className = "dialog-body";
        this.dialog.setAttribute("aria-labelledby", this.title.id);
        this.dialog.append(head, this.body);
        // A click on the backdrop reaches the dialog itself, outside its box.
        this.dialog.addEventListener("click", (event) => {
            if (event.target !== this.dialog) return;
            const box = this.dialog.getBoundingClientRect();
            const outside =
                event.clientX < box.left ||
                event.clientX > box.right ||
                event.clientY < box.top ||
                event.clientY > box.bottom;
            if (outside) this.dialog.close();
        });
        this.dialog.addEventListener("close", () => {
            this.opener?.focus();
            this.opener = undefined;
        });
    }

    // A button that opens the dialog, named by `texts` through `setTexts`.
    opens(button: HTMLElement): void {
        button.setAttribute("aria-haspopup", "dialog");
        button.setAttribute("aria-controls", this.dialog.id);
        button.addEventListener("click", () => this.open(button));
    }

    setTexts(texts: FaceTexts, title: string): void {
        this.title.textContent = title;
        this.close.textContent = texts.get("dialog.close");
    }

    open(opener: HTMLElement): void {
        if (this.dialog.open) return;
        this.opener = opener;
        this.dialog.showModal();
        const first =
            this.body.querySelector<HTMLElement>("input:checked") ??
            this.body.querySelector<HTMLElement>(kFocusable);
        if (first !== null) first.focus();
        else {
            this.dialog.tabIndex = -1;
            this.dialog.focus();
        }
    }
}
