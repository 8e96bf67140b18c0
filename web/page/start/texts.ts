// The texts the page shows around the device, in the language chosen, as the module gives them
// (`faceTexts`). A text is found by its id; its placeholders ("{unit}") are filled in from the
// values given. A text that counts comes in forms ("ID.one", "ID.other"), and the module says
// which form the value of its {count} takes (`pluralForm`). A missing id or value is a fault of
// the page, named at once rather than shown as a gap.

import type { Language, PluralForm, TalmunModule } from "../../module/talmun-module.js";

export type TextSource = Pick<TalmunModule, "faceTexts" | "pluralForm">;

const kPlaceholder = /\{([a-zA-Z0-9]+)\}/g;

export class FaceTexts {
    private constructor(
        readonly language: Language,
        private readonly texts: Readonly<Record<string, string>>,
        private readonly form: (count: number) => PluralForm,
    ) {}

    static of(talmun: TextSource, language: Language): FaceTexts {
        return new FaceTexts(language, talmun.faceTexts(language), (count) =>
            talmun.pluralForm(language, count),
        );
    }

    // The text of `id` with each placeholder replaced by its value; of a counting text, the
    // form its count takes.
    get(id: string, values: Readonly<Record<string, string | number>> = {}): string {
        const text = this.texts[id] ?? this.counted(id, values["count"]);
        if (text === undefined) throw new Error(`the module has no text "${id}"`);
        return text.replace(kPlaceholder, (_, name: string) => {
            const value = values[name];
            if (value === undefined)
                throw new Error(`the text "${id}" needs a value for {${name}}`);
            return String(value);
        });
    }

    private counted(id: string, count: string | number | undefined): string | undefined {
        if (this.texts[`${id}.other`] === undefined) return undefined;
        if (typeof count !== "number") throw new Error(`the text "${id}" needs a number {count}`);
        return this.texts[`${id}.${this.form(count)}`];
    }
}
