// @ts-check
// The browsers' screenshots read back into pixels: 8-bit RGB or RGBA PNG files without
// interlacing, each pixel widened to RGBA.
import { inflateSync } from "node:zlib";

/** @typedef {{ width: number, height: number, rgba: Uint8Array }} Picture */
/** @typedef {(left: number, up: number, upLeft: number) => number} Predictor */

/**
 * @param {Uint8Array} png
 * @returns {Picture}
 */
export function decodePng(png) {
    return readPng(png, "screenshot");
}

/** @param {string} file @param {string} reason @returns {never} */
function fail(file, reason) {
    throw new Error(`${file}: ${reason}`);
}

const kPngSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
// Bytes per pixel by PNG colour type: RGB and RGB with alpha.
const kChannels = new Map([
    [2, 3],
    [6, 4],
]);

/** @param {Uint8Array} png @param {string} file @returns {Picture} */
function readPng(png, file) {
    const bytes = Buffer.from(png.buffer, png.byteOffset, png.byteLength);
    if (!bytes.subarray(0, 8).equals(kPngSignature)) fail(file, "not a PNG file");
    let width = 0;
    let height = 0;
    let channels = 0;
    const data = [];
    for (let at = 8; at + 8 <= bytes.length;) {
        const length = bytes.readUInt32BE(at);
        const type = bytes.toString("latin1", at + 4, at + 8);
        if (at + 12 + length > bytes.length) fail(file, `the ${type} chunk is cut short`);
        const body = bytes.subarray(at + 8, at + 8 + length);
        if (type === "IHDR") {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            const depth = body.readUInt8(8);
            const colourType = body.readUInt8(9);
            const interlace = body.readUInt8(12);
            channels = kChannels.get(colourType) ?? 0;
            if (depth !== 8 || channels === 0 || interlace !== 0) {
                fail(
                    file,
                    `unsupported PNG (depth ${depth}, colour type ${colourType}, interlace ${interlace})`,
                );
            }
        } else if (type === "IDAT") {
            data.push(body);
        }
        at += 12 + length;
    }
    if (channels === 0 || data.length === 0) fail(file, "no image header or data");
    const raw = inflateSync(Buffer.concat(data));
    if (raw.length < (width * channels + 1) * height) fail(file, "pixel data is cut short");
    return { width, height, rgba: unfilter(raw, width, height, channels, file) };
}

// Undoes the per-row filters and widens every pixel to RGBA.
/**
 * @param {Buffer} raw @param {number} width @param {number} height @param {number} channels
 * @param {string} file
 */
function unfilter(raw, width, height, channels, file) {
    const stride = width * channels;
    // Buffers, whose readUInt8 throws a RangeError outside them.
    let previous = Buffer.alloc(stride);
    const rgba = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; y++) {
        const predictor = kPredictors[raw.readUInt8(y * (stride + 1))];
        if (predictor === undefined) fail(file, `unknown filter in row ${y}`);
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        const row = Buffer.alloc(stride);
        for (let i = 0; i < stride; i++) {
            const left = i >= channels ? row.readUInt8(i - channels) : 0;
            const upLeft = i >= channels ? previous.readUInt8(i - channels) : 0;
            row[i] = (line.readUInt8(i) + predictor(left, previous.readUInt8(i), upLeft)) & 0xff;
        }
        for (let x = 0; x < width; x++) {
            const to = (y * width + x) * 4;
            rgba.set(row.subarray(x * channels, x * channels + 3), to);
            rgba[to + 3] = channels === 4 ? row.readUInt8(x * channels + 3) : 255;
        }
        previous = row;
    }
    return rgba;
}

// What a filtered byte was predicted from, by filter type.
/** @type {Predictor} */
function paeth(left, up, upLeft) {
    const estimate = left + up - upLeft;
    const a = Math.abs(estimate - left);
    const b = Math.abs(estimate - up);
    const c = Math.abs(estimate - upLeft);
    if (a <= b && a <= c) return left;
    return b <= c ? up : upLeft;
}
/** @type {Predictor[]} */
const kPredictors = [
    () => 0,
    (left) => left,
    (_left, up) => up,
    (left, up) => (left + up) >> 1,
    paeth,
];
