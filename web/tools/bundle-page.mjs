// Bundles the page's TypeScript with esbuild: the page's script, one ES module of the page's
// files and the WebAssembly module's code, which the page imports under the name of its
// declaration (talmun-module.d.ts, which the web build prints beside it) and which is taken from
// the web build; and the trainer's script, what stands around the form, a classic script that
// the page runs later.
import { readFileSync } from "node:fs";
import { build } from "esbuild";

// The page's import of the module; its declaration in the web build gives its types (the page's
// tsconfig.json maps web/module/ onto the build's web/ by rootDirs).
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
 * The bundled script whose entry is `entry` (web/page/start/main.ts,
 * web/page/training/trainer_script.ts), the module's import resolved to `modulePath`: an ES
 * module, or with `format` "iife" a classic script.
 * @param {string} entry @param {string} modulePath @param {"esm" | "iife"} [format]
 * @returns {Promise<string>}
 */
export async function bundlePage(entry, modulePath, format = "esm") {
    const result = await build({
        entryPoints: [entry],
        bundle: true,
        format,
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
