// What the page needs of the module to show the device just switched on, written into the page
// by its build from the module's own answers (web/tools/build-page.mjs): the window and its
// controls, the texts around them and the panel of a device in its factory state, all in the
// default language. The page builds its form and shows that panel from it while the browser
// is still compiling the module's WebAssembly; once the module runs, every answer comes from
// the module. A start these answers do not cover (another language, a session of its own, a
// screen whose pictures they do not size) waits for the module, as every start once did.

import type {
    Control,
    ControlShortcut,
    DisplayGeometry,
    DisplaySettings,
    Language,
    LedSheet,
    SliderKeys,
    SliderSettings,
    TalmunModule,
    PluralForm,
    WindowSettings,
} from "../../module/talmun-module.js";
import { embeddedText } from "./embedded.js";
import type { FormView } from "../face/form.js";

const kStartDataId = "talmun-start";

// The module's calls that the start makes before the device runs.
export type StartSource = Pick<
    TalmunModule,
    | "languages"
    | "faceTexts"
    | "pluralForm"
    | "controls"
    | "window"
    | "shortcuts"
    | "ledSheet"
    | "displaySettings"
    | "displayGeometry"
    | "sliderSettings"
    | "sliderKeys"
    | "pictureScale"
>;

// The data block as the build writes it: each call's answer, for the arguments given beside it.
export interface StartAnswers {
    language: Language;
    languages: Language[];
    faceTexts: Record<string, string>;
    controls: Control[];
    window: WindowSettings;
    shortcuts: ControlShortcut[];
    ledSheet: LedSheet;
    displaySettings: DisplaySettings;
    displayGeometry: { width: number; height: number; geometry: DisplayGeometry };
    sliderSettings: SliderSettings;
    sliderKeys: SliderKeys;
    // The picture scale for each device pixel ratio the build asked about.
    pictureScales: [number, number][];
    // The session's device just switched on with its slider at the start: the form's part of
    // its view and its session code.
    view: FormView;
    session: string;
}

export class StartData implements StartSource {
    private module: StartSource | undefined;

    private constructor(private readonly answers: StartAnswers) {}

    static fromPage(): StartData {
        const text = embeddedText(document.getElementById(kStartDataId), kStartDataId);
        return new StartData(JSON.parse(text) as StartAnswers);
    }

    // Whether a start in `language` with the address's session code (if any) shows the device
    // these answers hold: a device just switched on, or one whose code says it is in that state.
    shows(language: Language, sessionCode: string | undefined): boolean {
        const { answers } = this;
        return (
            language === answers.language &&
            (sessionCode === undefined || sessionCode === answers.session)
        );
    }

    // Whether the pictures for a screen of this ratio are sized here.
    sizesPicturesFor(ratio: number): boolean {
        return this.answers.pictureScales.some(([asked]) => asked === ratio);
    }

    get view(): FormView {
        return this.answers.view;
    }

    // From now on every answer is the module's.
    runningIn(module: StartSource): void {
        this.module = module;
    }

    languages(): Language[] {
        return this.module?.languages() ?? this.answers.languages;
    }

    faceTexts(language?: Language): Record<string, string> {
        if (this.module !== undefined) return this.module.faceTexts(language);
        return this.inLanguage(language, "texts", this.answers.faceTexts);
    }

    // Only a script played counts, and only the running module plays one.
    pluralForm(language: Language | undefined, count: number): PluralForm {
        if (this.module === undefined) throw new Error("the form of a count needs the module");
        return this.module.pluralForm(language, count);
    }

    controls(language?: Language): Control[] {
        if (this.module !== undefined) return this.module.controls(language);
        return this.inLanguage(language, "controls", this.answers.controls);
    }

    window(): WindowSettings {
        return this.module?.window() ?? this.answers.window;
    }

    shortcuts(): ControlShortcut[] {
        return this.module?.shortcuts() ?? this.answers.shortcuts;
    }

    ledSheet(): LedSheet {
        return this.module?.ledSheet() ?? this.answers.ledSheet;
    }

    displaySettings(): DisplaySettings {
        return this.module?.displaySettings() ?? this.answers.displaySettings;
    }

    displayGeometry(width: number, height: number): DisplayGeometry {
        if (this.module !== undefined) return this.module.displayGeometry(width, height);
        const held = this.answers.displayGeometry;
        if (held.width !== width || held.height !== height) {
            throw notHeld(`the geometry of a display of ${width} x ${height}`);
        }
        return held.geometry;
    }

    sliderSettings(): SliderSettings {
        return this.module?.sliderSettings() ?? this.answers.sliderSettings;
    }

    sliderKeys(): SliderKeys {
        return this.module?.sliderKeys() ?? this.answers.sliderKeys;
    }

    pictureScale(devicePixelRatio: number): number {
        if (this.module !== undefined) return this.module.pictureScale(devicePixelRatio);
        const held = this.answers.pictureScales.find(([asked]) => asked === devicePixelRatio);
        if (held === undefined) throw notHeld(`the picture scale at ratio ${devicePixelRatio}`);
        return held[1];
    }

    private inLanguage<T>(language: Language | undefined, what: string, answer: T): T {
        if (language !== undefined && language !== this.answers.language) {
            throw notHeld(`the ${what} in "${language}"`);
        }
        return answer;
    }
}

function notHeld(what: string): Error {
    return new Error(`the page's start data do not hold ${what}`);
}
