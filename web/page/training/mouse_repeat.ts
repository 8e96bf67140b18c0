// The page's setting that has a key held with the mouse repeat as one held by a finger does:
// a checkbox with its label, off unless the user turned it on. It fits wherever the page
// keeps its view's settings: an element and its texts.

import type { FaceTexts } from "../start/texts.js";

export class MouseRepeatSetting {
    readonly element: HTMLLabelElement;
    private readonly name: Text;

    constructor(document: Document, on: boolean, change: (on: boolean) => void) {
        this.element = document.createElement("label");
        const input = document.createElement("input");
        input.type = "checkbox";
        input.id = "mouse-repeat";
        input.checked = on;
        input.addEventListener("change", () => change(input.checked));
        this.name = document.createTextNode("");
        this.element.append(input, this.name);
    }

    setTexts(texts: FaceTexts): void {
        this.name.data = texts.get("keys.mouseRepeat");
    }
}
