// What the single-file build puts into the page beside this script: the WebAssembly module,
// whose code the bundler joins to this script and whose binary it keeps gzip-compressed as
// base64 in a data block of its own; each font face as base64 in a data block of its own; and
// the pictures as image elements in a hidden store, so that they load while the document is
// read, each at its natural size and, where drawn at twice it, with that one beside it
// (data-double).

import createTalmunModule from "../../module/talmun-module.js";

export type ModuleFactory = typeof createTalmunModule;

export const kWasmId = "talmun-wasm";
// The font faces' blocks carry the family and the weight (data-family, data-weight).
const kFontSelector = "script.talmun-font";
// A stored picture not yet taken; its file name is in data-name.
const kStoredPicture = "talmun-picture";

export function moduleFactory(): ModuleFactory {
    return createTalmunModule;
}

function lost(part: string): Error {
    return new Error(`the page has lost its embedded part "${part}"`);
}

// The text of a data block of the page; a block missing or empty is a part lost.
export function embeddedText(element: Element | null, part: string): string {
    if (element === null || element.textContent === null || element.textContent === "") {
        throw lost(part);
    }
    return element.textContent;
}

// Newer browsers decode base64 natively, many times faster than a loop over atob's string.
declare global {
    interface Uint8ArrayConstructor {
        fromBase64?: (text: string) => Uint8Array<ArrayBuffer>;
    }
}

export function bytesOfBase64(text: string): Uint8Array<ArrayBuffer> {
    if (typeof Uint8Array.fromBase64 === "function") return Uint8Array.fromBase64(text);
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let at = 0; at < binary.length; ++at) bytes[at] = binary.charCodeAt(at);
    return bytes;
}

// The module's WebAssembly, unpacked and compiled away from the page's thread while the fonts
// are made and the form's first frame is drawn. Packed, it makes the page a third smaller: a
// server's or a mail's compression gets little out of base64 of the bare binary.
export async function compiledWasm(): Promise<WebAssembly.Module> {
    const text = embeddedText(document.getElementById(kWasmId), kWasmId);
    const unpacked = new Blob([bytesOfBase64(text)])
        .stream()
        .pipeThrough(new DecompressionStream("gzip"));
    return WebAssembly.compile(await new Response(unpacked).arrayBuffer());
}

export interface EmbeddedFont {
    family: string;
    weight: string;
    bytes: Uint8Array<ArrayBuffer>;
}

export function embeddedFonts(): EmbeddedFont[] {
    const blocks = [...document.querySelectorAll<HTMLElement>(kFontSelector)];
    if (blocks.length === 0) throw lost("fonts");
    return blocks.map((block) => {
        const { family, weight } = block.dataset;
        if (family === undefined || weight === undefined) throw lost("fonts");
        return { family, weight, bytes: bytesOfBase64(embeddedText(block, "fonts")) };
    });
}

// A picture as shown on this screen: its element, its sizes and the scale now shown (1 or 2).
export interface Picture {
    image: HTMLImageElement;
    normal: string;
    double: string | undefined;
    scale: number;
}

// The picture of the given name ("frontplate", "key_up", ... the artwork's file names), taken
// out of the store and shown for a screen whose pictures have the given scale: whoever asks
// for it shows it. A picture shown more than once (the LED
// sheet) is stored once for each place, so that no copy has to load while the page starts.
export function takePicture(name: string, screenScale: number): Promise<Picture> {
    const image = document.querySelector(`img.${kStoredPicture}[data-name="${name}"]`);
    if (!(image instanceof HTMLImageElement)) throw new Error(`the page has no picture "${name}"`);
    image.classList.remove(kStoredPicture);
    const picture = { image, normal: image.src, double: image.dataset["double"], scale: 1 };
    return shownForScreen(picture, screenScale);
}

// Shows the size drawn for the screen's picture scale; resolves once it has loaded. The picture
// as the document loaded it is decoded when the next frame is painted: a promise of decode() would
// wait for a frame of its own in Chromium. Another size comes in a new element, decoded first,
// which then takes the old one's place.
export async function shownForScreen(picture: Picture, screenScale: number): Promise<Picture> {
    const { image, double } = picture;
    const scale = double !== undefined && screenScale >= 2 ? 2 : 1;
    const url = scale === 2 && double !== undefined ? double : picture.normal;
    if (image.src === url) {
        await loaded(image);
    } else {
        const shown = new Image();
        shown.src = url;
        await shown.decode();
        shown.alt = image.alt;
        shown.draggable = image.draggable;
        image.replaceWith(shown);
        picture.image = shown;
    }
    picture.scale = scale;
    return picture;
}

function loaded(image: HTMLImageElement): Promise<void> {
    const failure = () => new Error("the page cannot show one of its pictures");
    if (image.complete) {
        return image.naturalWidth > 0 ? Promise.resolve() : Promise.reject(failure());
    }
    return new Promise((resolve, reject) => {
        image.addEventListener("load", () => resolve(), { once: true });
        image.addEventListener("error", () => reject(failure()), { once: true });
    });
}
