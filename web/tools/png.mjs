// @ts-check
// Pictures for the page: a Windows bitmap (the LED sprite sheet, 4 or 24 bits per pixel,
// uncompressed) or an 8-bit PNG (the artwork) read into RGBA pixels, keyed, and written as a PNG
// with exactly those pixels, so that no browser has to be trusted with the bitmap format and
// none has to key a picture at start. The browser tests read their screenshots with it too.
import { deflateSync, inflateSync } from "node:zlib";

/** @typedef {{ width: number, height: number, rgba: Buffer }} Pixels */
/** @typedef {(left: number, up: number, upLeft: number) => number} Predictor */

/** @param {string} file @param {string} reason @returns {never} */
function fail(file, reason) {
    throw new Error(`${file}: ${reason}`);
}

// Returns { width, height, rgba }, every pixel opaque, top row first.
/** @param {Buffer} bytes @param {string} file @returns {Pixels} */
export function readBmp(bytes, file) {
    if (bytes.length < 54 || bytes.toString("latin1", 0, 2) !== "BM") fail(file, "not a BMP file");
    const offset = bytes.readUInt32LE(10);
    const headerSize = bytes.readUInt32LE(14);
    const width = bytes.readInt32LE(18);
    const rawHeight = bytes.readInt32LE(22);
    const bits = bytes.readUInt16LE(28);
    const compression = bytes.readUInt32LE(30);
    if (compression !== 0) fail(file, "compressed bitmaps are not supported");
    if (bits !== 4 && bits !== 24) fail(file, `${bits} bits per pixel are not supported`);
    const height = Math.abs(rawHeight);
    const colours = bits === 4 ? bytes.readUInt32LE(46) || 16 : 0;
    const palette = 14 + headerSize;
    const stride = Math.ceil((width * bits) / 32) * 4;
    if (offset + stride * height > bytes.length) fail(file, "pixel data is cut short");
    const rgba = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; ++y) {
        // Rows are stored bottom-up unless the height is negative.
        const row = offset + stride * (rawHeight > 0 ? height - 1 - y : y);
        for (let x = 0; x < width; ++x) {
            let colour = row + x * 3;
            if (bits === 4) {
                const byte = bytes.readUInt8(row + (x >> 1));
                const index = x % 2 === 0 ? byte >> 4 : byte & 15;
                if (index >= colours) fail(file, `colour index ${index} outside the palette`);
                colour = palette + index * 4;
            }
            // Stored blue, green, red; readUInt8 throws a RangeError outside the file.
            const blue = bytes.readUInt8(colour);
            const green = bytes.readUInt8(colour + 1);
            const red = bytes.readUInt8(colour + 2);
            rgba.set([red, green, blue, 255], (y * width + x) * 4);
        }
    }
    return { width, height, rgba };
}

const kPngSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
// Bytes per pixel by PNG colour type: RGB and RGB with alpha.
const kChannels = new Map([
    [2, 3],
    [6, 4],
]);

// Returns { width, height, rgba } of an 8-bit RGB or RGBA PNG without interlacing: the
// artwork's pictures and the browsers' screenshots.
/** @param {Uint8Array} png @param {string} file @returns {Pixels} */
export function readPng(png, file) {
    const bytes = Buffer.from(png.buffer, png.byteOffset, png.byteLength);
    if (!bytes.subarray(0, 8).equals(kPngSignature)) fail(file, "not a PNG file");
    let width = 0;
    let height = 0;
    let channels = 0;
    const data = [];
    for (let at = 8; at + 8 <= bytes.length; ) {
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
                fail(file, `unsupported PNG (depth ${depth}, colour type ${colourType}, interlace ${interlace})`);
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

// The pixels with those of the colour of the bottom-left pixel, the key colour of a desktop
// glyph or sprite sheet, made transparent.
/** @param {Pixels} pixels @returns {Pixels} */
export function keyed({ width, height, rgba }) {
    const key = rgba.subarray((height - 1) * width * 4, (height - 1) * width * 4 + 3);
    const result = Buffer.from(rgba);
    for (let at = 0; at < result.length; at += 4) {
        if (result.subarray(at, at + 3).equals(key)) result[at + 3] = 0;
    }
    return { width, height, rgba: result };
}

// The CRC of each byte value; a Buffer's readUInt32LE throws a RangeError outside it.
const crcTable = Buffer.alloc(256 * 4);
for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    crcTable.writeUInt32LE(c >>> 0, n * 4);
}

/** @param {Buffer} bytes */
function crc32(bytes) {
    let crc = 0xffffffff;
    for (const byte of bytes) crc = crcTable.readUInt32LE(((crc ^ byte) & 0xff) * 4) ^ (crc >>> 8);
    return (crc ^ 0xffffffff) >>> 0;
}

/** @param {string} type @param {Buffer} data */
function chunk(type, data) {
    const body = Buffer.concat([Buffer.from(type, "latin1"), data]);
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(body));
    return Buffer.concat([length, body, crc]);
}

// An 8-bit RGBA PNG of the pixels.
/** @param {Pixels} pixels */
export function writePng({ width, height, rgba }) {
    const stride = width * 4;
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header.set([8, 6, 0, 0, 0], 8);
    const rows = Buffer.alloc((stride + 1) * height);
    for (let y = 0; y < height; ++y) {
        // Filter type 0 at the start of each row.
        rgba.copy(rows, y * (stride + 1) + 1, y * stride, (y + 1) * stride);
    }
    return Buffer.concat([
        kPngSignature,
        chunk("IHDR", header),
        chunk("IDAT", deflateSync(rows, { level: 9 })),
        chunk("IEND", Buffer.alloc(0)),
    ]);
}
