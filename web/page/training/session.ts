// The session beside the device: the link that reopens it, and what became of the last thing
// the user asked of it. Messages are kept by their text's id and values, so that they follow a
// change of language; a problem is an alert, a confirmation a polite status.

import type { FaceTexts } from "../start/texts.js";

export interface SessionActions {
    // The page's address with the session as it stands now.
    link(): string;
    // The id of the text that confirms `address` copied: the module says what it opens.
    copiedText(address: string): string;
}

// A message by its text's id and the values of its placeholders.
export interface Message {
    id: string;
    values?: Readonly<Record<string, string | number>>;
}

// Further controls of the session, which show texts of their own.
export interface SessionPart {
    readonly elements: HTMLElement[];
    setTexts(texts: FaceTexts): void;
}

export class SessionSection {
    readonly section: HTMLElement;
    private readonly heading: HTMLElement;
    private readonly copy: HTMLButtonElement;
    private readonly problem: HTMLElement;
    private readonly confirmation: HTMLElement;
    private texts: FaceTexts | undefined;
    private shown: { problem?: Message; confirmation?: Message } = {};
    private readonly parts: SessionPart[] = [];

    constructor(
        document: Document,
        private readonly actions: SessionActions,
        problem: Message | undefined,
    ) {
        this.section = document.createElement("section");
        this.section.id = "session";
        this.heading = document.createElement("h2");
        this.heading.id = "session-heading";
        this.section.setAttribute("aria-labelledby", this.heading.id);
        this.copy = button(document, "copy-link", () => void this.copyLink());
        this.problem = document.createElement("p");
        this.problem.id = "session-problem";
        this.problem.setAttribute("role", "alert");
        this.confirmation = document.createElement("p");
        this.confirmation.id = "session-confirmation";
        this.confirmation.setAttribute("role", "status");
        this.section.append(this.heading, this.copy, this.problem, this.confirmation);
        this.shown = problem === undefined ? {} : { problem };
    }

    // The place for the session's further controls, after the link's.
    add(part: SessionPart): void {
        const last = this.parts[this.parts.length - 1]?.elements;
        (last?.[last.length - 1] ?? this.copy).after(...part.elements);
        this.parts.push(part);
        if (this.texts !== undefined) part.setTexts(this.texts);
    }

    setTexts(texts: FaceTexts): void {
        this.texts = texts;
        this.heading.textContent = texts.get("session.heading");
        this.copy.textContent = texts.get("session.copy");
        for (const part of this.parts) part.setTexts(texts);
        this.render();
    }

    // A new message replaces both old ones: only the latest answer stands.
    report(kind: "problem" | "confirmation", message: Message): void {
        this.shown = { [kind]: message };
        this.render();
    }

    private render(): void {
        const { texts } = this;
        if (texts === undefined) return;
        const text = (message: Message | undefined): string =>
            message === undefined ? "" : texts.get(message.id, message.values);
        this.problem.textContent = text(this.shown.problem);
        this.confirmation.textContent = text(this.shown.confirmation);
    }

    private async copyLink(): Promise<void> {
        try {
            const address = this.actions.link();
            await navigator.clipboard.writeText(address);
            this.report("confirmation", { id: this.actions.copiedText(address) });
        } catch {
            this.report("problem", { id: "session.copyRefused" });
        }
    }
}

export function button(document: Document, id: string, click: () => void): HTMLButtonElement {
    const made = document.createElement("button");
    made.type = "button";
    made.id = id;
    made.addEventListener("click", click);
    return made;
}

// The session's recording saved as a text file, the replay driver's script.
const kScriptFileName = "talmun-session.txt";

export function downloadScript(document: Document, text: string): void {
    const url = URL.createObjectURL(new Blob([text], { type: kTextFileType }));
    const link = document.createElement("a");
    link.href = url;
    link.download = kScriptFileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(url));
}

// A hidden file input for text files, and the button that opens it: `read` gets the file chosen.
// What a script or an exercise comes as.
export const kTextFileType = "text/plain";

export function filePicker(
    document: Document,
    id: string,
    read: (file: File) => void,
): { button: HTMLButtonElement; input: HTMLInputElement } {
    const input = document.createElement("input");
    input.type = "file";
    input.id = `${id}-file`;
    input.accept = `.txt,${kTextFileType}`;
    input.hidden = true;
    input.addEventListener("change", () => {
        const [file] = input.files ?? [];
        if (file !== undefined) read(file);
        input.value = "";
    });
    return { button: button(document, id, () => input.click()), input };
}
