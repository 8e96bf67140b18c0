// @ts-check
// Reading a screenshot of the Form1 area: colour classes, pixel counts in client boxes, and the
// display read back segment by segment.
import { SEGMENT_NAMES } from "./panel.mjs";

/** @typedef {import("./png.mjs").Picture} Picture */
/** @typedef {import("./panel.mjs").Panel} Panel */
/** @typedef {import("./panel.mjs").Box} Box */
/**
 * A screenshot of Form1, its device pixels per client pixel, and the PNG itself to keep.
 * @typedef {{ picture: Picture, scale: number, png?: Uint8Array }} Shot
 */
/** @typedef {(r: number, g: number, b: number) => boolean} ColourClass */

/** Wide enough for any rendering of the plain colours, narrow enough that blended edges never count. */
export const CLASSES = {
    /** @type {ColourClass} */ green: (r, g, b) => g >= 200 && r <= 80 && b <= 80,
    /** @type {ColourClass} */ yellow: (r, g, b) => r >= 200 && g >= 200 && b <= 80,
    /** the unlit yellow LED @type {ColourClass} */
    olive: (r, g, b) => r >= 96 && r <= 170 && g >= 96 && g <= 170 && b <= 60,
    /** @type {ColourClass} */ dark: (r, g, b) => r <= 96 && g <= 96 && b <= 96,
};

/**
 * Within `tolerance` of a colour in every channel.
 * @param {{ red: number, green: number, blue: number }} colour @returns {ColourClass}
 */
export function near(colour, tolerance = 48) {
    return (r, g, b) =>
        Math.abs(r - colour.red) <= tolerance &&
        Math.abs(g - colour.green) <= tolerance &&
        Math.abs(b - colour.blue) <= tolerance;
}

/**
 * The red, green and blue of the device pixel whose RGBA starts at byte `at`.
 * @param {Picture} picture @param {number} at @returns {[number, number, number]}
 */
export function rgbAt(picture, at) {
    const [r, g, b] = picture.rgba.subarray(at, at + 3);
    if (r === undefined || g === undefined || b === undefined) {
        throw new RangeError(
            `byte ${at} lies outside the ${picture.width} x ${picture.height} picture`,
        );
    }
    return [r, g, b];
}

/**
 * The device pixels of a client box, one [r, g, b] each.
 * @param {Shot} shot @param {Box} box
 */
export function* pixelsIn(shot, box) {
    const { picture, scale } = shot;
    const x0 = Math.max(0, Math.floor(box.x * scale)),
        y0 = Math.max(0, Math.floor(box.y * scale));
    const x1 = Math.min(picture.width, Math.ceil((box.x + box.width) * scale));
    const y1 = Math.min(picture.height, Math.ceil((box.y + box.height) * scale));
    for (let y = y0; y < y1; y++)
        for (let x = x0; x < x1; x++) {
            const at = (y * picture.width + x) * 4;
            yield rgbAt(picture, at);
        }
}

/** @param {Shot} shot @param {Box} box @param {ColourClass} colourClass */
export function count(shot, box, colourClass) {
    let n = 0;
    for (const [r, g, b] of pixelsIn(shot, box)) if (colourClass(r, g, b)) n++;
    return n;
}

/** A digest of a box, to tell whether it changed. @param {Shot} shot @param {Box} box */
export function digest(shot, box) {
    let hash = 2166136261;
    for (const pixel of pixelsIn(shot, box))
        for (const v of pixel) hash = Math.imul(hash ^ v, 16777619);
    return hash >>> 0;
}

/**
 * A probe of 2 x 2 client pixels round a centre, well inside any bar 4 pixels thick: "1" when
 * nearly all of it has the lit colour, "0" when none has, "?" for anything between.
 * @param {Shot} shot @param {{ x: number, y: number }} at @param {ColourClass} lit
 */
function probe(shot, at, lit) {
    const box = { x: at.x - 1, y: at.y - 1, width: 2, height: 2 };
    let total = 0,
        on = 0;
    for (const [r, g, b] of pixelsIn(shot, box)) {
        total++;
        if (lit(r, g, b)) on++;
    }
    return on >= total * 0.75 ? "1" : on === 0 ? "0" : "?";
}

/**
 * The display as cells of lit segments, "." before a cell whose point is lit:
 * "12.00" reads "[bc][abdeg].[abcdef][abcdef]".
 * @param {Shot} shot @param {Panel} panel
 */
export function readDisplay(shot, panel) {
    const lit = near(panel.onColor);
    return panel.cells
        .map((cell) => {
            const point = { 1: ".", 0: "", "?": "?" }[probe(shot, cell.point, lit)];
            const segments = cell.segments
                .map(
                    (centre, i) =>
                        ({ 1: SEGMENT_NAMES[i], 0: "", "?": "?" })[probe(shot, centre, lit)],
                )
                .join("");
            return `${point}[${segments}]`;
        })
        .join("");
}

/** The segments of the characters the tests meet, after upper-casing. */
const LIT = new Map(
    Object.entries({
        0: "abcdef",
        1: "bc",
        2: "abdeg",
        3: "abcdg",
        4: "bcfg",
        5: "acdfg",
        6: "acdefg",
        7: "abc",
        8: "abcdefg",
        9: "abcdfg",
        "-": "g",
        " ": "",
        A: "abcefg",
        D: "bcdeg",
        F: "aefg",
        O: "cdeg",
        P: "abefg",
    }),
);

/**
 * What the display must read for a text: a "." lights the point in front of the next cell, and
 * the cells are right-aligned in four.
 * @param {string} text
 */
export function expectedReading(text) {
    /** @type {string[]} */
    const cells = [];
    let point = "";
    for (const character of text.toUpperCase()) {
        if (character === ".") {
            point = ".";
            continue;
        }
        const segments = LIT.get(character);
        if (segments === undefined)
            throw new Error(`expectedReading: no segments known for "${character}"`);
        cells.push(`${point}[${segments}]`);
        point = "";
    }
    while (cells.length < 4) cells.unshift("[]");
    return cells.join("");
}
