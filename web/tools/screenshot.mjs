// Takes the README's pictures of the web edition, the page opened from disk in headless
// Chromium: the Form1 area at one CSS pixel per pixel, and with --phone or --wide the whole
// view of a phone held upright (with touch) or of a wide screen, after the slider has been
// moved up a little so that the switching diagrams show an output switched on. Anything the
// page writes to the console or any failure to start fails the run.
//
//   node web/tools/screenshot.mjs [--phone | --wide] PAGE.html OUTPUT.png
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

// The views, in CSS pixels; "form" takes the Form1 area alone.
const kViews = {
    form: { width: 800, height: 600, deviceScaleFactor: 1 },
    phone: { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
    wide: { width: 1440, height: 900, deviceScaleFactor: 1 },
};
// Slider steps up from the start for the views of the whole page.
const kSliderSteps = 12;

const args = process.argv.slice(2);
const view = args[0]?.startsWith("--") ? args.shift().slice(2) : "form";
const [pageFile, output] = args;
if (!(view in kViews) || pageFile === undefined || output === undefined) {
    console.error("usage: node web/tools/screenshot.mjs [--phone | --wide] PAGE.html OUTPUT.png");
    process.exit(2);
}
const browserPath = process.env.CHROMIUM ?? "/usr/bin/chromium";
const kTimeoutMs = 30000;

async function main() {
    const profile = mkdtempSync(join(tmpdir(), "talmun-chromium-"));
    const args = [
        "--disable-gpu",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        `--user-data-dir=${profile}`,
        "--window-size=800,600",
    ];
    // Chromium refuses to start as root inside its sandbox.
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    const browser = await puppeteer.launch({ executablePath: browserPath, headless: true, args });
    const problems = [];
    try {
        const page = await browser.newPage();
        page.on("console", (message) =>
            problems.push(`console ${message.type()}: ${message.text()}`),
        );
        page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
        await page.setViewport(kViews[view]);
        await page.goto(pathToFileURL(resolve(pageFile)).href, { waitUntil: "load" });
        await page.waitForSelector("#Form1[data-state]", { timeout: kTimeoutMs });
        const state = await page.$eval("#Form1", (form) => form.dataset.state);
        if (state !== "ready") {
            const text = await page.$eval("#Form1", (form) => form.textContent);
            throw new Error(`the page did not start: ${text}`);
        }
        if (view === "form") {
            const form = await page.$("#Form1");
            await form.screenshot({ path: output });
        } else {
            // What stands around the form follows its first frame, once the device's module
            // runs; the slider has the keyboard focus from the start.
            await page.waitForFunction(() => document.getElementById("status")?.textContent, {
                timeout: kTimeoutMs,
            });
            for (let step = 0; step < kSliderSteps; ++step) await page.keyboard.press("ArrowRight");
            await page.screenshot({ path: output });
        }
        if (problems.length > 0) throw new Error(problems.join("\n"));
        console.log(`${output}: written`);
    } finally {
        await browser.close();
        rmSync(profile, { recursive: true, force: true });
    }
}

main().catch((error) => {
    console.error(`error: ${error.message}`);
    process.exit(1);
});
