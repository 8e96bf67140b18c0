// @ts-check
// Where the tests find the build and put what they leave behind for a failed run.
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
export const SOURCE_ROOT = path.resolve(here, "../../../..");
export const BUILD_DIR = path.resolve(
    process.env.TALMUN_BUILD_DIR ?? path.join(SOURCE_ROOT, "build"),
);
export const PAGE_FILE = path.join(BUILD_DIR, "web", "talmun-simulator.html");
export const MODULE_FILE = path.join(BUILD_DIR, "web", "talmun-module.mjs");
/** Screenshots of failed checks go here. */
export const OUTPUT_DIR = path.resolve(
    process.env.TALMUN_WEB_TEST_OUTPUT ?? path.join(BUILD_DIR, "web-tests"),
);
