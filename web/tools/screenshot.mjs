// Takes the README's picture of the web edition: the page opened from disk in headless
// Chromium, the Form1 area at one CSS pixel per pixel. Anything the page writes to the console
// or any failure to start fails the run.
//
//   node web/tools/screenshot.mjs PAGE.html OUTPUT.png
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const [pageFile, output] = process.argv.slice(2);
if (pageFile === undefined || output === undefined) {
    console.error("usage: node web/tools/screenshot.mjs PAGE.html OUTPUT.png");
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
        await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
        await page.goto(pathToFileURL(resolve(pageFile)).href, { waitUntil: "load" });
        await page.waitForSelector("#Form1[data-state]", { timeout: kTimeoutMs });
        const state = await page.$eval("#Form1", (form) => form.dataset.state);
        if (state !== "ready") {
            const text = await page.$eval("#Form1", (form) => form.textContent);
            throw new Error(`the page did not start: ${text}`);
        }
        const form = await page.$("#Form1");
        await form.screenshot({ path: output });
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
