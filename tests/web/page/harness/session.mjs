// @ts-check
// One page of the simulator in a browser, with everything a test checks besides the pixels:
// what the page wrote to the console, the errors it raised and every request it made.
import fs from "node:fs";
import path from "node:path";
import { decodePng } from "./png.mjs";
import { VIEWPORT } from "./browsers.mjs";
import { OUTPUT_DIR } from "./paths.mjs";

/** @typedef {import("puppeteer-core").Browser} Browser */
/** @typedef {import("puppeteer-core").Page} Page */
/** @typedef {import("./pixels.mjs").Shot} Shot */
/** @typedef {{ x: number, y: number }} Point */

/** How long a condition may take to come true: generous, a shared machine can be slow (a fresh
    machine loading a page in Firefox while the other suites run took more than 10 s). */
export const CONDITION_TIMEOUT_MS = 30_000;
const POLL_INTERVAL_MS = 40;

/** Where the pointer rests between actions: plain window ground, no hint. */
export const POINTER_PARK = { x: 4, y: 4 };

/** The value of Form1's data-state once the page has drawn its first complete frame. */
export const READY = "ready";

/** data: and blob: URLs are made inside the page; anything else would leave the file. */
const INSIDE_THE_FILE = /^(data|blob):/;

/**
 * Polls until `probe` returns a value other than undefined and gives it back.
 * @template T
 * @param {string} what
 * @param {() => Promise<T | undefined>} probe
 * @param {() => string} [lastSeen] describes the last state for the failure message
 * @returns {Promise<T>}
 */
export async function waitFor(what, probe, lastSeen) {
    const deadline = Date.now() + CONDITION_TIMEOUT_MS;
    for (;;) {
        const value = await probe();
        if (value !== undefined) return value;
        if (Date.now() > deadline)
            throw new Error(
                `${what}: not so within ${CONDITION_TIMEOUT_MS} ms${lastSeen ? `; ${lastSeen()}` : ""}`,
            );
        await new Promise((resolve) => setTimeout(resolve, POLL_INTERVAL_MS));
    }
}

export class PageSession {
    /** @param {Page} page @param {string} url @param {number} scale */
    constructor(page, url, scale) {
        this.page = page;
        this.url = url;
        this.scale = scale;
        /** @type {string[]} */
        this.console = [];
        /** @type {string[]} */
        this.errors = [];
        /** Requests for anything but the page itself; each was refused. @type {string[]} */
        this.foreignRequests = [];
        /** Client (0, 0) of Form1 in the page's CSS pixels, and its size. */
        this.origin = { x: 0, y: 0 };
        this.formSize = { width: 0, height: 0 };
    }

    /**
     * Opens the page and waits until Form1 is laid out.
     * @param {Browser} browser @param {string} url
     * @param {{ scale?: number, viewport?: Partial<import("puppeteer-core").Viewport>, setUp?: () => void }} [options]
     *     the device pixel ratio, a viewport other than VIEWPORT (a phone's, with touch), and
     *     what runs in the page before its own scripts
     */
    static async open(browser, url, options = {}) {
        const scale = options.scale ?? 1;
        const page = await browser.newPage();
        const session = new PageSession(page, url, scale);
        try {
            await session.#watch();
            if (options.setUp) await page.evaluateOnNewDocument(options.setUp);
            if (scale !== 1 || options.viewport)
                await page.setViewport({
                    ...VIEWPORT,
                    ...options.viewport,
                    deviceScaleFactor: scale,
                });
            await page.goto(url, { waitUntil: "load" });
            await session.#ready();
        } catch (error) {
            await page.close().catch(() => {});
            throw error;
        }
        return session;
    }

    /**
     * Opens the page anew at `url`, the same file with another fragment (a session code, as a
     * link hands one on), and waits until Form1 is laid out and ready again. The fragment alone
     * changes no document, so the page is reloaded at it.
     * @param {string} url
     */
    async reopen(url) {
        this.url = url;
        await this.page.goto(url);
        await this.page.reload({ waitUntil: "load" });
        await this.#ready();
    }

