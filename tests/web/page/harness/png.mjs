// @ts-check
// Decodes the PNG screenshots that the browsers return: 8 bits per channel, RGB or RGBA, not
// interlaced. Enough for reading pixels back without an image package.
import { inflateSync } from "node:zlib";

/** @typedef {{ width: number, height: number, rgba: Uint8Array }} Picture */

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
/** Bytes per pixel by PNG colour type. */
const CHANNELS = new Map([
    [2, 3], // RGB
    [6, 4], // RGBA
]);

/**
 * @param {Uint8Array} png
 * @returns {Picture}
 */
export function decodePng(png) {
    const bytes = Buffer.from(png.buffer, png.byteOffset, png.byteLength);
    if (!bytes.subarray(0, 8).equals(SIGNATURE)) throw new Error("screenshot: not a PNG file");
    let width = 0, height = 0, channels = 0;
    /** @type {Buffer[]} */
    const data = [];
    for (let at = 8; at < bytes.length; ) {
        const length = bytes.readUInt32BE(at);
        const type = bytes.toString("latin1", at + 4, at + 8);
        const body = bytes.subarray(at + 8, at + 8 + length);
        if (type === "IHDR") {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            const depth = body[8], colourType = body[9], interlace = body[12];
            channels = CHANNELS.get(colourType) ?? 0;
            if (depth !== 8 || channels === 0 || interlace !== 0)
                throw new Error(`screenshot: unsupported PNG (depth ${depth}, colour type ${colourType}, interlace ${interlace})`);
        } else if (type === "IDAT") {
            data.push(body);
        }
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(data));
    return { width, height, rgba: unfilter(raw, width, height, channels) };
}

/**
 * Undoes the per-row filters and widens every pixel to RGBA.
 * @param {Buffer} raw @param {number} width @param {number} height @param {number} channels
 */
function unfilter(raw, width, height, channels) {
    const stride = width * channels;
    let previous = new Uint8Array(stride);
    const rgba = new Uint8Array(width * height * 4);
    for (let y = 0; y < height; y++) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        const row = new Uint8Array(stride);
        for (let i = 0; i < stride; i++) {
            const left = i >= channels ? row[i - channels] : 0;
            const up = previous[i];
            const upLeft = i >= channels ? previous[i - channels] : 0;
            row[i] = (line[i] + predictor(filter, left, up, upLeft)) & 0xff;
        }
        for (let x = 0; x < width; x++) {
            const to = (y * width + x) * 4;
            rgba.set(row.subarray(x * channels, x * channels + 3), to);
            rgba[to + 3] = channels === 4 ? row[x * channels + 3] : 255;
        }
        previous = row;
    }
    return rgba;
}

/** @param {number} filter @param {number} left @param {number} up @param {number} upLeft */
function predictor(filter, left, up, upLeft) {
    switch (filter) {
        case 0: return 0;
        case 1: return left;
        case 2: return up;
        case 3: return (left + up) >> 1;
        case 4: {
            const p = left + up - upLeft;
            const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
            return pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
        }
        default: throw new Error(`screenshot: unknown PNG row filter ${filter}`);
    }
}
