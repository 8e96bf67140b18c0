// A question asked before something that would drop what the user changed: a modal dialog
// with its title, its question and two answers. The focus starts on the harmless answer,
// Escape cancels, and the focus goes back to where it was afterwards.

import type { FaceTexts } from "../start/texts.js";

const kConfirm = "confirm";

// The ids of the question's texts.
export interface QuestionTexts {
    title: string;
    question: string;
    confirm: string;
    cancel: string;
}

export class Question {
    readonly dialog: HTMLDialogElement;
    private readonly title: HTMLElement;
    private readonly question: HTMLElement;
    private readonly confirm: HTMLButtonElement;
    private readonly cancel: HTMLButtonElement;
    // What a confirmation does, and where the focus goes back to, while the question is open.
    private asked: { then: () => void; back: HTMLElement | null } | undefined;

    constructor(
        document: Document,
        // The prefix of the ids of the dialog and its parts: "reset" gives "reset-dialog".
        id: string,
        private readonly texts: QuestionTexts,
    ) {
        this.dialog = document.createElement("dialog");
        this.dialog.id = `${id}-dialog`;
        this.dialog.className = "question";
        this.title = document.createElement("h2");
        this.title.id = `${id}-title`;
        this.question = document.createElement("p");
        this.question.id = `${id}-question`;
        this.dialog.setAttribute("aria-labelledby", this.title.id);
        this.dialog.setAttribute("aria-describedby", this.question.id);
        const answers = document.createElement("form");
        answers.method = "dialog";
        this.confirm = answer(document, id, kConfirm);
        this.cancel = answer(document, id, "cancel");
        answers.append(this.confirm, this.cancel);
        this.dialog.append(this.title, this.question, answers);
        this.dialog.addEventListener("close", () => this.answered());
    }

    show(texts: FaceTexts): void {
        this.title.textContent = texts.get(this.texts.title);
        this.question.textContent = texts.get(this.texts.question);
        this.confirm.textContent = texts.get(this.texts.confirm);
        this.cancel.textContent = texts.get(this.texts.cancel);
    }

    // Asks; `then` runs once the user confirms.
    ask(then: () => void): void {
        const focused = document.activeElement;
        this.asked = { then, back: focused instanceof HTMLElement ? focused : null };
        this.dialog.returnValue = "";
        this.dialog.showModal();
        this.cancel.focus();
    }

    // Closed by an answer or by Escape, which leaves the return value empty.
    private answered(): void {
        const asked = this.asked;
        this.asked = undefined;
        if (asked === undefined) return;
        asked.back?.focus();
        if (this.dialog.returnValue === kConfirm) asked.then();
    }
}

function answer(document: Document, id: string, value: string): HTMLButtonElement {
    const button = document.createElement("button");
    button.value = value;
    button.id = `${id}-${value}`;
    return button;
}
