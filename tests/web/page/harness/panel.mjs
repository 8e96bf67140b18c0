// @ts-check
// What the tests know of the front panel, taken from the same WebAssembly module that the page
// draws from: where the controls lie, their hints, and where each display segment lies. Only
// the expected readings (which segments a character lights) are the tests' own.
import { loadModule } from "../../../../web/tools/load-module.mjs";
import { MODULE_FILE } from "./paths.mjs";

/** @typedef {import("../../../../web/module/talmun-module.js").TalmunModule} TalmunModule */
/** @typedef {import("../../../../web/module/talmun-module.js").Control} Control */
/** @typedef {import("../../../../web/module/talmun-module.js").LedSheet} LedSheet */
/** @typedef {import("../../../../web/module/talmun-module.js").LedColors} LedColors */
/** @typedef {import("../../../../web/module/talmun-module.js").Language} Language */
/** @typedef {{ x: number, y: number }} Point */
/** @typedef {{ x: number, y: number, width: number, height: number }} Box */

/**
 * @typedef {object} Panel
 * @property {Map<string, Control>} controls by name
 * @property {{ segments: Point[], point: Point, pointBox: Box }[]} cells the display's cells left
 *     to right: the centres of bars a..g and of the decimal point in front, in client pixels
 * @property {Rgb} onColor lit segments
 * @property {Rgb} color the display's ground
 * @property {string} caption the window's caption, the page's title
 * @property {string} fontFamily the family of the page's embedded fonts
 * @property {LedSheet} ledSheet where each look of each LED colour lies in the sprite sheet
 * @property {LedColors} ledColors each LED's colour
 * @property {(events: ("fwd" | "back" | "both" | "unit")[], language?: Language) => string} descriptionAfter
 *     the description panel's text after the window's creation at the slider's start position and
 *     then the given events, in `language` (German when left out), its line ends as the page
 *     shows them
 * @property {{ width: number, height: number }} client the size of the client area, Form1
 * @property {import("../../../../web/module/talmun-module.js").Look} look the controls' colours
 *     and sizes beyond their places
 */
/** @typedef {{ red: number, green: number, blue: number }} Rgb */

export const SEGMENT_NAMES = ["a", "b", "c", "d", "e", "f", "g"];

/** @returns {Promise<Panel>} */
export async function loadPanel() {
    const talmun = await loadModule(MODULE_FILE);
    const controls = new Map(talmun.controls().map((control) => [control.name, control]));
    const lcd = controls.get("LCD991");
    if (lcd === undefined) throw new Error("module: the control table has no LCD991");
    const inClient = (/** @type {Point} */ p) => ({ x: lcd.x + p.x, y: lcd.y + p.y });
    const geometry = talmun.displayGeometry(lcd.width, lcd.height);
    const partIndex = (/** @type {string} */ name) => {
        const index = geometry.parts.findIndex((part) => part.name === name);
        if (index < 0) throw new Error(`module: the display has no part ${name}`);
        return index;
    };
    const cells = geometry.cells.map((polygons) => {
        const part = (/** @type {string} */ name) => polygons[partIndex(name)] ?? [];
        const pointBox = boundsOf(part("point"));
        return {
            segments: SEGMENT_NAMES.map((name) => inClient(centreOf(part(name)))),
            point: inClient(centreOf(part("point"))),
            pointBox: { ...pointBox, ...inClient(pointBox) },
        };
    });
    const display = talmun.displaySettings();
    const window = talmun.window();
    return {
        controls,
        cells,
        onColor: display.onColor,
        color: display.color,
        caption: window.caption,
        fontFamily: window.fontFamily,
        ledSheet: talmun.ledSheet(),
        ledColors: talmun.ledColors(),
        descriptionAfter: (events, language) => {
            const session = new talmun.Session();
            try {
                if (language !== undefined) session.setLanguage(language);
                session.create();
                for (const event of events) session.event(event);
                return session.view().panel.description.replace(/\r\n/g, "\n");
            } finally {
                session.delete();
            }
        },
        client: { width: window.clientWidth, height: window.clientHeight },
        look: talmun.look(),
    };
}

/** The smallest box around the corners. */
function boundsOf(/** @type {Point[]} */ corners) {
    const xs = corners.map((p) => p.x),
        ys = corners.map((p) => p.y);
    const x = Math.min(...xs),
        y = Math.min(...ys);
    return { x, y, width: Math.max(...xs) - x, height: Math.max(...ys) - y };
}

/** The bars and squares are symmetric about their middle, so the mean of the corners is the
 *  centre. */
function centreOf(/** @type {Point[]} */ corners) {
    const sum = corners.reduce((s, p) => ({ x: s.x + p.x, y: s.y + p.y }), { x: 0, y: 0 });
    return { x: sum.x / corners.length, y: sum.y / corners.length };
}

/**
 * The control's box in client pixels.
 * @param {Panel} panel @param {string} name
 * @returns {Box}
 */
export function boxOf(panel, name) {
    const control = panel.controls.get(name);
    if (control === undefined) throw new Error(`module: the control table has no ${name}`);
    return { x: control.x, y: control.y, width: control.width, height: control.height };
}

/** @param {Box} box */
export function centre(box) {
    return { x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2) };
}
