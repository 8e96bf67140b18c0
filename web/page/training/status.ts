// The status line: the menu's mode and position in words, so that a user always sees what the
// keys will do next; the value being set as a person reads it off the display ("-19.99" where
// the display shows a minus joined to a one). A polite live region: a screen reader says each
// change once the user is idle. A drag of the slider changes nothing here, so it floods nothing.

import type { MenuMode, MenuState } from "../../module/talmun-module.js";
import type { FaceTexts } from "../start/texts.js";

const kModeText: Readonly<Record<MenuMode, string>> = {
    menu: "status.mode.menu",
    setting: "status.mode.setting",
};

export function statusText(texts: FaceTexts, menu: MenuState): string {
    const mode = texts.get(kModeText[menu.mode]);
    const number = menu.position;
    const { label, title, value, reading } = menu;
    // Position 0 has no label: the display shows the measured value there.
    const position =
        label === ""
            ? texts.get("status.positionMeasured", { number, title })
            : texts.get("status.position", { number, label, title });
    return value === ""
        ? texts.get("status.line", { mode, position })
        : texts.get("status.lineSetting", { mode, position, value: reading });
}

export class StatusLine {
    readonly element: HTMLElement;

    constructor(document: Document) {
        this.element = document.createElement("p");
        this.element.id = "status";
        this.element.setAttribute("role", "status");
    }

    show(texts: FaceTexts, menu: MenuState): void {
        const text = statusText(texts, menu);
        // The same text again would be said again by some screen readers.
        if (this.element.textContent !== text) this.element.textContent = text;
    }
}
