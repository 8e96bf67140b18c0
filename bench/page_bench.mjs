// @ts-check
// Speed and size of the web page, each beside the floor of a bare page in the same browser and
// the same run:
//   - page load to the first complete frame of Form1, against a bare page holding a white
//     640 x 480 element (target: at most 1.5 x);
//   - one click with its repaint, from the pointer event to the frame that shows it (target:
//     under 2 ms);
//   - the file's size, raw and gzipped.
// For comparison only, a third page takes the turns of the load: the bare page with the page's
// own two font faces (taken from the built file), made and loaded the way the page does it, and
// a line of text in each, ready in the first animation frame after they have loaded. It shows
// the floor that any page in those fonts stands on.
//
//   node bench/page_bench.mjs [BUILD_DIR] [--loads N] [--clicks N]      (scripts/bench-web.sh)
//
// "First complete frame": both pages set data-state="ready" on Form1 in the first animation
// frame after they have drawn everything (the real page: module started, fonts loaded, pictures
// decoded, panel drawn); the figure is performance.now(), counted from the start of the
// navigation, in the next animation-frame callback after that. Each load runs in a fresh
// browser context, the two pages taking turns.
//
// The click is measured in the page: performance.now() at the pointerup (seen first, in the
// capture phase on the window) to the next animation-frame callback, the start of the frame
// that carries the new drawing; the page draws within its event handlers. Each press is held
// for 100 ms, as a person's is, so the frame of the key's pressed look is long done and the
// browser is idle when the button comes up: then both browsers begin a frame at once for it,
// instead of waiting for the next tick of their 60 Hz frame clock.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { pathToFileURL } from "node:url";
import { launch } from "../tests/web/page/harness/browsers.mjs";
import { BUILD_DIR } from "../tests/web/page/harness/paths.mjs";
import { READY } from "../tests/web/page/harness/session.mjs";

/** @typedef {import("../tests/web/page/harness/browsers.mjs").BrowserName} BrowserName */
/** @typedef {import("puppeteer-core").Browser} Browser */

// The forward key, where the Xvfb test clicks it: every click moves to the next menu page.
const FORWARD_KEY = { x: 522, y: 329 };

/** How long a person holds the button down in a click. */
const PRESS_MS = 100;

/** Firefox rounds performance.now() to whole milliseconds (against timing attacks) unless told. */
const FIREFOX_FULL_TIMER_PRECISION = { "privacy.reduceTimerPrecision": false };

const BARE_PAGE = `<!doctype html>
<html><head><meta charset="utf-8"><title>bare</title><link rel="icon" href="data:,">
<style>html, body { margin: 0; height: 100%; } body { display: flex; align-items: center; justify-content: center; }
#Form1 { position: relative; width: 640px; height: 480px; background: #fff; flex: none; }</style></head>
<body><div id="Form1"></div><script>
const form = document.getElementById("Form1");
// The floor of a click: a repaint of the element and nothing else.
form.addEventListener("click", () => { form.style.background = form.style.background === "rgb(255, 255, 254)" ? "" : "rgb(255, 255, 254)"; });
requestAnimationFrame(() => { form.dataset.state = "${READY}"; });
</script></body></html>
`;

/** The page's font blocks, cut from the built file. @param {string} html */
function fontBlocks(html) {
    const blocks = html.match(/<script type="application\/octet-stream" class="talmun-font"[^>]*>[^<]*<\/script>/g);
    if (blocks === null || blocks.length === 0) throw new Error("the page has no font blocks");
    return blocks.join("\n");
}

/** The bare page with the page's fonts and a line of text in each. @param {string} html */
function fontFloorPage(html) {
    return BARE_PAGE.replace('<div id="Form1"></div>', `<div id="Form1" style="font: 13px 'Liberation Sans'"><div>Korvex / Talmun Simulator</div><div style="font-weight: bold">Messwertsimulator 0-100%</div></div>\n${fontBlocks(html)}`)
        .replace(
            'requestAnimationFrame(() => { form.dataset.state = "' + READY + '"; });',
            `const faces = [...document.querySelectorAll("script.talmun-font")].map((block) => {
    const face = new FontFace(block.dataset.family, Uint8Array.fromBase64(block.textContent), { weight: block.dataset.weight, display: "block" });
    document.fonts.add(face);
    return face.load();
});
Promise.all(faces).then(() => requestAnimationFrame(() => { form.dataset.state = "${READY}"; }));`,
        );
}

/**
 * Installed before the page's own scripts: resolves with the time of the first animation frame
 * after Form1 became ready.
 * @param {string} ready
 */
