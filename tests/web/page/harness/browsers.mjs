// @ts-check
// Debian's Chromium and Firefox ESR, headless, driven through Puppeteer's core package (which
// never downloads a browser): Chromium over the DevTools protocol, Firefox over WebDriver BiDi.
// Each launch gets a fresh profile that is removed again when the browser closes.
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { SOURCE_ROOT } from "./paths.mjs";

/** @type {typeof import("puppeteer-core").default} */
const puppeteer = loadPuppeteer();

/** @typedef {import("puppeteer-core").Browser} Browser */
/** @typedef {"chromium" | "firefox"} BrowserName */

/** Larger than the Form1 area, with room around it, so that centring shows. */
export const VIEWPORT = { width: 800, height: 600 };

/** Quiet, reproducible Chromium: no GPU, no first-run dialogs, no traffic of its own. */
const CHROMIUM_ARGS = [
    "--disable-gpu",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
];

/** @type {Record<BrowserName, { browser: "chrome" | "firefox", executablePath: string, args: () => string[] }>} */
export const BROWSERS = {
    chromium: {
        browser: "chrome",
        executablePath: "/usr/bin/chromium",
        // Chromium refuses to start its sandbox as root; the test browser runs without it.
        args: () => [...CHROMIUM_ARGS, ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
    },
    firefox: { browser: "firefox", executablePath: "/usr/bin/firefox-esr", args: () => [] },
};

/**
 * The browser named in TALMUN_BROWSER (chromium unless set).
 * @returns {BrowserName}
 */
export function browserFromEnvironment() {
    const name = process.env.TALMUN_BROWSER ?? "chromium";
    if (name !== "chromium" && name !== "firefox")
        throw new Error(`TALMUN_BROWSER is "${name}": expected "chromium" or "firefox"`);
    return name;
}

/**
 * @param {BrowserName} name
 * @param {{ args?: string[], firefoxPrefs?: Record<string, unknown> }} [extra] more switches and,
 *     for Firefox, preferences
 * @returns {Promise<{ browser: Browser, close: () => Promise<void> }>}
 */
export async function launch(name, extra = {}) {
    const settings = BROWSERS[name];
    if (!fs.existsSync(settings.executablePath))
        throw new Error(
            `${name}: ${settings.executablePath} is missing; run scripts/install-deps.sh`,
        );
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), `talmun-${name}-`));
    /** @type {Browser | undefined} */
    let browser;
    const close = async () => {
        try {
            await browser?.close();
        } finally {
            browser?.process()?.kill("SIGKILL");
            fs.rmSync(profile, { recursive: true, force: true });
        }
    };
    try {
        browser = await puppeteer.launch({
            browser: settings.browser,
            executablePath: settings.executablePath,
            headless: true,
            args: [...settings.args(), ...(extra.args ?? [])],
            extraPrefsFirefox: extra.firefoxPrefs,
            userDataDir: profile,
            defaultViewport: { ...VIEWPORT, deviceScaleFactor: 1 },
            protocolTimeout: 30_000,
        });
    } catch (error) {
        await close();
        throw error;
    }
    return { browser, close };
}

/** The package comes with the web edition's npm set-up (npm ci in web/, which make web runs). */
function loadPuppeteer() {
    const require = createRequire(path.join(SOURCE_ROOT, "web", "package.json"));
    try {
        return require("puppeteer-core");
    } catch (error) {
        throw new Error(
            `puppeteer-core is not installed in web/node_modules: run npm ci in web/ (${error})`,
        );
    }
}
