// What the single-file build puts into the page beside this script: the WebAssembly module,
// whose code the build hands to the script under the name below and whose binary it keeps as
// base64 in a data block of its own, the fonts as base64 in another, and the pictures, each at
// its natural size and, where drawn, at twice it.

import type createTalmunModule from "../module/talmun-module.js";

export type ModuleFactory = typeof createTalmunModule;

// The pictures by their file name without extension ("frontplate", "key_up", ...).
export interface Picture {
    normal: string;
    double?: string;
}

// The fonts of one family, each face's file as base64.
export interface EmbeddedFonts {
    family: string;
    faces: { weight: number; data: string }[];
}

export const kPicturesId = "talmun-pictures";
export const kFontsId = "talmun-fonts";
export const kWasmId = "talmun-wasm";

// Set by the module's code, which the build places in front of this script in one scope.
declare const embeddedModuleFactory: ModuleFactory | undefined;

export function moduleFactory(): ModuleFactory {
    if (typeof embeddedModuleFactory !== "function") {
        throw new Error("the page has lost its WebAssembly module");
    }
    return embeddedModuleFactory;
}

function embeddedText(id: string): string {
    const element = document.getElementById(id);
    if (element === null || element.textContent === null || element.textContent === "") {
        throw new Error(`the page has lost its embedded part "${id}"`);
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

// The module's WebAssembly, compiled away from the page's thread while the page goes on.
export function compiledWasm(): Promise<WebAssembly.Module> {
    try {
        return WebAssembly.compile(bytesOfBase64(embeddedText(kWasmId)));
    } catch (error) {
        return Promise.reject(error);
    }
}

export function embeddedFonts(): EmbeddedFonts {
    return JSON.parse(embeddedText(kFontsId)) as EmbeddedFonts;
}

export function embeddedPictures(): ReadonlyMap<string, Picture> {
    const parsed = JSON.parse(embeddedText(kPicturesId)) as Record<string, Picture>;
    return new Map(Object.entries(parsed));
}

export function picture(pictures: ReadonlyMap<string, Picture>, name: string): Picture {
    const found = pictures.get(name);
    if (found === undefined) throw new Error(`the page has no picture "${name}"`);
    return found;
}

// The picture drawn for a screen of the given scale (1 or 2), and the scale it was drawn at.
export function pictureFor(image: Picture, scale: number): { url: string; scale: number } {
    return scale >= 2 && image.double !== undefined
        ? { url: image.double, scale: 2 }
        : { url: image.normal, scale: 1 };
}

// Each picture is decoded once, the first time it is asked for; the page asks for all it shows
// at start, so that they decode side by side with everything else. Whoever shows the element
// owns it.
const decoding = new Map<string, Promise<HTMLImageElement>>();

export function decodedImage(url: string): Promise<HTMLImageElement> {
    let image = decoding.get(url);
    if (image === undefined) {
        image = newDecodedImage(url);
        decoding.set(url, image);
    }
    return image;
}

// An element of its own for a picture shown more than once (the LED sheet).
export function newDecodedImage(url: string): Promise<HTMLImageElement> {
    const element = new Image();
    element.src = url;
    return element.decode().then(() => element);
}
