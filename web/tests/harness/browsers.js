// @ts-check
// Debian's Chromium and Firefox ESR, headless, driven through Puppeteer's core package (which
// never downloads a browser): Chromium over the DevTools protocol, Firefox over WebDriver BiDi.
// Each launch gets a fresh profile that is removed again when the browser closes.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

/** @typedef {import("puppeteer-core").Browser} Browser */
/** @typedef {"chromium" | "firefox"} BrowserName */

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
 * @returns {Promise<{ browser: Browser, close: () => Promise<void> }>}
 */
export async function launch(name) {
    const settings = BROWSERS[name];
    if (!fs.existsSync(settings.executablePath))
        throw new Error(`${name}: ${settings.executablePath} is missing; run scripts/install-deps.sh`);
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
            args: settings.args(),
            userDataDir: profile,
            // The Form1 area must fit with room around it, so that centring shows.
            defaultViewport: { width: 800, height: 600, deviceScaleFactor: 1 },
            protocolTimeout: 30_000,
        });
    } catch (error) {
        await close();
        throw error;
    }
    return { browser, close };
}
