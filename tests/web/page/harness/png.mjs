// @ts-check
// The browsers' screenshots read back into pixels, with the page build's own PNG reader.
import { readPng } from "../../../../web/tools/png.mjs";

/** @typedef {{ width: number, height: number, rgba: Uint8Array }} Picture */

/**
 * @param {Uint8Array} png
 * @returns {Picture}
 */
export function decodePng(png) {
    return readPng(png, "screenshot");
}
