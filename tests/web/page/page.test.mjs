// @ts-check
// The real page in a real browser (TALMUN_BROWSER: chromium or firefox), opened from disk and
// from a web server, operated with real pointer and key input at the places the Xvfb test uses
// and read back from screenshots. The device's logic is the core's tests' business: each test
// here shows that the page is wired to it and draws it right.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import util from "node:util";
import { after, before, describe, it } from "node:test";
import { pathToFileURL } from "node:url";
import { browserFromEnvironment, launch, VIEWPORT } from "./harness/browsers.mjs";
import { boxOf, centre, loadPanel } from "./harness/panel.mjs";
import { PAGE_FILE, SOURCE_ROOT } from "./harness/paths.mjs";
import {
    CLASSES,
    count,
    digest,
    expectedReading,
    near,
    pixelsIn,
    readDisplay,
} from "./harness/pixels.mjs";
import { CONDITION_TIMEOUT_MS, PageSession, POINTER_PARK, READY } from "./harness/session.mjs";
import { serveFolder } from "./harness/server.mjs";

/** @typedef {import("./harness/pixels.mjs").Shot} Shot */
/** @typedef {import("./harness/panel.mjs").Panel} Panel */

// The places the Xvfb test clicks, in client pixels.
const FORWARD_KEY = { x: 522, y: 329 };
const BACK_KEY = { x: 426, y: 329 };
const DISPLAY = { x: 473, y: 234 };
const UNIT_LABEL = { x: 470, y: 150 };
const SLIDER_THUMB = { x: 476, y: 408 };
const SLIDER_BEYOND_END = { x: 640, y: 408 };
// The white window of the unit label on the front plate, and the label's first columns, where
// "Einheit" has ink and the two leading blanks of "  bar" have none.
const LABEL_WINDOW = { x: 410, y: 128, width: 128, height: 44 };
const LABEL_LEAD = { x: 428, y: 136, width: 12, height: 32 };

// The style sheet's cursor for each of the control table's cursors.
const CSS_CURSOR = { arrow: "default", pointingHand: "pointer", forbidden: "not-allowed" };

// The icon the desktop window shows, which the page shows as its favicon.
const PROGRAM_ICON = path.join(SOURCE_ROOT, "resources", "icon-32.png");

// The controls whose pictures are also drawn at twice the size, and the pictures' file names.
const DOUBLE_SIZE_PICTURES = {
    Image1: "frontplate",
    Image2: "logo",
    SpeedButton1: "key_down",
    SpeedButton2: "key_up",
};

// The LEDs' sprite sheet, as the desktop window reads it; its key colour shows the window's ground.
// ImageMagick reads it for the tests: nothing of the page's build comes between the file and
// what the LEDs are compared with.
const LED_SHEET = path.join(SOURCE_ROOT, "resources", "led_pics.bmp");

const TEST_TIMEOUT_MS = 60_000;

const browserName = browserFromEnvironment();

