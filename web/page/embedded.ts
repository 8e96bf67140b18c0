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

// A srcset that lets the browser take the double-size picture on high-density screens.
export function sourceSet(image: Picture): string {
    return image.double === undefined ? image.normal : `${image.normal} 1x, ${image.double} 2x`;
}

export async function decodedImage(url: string): Promise<HTMLImageElement> {
    const image = new Image();
    image.src = url;
    await image.decode();
    return image;
}
