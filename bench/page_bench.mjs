// @ts-check
// Speed and size of the web page, each beside its floor in the same browser and the same run:
//   - page load to the first complete frame of Form1, against the floor of any single file with
//     its fonts: a bare page carrying the page's own font faces (cut from the built file, so the
//     floor follows the build), in each of the two ways a file can carry them, with a line of text
//     in each face, ready in the first animation frame after they have loaded; the faster way is
//     the floor (target: at most 1.3 x, in Chromium and in Firefox). A bare page holding a white
//     640 x 480 element takes its turns too;
//   - the longest single task of the page's main thread during the load, in Chromium, from its
//     trace (target: at most 50 ms; the median over a few traced loads of each load's longest);
//   - one click with its repaint, from the pointer event to the frame that shows it, against the
//     same on the bare page (target: at most 1 ms more);
//   - the file's size, raw and gzipped (target: at most 200 KB gzipped).
// With --baseline, an earlier build of the page takes its turns beside them, so that the page
// is also measured against the page before in the same run.
//
//   node bench/page_bench.mjs [BUILD_DIR] [--loads N] [--clicks N] [--traces N]
//       [--baseline EARLIER_PAGE.html]   (scripts/bench-web.sh)
//
// "First complete frame": every page sets data-state="ready" on Form1 in the first animation
// frame after it has drawn everything (the real page: module started, fonts loaded, pictures
// decoded, panel drawn); the figure is performance.now(), counted from the start of the
// navigation, in the next animation-frame callback after that. Each load runs in a fresh
// browser context, the pages taking turns.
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

/** @param {string} text */
const htmlDecoded = (text) =>
    text
        .replace(/&lt;/g, "<")
        .replace(/&gt;/g, ">")
        .replace(/&quot;/g, '"')
        .replace(/&amp;/g, "&");

/**
 * The page's font faces, whatever the family is called: family, weight and the WOFF2 file in
 * base64, from the page's font data blocks or, should it carry them so, its @font-face rules.
 * @param {string} html
 * @returns {{ family: string, weight: string, base64: string }[]}
 */
