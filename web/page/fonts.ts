// The embedded fonts, made into font faces straight from their bytes: no data URL is fetched and
// no style sheet has to ask for them first. They are loaded before anything is drawn with them,
// so that no text first shows in a stand-in font.

import { bytesOfBase64, type EmbeddedFonts } from "./embedded.js";

export function loadFonts(fonts: EmbeddedFonts): Promise<FontFace[]> {
    const faces = fonts.faces.map((face) => {
        const font = new FontFace(fonts.family, bytesOfBase64(face.data), {
            weight: String(face.weight),
            style: "normal",
            display: "block",
        });
        document.fonts.add(font);
        return font;
    });
    return Promise.all(faces.map((face) => face.load()));
}
