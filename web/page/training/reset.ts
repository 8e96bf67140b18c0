// Reset to the factory state. It asks first only when there is something to lose: when the
// device's state differs from that of a device just switched on. The question is a modal
// dialog: the focus starts on the harmless answer, Escape cancels, and the focus goes back to
// the button afterwards.

import type { FaceTexts } from "../start/texts.js";

const kConfirm = "confirm";

export interface ResetActions {
    // Whether the device differs from its factory state.
    changed(): boolean;
    reset(): void;
}

export class ResetControl {
    readonly button: HTMLButtonElement;
    readonly dialog: HTMLDialogElement;
    private readonly title: HTMLElement;
    private readonly question: HTMLElement;
    private readonly confirm: HTMLButtonElement;
    private readonly cancel: HTMLButtonElement;

    constructor(
        document: Document,
        private readonly actions: ResetActions,
    ) {
        this.button = document.createElement("button");
        this.button.type = "button";
        this.button.id = "reset";
        this.button.addEventListener("click", () => this.ask());

        this.dialog = document.createElement("dialog");
        this.dialog.id = "reset-dialog";
        this.title = document.createElement("h2");
        this.title.id = "reset-title";
        this.question = document.createElement("p");
        this.question.id = "reset-question";
        this.dialog.setAttribute("aria-labelledby", this.title.id);
        this.dialog.setAttribute("aria-describedby", this.question.id);
        const answers = document.createElement("form");
        answers.method = "dialog";
        this.confirm = answer(document, kConfirm);
        this.cancel = answer(document, "cancel");
        answers.append(this.confirm, this.cancel);
        this.dialog.append(this.title, this.question, answers);
        this.dialog.addEventListener("close", () => this.answered());
    }

    show(texts: FaceTexts): void {
        this.button.textContent = texts.get("reset.button");
        this.title.textContent = texts.get("reset.title");
        this.question.textContent = texts.get("reset.question");
        this.confirm.textContent = texts.get("reset.confirm");
        this.cancel.textContent = texts.get("reset.cancel");
    }

    private ask(): void {
        if (!this.actions.changed()) {
            this.actions.reset();
            return;
        }
        this.dialog.returnValue = "";
        this.dialog.showModal();
        this.cancel.focus();
    }

    // Closed by an answer or by Escape, which leaves the return value empty.
    private answered(): void {
        if (this.dialog.returnValue === kConfirm) this.actions.reset();
        this.button.focus();
    }
}

function answer(document: Document, value: string): HTMLButtonElement {
    const button = document.createElement("button");
    button.value = value;
    button.id = `reset-${value}`;
    return button;
}