    /** Waits until Form1 is laid out and has drawn its first frame, and notes where it lies. */
    async #ready() {
        const page = this.page;
        const box = await this.waitFor("Form1 laid out", async () => {
            const handle = await page.$("#Form1");
            const found = await handle?.boundingBox();
            await handle?.dispose();
            return found && found.width > 0 ? found : undefined;
        });
        // The page marks Form1 ready after its first complete frame, or failed when it shows a
        // message instead of the simulator.
        const state = await this.waitFor("Form1 ready", () =>
            page.$eval("#Form1", (form) =>
                form instanceof HTMLElement && form.dataset["state"]
                    ? { state: form.dataset["state"], text: form.innerText }
                    : undefined,
            ),
        );
        if (state.state !== READY)
            throw new Error(`the page shows "${state.text}" (state ${state.state})`);
        this.origin = { x: box.x, y: box.y };
        this.formSize = { width: box.width, height: box.height };
    }

    async #watch() {
        const page = this.page;
        page.on("console", (message) => this.console.push(`${message.type()}: ${message.text()}`));
        page.on("pageerror", (error) => this.errors.push(String(error)));
        await page.setRequestInterception(true);
        page.on("request", (request) => {
            const url = request.url();
            // The fragment (the page's own state) never goes with a request.
            if (url.split("#")[0] === this.url.split("#")[0] || INSIDE_THE_FILE.test(url)) {
                request.continue().catch(() => {});
            } else {
                this.foreignRequests.push(url);
                request.abort().catch(() => {});
            }
        });
    }

    /** Nothing on the console, no error, no request beyond the file. */
    quietness() {
        return {
            console: this.console,
            errors: this.errors,
            foreignRequests: this.foreignRequests,
        };
    }

    /** @param {Point} at in client pixels */
    #page(at) {
        return { x: this.origin.x + at.x, y: this.origin.y + at.y };
    }

    /** @param {Point} at */
    async move(at) {
        const p = this.#page(at);
        await this.page.mouse.move(p.x, p.y);
    }

    /** A real click with the left button; then the pointer goes to rest. @param {Point} at */
    async click(at, clickCount = 1) {
        const p = this.#page(at);
        await this.page.mouse.move(p.x, p.y);
        // One input sequence, so that the browser sees the presses of a double click together.
        await this.page.mouse.click(p.x, p.y, { count: clickCount });
        await this.move(POINTER_PARK);
    }

    /**
     * A click where the pointer already rests, which stays there: one input sequence, which
     * Firefox plays in one round where a press and a release apart take two.
     * @param {Point} at
     */
    async clickInPlace(at) {
        const p = this.#page(at);
        await this.page.mouse.click(p.x, p.y);
    }

    /** A finger's tap: touch down and up at one place. @param {Point} at */
    async tap(at) {
        const p = this.#page(at);
        await this.page.touchscreen.tap(p.x, p.y);
    }

    /** A finger put down at `from`, moved in steps to `to` and lifted there. @param {Point} from @param {Point} to */
    async touchDrag(from, to, steps = 4) {
        const start = this.#page(from);
        const touch = await this.page.touchscreen.touchStart(start.x, start.y);
        for (const p of this.#stepsBetween(from, to, steps)) await touch.move(p.x, p.y);
        await touch.end();
    }

    /** Presses at `from`, moves in steps to `to`, releases there. @param {Point} from @param {Point} to */
    async drag(from, to, steps = 4) {
        const start = this.#page(from);
        await this.page.mouse.move(start.x, start.y);
        await this.page.mouse.down();
        for (const p of this.#stepsBetween(from, to, steps)) await this.page.mouse.move(p.x, p.y);
        await this.page.mouse.up();
        await this.move(POINTER_PARK);
    }

    /** The page points of `steps` even steps from `from` to `to`, `to` last. @param {Point} from @param {Point} to @param {number} steps */
    *#stepsBetween(from, to, steps) {
        const start = this.#page(from),
            end = this.#page(to);
        for (let i = 1; i <= steps; i++)
            yield {
                x: start.x + ((end.x - start.x) * i) / steps,
                y: start.y + ((end.y - start.y) * i) / steps,
            };
    }

    /** A screenshot of the Form1 area. @returns {Promise<Shot>} */
    async shot() {
        const png = await this.page.screenshot({
            clip: { ...this.origin, ...this.formSize },
            captureBeyondViewport: false,
        });
        return { picture: decodePng(png), scale: this.scale, png };
    }

    /**
     * Polls until `probe` returns a value other than undefined and gives it back.
     * @template T
     * @param {string} what
     * @param {() => Promise<T | undefined>} probe
     * @param {() => string} [lastSeen] describes the last state for the failure message
     * @returns {Promise<T>}
     */
    waitFor(what, probe, lastSeen) {
        return waitFor(what, probe, lastSeen);
    }

    /**
     * Polls screenshots until `check` holds for one; on failure the last one is kept on disk.
     * @param {string} what @param {(shot: Shot) => boolean} check @param {(shot: Shot) => string} describe
     * @returns {Promise<Shot>}
     */
    async waitForShot(what, check, describe) {
        /** @type {Shot | undefined} */
        let last;
        try {
            return await this.waitFor(
                what,
                async () => {
                    last = await this.shot();
                    return check(last) ? last : undefined;
                },
                () => (last ? describe(last) : "no screenshot"),
            );
        } catch (error) {
            if (last)
                throw new Error(
                    `${/** @type {Error} */ (error).message} (screenshot ${this.keep(last, what)})`,
                );
            throw error;
        }
    }

    /** Writes a screenshot for a person to look at. @param {Shot} shot @param {string} name */
    keep(shot, name) {
        fs.mkdirSync(OUTPUT_DIR, { recursive: true });
        const file = path.join(OUTPUT_DIR, `${name.replace(/[^\w-]+/g, "-")}.png`);
        if (shot.png) fs.writeFileSync(file, shot.png);
        return file;
    }

    async close() {
        await this.page.close().catch(() => {});
    }
}
