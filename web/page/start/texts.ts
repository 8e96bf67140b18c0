// The texts the page shows around the device, in the language chosen, as the module gives them
// (`faceTexts`). A text is found by its id; its placeholders ("{unit}") are filled in from the
// values given. A missing id or value is a fault of the page, named at once rather than shown
// as a gap.

import type { Language, TalmunModule } from "../../module/talmun-module.js";

const kPlaceholder = /\{([a-zA-Z0-9]+)\}/g;

export class FaceTexts {
    private constructor(
        readonly language: Language,
        private readonly texts: Readonly<Record<string, string>>,
    ) {}

    static of(talmun: Pick<TalmunModule, "faceTexts">, language: Language): FaceTexts {
        return new FaceTexts(language, talmun.faceTexts(language));
    }

    // The text of `id` with each placeholder replaced by its value.
    get(id: string, values: Readonly<Record<string, string | number>> = {}): string {
        const text = this.texts[id];
        if (text === undefined) throw new Error(`the module has no text "${id}"`);
        return text.replace(kPlaceholder, (_, name: string) => {
            const value = values[name];
            if (value === undefined)
                throw new Error(`the text "${id}" needs a value for {${name}}`);
            return String(value);
        });
    }
}