function watchFirstFrame(ready) {
    const firstFrame = new Promise((resolve) => {
        const observer = new MutationObserver(() => {
            const form = document.getElementById("Form1");
            if (form === null || form.dataset["state"] !== ready) return;
            observer.disconnect();
            const readyAt = performance.now();
            requestAnimationFrame(() => resolve({ ready: readyAt, frame: performance.now() }));
        });
        observer.observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ["data-state"] });
    });
    Object.defineProperty(window, "talmunFirstFrame", { value: firstFrame });
}

/**
 * Counts pointerup to the next animation frame, for every click, and how much of it went into
 * handling the release: the pointerup, mouseup and click events, up to the click's bubbling
 * back to the window (with whatever the browser must lay out before it can dispatch them).
 */
function watchClicks() {
    /** @type {{ frame: number, handlers: number }[]} */
    const times = [];
    let start = 0, handlers = 0;
    window.addEventListener(
        "pointerup",
        () => {
            start = performance.now();
            handlers = NaN;
            requestAnimationFrame(() => times.push({ frame: performance.now() - start, handlers }));
        },
        { capture: true },
    );
    window.addEventListener("click", () => (handlers = performance.now() - start));
    Object.defineProperty(window, "talmunClickTimes", { value: times });
}

/** @param {number[]} values */
function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    const [lower, upper] = sorted.length % 2 ? [sorted[middle], sorted[middle]] : [sorted[middle - 1], sorted[middle]];
    if (lower === undefined || upper === undefined) throw new RangeError("the median of no values");
    return (lower + upper) / 2;
}

/**
 * One load in a fresh context: when the document was parsed, when Form1 became ready and when
 * the first complete frame began, each in ms from the start of the navigation.
 * @param {Browser} browser @param {string} url
 * @returns {Promise<{ parsed: number, ready: number, frame: number }>}
 */
async function loadTime(browser, url) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.evaluateOnNewDocument(watchFirstFrame, READY);
        await page.goto(url, { waitUntil: "load" });
        return await page.evaluate(async () => {
            const { ready, frame } = await /** @type {any} */ (window).talmunFirstFrame;
            const [navigation] = /** @type {PerformanceNavigationTiming[]} */ (performance.getEntriesByType("navigation"));
            if (navigation === undefined) throw new Error("the page has no navigation timing");
            return { parsed: navigation.domContentLoadedEventEnd, ready, frame };
        });
    } finally {
        await context.close();
    }
}

/** @param {Browser} browser @param {string} url @param {number} clicks */
async function clickTimes(browser, url, clicks) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.evaluateOnNewDocument(watchFirstFrame, READY);
        await page.goto(url, { waitUntil: "load" });
        await page.evaluate(() => /** @type {any} */ (window).talmunFirstFrame);
        await page.evaluate(watchClicks);
        const form = await page.$("#Form1");
        const box = await form?.boundingBox();
        await form?.dispose();
        if (!box) throw new Error(`${url}: no Form1`);
        // Which clicks brought a description not shown before, read after each click is timed.
        const seen = new Set([await description(page)]);
        /** @type {boolean[]} */
        const firstShown = [];
        for (let n = 1; n <= clicks; n++) {
            await page.mouse.move(box.x + FORWARD_KEY.x, box.y + FORWARD_KEY.y);
            await page.mouse.down();
            await new Promise((resolve) => setTimeout(resolve, PRESS_MS));
            await page.mouse.up();
            await page.waitForFunction((count) => /** @type {any} */ (window).talmunClickTimes.length >= count, {}, n);
            const shown = await description(page);
            firstShown.push(!seen.has(shown));
            seen.add(shown);
        }
        /** @type {{ frame: number, handlers: number }[]} */
        const times = await page.evaluate(() => /** @type {any} */ (window).talmunClickTimes);
        const newText = times.filter((_, n) => firstShown[n]).map((t) => t.frame);
        return {
            frame: median(times.map((t) => t.frame)),
            handlers: median(times.map((t) => t.handlers)),
            newText: newText.length > 0 ? { count: newText.length, frame: median(newText) } : undefined,
        };
    } finally {
        await context.close();
    }
}

/** @param {number} ms */
const ms = (ms) => `${ms.toFixed(2)} ms`;

/** The text of the description panel (none on the bare page). @param {import("puppeteer-core").Page} page */
function description(page) {
    return page.evaluate(() => document.getElementById("Memo1")?.innerText ?? "");
}

/**
 * @param {BrowserName} name @param {{ page: string, bare: string, fonts: string }} urls
 * @param {{ loads: number, clicks: number }} counts
 */
