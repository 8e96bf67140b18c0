// The texts the page shows around the device, in the language chosen, as the module gives them
// (`faceTexts`). A text is found by its id; its placeholders ("{unit}") are filled in from the
// values given. A missing id or value is a fault of the page, named at once rather than shown
// as a gap.
const kPlaceholder = /\{([a-zA-Z0-9]+)\}/g;
export class FaceTexts {
    constructor(language, texts) {
        this.language = language;
        this.texts = texts;
    }
    static of(talmun, language) {
        return new FaceTexts(language, talmun.faceTexts(language));
    }
    // The text of `id` with each placeholder replaced by its value.
    get(id, values = {}) {
        const text = this.texts[id];
        if (text === undefined)
            throw new Error(`the module has no text "${id}"`);
        return text.replace(kPlaceholder, (_, name) => {
            const value = values[name];
            if (value === undefined)
                throw new Error(`the text "${id}" needs a value for {${name}}`);
            return String(value);
        });
    }
}
