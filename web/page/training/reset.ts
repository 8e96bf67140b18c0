// Reset to the factory state. It asks first only when there is something to lose: when the
// device's state differs from that of a device just switched on.

import { Question } from "./question.js";
import type { FaceTexts } from "../start/texts.js";

export interface ResetActions {
    // Whether the device differs from its factory state.
    changed(): boolean;
    reset(): void;
}

export class ResetControl {
    readonly button: HTMLButtonElement;
    private readonly question: Question;

    constructor(
        document: Document,
        private readonly actions: ResetActions,
    ) {
        this.button = document.createElement("button");
        this.button.type = "button";
        this.button.id = "reset";
        this.button.addEventListener("click", () => this.ask());
        this.question = new Question(document, "reset", {
            title: "reset.title",
            question: "reset.question",
            confirm: "reset.confirm",
            cancel: "reset.cancel",
        });
    }

    get dialog(): HTMLDialogElement {
        return this.question.dialog;
    }

    show(texts: FaceTexts): void {
        this.button.textContent = texts.get("reset.button");
        this.question.show(texts);
    }

    private ask(): void {
        if (!this.actions.changed()) return this.actions.reset();
        this.question.ask(() => this.actions.reset());
    }
}