async function measure(name, urls, counts) {
    const { browser, close } = await launch(name, { firefoxPrefs: FIREFOX_FULL_TIMER_PRECISION });
    try {
        console.log(`\n== ${name}: ${await browser.version()} (headless) ==`);
        // One untimed load of each first: the browser's own start-up belongs to neither page.
        for (const url of Object.values(urls)) await loadTime(browser, url);
        /** @type {Record<"page" | "bare" | "fonts", Awaited<ReturnType<typeof loadTime>>[]>} */
        const loads = { page: [], bare: [], fonts: [] };
        for (let run = 0; run < counts.loads; run++) {
            for (const which of /** @type {const} */ (["bare", "fonts", "page"])) loads[which].push(await loadTime(browser, urls[which]));
        }
        /** @param {"page" | "bare" | "fonts"} which @param {"parsed" | "ready" | "frame"} moment */
        const at = (which, moment) => median(loads[which].map((load) => load[moment]));
        const load = { page: at("page", "frame"), bare: at("bare", "frame"), fonts: at("fonts", "frame") };
        const ratio = load.page / load.bare;
        console.log(
            `load to first complete frame: page ${ms(load.page)}, bare page ${ms(load.bare)}: ` +
                `${ratio.toFixed(2)} x (target: at most 1.5 x; medians of ${counts.loads} loads)`,
        );
        console.log(
            `  for comparison, the bare page with the page's fonts and a line in each: ${ms(load.fonts)}, ` +
                `${(load.fonts / load.bare).toFixed(2)} x the bare page; the page is ${(load.page / load.fonts).toFixed(2)} x it`,
        );
        for (const which of /** @type {const} */ (["page", "bare", "fonts"]))
            console.log(`  ${which}: document parsed ${ms(at(which, "parsed"))}, Form1 ready ${ms(at(which, "ready"))}`);
        const clicks = { page: await clickTimes(browser, urls.page, counts.clicks), bare: await clickTimes(browser, urls.bare, counts.clicks) };
        const click = { page: clicks.page.frame, bare: clicks.bare.frame };
        console.log(
            `click with its repaint: page ${ms(click.page)}, bare page ${ms(click.bare)} ` +
                `(target: under 2 ms; medians of ${counts.clicks} clicks)`,
        );
        console.log(`  of which handling the release, up to the click event: page ${ms(clicks.page.handlers)}, bare page ${ms(clicks.bare.handlers)}`);
        if (clicks.page.newText !== undefined)
            console.log(`  the ${clicks.page.newText.count} clicks that brought a description not shown before: page ${ms(clicks.page.newText.frame)}`);
        return { load, ratio, click };
    } finally {
        await close();
    }
}

/** @param {string[]} args */
function options(args) {
    const take = (/** @type {string} */ flag, /** @type {number} */ fallback) => {
        const at = args.indexOf(flag);
        if (at < 0) return fallback;
        const value = Number(args.splice(at, 2)[1]);
        if (!Number.isInteger(value) || value < 1) throw new Error(`${flag} needs a whole number of at least 1`);
        return value;
    };
    const loads = take("--loads", 15), clicks = take("--clicks", 101);
    return { loads, clicks, buildDir: path.resolve(args[0] ?? BUILD_DIR) };
}

async function main() {
    const { loads, clicks, buildDir } = options(process.argv.slice(2));
    const pageFile = path.join(buildDir, "web", "talmun-simulator.html");
    if (!fs.existsSync(pageFile)) throw new Error(`${pageFile} is missing: run make web`);
    const bytes = fs.readFileSync(pageFile);
    const gzipped = gzipSync(bytes, { level: 9 }).length;
    console.log(
        `== File size: ${path.basename(pageFile)} ${bytes.length} bytes (${(bytes.length / 1024).toFixed(1)} KiB), ` +
            `gzipped ${gzipped} bytes (${(gzipped / 1024).toFixed(1)} KiB); limit 1 MiB raw ==`,
    );
    // Both pages side by side in a folder of their own, opened from disk.
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "talmun-bench-"));
    try {
        fs.copyFileSync(pageFile, path.join(folder, "page.html"));
        fs.writeFileSync(path.join(folder, "bare.html"), BARE_PAGE);
        fs.writeFileSync(path.join(folder, "fonts.html"), fontFloorPage(bytes.toString("utf8")));
        const url = (/** @type {string} */ file) => pathToFileURL(path.join(folder, file)).href;
        const urls = { page: url("page.html"), bare: url("bare.html"), fonts: url("fonts.html") };
        for (const name of /** @type {const} */ (["chromium", "firefox"])) await measure(name, urls, { loads, clicks });
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
}

main().catch((error) => {
    console.error(`page-bench: ${error instanceof Error ? error.message : error}`);
    process.exitCode = 1;
});
