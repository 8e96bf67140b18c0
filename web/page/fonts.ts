// The embedded fonts, made into font faces straight from their bytes: no data URL is fetched and
// no style sheet has to ask for them first. They are loaded before anything is drawn with them,
// so that no text first shows in a stand-in font.

import type { EmbeddedFont } from "./embedded.js";
import { nextTask } from "./next_task.js";

// A face made from bytes is decoded at once, on the page's thread: each face in a task of its own.
export async function loadFonts(fonts: readonly EmbeddedFont[]): Promise<FontFace[]> {
    const loads: Promise<FontFace>[] = [];
    for (const font of fonts) {
        await nextTask();
        const face = new FontFace(font.family, font.bytes(), {
            weight: font.weight,
            style: "normal",
            display: "block",
        });
        document.fonts.add(face);
        loads.push(face.load());
    }
    return Promise.all(loads);
}
