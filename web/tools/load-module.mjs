// @ts-check
// The page's WebAssembly module loaded in Node.js (the page build and the tests): the module is
// built for the web, so its binary, the .wasm file beside its code, is handed to it rather than
// fetched.
import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";

/** @param {string} modulePath the module's code, talmun-module.mjs */
export function wasmFileOf(modulePath) {
    return modulePath.replace(/\.mjs$/, ".wasm");
}

/**
 * @param {string} modulePath
 * @returns {Promise<import("../module/talmun-module.js").TalmunModule>}
 */
export async function loadModule(modulePath) {
    /** @type {{ default: typeof import("../module/talmun-module.js").default }} */
    const { default: create } = await import(pathToFileURL(modulePath).href);
    return create({ wasmBinary: readFileSync(wasmFileOf(modulePath)) });
}
