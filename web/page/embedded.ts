// What the single-file build puts into the page beside the scripts: the WebAssembly module's
// source text and the pictures, each picture at its natural size and, where drawn, at twice it.

import type createTalmunModule from "../module/talmun-module.js";

export type ModuleFactory = typeof createTalmunModule;

// The pictures by their file name without extension ("frontplate", "key_up", ...).
export interface Picture {
    normal: string;
    double?: string;
}

export const kModuleSourceId = "talmun-module";
export const kPicturesId = "talmun-pictures";

function embeddedText(id: string): string {
    const element = document.getElementById(id);
    if (element === null || element.textContent === null || element.textContent === "") {
        throw new Error(`the page has lost its embedded part "${id}"`);
    }
    return element.textContent;
}

// The module is an ES module; kept as text in the page, it is imported through a blob URL,
// which works from file:// and from any server alike.
export async function loadModuleFactory(): Promise<ModuleFactory> {
    const source = embeddedText(kModuleSourceId);
    const url = URL.createObjectURL(new Blob([source], { type: "text/javascript" }));
    try {
        const loaded = (await import(url)) as { default?: ModuleFactory };
        if (typeof loaded.default !== "function") {
            throw new Error("the embedded WebAssembly module exports no factory");
        }
        return loaded.default;
    } finally {
        URL.revokeObjectURL(url);
    }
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
