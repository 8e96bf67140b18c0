// Bundles the page's TypeScript with esbuild into one ES module script: the page's files and
// the WebAssembly module's code, which the page imports under the name of its declaration
// (web/module/talmun-module.d.ts) and which is taken from the web build instead.
import { readFileSync } from "node:fs";
import { build } from "esbuild";

// The page's import of the module; the declaration beside the page's sources gives its types.
const kModuleImport = /(^|\/)module\/talmun-module\.js$/;
// What the bundle runs on: the language level that the page's type check checks for.
const pageConfig = new URL("../page/tsconfig.json", import.meta.url);
const target = JSON.parse(readFileSync(pageConfig, "utf8")).compilerOptions.target.toLowerCase();

/** @param {string} modulePath */
function moduleFromBuild(modulePath) {
    return {
        name: "talmun-module",
        /** @param {import("esbuild").PluginBuild} builder */
        setup(builder) {
            builder.onResolve({ filter: kModuleImport }, () => ({ path: modulePath }));
        },
    };
}

/**
 * The bundled script of the page whose entry is `entry` (web/page/main.ts), the module's import
 * resolved to `modulePath`.
 * @param {string} entry @param {string} modulePath @returns {Promise<string>}
 */
export async function bundlePage(entry, modulePath) {
    const result = await build({
        entryPoints: [entry],
        bundle: true,
        format: "esm",
        target,
        platform: "browser",
        minify: true,
        legalComments: "none",
        write: false,
        logLevel: "silent",
        plugins: [moduleFromBuild(modulePath)],
    });
    const [output] = result.outputFiles;
    if (output === undefined || result.outputFiles.length !== 1) {
        throw new Error(`bundling ${entry} gave ${result.outputFiles.length} files, not one`);
    }
    return output.text;
}