describe(`the page in ${browserName}`, () => {
    /** @type {import("puppeteer-core").Browser} */
    let browser;
    /** @type {() => Promise<void>} */
    let closeBrowser = async () => {};
    /** @type {Awaited<ReturnType<typeof serveFolder>> | undefined} */
    let server;
    /** @type {Panel} */
    let panel;
    let folder = "";
    let fileUrl = "";

    before(async () => {
        assert.ok(fs.existsSync(PAGE_FILE), `${PAGE_FILE} is missing: run make web`);
        // The file alone in a folder of its own: whatever it needed beside it would be missing.
        folder = fs.mkdtempSync(path.join(os.tmpdir(), "talmun-page-"));
        fs.copyFileSync(PAGE_FILE, path.join(folder, path.basename(PAGE_FILE)));
        fileUrl = pathToFileURL(path.join(folder, path.basename(PAGE_FILE))).href;
        panel = await loadPanel();
        server = await serveFolder(folder);
        ({ browser, close: closeBrowser } = await launch(browserName));
    });

    after(async () => {
        await closeBrowser();
        await server?.stop();
        if (folder) fs.rmSync(folder, { recursive: true, force: true });
    });

    /**
     * Runs `body` on a fresh page and then checks that the page stayed quiet: nothing on the
     * console, no error, no request beyond the file.
     * @param {string} url @param {(session: PageSession) => Promise<void>} body @param {{ scale?: number }} [options]
     */
    async function onPage(url, body, options) {
        const session = await PageSession.open(browser, url, options);
        try {
            await body(session);
            assert.deepEqual(session.quietness(), { console: [], errors: [], foreignRequests: [] });
        } finally {
            await session.close();
        }
    }

    /**
     * The page opened from disk in a plain tab, with `setUp` run in it before its own scripts;
     * it must raise no error.
     * @param {() => void} setUp @param {(page: import("puppeteer-core").Page) => Promise<void>} body
     */
    async function onBarePage(setUp, body) {
        const page = await browser.newPage();
        try {
            /** @type {string[]} */
            const errors = [];
            page.on("pageerror", (error) => errors.push(String(error)));
            await page.evaluateOnNewDocument(setUp);
            await page.goto(fileUrl, { waitUntil: "load" });
            await body(page);
            assert.deepEqual(errors, []);
        } finally {
            await page.close();
        }
    }

    /** @param {PageSession} session @param {string} text @param {string} what */
    function displayShows(session, text, what) {
        const want = expectedReading(text);
        return session.waitForShot(
            `${what}: the display shows "${text}" = ${want}`,
            (shot) => readDisplay(shot, panel) === want,
            (shot) => `it reads ${readDisplay(shot, panel)}`,
        );
    }

    /**
     * The description panel shows exactly the text the module gives after the same events, and
     * no other.
     * @param {PageSession} session @param {("fwd" | "back" | "both" | "unit")[]} events @param {string} what
     */
    async function descriptionShows(session, events, what) {
        const expected = panel.descriptionAfter(events);
        let shown = "";
        await session.waitFor(
            `${what}: the description panel shows ${JSON.stringify(expected.slice(0, 60))}...`,
            async () => {
                shown = await session.page.$eval(
                    "#Memo1",
                    (memo) => /** @type {HTMLElement} */ (memo).innerText,
                );
                return shown === expected ? true : undefined;
            },
            () => `it shows ${JSON.stringify(shown)}`,
        );
    }

    /** @param {Shot} shot @param {boolean} led1 @param {boolean} led2 */
    function ledsLit(shot, led1, led2) {
        const green = count(shot, boxOf(panel, "LED1"), CLASSES.green);
        const yellow = count(shot, boxOf(panel, "LED2"), CLASSES.yellow);
        const olive = count(shot, boxOf(panel, "LED2"), CLASSES.olive);
        return (
            (led1 ? green >= 30 : green <= 8) && (led2 ? yellow >= 30 : yellow <= 8 && olive >= 30)
        );
    }

    /** @param {PageSession} session @param {boolean} led1 @param {boolean} led2 @param {string} what */
    function ledsShow(session, led1, led2, what) {
        return session.waitForShot(
            `${what}: LED1 ${led1 ? "lit green" : "dark"}, LED2 ${led2 ? "lit yellow" : "dark olive"}`,
            (shot) => ledsLit(shot, led1, led2),
            (shot) =>
                `LED1 has ${count(shot, boxOf(panel, "LED1"), CLASSES.green)} green pixels, LED2 ` +
                `${count(shot, boxOf(panel, "LED2"), CLASSES.yellow)} yellow and ${count(shot, boxOf(panel, "LED2"), CLASSES.olive)} olive`,
        );
    }

    /**
     * Where the LED's pixels differ from its cell of the sprite sheet, each sheet pixel a square
     * of the shot's scale: none for a pixel-exact LED.
     * @param {Shot} shot @param {"LED1" | "LED2"} name @param {boolean} lit
     */
    function ledDifferences(shot, name, lit) {
        const sheet = readByImageMagick(LED_SHEET);
        const { cellWidth, cellHeight, litColumn, unlitColumn, rows } = panel.ledSheet;
        const left = (lit ? litColumn : unlitColumn) * cellWidth;
        const top = rows[panel.ledColors[name]] * cellHeight;
        const sheetPixel = (/** @type {number} */ x, /** @type {number} */ y) => {
            const at = (y * sheet.width + x) * 4;
            return [...sheet.rgba.subarray(at, at + 3)];
        };
        const key = sheetPixel(0, sheet.height - 1).join();
        const windowColour = panel.look.colours["window"];
        assert.ok(windowColour, "the module's look has the window's ground");
        const ground = [windowColour.red, windowColour.green, windowColour.blue];
        const { picture, scale } = shot;
        const box = boxOf(panel, name);
        /** @type {string[]} */
        const differences = [];
        for (let y = 0; y < cellHeight * scale; y++)
            for (let x = 0; x < cellWidth * scale; x++) {
                const drawn = sheetPixel(left + Math.floor(x / scale), top + Math.floor(y / scale));
                const want = drawn.join() === key ? ground : drawn;
                const at = ((box.y * scale + y) * picture.width + box.x * scale + x) * 4;
                const got = [...picture.rgba.subarray(at, at + 3)];
                if (got.join() !== want.join())
                    differences.push(`${name} (${x}, ${y}): ${got} for ${want}`);
            }
        return differences;
    }

    /** @param {PageSession} session */
    async function startUpShown(session) {
        await displayShows(session, "12.00", "start-up");
        await ledsShow(session, true, false, "start-up");
    }

    it(
        "opened from disk: centred, titled, with the program icon, the start-up frame, the slider focused",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(fileUrl, async (session) => {
                const { width, height } = panel.client;
                assert.deepEqual(session.formSize, { width, height });
                assert.deepEqual(session.origin, {
                    x: (VIEWPORT.width - width) / 2,
                    y: (VIEWPORT.height - height) / 2,
                });
                assert.equal(await session.page.title(), panel.caption);
                const icon = await session.page.$eval(
                    'link[rel="icon"]',
                    (link) => /** @type {HTMLLinkElement} */ (link).href,
                );
                assert.equal(
                    icon,
                    `data:image/png;base64,${fs.readFileSync(PROGRAM_ICON).toString("base64")}`,
                    "the favicon is the program icon",
                );
                await startUpShown(session);
                const shot = await session.shot();
                assert.deepEqual(
                    [...ledDifferences(shot, "LED1", true), ...ledDifferences(shot, "LED2", false)],
                    [],
                    "the LEDs, pixel for pixel",
                );
                assert.equal(
                    await session.page.evaluate(() => document.activeElement?.id),
                    "TrackBar1",
                );
                // The texts are set in the embedded fonts, not in a font of the system's that has the
                // original's name.
                const families = await session.page.evaluate(() => ({
                    faces: [...document.fonts].map((face) => face.family),
                    form: getComputedStyle(document.getElementById("Form1") ?? document.body)
                        .fontFamily,
                    hint: getComputedStyle(document.getElementById("hint") ?? document.body)
                        .fontFamily,
                }));
                const first = (/** @type {string} */ list) =>
                    (list.split(",")[0] ?? "").replace(/"/g, "").trim();
                assert.deepEqual(
                    {
                        faces: families.faces.map(first),
                        form: first(families.form),
                        hint: first(families.hint),
                    },
                    {
                        faces: [panel.fontFamily, panel.fontFamily],
                        form: panel.fontFamily,
                        hint: panel.fontFamily,
                    },
                );
            }),
    );

    it(
        "what stands around the form: its script kept as text until the form's first frame, then run",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onBarePage(
                () => {
                    const observer = new MutationObserver(() => {
                        const form = document.getElementById("Form1");
                        if (form?.dataset["state"] === undefined) return;
                        observer.disconnect();
                        Object.assign(window, {
                            atReady: {
                                state: form.dataset["state"],
                                script: document.getElementById("talmun-trainer-script") !== null,
                                around: document.getElementById("around")?.childElementCount,
                            },
                        });
                    });
                    observer.observe(document, {
                        subtree: true,
                        childList: true,
                        attributes: true,
                        attributeFilter: ["data-state"],
                    });
                },
                async (page) => {
                    await page.waitForFunction(
                        () => (document.getElementById("around")?.childElementCount ?? 0) > 0,
                        { polling: 50, timeout: CONDITION_TIMEOUT_MS },
                    );
                    const seen = await page.evaluate(() => ({
                        atReady: /** @type {any} */ (window).atReady,
                        script: document.getElementById("talmun-trainer-script") !== null,
                        diagrams: document.querySelectorAll("#outputs svg").length,
                    }));
                    assert.deepEqual(seen, {
                        atReady: { state: READY, script: true, around: 0 },
                        script: false,
                        diagrams: 2,
                    });
                },
            ),
    );

    it(
        "served over HTTP: the start-up frame from one request",
        { timeout: TEST_TIMEOUT_MS },
        async () => {
            assert.ok(server);
            server.requests.length = 0;
            await onPage(`${server.origin}/${path.basename(PAGE_FILE)}`, startUpShown);
            assert.deepEqual(server.requests, [`/${path.basename(PAGE_FILE)}`]);
        },
    );

    it(
        "clicks on the forward key, the display and the unit label",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(fileUrl, async (session) => {
                const start = await displayShows(session, "12.00", "start-up");
                assert.ok(
                    count(start, LABEL_LEAD, CLASSES.dark) >= 20,
                    "start-up: the unit label's text begins at its left edge",
                );
                await session.move(POINTER_PARK);
                await descriptionShows(session, [], "start-up");
                await session.click(FORWARD_KEY);
                await displayShows(session, "PAOf", "forward key, 1st click");
                await descriptionShows(session, ["fwd"], "forward key, 1st click");
                await session.click(BACK_KEY);
                await displayShows(session, "12.00", "back key");
                await descriptionShows(
                    session,
                    ["fwd", "back"],
                    "back key, to a description shown before",
                );
                await session.click(FORWARD_KEY);
                await session.click(FORWARD_KEY);
                await displayShows(session, "dP  ", "forward key, 2nd click");
                await session.click(DISPLAY);
                const both = await displayShows(session, "--.--", "display click");

                await session.click(UNIT_LABEL);
                const label = await session.waitForShot(
                    "unit label click: the label's window changes",
                    (shot) => digest(shot, LABEL_WINDOW) !== digest(both, LABEL_WINDOW),
                    () => "unchanged",
                );
                const lcd = boxOf(panel, "LCD991");
                assert.equal(
                    count(label, LABEL_LEAD, CLASSES.dark),
                    0,
                    "unit label click: two leading blanks now",
                );
                assert.ok(
                    count(label, LABEL_WINDOW, CLASSES.dark) >= 40,
                    "unit label click: a unit text is shown",
                );
                assert.equal(
                    digest(label, lcd),
                    digest(both, lcd),
                    "unit label click: the display is left alone",
                );
                assert.equal(
                    await session.page.$eval("#Label2", (element) => element.textContent),
                    "  bar",
                );
            }),
    );

    /**
     * Whether the key shows its pressed look: the top edge of its bevel dark, not light.
     * @param {Shot} shot @param {string} name @param {boolean} down
     */
    function keyLooks(shot, name, down) {
        const box = boxOf(panel, name);
        // The edge without its corners, which belong to the other side's ring.
        const topEdge = { x: box.x + 2, y: box.y, width: box.width - 4, height: 1 };
        // The outer ring: light on the top edge while the key is up, dark while it is held down.
        const ring = panel.look.colours[down ? "keyBevelOuterDark" : "keyBevelOuterLight"];
        assert.ok(ring, "the module's look has the key's outer ring");
        return count(shot, topEdge, near(ring, 8)) === topEdge.width;
    }

    /**
     * Waits for a screenshot with the key up or down and the display showing `text`.
     * @param {PageSession} session @param {boolean} down @param {string} text @param {string} what
     */
    function forwardKeyShows(session, down, text, what) {
        const want = expectedReading(text);
        return session.waitForShot(
            `${what}: the forward key ${down ? "pressed" : "up"}, the display "${text}"`,
            (shot) => keyLooks(shot, "SpeedButton2", down) && readDisplay(shot, panel) === want,
            (shot) =>
                `the key looks ${keyLooks(shot, "SpeedButton2", true) ? "pressed" : keyLooks(shot, "SpeedButton2", false) ? "up" : "neither"}, the display reads ${readDisplay(shot, panel)}`,
        );
    }

    it(
        "a key: pressed while held, one step at the release over it, none after moving off",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(fileUrl, async (session) => {
                const mouse = session.page.mouse;
                await forwardKeyShows(session, false, "12.00", "start-up");
                await session.move(FORWARD_KEY);
                await mouse.down();
                await forwardKeyShows(
                    session,
                    true,
                    "12.00",
                    "held down: pressed, and no step yet",
                );
                await mouse.up();
                await forwardKeyShows(session, false, "PAOf", "released over it: up, one step");

                await mouse.down();
                await session.move(POINTER_PARK);
                await forwardKeyShows(session, false, "PAOf", "held and moved off: up again");
                await session.move(FORWARD_KEY);
                await forwardKeyShows(
                    session,
                    true,
                    "PAOf",
                    "moved back on while held: pressed again",
                );
                // Once off the key the pointer is the key's: the display under it sees none of its
                // moves, as on the desktop, where the pressed control keeps the mouse.
                await session.move(POINTER_PARK);
                await session.page.evaluate(() => {
                    const seen = { moves: 0 };
                    Object.assign(window, { talmunDisplayMoves: seen });
                    document
                        .getElementById("LCD991")
                        ?.addEventListener("pointermove", () => seen.moves++);
                });
                await session.move(DISPLAY);
                await session.move({ x: DISPLAY.x + 4, y: DISPLAY.y + 2 });
                await mouse.up();
                assert.equal(
                    await session.page.evaluate(
                        () => /** @type {any} */ (window).talmunDisplayMoves.moves,
                    ),
                    0,
                    "the held key's pointer moved over the display",
                );
                await session.move(POINTER_PARK);
                // Had the release off the key counted, one step back would not reach the measured value.
                await session.click(BACK_KEY);
                await forwardKeyShows(
                    session,
                    false,
                    "12.00",
                    "released off it, then the back key: no step in between",
                );
            }),
    );

    it(
        "a finger: taps on the forward key and the display, the slider's thumb dragged",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(fileUrl, async (session) => {
                await startUpShown(session);
                await session.tap(FORWARD_KEY);
                await forwardKeyShows(session, false, "PAOf", "a tap on the forward key");
                await session.tap(FORWARD_KEY);
                await forwardKeyShows(session, false, "dP  ", "another tap on the forward key");
                await session.tap(DISPLAY);
                await displayShows(session, "--.--", "a tap on the display");
                await session.touchDrag(SLIDER_THUMB, SLIDER_BEYOND_END);
                await displayShows(session, "20.00", "the slider's thumb dragged to 100");
                await ledsShow(session, true, true, "the slider's thumb dragged to 100");
            }),
    );

    it(
        "double clicks: a key counts twice, the display and the unit label once",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(fileUrl, async (session) => {
                await displayShows(session, "12.00", "start-up");
                await session.click(FORWARD_KEY, 2);
                await displayShows(session, "dP  ", "double click on the forward key");
                await session.click(DISPLAY, 2);
                await displayShows(session, "--.--", "double click on the display");
                await session.click(UNIT_LABEL, 2);
                await session.waitFor(
                    'double click on the unit label: the next unit, "  bar"',
                    () =>
                        session.page.$eval("#Label2", (element) =>
                            element.textContent === "  bar" ? true : undefined,
                        ),
                );
                // A third press is a click of its own.
                await session.click(UNIT_LABEL, 3);
                await session.waitFor('triple click on the unit label: two units on, "  mWs"', () =>
                    session.page.$eval("#Label2", (element) =>
                        element.textContent === "  mWs" ? true : undefined,
                    ),
                );
            }),
    );

    it("the slider's thumb dragged beyond its right end", { timeout: TEST_TIMEOUT_MS }, () =>
        onPage(fileUrl, async (session) => {
            await startUpShown(session);
            await session.drag(SLIDER_THUMB, SLIDER_BEYOND_END);
            await displayShows(session, "20.00", "slider dragged to 100");
            await ledsShow(session, true, true, "slider dragged to 100");
        }),
    );

    it("keys on the slider, which has the focus from the start", { timeout: TEST_TIMEOUT_MS }, () =>
        onPage(fileUrl, async (session) => {
            await startUpShown(session);
            // Each step moves to the other of two values, so every key shows its effect.
            const steps = /** @type {const} */ ([
                ["ArrowRight", "12.16"], // 51
                ["ArrowUp", "12.00"], // 50
                ["ArrowDown", "12.16"],
                ["ArrowLeft", "12.00"],
                ["PageDown", "12.16"],
                ["PageUp", "12.00"],
                ["Home", " 4.00"], // 0
                ["End", "20.00"], // 100
            ]);
            for (const [key, text] of steps) {
                await session.page.keyboard.press(key);
                await displayShows(session, text, `${key} on the slider`);
            }
            await ledsShow(session, true, true, "End on the slider");
        }),
    );

    /**
     * Records, for each event of the type that reaches the window, whether the page kept the
     * browser from its default action (scrolling, a menu).
     * @param {PageSession} session @param {string} type
     */
    function watchDefaults(session, type) {
        return session.page.evaluate((watched) => {
            const kept = /** @type {boolean[]} */ ([]);
            Object.assign(window, { talmunKeptDefaults: kept });
            window.addEventListener(watched, (event) => kept.push(event.defaultPrevented));
        }, type);
    }

    /**
     * What watchDefaults recorded, once `events` events have come.
     * @param {PageSession} session @param {number} events
     */
    function keptDefaults(session, events) {
        return session.waitFor(`${events} events recorded`, () =>
            session.page.evaluate((wanted) => {
                const kept = /** @type {{ talmunKeptDefaults: boolean[] }} */ (
                    /** @type {unknown} */ (window)
                ).talmunKeptDefaults;
                return kept.length === wanted ? kept : undefined;
            }, events),
        );
    }

    it(
        "the mouse wheel over the slider: a step per notch, up or right raises, and the page stays put",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(fileUrl, async (session) => {
                await startUpShown(session);
                await watchDefaults(session, "wheel");
                await session.move(SLIDER_THUMB);
                const turns = /** @type {const} */ ([
                    [{ deltaY: -100 }, "12.16"], // 51
                    [{ deltaY: 100 }, "12.00"], // 50
                    [{ deltaY: 100 }, "11.84"], // 49
                    [{ deltaX: 100 }, "12.00"], // 50
                    [{ deltaX: -100 }, "11.84"], // 49
                ]);
                for (const [delta, text] of turns) {
                    await session.page.mouse.wheel(delta);
                    await displayShows(
                        session,
                        text,
                        `the wheel turned ${JSON.stringify(delta)} over the slider`,
                    );
                }
                const kept = await keptDefaults(session, turns.length);
                assert.deepEqual(
                    kept,
                    turns.map(() => true),
                    "every turn kept from scrolling the page",
                );
            }),
    );

    it(
        "the right mouse button opens no browser menu on the form and sends no event",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(fileUrl, async (session) => {
                await startUpShown(session);
                await watchDefaults(session, "contextmenu");
                const places = [FORWARD_KEY, DISPLAY, UNIT_LABEL, SLIDER_THUMB, POINTER_PARK];
                for (const place of places) {
                    await session.move(place);
                    await session.page.mouse.click(
                        session.origin.x + place.x,
                        session.origin.y + place.y,
                        { button: "right" },
                    );
                }
                const kept = await keptDefaults(session, places.length);
                assert.deepEqual(
                    kept,
                    places.map(() => true),
                    "no browser menu at any press",
                );
                await displayShows(session, "12.00", "after the right button on every control");
                assert.equal(
                    await session.page.$eval("#Label2", (element) => element.textContent),
                    "Einheit",
                );
            }),
    );

    it(
        "the cursor over every control, and the hint of each control that has one",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(fileUrl, async (session) => {
                await startUpShown(session);
                const controls = [...panel.controls.values()];
                const cursors = await session.page.evaluate(
                    (names) =>
                        names.map((name) => {
                            const element = document.getElementById(name);
                            return element === null ? "missing" : getComputedStyle(element).cursor;
                        }),
                    controls.map((control) => control.name),
                );
                assert.deepEqual(
                    Object.fromEntries(
                        controls.map((control, index) => [control.name, cursors[index]]),
                    ),
                    Object.fromEntries(
                        controls.map((control) => [control.name, CSS_CURSOR[control.cursor]]),
                    ),
                );

                const hinted = controls.filter((control) => control.hint !== "");
                const [first] = hinted;
                assert.ok(first, "some control has a hint");
                const hintShown = (/** @type {string} */ hint) =>
                    session.page.evaluate(visibleText, hint);
                assert.equal(await hintShown(first.hint), false, "no hint before hovering");
                // The first tip comes after a rest; the next ones, moving straight on, at once.
                for (const control of hinted) {
                    await session.move(centre(boxOf(panel, control.name)));
                    await session.waitFor(
                        `hovering over ${control.name}: the hint "${control.hint}" shows`,
                        async () => ((await hintShown(control.hint)) ? true : undefined),
                    );
                }
                await session.move(POINTER_PARK);
                await session.waitFor("off the controls: the hint goes", async () =>
                    (await hintShown(hinted.at(-1)?.hint ?? "")) ? undefined : true,
                );
            }),
    );

    /**
     * The pictures of the front plate, the logo and the key glyphs as the page shows them: their
     * pixels and their size in CSS pixels; and the pixel sizes of the display's and the slider's
     * canvases.
     * @param {PageSession} session
     */
    function picturesShown(session) {
        return session.page.evaluate(
            (names) => ({
                pictures: names.map((name) => {
                    const image = document.querySelector(`#${name} img`);
                    if (!(image instanceof HTMLImageElement)) return { name, missing: true };
                    const box = image.getBoundingClientRect();
                    return {
                        name,
                        pixels: [image.naturalWidth, image.naturalHeight],
                        size: [box.width, box.height],
                    };
                }),
                canvases: ["#LCD991", "#TrackBar1 canvas"].map((selector) => {
                    const canvas = document.querySelector(selector);
                    return canvas instanceof HTMLCanvasElement
                        ? [canvas.width, canvas.height]
                        : selector;
                }),
            }),
            Object.keys(DOUBLE_SIZE_PICTURES),
        );
    }

    /**
     * What picturesShown gives on a screen of that ratio (1 or 2): the pictures drawn at that
     * scale, each at its natural size, and the canvases with a device pixel per CSS pixel.
     * @param {number} ratio
     */
    function picturesDrawnAt(ratio) {
        return {
            pictures: Object.entries(DOUBLE_SIZE_PICTURES).map(([name, file]) => {
                const pixels = pngSize(
                    path.join(
                        SOURCE_ROOT,
                        "resources",
                        ratio === 1 ? `${file}.png` : `${file}@${ratio}x.png`,
                    ),
                );
                return { name, pixels, size: pixels.map((n) => n / ratio) };
            }),
            canvases: ["LCD991", "TrackBar1"].map((name) => {
                const { width, height } = boxOf(panel, name);
                return [width * ratio, height * ratio];
            }),
        };
    }

    it(
        "moved to a screen of another device pixel ratio: every picture and canvas drawn again for it",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(fileUrl, async (session) => {
                await startUpShown(session);
                assert.deepEqual(await picturesShown(session), picturesDrawnAt(1), "at the start");
                for (const ratio of [2, 1]) {
                    await session.page.setViewport({ ...VIEWPORT, deviceScaleFactor: ratio });
                    const want = picturesDrawnAt(ratio);
                    /** @type {Awaited<ReturnType<typeof picturesShown>> | undefined} */
                    let shown;
                    await session.waitFor(
                        `at a ratio of ${ratio}: the pictures drawn for it, the canvases at its pixels`,
                        async () => {
                            // Headless Chromium hands an emulated ratio on to the page's media queries
                            // only when it next draws for the screen, as for a screenshot.
                            await session.shot();
                            shown = await picturesShown(session);
                            return util.isDeepStrictEqual(shown, want) ? true : undefined;
                        },
                        () => JSON.stringify(shown),
                    );
                }
                await startUpShown(session);
            }),
    );

    it(
        "at a device pixel ratio of 2 the display is drawn at twice the size",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(
                fileUrl,
                async (session) => {
                    const shot = await displayShows(session, "12.00", "start-up at 2x");
                    assert.deepEqual(
                        [
                            ...ledDifferences(shot, "LED1", true),
                            ...ledDifferences(shot, "LED2", false),
                        ],
                        [],
                        "the LEDs, each sheet pixel 2 x 2",
                    );
                    assert.equal(shot.picture.width, 2 * panel.client.width);
                    const canvas = await session.page.evaluate(() => {
                        const found = document.querySelector("canvas#LCD991, #LCD991 canvas");
                        return found instanceof HTMLCanvasElement
                            ? { width: found.width, height: found.height }
                            : undefined;
                    });
                    const lcd = boxOf(panel, "LCD991");
                    assert.deepEqual(
                        canvas,
                        { width: 2 * lcd.width, height: 2 * lcd.height },
                        "the display's canvas",
                    );
                    // The lit decimal point of "12.00" is a square on whole pixels: drawn at 2x it has
                    // sharp edges, every pixel round it either lit or ground, nothing blended.
                    // The point sits on the display's bottom edge, so the ring stops there.
                    const third = panel.cells[2];
                    assert.ok(third, "the display has a third cell");
                    const point = third.pointBox;
                    const around = {
                        x: point.x - 1,
                        y: point.y - 1,
                        width: point.width + 2,
                        height: lcd.y + lcd.height - point.y + 1,
                    };
                    const lit = near(panel.onColor, 8),
                        ground = near(panel.color, 8);
                    const blended = [...pixelsIn(shot, around)].filter(
                        ([r, g, b]) => !lit(r, g, b) && !ground(r, g, b),
                    );
                    assert.equal(
                        blended.length,
                        0,
                        `pixels round the decimal point neither lit nor ground: ${JSON.stringify(blended.slice(0, 4))}...`,
                    );
                    assert.equal(
                        count(shot, point, lit),
                        4 * point.width * point.height,
                        "the decimal point, fully lit",
                    );
                    // The front plate, the logo and the key glyphs: their pictures drawn at twice the
                    // size, each shown at half its pixels.
                    assert.deepEqual(await picturesShown(session), picturesDrawnAt(2));
                },
                { scale: 2 },
            ),
    );

    it(
        "with scripts switched off: the message that the simulator has not started, in German and English",
        { timeout: TEST_TIMEOUT_MS },
        async () => {
            // Firefox's WebDriver BiDi cannot switch scripts off for a page: it gets a browser of
            // its own with them off.
            const withoutScripts =
                browserName === "firefox"
                    ? await launch(browserName, { firefoxPrefs: { "javascript.enabled": false } })
                    : undefined;
            const page = await (withoutScripts?.browser ?? browser).newPage();
            try {
                if (withoutScripts === undefined) await page.setJavaScriptEnabled(false);
                await page.goto(fileUrl, { waitUntil: "load" });
                const shown = await page.$eval("#Form1", (form) =>
                    [...form.querySelectorAll("p")]
                        .filter((paragraph) => paragraph.getBoundingClientRect().height > 0)
                        .map((paragraph) => `${paragraph.lang}: ${paragraph.textContent}`),
                );
                const [german, english] = shown;
                assert.equal(shown.length, 2, JSON.stringify(shown));
                assert.match(german ?? "", /^de: Der Simulator ist nicht gestartet/);
                assert.match(english ?? "", /^en: The simulator has not started/);
            } finally {
                await page.close();
                await withoutScripts?.close();
            }
        },
    );

    // What a browser without WebAssembly or without a canvas shows: a message in German with
    // English below, in place of the window, and nothing thrown.
    for (const { missing, takeAway, german, english } of [
        {
            missing: "WebAssembly",
            takeAway: () => {
                // @ts-ignore: a browser where it is switched off
                delete globalThis.WebAssembly;
            },
            german: "WebAssembly ist nicht verfügbar",
            english: "WebAssembly is not available",
        },
        {
            missing: "a canvas",
            takeAway: () => {
                HTMLCanvasElement.prototype.getContext = () => null;
            },
            german: "die Zeichenfläche (Canvas) ist nicht verfügbar",
            english: "the canvas is not available",
        },
    ]) {
        it(
            `without ${missing}: a message in German and English instead of the window`,
            { timeout: TEST_TIMEOUT_MS },
            () =>
                onBarePage(takeAway, async (page) => {
                    await page.waitForFunction(
                        () => document.getElementById("Form1")?.dataset["state"],
                        { polling: 50 },
                    );
                    const shown = await page.$eval("#Form1", (form) => ({
                        state: form instanceof HTMLElement ? form.dataset["state"] : "",
                        german: form.querySelector('[lang="de"]')?.textContent ?? "",
                        english: form.querySelector('[lang="en"]')?.textContent ?? "",
                    }));
                    assert.equal(shown.state, "failed");
                    assert.ok(shown.german.includes(german), `German: ${shown.german}`);
                    assert.ok(shown.english.includes(english), `English: ${shown.english}`);
                }),
        );
    }
});

/**
 * Whether some element shows exactly this text: visible, with a size, on top of the page.
 * Runs in the page.
 * @param {string} text
 */
function visibleText(text) {
    for (const element of document.querySelectorAll("body *")) {
        if (!(element instanceof HTMLElement) || element.textContent?.trim() !== text) continue;
        const style = getComputedStyle(element);
        const box = element.getBoundingClientRect();
        if (
            style.display !== "none" &&
            style.visibility === "visible" &&
            Number(style.opacity) > 0 &&
            box.width > 0 &&
            box.height > 0
        )
            return true;
    }
    return false;
}

/**
 * A picture file's size and RGBA pixels, top row first, as ImageMagick reads them.
 * @param {string} file @returns {import("./harness/png.mjs").Picture}
 */
function readByImageMagick(file) {
    const size = execFileSync("identify", ["-format", "%w %h", file], { encoding: "utf8" });
    const [width, height] = size.trim().split(" ").map(Number);
    assert.ok(
        width !== undefined && height !== undefined && width > 0 && height > 0,
        `${file}: size "${size}"`,
    );
    const rgba = execFileSync("convert", [file, "-depth", "8", "rgba:-"], {
        maxBuffer: 64 * 1024 * 1024,
    });
    assert.equal(rgba.length, width * height * 4, `${file}: ImageMagick's pixels`);
    return { width, height, rgba };
}

/** A PNG file's width and height, from its header (any bit depth). @param {string} file */
function pngSize(file) {
    const header = fs.readFileSync(file).subarray(16, 24);
    return [header.readUInt32BE(0), header.readUInt32BE(4)];
}
