// The embedded fonts, made into font faces straight from their bytes: no data URL is fetched and
// no style sheet has to ask for them first. They are loaded before anything is drawn with them,
// so that no text first shows in a stand-in font. A face made from bytes is decoded at once, on
// the page's thread.

import type { EmbeddedFont } from "./embedded.js";

export function loadFonts(fonts: readonly EmbeddedFont[]): Promise<FontFace[]> {
    const faces = fonts.map((font) => {
        const face = new FontFace(font.family, font.bytes, {
            weight: font.weight,
            style: "normal",
            display: "block",
        });
        document.fonts.add(face);
        return face;
    });
    return Promise.all(faces.map((face) => face.load()));
}
