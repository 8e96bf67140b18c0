// Pictures for the page: a Windows bitmap (the LED sprite sheet, 4 or 24 bits per pixel,
// uncompressed) read into RGB pixels and written as a PNG with exactly those pixels, so that
// no browser has to be trusted with the bitmap format.
import { deflateSync } from "node:zlib";

function fail(file, reason) {
    throw new Error(`${file}: ${reason}`);
}

// Returns { width, height, rgb } with rgb holding 3 bytes per pixel, top row first.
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
    const rgb = Buffer.alloc(width * height * 3);
    for (let y = 0; y < height; ++y) {
        // Rows are stored bottom-up unless the height is negative.
        const row = offset + stride * (rawHeight > 0 ? height - 1 - y : y);
        for (let x = 0; x < width; ++x) {
            let blue, green, red;
            if (bits === 4) {
                const byte = bytes[row + (x >> 1)];
                const index = x % 2 === 0 ? byte >> 4 : byte & 15;
                if (index >= colours) fail(file, `colour index ${index} outside the palette`);
                [blue, green, red] = bytes.subarray(palette + index * 4, palette + index * 4 + 3);
            } else {
                [blue, green, red] = bytes.subarray(row + x * 3, row + x * 3 + 3);
            }
            rgb.set([red, green, blue], (y * width + x) * 3);
        }
    }
    return { width, height, rgb };
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});

function crc32(bytes) {
    let crc = 0xffffffff;
    for (const byte of bytes) crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
    return (crc ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
    const body = Buffer.concat([Buffer.from(type, "latin1"), data]);
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(body));
    return Buffer.concat([length, body, crc]);
}

// An 8-bit RGB PNG of the pixels.
export function writePng({ width, height, rgb }) {
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header.set([8, 2, 0, 0, 0], 8);
    const rows = Buffer.alloc((width * 3 + 1) * height);
    for (let y = 0; y < height; ++y) {
        // Filter type 0 at the start of each row.
        rgb.copy(rows, y * (width * 3 + 1) + 1, y * width * 3, (y + 1) * width * 3);
    }
    return Buffer.concat([
        Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
        chunk("IHDR", header),
        chunk("IDAT", deflateSync(rows, { level: 9 })),
        chunk("IEND", Buffer.alloc(0)),
    ]);
}
