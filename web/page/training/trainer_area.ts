// The trainer's area, everything the page shows around the device: the view's settings
// (language, size, whether a key held with the mouse repeats, reset), the status line, the
// slot for the switching diagrams, the menu map and the help. It holds no state of the
// device: it shows what the simulator reports and hands the user's choices on.

import type { Language, TalmunModule, View } from "../../module/talmun-module.js";
import { Help } from "./help.js";
import { kFormSizes, type FormSize } from "../face/scale.js";
import { MenuMap } from "./menu_map.js";
import { MouseRepeatSetting } from "./mouse_repeat.js";
import { ResetControl, type ResetActions } from "./reset.js";
import { SessionSection, type Message, type SessionActions } from "./session.js";
import { StatusLine } from "./status.js";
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

export interface TrainerAreaActions extends ResetActions, SessionActions {
    language(language: Language): void;
    size(size: FormSize): void;
    mouseRepeat(on: boolean): void;
}

// The user's settings as the page starts.
export interface TrainerAreaSettings {
    mouseRepeat: boolean;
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

export class TrainerArea {
    private readonly language: RadioChoice<Language>;
    private readonly size: RadioChoice<FormSize>;
    private readonly mouseRepeat: MouseRepeatSetting;
    private readonly reset: ResetControl;
    private readonly status: StatusLine;
    private readonly map: MenuMap;
    private readonly help: Help;
    readonly session: SessionSection;
    private readonly headings: readonly [HTMLElement, string][];
    // The headings the view words.
    private readonly statusHeading: HTMLElement;
    private readonly mapHeading: HTMLElement;

    constructor(
        private readonly aside: HTMLElement,
        talmun: TalmunModule,
        actions: TrainerAreaActions,
        settings: TrainerAreaSettings,
        // What went wrong with the session the page was opened with, if anything.
        sessionProblem?: Message,
    ) {
        const document = aside.ownerDocument;
        this.language = new RadioChoice(
            document,
            "language",
            talmun.languages(),
            kLanguageNames,
            (language) => actions.language(language),
            (language) => language,
        );
        this.size = new RadioChoice(document, "size", kFormSizes, kSizeNames, (size) =>
            actions.size(size),
        );
        this.mouseRepeat = new MouseRepeatSetting(document, settings.mouseRepeat, (on) =>
            actions.mouseRepeat(on),
        );
        this.reset = new ResetControl(document, actions);
        this.status = new StatusLine(document);
        this.map = new MenuMap(document);
        this.help = new Help(document, talmun);
        this.session = new SessionSection(document, actions, sessionProblem);

        const view = section(document, "view");
        view.append(
            this.language.element,
            this.size.element,
            this.mouseRepeat.element,
            this.reset.button,
        );
        const status = section(document, "state");
        status.append(this.status.element);
        // The switching diagrams go here.
        const outputs = document.createElement("section");
        outputs.id = "outputs";
        const map = section(document, "map");
        map.append(this.map.table);
        const help = document.createElement("section");
        help.setAttribute("aria-labelledby", this.help.summary.id);
        help.append(this.help.element);
        this.headings = [[heading(view), "page.view"]];
        this.statusHeading = heading(status);
        this.mapHeading = heading(map);
        aside.append(view, this.session.section, status, outputs, map, help, this.reset.dialog);
    }

    setTexts(texts: FaceTexts, size: FormSize): void {
        this.aside.setAttribute("aria-label", texts.get("page.around"));
        for (const [element, id] of this.headings) element.textContent = texts.get(id);
        this.language.show(texts, "language.label", texts.language);
        this.size.show(texts, "size.label", size);
        this.mouseRepeat.setTexts(texts);
        this.reset.show(texts);
        this.help.show(texts);
        this.session.setTexts(texts);
    }

    show(view: View): void {
        setText(this.statusHeading, view.statusHeading);
        this.status.show(view.status);
        setText(this.mapHeading, view.menuMap.heading);
        this.map.show(view.menuMap);
    }
}

// A section named by its heading, which comes first in it.
function section(document: Document, name: string): HTMLElement {
    const shown = document.createElement("section");
    shown.id = name;
    const title = document.createElement("h2");
    title.id = `${name}-heading`;
    shown.setAttribute("aria-labelledby", title.id);
    shown.append(title);
    return shown;
}

function heading(section: HTMLElement): HTMLElement {
    const found = section.querySelector("h2");
    if (found === null) throw new Error(`the section ${section.id} has no heading`);
    return found;
}

function setText(element: HTMLElement, text: string): void {
    if (element.textContent !== text) element.textContent = text;
}
