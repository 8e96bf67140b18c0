// What the single-file build puts into the page beside this script: the WebAssembly module,
// whose factory the build hands to the script under the name below, and the pictures, each at
// its natural size and, where drawn, at twice it.

import type createTalmunModule from "../module/talmun-module.js";

export type ModuleFactory = typeof createTalmunModule;

// The pictures by their file name without extension ("frontplate", "key_up", ...).
export interface Picture {
    normal: string;
    double?: string;
}

export const kPicturesId = "talmun-pictures";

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

export async function decodedImage(url: string): Promise<HTMLImageElement> {
    const image = new Image();
    image.src = url;
    await image.decode();
    return image;
}
