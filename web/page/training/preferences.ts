// The view's preferences in a dialog of their own behind the toolbar's button: the page's
// language and the device's size, and whatever further settings of the page join them
// (`add`). Each choice takes effect at once; the dialog only closes.

import type { Language } from "../../module/talmun-module.js";
import { kFormSizes, type FormSize } from "../face/scale.js";
import { PageDialog } from "./dialog.js";
import type { FaceTexts } from "../start/texts.js";

// Each language's name, written in that language.
const kLanguageNames: Readonly<Record<Language, string>> = {
    de: "language.german",
    en: "language.english",
};

const kSizeNames: Readonly<Record<FormSize, string>> = {
    actual: "size.actual",
    fit: "size.fit",
};

export interface PreferenceActions {
    language(language: Language): void;
    size(size: FormSize): void;
}

// A further setting shown in the dialog, with texts of its own.
export interface PreferencePart {
    readonly element: HTMLElement;
    setTexts(texts: FaceTexts): void;
}

// A group of radio buttons with a legend: one choice of a few.
class RadioChoice<T extends string> {
    readonly element: HTMLFieldSetElement;
    private readonly legend: HTMLLegendElement;
    private readonly options: readonly { value: T; input: HTMLInputElement; name: Text }[];

    constructor(
        document: Document,
        name: string,
        values: readonly T[],
        private readonly textIds: Readonly<Record<T, string>>,
        choose: (value: T) => void,
        // The language each option's name is written in, if it has one of its own.
        languageOf: (value: T) => string | undefined = () => undefined,
    ) {
        this.element = document.createElement("fieldset");
        this.element.id = name;
        this.legend = document.createElement("legend");
        this.element.append(this.legend);
        this.options = values.map((value) => {
            const label = document.createElement("label");
            label.className = "choice";
            const input = document.createElement("input");
            input.type = "radio";
            input.name = name;
            input.value = value;
            input.addEventListener("change", () => {
                if (input.checked) choose(value);
            });
            const text = document.createTextNode("");
            const language = languageOf(value);
            if (language !== undefined) label.lang = language;
            label.append(input, text);
            this.element.append(label);
            return { value, input, name: text };
        });
    }

    show(texts: FaceTexts, legend: string, current: T): void {
        this.legend.textContent = texts.get(legend);
        for (const { value, input, name } of this.options) {
            name.data = texts.get(this.textIds[value]);
            input.checked = value === current;
        }
    }
}

export class Preferences {
    readonly dialog: PageDialog;
    private readonly language: RadioChoice<Language>;
    private readonly size: RadioChoice<FormSize>;
    // What "1:1" does where the window does not fit.
    private readonly sizeNote: HTMLElement;
    private readonly parts: PreferencePart[] = [];
    private texts: FaceTexts | undefined;

    constructor(document: Document, languages: readonly Language[], actions: PreferenceActions) {
        this.dialog = new PageDialog(document, "preferences");
        this.language = new RadioChoice(
            document,
            "language",
            languages,
            kLanguageNames,
            (language) => actions.language(language),
            (language) => language,
        );
        this.size = new RadioChoice(document, "size", kFormSizes, kSizeNames, (size) =>
            actions.size(size),
        );
        this.sizeNote = document.createElement("p");
        this.sizeNote.id = "size-note";
        this.sizeNote.className = "note";
        this.size.element.append(this.sizeNote);
        this.size.element.setAttribute("aria-describedby", this.sizeNote.id);
        this.dialog.body.append(this.language.element, this.size.element);
    }

    // A further setting, after those there are.
    add(part: PreferencePart): void {
        this.dialog.body.append(part.element);
        this.parts.push(part);
        if (this.texts !== undefined) part.setTexts(this.texts);
    }

    setTexts(texts: FaceTexts, size: FormSize): void {
        this.texts = texts;
        this.dialog.setTexts(texts, texts.get("preferences.title"));
        this.language.show(texts, "language.label", texts.language);
        this.size.show(texts, "size.label", size);
        this.sizeNote.textContent = texts.get("size.note");
        for (const part of this.parts) part.setTexts(texts);
    }
}