function fontFaces(html) {
    const blocks = [
        ...html.matchAll(
            /<script type="application\/octet-stream" class="talmun-font"([^>]*)>([^<]*)<\/script>/g,
        ),
    ];
    const rules = [...html.matchAll(/@font-face\s*\{([^}]*)\}/g)];
    if (blocks.length === 0 && rules.length === 0) throw new Error("the page carries no fonts");
    /** @param {string} text @param {RegExp} pattern @param {string} what */
    const found = (text, pattern, what) => {
        const match = pattern.exec(text);
        const value = match?.[1];
        if (value === undefined)
            throw new Error(`a font of the page has no ${what}: ${text.slice(0, 120)}`);
        return value;
    };
    if (blocks.length > 0) {
        return blocks.map(([, attributes = "", base64 = ""]) => ({
            family: htmlDecoded(found(attributes, /\sdata-family="([^"]*)"/, "data-family")),
            weight: htmlDecoded(found(attributes, /\sdata-weight="([^"]*)"/, "data-weight")),
            base64,
        }));
    }
    return rules.map(([, body = ""]) => ({
        family: found(body, /font-family:\s*["']?([^"';]+)/, "font-family"),
        weight: found(body, /font-weight:\s*(\w+)/, "font-weight"),
        base64: found(
            body,
            /url\(["']?data:font\/woff2;base64,([A-Za-z0-9+/=]+)/,
            "WOFF2 data: URL",
        ),
    }));
}

/** @typedef {ReturnType<typeof fontFaces>} FontFaces */

/**
 * The bare page with the given font faces in its style sheet and its body, a line of text in each
 * face, ready in the first animation frame after every face has loaded.
 * @param {FontFaces} faces @param {string} style @param {string} body @param {string} load a promise of the faces' loads
 */
function fontPage(faces, style, body, load) {
    const lines = faces
        .map((face, n) => `<div class="face-${n}">Korvex / Talmun Simulator 0-100%</div>`)
        .join("");
    const lineStyles = faces.map(
        (face, n) => `.face-${n} { font: ${face.weight} 13px ${JSON.stringify(face.family)}; }`,
    );
    return BARE_PAGE.replace("</style>", `${[style, ...lineStyles].join("\n")}\n</style>`)
        .replace('<div id="Form1"></div>', `<div id="Form1">${lines}</div>\n${body}`)
        .replace(
            'requestAnimationFrame(() => { form.dataset.state = "' + READY + '"; });',
            `${load}.then(() => requestAnimationFrame(() => { form.dataset.state = "${READY}"; }));`,
        );
}

/** The page's font faces as data blocks, as the page carries them. @param {FontFaces} faces */
const fontBlocks = (faces) =>
    faces
        .map(
            (face) =>
                `<script type="application/octet-stream" class="font">${face.base64}</script>`,
        )
        .join("\n");

/** A promise of the faces in fontBlocks, each made from its bytes. @param {FontFaces} faces */
const fontsFromBytes = (faces) =>
    `Promise.all([...document.querySelectorAll("script.font")].map((block, n) => {
    const face = new FontFace(${JSON.stringify(faces.map((face) => face.family))}[n], Uint8Array.fromBase64(block.textContent), { weight: ${JSON.stringify(faces.map((face) => face.weight))}[n], display: "block" });
    document.fonts.add(face);
    return face.load();
}))`;

/**
 * The floors of any single file with its fonts: the bare page carrying the page's font faces, the
 * same WOFF2 bytes, in either of the two ways a file can, and a line of text in each face so that
 * the browser must decode them. The faster of the two in a browser is its floor.
 * @type {Record<string, { what: string, page: (faces: FontFaces) => string }>}
 */
const FONT_FLOORS = {
    "fonts-css": {
        what: "@font-face rules, the fonts as data: URLs",
        page: (faces) =>
            fontPage(
                faces,
                faces
                    .map(
                        (face) =>
                            `@font-face { font-family: ${JSON.stringify(face.family)}; font-weight: ${face.weight}; font-display: block; src: url(data:font/woff2;base64,${face.base64}) format("woff2"); }`,
                    )
                    .join("\n"),
                "",
                "Promise.all([...document.fonts].map((face) => face.load()))",
            ),
    },
    "fonts-bytes": {
        what: "data blocks, each made into a FontFace from its bytes",
        page: (faces) => fontPage(faces, "", fontBlocks(faces), fontsFromBytes(faces)),
    },
};

/**
 * The floor of a file that must carry and start this module: the fonts floor of data blocks with
 * the page's own WebAssembly block and picture store added (cut from the built file), ready once
 * the faces have loaded, the WebAssembly is compiled and instantiated (its imports stubs, none
 * of its code run) and the pictures have loaded. What the page takes beyond it is its script,
 * the module's start and the window it builds and draws.
 */
const MODULE_FLOOR = "fonts-module";
const MODULE_FLOOR_WHAT =
    "fonts-bytes with the page's WebAssembly compiled and instantiated and its pictures loaded";

/** Runs in the module floor: a promise of the instance and the pictures. */
function carryModule() {
    const block = /** @type {HTMLElement} */ (document.getElementById("talmun-wasm"));
    const packed = /** @type {any} */ (Uint8Array).fromBase64(block.textContent);
    const unpacked = new Blob([packed]).stream().pipeThrough(new DecompressionStream("gzip"));
    const bytes = new Response(unpacked).arrayBuffer();
    const instance = bytes.then(WebAssembly.compile).then((module) => {
        /** @type {Record<string, Record<string, () => number>>} */
        const imports = {};
        for (const { module: from, name } of WebAssembly.Module.imports(module))
            (imports[from] ??= {})[name] = () => 0;
        return new WebAssembly.Instance(module, imports);
    });
    const pictures = [...document.querySelectorAll("#talmun-pictures img")].map(
        (image) =>
            new Promise((resolve) => {
                if (/** @type {HTMLImageElement} */ (image).complete) resolve(undefined);
                else image.addEventListener("load", resolve, { once: true });
            }),
    );
    return Promise.all([instance, ...pictures]);
}

/**
 * @param {FontFaces} faces @param {string} html the built page
 */
function moduleFloorPage(faces, html) {
    /** @param {RegExp} pattern @param {string} what */
    const cut = (pattern, what) => {
        const found = pattern.exec(html)?.[0];
        if (found === undefined) throw new Error(`the page carries no ${what}`);
        return found;
    };
    const wasm = cut(
        /<script type="application\/gzip" id="talmun-wasm">[^<]*<\/script>/,
        "WebAssembly block",
    );
    const pictures = cut(/<div id="talmun-pictures" hidden>[\s\S]*?<\/div>/, "picture store");
    return fontPage(
        faces,
        "",
        [pictures, wasm, fontBlocks(faces)].join("\n"),
        `Promise.all([${fontsFromBytes(faces)}, (${carryModule})()])`,
    );
}

/**
 * Installed before the page's own scripts: resolves with the time of the first animation frame
 * after Form1 became ready.
 * @param {string} ready @param {string} [mark] marked in the browser's timeline at that frame
 */
function watchFirstFrame(ready, mark) {
    const firstFrame = new Promise((resolve) => {
        const observer = new MutationObserver(() => {
            const form = document.getElementById("Form1");
            if (form === null || form.dataset["state"] !== ready) return;
            observer.disconnect();
            const readyAt = performance.now();
            requestAnimationFrame(() => {
                const frame = performance.now();
                if (mark !== undefined) performance.mark(mark);
                resolve({ ready: readyAt, frame });
            });
        });
        observer.observe(document, {
            subtree: true,
            childList: true,
            attributes: true,
            attributeFilter: ["data-state"],
        });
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
    let start = 0,
        handlers = 0;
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

/**
 * A record's entry, or an error naming the missing key.
 * @template T @param {Record<string, T>} record @param {string} key @returns {T}
 */
function entry(record, key) {
    const value = record[key];
    if (value === undefined) throw new Error(`no entry for ${key}`);
    return value;
}

/** @param {number[]} values */
function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    const [lower, upper] =
        sorted.length % 2 ? [sorted[middle], sorted[middle]] : [sorted[middle - 1], sorted[middle]];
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
            const [navigation] = /** @type {PerformanceNavigationTiming[]} */ (
                performance.getEntriesByType("navigation")
            );
            if (navigation === undefined) throw new Error("the page has no navigation timing");
            return { parsed: navigation.domContentLoadedEventEnd, ready, frame };
        });
    } finally {
        await context.close();
    }
}

/** The mark the first complete frame leaves in Chromium's trace. */
const FIRST_FRAME_MARK = "talmun-first-frame";

/** What Chromium's trace needs: the tasks of each thread, the document's parsing and user marks. */
const TRACE_CATEGORIES = [
    "devtools.timeline",
    "disabled-by-default-devtools.timeline",
    "blink.user_timing",
];

/**
 * One load in a fresh context, traced: the longest single task of the page's main thread, from
 * the start of the trace to the first complete frame, in ms of wall time, and the most CPU time
 * any one of those tasks took.
 * @param {Browser} browser @param {string} url
 */
async function longestTask(browser, url) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.evaluateOnNewDocument(watchFirstFrame, READY, FIRST_FRAME_MARK);
        await page.tracing.start({ categories: TRACE_CATEGORIES });
        await page.goto(url, { waitUntil: "load" });
        await page.evaluate(() => /** @type {any} */ (window).talmunFirstFrame);
        const buffer = await page.tracing.stop();
        if (buffer === undefined) throw new Error(`${url}: no trace`);
        /** @type {{ name: string, ph: string, ts: number, dur?: number, tdur?: number, pid: number, tid: number, args?: any }[]} */
        const events = JSON.parse(new TextDecoder().decode(buffer)).traceEvents;
        // The page's main thread is the one that parsed it.
        const parse = events.find(
            (event) => event.name === "ParseHTML" && event.args?.beginData?.url === url,
        );
        if (parse === undefined) throw new Error(`${url}: the trace shows no parsing of the page`);
        const onMain = (/** @type {{ pid: number, tid: number }} */ event) =>
            event.pid === parse.pid && event.tid === parse.tid;
        const frame = events.find(
            (event) => event.name === FIRST_FRAME_MARK && event.pid === parse.pid,
        );
        if (frame === undefined) throw new Error(`${url}: the trace shows no first complete frame`);
        const tasks = events.filter(
            (event) =>
                event.name === "RunTask" &&
                event.ph === "X" &&
                onMain(event) &&
                event.ts <= frame.ts,
        );
        // On a busy machine a task's wall time includes the time its thread waited for a core.
        return {
            wall: Math.max(...tasks.map((task) => (task.dur ?? 0) / 1000)),
            cpu: Math.max(...tasks.map((task) => (task.tdur ?? 0) / 1000)),
        };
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
        // The page's device runs once what stands around its form is built; until then a
        // click would only wait for it. Pages without that area are running at their first frame.
        await page.waitForFunction(() => {
            const around = document.getElementById("around");
            return around === null || around.childElementCount > 0;
        });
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
            await page.waitForFunction(
                (count) => /** @type {any} */ (window).talmunClickTimes.length >= count,
                {},
                n,
            );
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
            newText:
                newText.length > 0 ? { count: newText.length, frame: median(newText) } : undefined,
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

/** The targets, each against its floor measured in the same run. */
const TARGETS = {
    /** The page's first complete frame, at most this many times the fonts floor's. */
    loadRatio: 1.3,
    /** The longest single task of the page's main thread during the load (Chromium). */
    longestTaskMs: 50,
    /** A click with its repaint, at most the bare page's plus this. */
    clickOverBareMs: 1,
    /** A click with its repaint, at most the page before's plus this (with --baseline). */
    clickOverBeforeMs: 1,
    /** The file, gzipped. */
    gzippedBytes: 200 * 1000,
};

/** @param {boolean} met */
const verdict = (met) => (met ? "met" : "MISSED");

/** The pages of a run, taking turns: the bare page, the floors and the page. */
const PAGES = ["bare", ...Object.keys(FONT_FLOORS), MODULE_FLOOR, "page"];
/** An earlier build of the page, when one is given. */
const BASELINE = "baseline";

/**
 * The median of a figure over the pages' loads, by page.
 * @template T @param {Record<string, T[]>} runs @param {(run: T) => number} figure
 */
function medians(runs, figure) {
    return Object.fromEntries(
        Object.entries(runs).map(([which, values]) => [which, median(values.map(figure))]),
    );
}

/**
 * Each page loaded `count` times, the pages taking turns. Each round starts with the next page:
 * in Chromium on a busy machine the first load of a round came out several milliseconds faster
 * than the same page later in the round, which a fixed order would give to one page alone. Every
 * other round goes the other way round: a page always loaded right after the same other one
 * came out up to a fifth slower or faster than in the other order, as the browser was still
 * finishing that page's work (its WebAssembly compiled in the background, for one).
 * @template T @param {string[]} pages @param {number} count
 * @param {(which: string) => Promise<T>} once
 * @returns {Promise<Record<string, T[]>>}
 */
async function inTurn(pages, count, once) {
    /** @type {Record<string, T[]>} */
    const runs = Object.fromEntries(pages.map((which) => [which, []]));
    for (let run = 0; run < count; run++) {
        const first = run % pages.length;
        const order = [...pages.slice(first), ...pages.slice(0, first)];
        if (run % 2 === 1) order.reverse();
        for (const which of order) entry(runs, which).push(await once(which));
    }
    return runs;
}

/**
 * @param {BrowserName} name @param {Record<string, string>} urls by page
 * @param {{ loads: number, clicks: number, traces: number }} counts
 */
async function measure(name, urls, counts) {
    const { browser, close } = await launch(name, { firefoxPrefs: FIREFOX_FULL_TIMER_PRECISION });
    try {
        console.log(`\n== ${name}: ${await browser.version()} (headless) ==`);
        // One untimed load of each first: the browser's own start-up belongs to neither page.
        for (const url of Object.values(urls)) await loadTime(browser, url);
        const pages = Object.keys(urls);
        const loads = await inTurn(pages, counts.loads, (which) =>
            loadTime(browser, entry(urls, which)),
        );
        const frame = medians(loads, (load) => load.frame);
        const floorName = Object.keys(FONT_FLOORS).reduce((a, b) =>
            entry(frame, b) < entry(frame, a) ? b : a,
        );
        const floor = entry(frame, floorName);
        const ratio = entry(frame, "page") / floor;
        console.log(
            `load to first complete frame: page ${ms(entry(frame, "page"))}, fonts floor ${ms(floor)} (${floorName}): ${ratio.toFixed(2)} x ` +
                `(target: at most ${TARGETS.loadRatio} x: ${verdict(ratio <= TARGETS.loadRatio)}; medians of ${counts.loads} loads)`,
        );
        console.log(
            `  against the floor of a file that carries and starts this module (${ms(entry(frame, MODULE_FLOOR))}, ${MODULE_FLOOR}): page ${(entry(frame, "page") / entry(frame, MODULE_FLOOR)).toFixed(2)} x, ` +
                `the module floor ${(entry(frame, MODULE_FLOOR) / floor).toFixed(2)} x the fonts floor`,
        );
        console.log(
            `  against the bare page (${ms(entry(frame, "bare"))}): page ${(entry(frame, "page") / entry(frame, "bare")).toFixed(2)} x`,
        );
        const parsed = medians(loads, (load) => load.parsed),
            ready = medians(loads, (load) => load.ready);
        if (BASELINE in urls)
            console.log(
                `  against the page before (${ms(entry(frame, BASELINE))}): page ${(entry(frame, "page") / entry(frame, BASELINE)).toFixed(2)} x, ` +
                    `the page before ${(entry(frame, BASELINE) / floor).toFixed(2)} x the fonts floor`,
            );
        for (const which of pages) {
            const what = FONT_FLOORS[which]
                ? ` (${FONT_FLOORS[which].what})`
                : which === MODULE_FLOOR
                  ? ` (${MODULE_FLOOR_WHAT})`
                  : which === BASELINE
                    ? " (the page before)"
                    : "";
            console.log(
                `  ${which}${what}: document parsed ${ms(entry(parsed, which))}, Form1 ready ${ms(entry(ready, which))}, ` +
                    `first complete frame ${ms(entry(frame, which))}, ${(entry(frame, which) / entry(frame, "bare")).toFixed(2)} x the bare page`,
            );
        }
        /** @type {Record<string, number> | undefined} */
        let longest;
        if (name === "chromium") {
            const tasks = await inTurn(pages, counts.traces, (which) =>
                longestTask(browser, entry(urls, which)),
            );
            longest = medians(tasks, (task) => task.wall);
            const cpu = medians(tasks, (task) => task.cpu);
            console.log(
                `longest main-thread task during the load: page ${ms(entry(longest, "page"))} ` +
                    `(target: at most ${TARGETS.longestTaskMs} ms: ${verdict(entry(longest, "page") <= TARGETS.longestTaskMs)}; ` +
                    `median of ${counts.traces} traced loads, each its longest task: ${entry(
                        tasks,
                        "page",
                    )
                        .map((task) => task.wall.toFixed(1))
                        .join(", ")})`,
            );
            console.log(
                `  ${pages
                    .filter((which) => which !== "page")
                    .map((which) => `${which} ${ms(longest?.[which] ?? NaN)}`)
                    .join(", ")}`,
            );
            console.log(
                `  the most CPU time in one task: ${pages.map((which) => `${which} ${ms(entry(cpu, which))}`).join(", ")}`,
            );
        }
        const clicks = {
            page: await clickTimes(browser, entry(urls, "page"), counts.clicks),
            bare: await clickTimes(browser, entry(urls, "bare"), counts.clicks),
            before:
                BASELINE in urls
                    ? await clickTimes(browser, entry(urls, BASELINE), counts.clicks)
                    : undefined,
        };
        const click = { page: clicks.page.frame, bare: clicks.bare.frame };
        // As printed: the medians are whole steps of the browser's timer, and their difference
        // may carry a rounding error.
        const over = Number((click.page - click.bare).toFixed(2));
        console.log(
            `click with its repaint: page ${ms(click.page)}, bare page ${ms(click.bare)}: +${ms(over)} ` +
                `(target: at most +${TARGETS.clickOverBareMs} ms: ${verdict(over <= TARGETS.clickOverBareMs)}; medians of ${counts.clicks} clicks)`,
        );
        console.log(
            `  of which handling the release, up to the click event: page ${ms(clicks.page.handlers)}, bare page ${ms(clicks.bare.handlers)}`,
        );
        if (clicks.before !== undefined)
            console.log(
                `  the page before: ${ms(clicks.before.frame)}: +${ms(clicks.before.frame - click.bare)} over the bare page; ` +
                    `handling the release ${ms(clicks.before.handlers)}; the page ` +
                    `${ms(click.page - clicks.before.frame)} over it (target: at most +${TARGETS.clickOverBeforeMs} ms: ` +
                    `${verdict(click.page - clicks.before.frame <= TARGETS.clickOverBeforeMs)})`,
            );
        if (clicks.page.newText !== undefined)
            console.log(
                `  the ${clicks.page.newText.count} clicks that brought a description not shown before: page ${ms(clicks.page.newText.frame)}`,
            );
        return { frame, ratio, longest, click };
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
        if (!Number.isInteger(value) || value < 1)
            throw new Error(`${flag} needs a whole number of at least 1`);
        return value;
    };
    const loads = take("--loads", 15),
        clicks = take("--clicks", 101),
        traces = take("--traces", 5);
    let baseline;
    const at = args.indexOf("--baseline");
    if (at >= 0) {
        baseline = args.splice(at, 2)[1];
        if (baseline === undefined || !fs.existsSync(baseline))
            throw new Error(
                `--baseline needs an earlier build's page file: ${baseline ?? "none given"}`,
            );
        baseline = path.resolve(baseline);
    }
    return { loads, clicks, traces, baseline, buildDir: path.resolve(args[0] ?? BUILD_DIR) };
}

async function main() {
    const { loads, clicks, traces, baseline, buildDir } = options(process.argv.slice(2));
    const pageFile = path.join(buildDir, "web", "talmun-simulator.html");
    if (!fs.existsSync(pageFile)) throw new Error(`${pageFile} is missing: run make web`);
    const bytes = fs.readFileSync(pageFile);
    const gzipped = gzipSync(bytes, { level: 9 }).length;
    console.log(
        `== File size: ${path.basename(pageFile)} ${bytes.length} bytes (${(bytes.length / 1024).toFixed(1)} KiB), ` +
            `gzipped ${gzipped} bytes (${(gzipped / 1024).toFixed(1)} KiB) ` +
            `(target: at most ${TARGETS.gzippedBytes} bytes gzipped: ${verdict(gzipped <= TARGETS.gzippedBytes)}) ==`,
    );
    // Both pages side by side in a folder of their own, opened from disk.
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "talmun-bench-"));
    try {
        fs.copyFileSync(pageFile, path.join(folder, "page.html"));
        fs.writeFileSync(path.join(folder, "bare.html"), BARE_PAGE);
        const faces = fontFaces(bytes.toString("utf8"));
        for (const [which, floor] of Object.entries(FONT_FLOORS))
            fs.writeFileSync(path.join(folder, `${which}.html`), floor.page(faces));
        fs.writeFileSync(
            path.join(folder, `${MODULE_FLOOR}.html`),
            moduleFloorPage(faces, bytes.toString("utf8")),
        );
        const pages = [...PAGES];
        if (baseline !== undefined) {
            fs.copyFileSync(baseline, path.join(folder, `${BASELINE}.html`));
            pages.push(BASELINE);
        }
        const urls = Object.fromEntries(
            pages.map((which) => [which, pathToFileURL(path.join(folder, `${which}.html`)).href]),
        );
        for (const name of /** @type {const} */ (["chromium", "firefox"]))
            await measure(name, urls, { loads, clicks, traces });
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
}

main().catch((error) => {
    console.error(`page-bench: ${error instanceof Error ? error.message : error}`);
    process.exitCode = 1;
});
