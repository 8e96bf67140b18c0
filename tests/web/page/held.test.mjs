// @ts-check
// Held keys in a real browser (TALMUN_BROWSER): a key held by a finger repeats its step on the
// module's schedule, each step an event of the recording; the keyboard's own repeat of a key's
// shortcut steps once a repeat; two fingers on both keys are both keys together; a long press
// is a press, never lost; a shortcut typed with Shift comes up even when Shift is let go first;
// the mouse repeats only where the user's setting asks for it.
//
// Fingers are puppeteer's touchscreen, which puts each on the screen as a pointer of its own:
// the DevTools protocol's touch events in Chromium, WebDriver BiDi's touch pointers in Firefox.
import assert from "node:assert/strict";
import { before, describe, it } from "node:test";
import {
    catchDownloads,
    codeAfter,
    hintShows,
    loadTalmun,
    pressElement,
} from "./harness/around.mjs";
import { browserFromEnvironment } from "./harness/browsers.mjs";
import { pageSuite } from "./harness/suite.mjs";

/** @typedef {import("./harness/session.mjs").PageSession} PageSession */
/** @typedef {import("./harness/around.mjs").DeviceEvent} DeviceEvent */
/** @typedef {import("../../../web/module/talmun-module.js").TalmunModule} TalmunModule */

const TEST_TIMEOUT_MS = 90_000;
// Held this much longer than the hint's long press and than the hold after which a browser
// gives no click of its own (Firefox, about half a second).
const LONG_PRESS_MS = 900;
// The storage key of the page's setting that has a key held with the mouse repeat.
const MOUSE_REPEAT_KEY = "talmun.mouseRepeat";

const browserName = browserFromEnvironment();

describe(`held keys in ${browserName}`, () => {
    const suite = pageSuite(browserName);
    /** @type {TalmunModule} */
    let talmun;
    /** @type {Record<string, string>} */
    let texts;
    /** The session code of the device setting S1on, at 8.00. */
    let settingS1on = "";
    /** The session code of the device at the decimal point's page, menu mode. */
    let atDecimalPoint = "";
    /** @type {number[]} */
    let waits = [];

    before(async () => {
        talmun = await loadTalmun();
        texts = talmun.faceTexts("de");
        waits = talmun.window().keyRepeat.waits;
        const session = new talmun.Session();
        /** @type {DeviceEvent[]} */
        const toS1on = [];
        try {
            session.create();
            while (session.view().panel.reading !== "S1ON") {
                session.event("fwd");
                toS1on.push("fwd");
                assert.ok(toS1on.length < 19, "the menu has a page S1on");
            }
        } finally {
            session.delete();
        }
        settingS1on = codeAfter(talmun, [...toS1on, "both"]);
        atDecimalPoint = codeAfter(talmun, ["fwd", "fwd"]);
    });

    /**
     * @param {(session: PageSession) => Promise<void>} body @param {string} code
     * @param {{ setUp?: () => void }} [options]
     */
    const onDevice = (body, code, options = {}) =>
        suite.onPage(body, { url: `${suite.fileUrl}#s=${code}`, ...options });

    /** What the display reads, as its description gives it. @param {PageSession} session */
    const reading = (session) =>
        session.page.$eval("#LCD991-reading", (element) => element.textContent ?? "");

    /** @param {string} value */
    const described = (value) =>
        (texts["control.display.reading"] ?? "").replace("{reading}", value);

    /** @param {PageSession} session @param {string} value @param {string} what */
    function displayReads(session, value, what) {
        let last = "";
        return session.waitFor(
            `${what}: the display reads ${value}`,
            async () => {
                last = await reading(session);
                return last === described(value) ? true : undefined;
            },
            () => `it reads "${last}"`,
        );
    }

    /** The display's value as a number, NaN for a text. @param {PageSession} session */
    async function displayValue(session) {
        return Number((await reading(session)).replace(described(""), ""));
    }

    /** @param {PageSession} session @param {number} least @param {string} what */
    function displayReaches(session, least, what) {
        let value = NaN;
        return session.waitFor(
            `${what}: the display reaches ${least}`,
            async () => {
                value = await displayValue(session);
                return value >= least ? true : undefined;
            },
            () => `it shows ${value}`,
        );
    }

    /** The events of the page's recording after its start, a word each. @param {PageSession} session */
    async function recordedEvents(session) {
        await catchDownloads(session);
        await pressElement(session, "#save-script");
        const script = await session.waitFor("the script is saved", () =>
            session.page.evaluate(() => /** @type {any} */ (window).saved[0]),
        );
        const lines = String(script)
            .split("\n")
            .filter((line) => line !== "" && !line.startsWith("#"));
        assert.match(lines[0] ?? "", /^(create|session)\b/, "the recording starts the device");
        return lines.slice(1);
    }

    /** The centre of the element in the page's CSS pixels. @param {PageSession} session @param {string} selector */
    function centreOf(session, selector) {
        return session.page.$eval(selector, (element) => {
            const box = element.getBoundingClientRect();
            return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
        });
    }

    /**
     * Waits until `ms` have passed on the page's own clock since `since` (its performance.now()):
     * how long a finger or a button is held is part of the gesture under test.
     * @param {PageSession} session @param {number} since @param {number} ms
     */
    function heldFor(session, since, ms) {
        return session.waitFor(`held for ${ms} ms`, () =>
            session.page.evaluate(
                (from, wanted) => (performance.now() - from >= wanted ? true : undefined),
                since,
                ms,
            ),
        );
    }

    /** @param {PageSession} session */
    const pageNow = (session) => session.page.evaluate(() => performance.now());

    /** @param {PageSession} session @param {string} selector */
    const shownDown = (session, selector) =>
        session.page.$eval(selector, (key) => key.classList.contains("down"));

    it(
        "a finger held on a key steps on and on, each step an event of the recording; lifted, no more",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onDevice(async (session) => {
                await displayReads(session, "8.00", "setting S1on");
                const at = await centreOf(session, "#SpeedButton2");
                const finger = await session.page.touchscreen.touchStart(at.x, at.y);
                await displayReaches(session, 9, "a hundred steps of the held key");
                await finger.end();
                const events = await recordedEvents(session);
                const shown = await displayValue(session);
                assert.deepEqual(
                    events,
                    Array(Math.round((shown - 8) * 100)).fill("fwd"),
                    `each step to ${shown} is an event of its own`,
                );
                assert.equal(await shownDown(session, "#SpeedButton2"), false);
                // The recording took a while to save: had the key gone on, the display would
                // have moved on.
                assert.equal(await displayValue(session), shown, "lifted, the key steps no more");
            }, settingS1on),
    );

    it(
        "the keyboard's repeat of a key's shortcut steps once a repeat; that of the display's flips nothing",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onDevice(async (session) => {
                const { page } = session;
                await displayReads(session, "8.00", "setting S1on");
                const shortcut = new Map(talmun.shortcuts().map((s) => [s.event, s.key]));
                /** @param {DeviceEvent} event @param {number} repeats */
                const hold = async (event, repeats) => {
                    const key = /** @type {import("puppeteer-core").KeyInput} */ (
                        shortcut.get(event)
                    );
                    // Puppeteer sends each further press of a key held down as its repeat.
                    for (let press = 0; press <= repeats; press++) await page.keyboard.down(key);
                    await page.keyboard.up(key);
                };
                await hold("fwd", 5);
                await displayReads(session, "8.06", "the press and five repeats of +");
                await hold("back", 2);
                await displayReads(session, "8.03", "the press and two repeats of -");
                await hold("both", 3);
                await displayReads(session, "S1ON", "both keys held: menu mode, once");
                assert.deepEqual(await recordedEvents(session), [
                    ...Array(6).fill("fwd"),
                    ...Array(3).fill("back"),
                    "both",
                ]);
            }, settingS1on),
    );

    it(
        "two fingers on both keys are both keys together: one event, no step, no repeat",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onDevice(async (session) => {
                await displayReads(session, "DP", "the decimal point's page");
                const back = await centreOf(session, "#SpeedButton1");
                const fwd = await centreOf(session, "#SpeedButton2");
                const first = await session.page.touchscreen.touchStart(back.x, back.y);
                const since = await pageNow(session);
                const second = await session.page.touchscreen.touchStart(fwd.x, fwd.y);
                await displayReads(session, "--.--", "both keys: setting the decimal point");
                assert.deepEqual(
                    [
                        await shownDown(session, "#SpeedButton1"),
                        await shownDown(session, "#SpeedButton2"),
                    ],
                    [true, true],
                    "both keys shown pressed while held",
                );
                // Held past the first repeat and a few more: neither key repeats.
                await heldFor(session, since, (waits[0] ?? 0) + (waits[1] ?? 0) * 3);
                await first.end();
                await second.end();
                assert.deepEqual(await recordedEvents(session), ["both"]);
                await displayReads(session, "--.--", "the fingers lifted");
            }, atDecimalPoint),
    );

    it(
        "a finger's long press is a press: the display and the unit label click at the release, a key steps; on an LED it shows the hint",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onDevice(async (session) => {
                const { page } = session;
                await displayReads(session, "DP", "the decimal point's page");
                /** @param {string} selector */
                const longPress = async (selector) => {
                    const at = await centreOf(session, selector);
                    const finger = await page.touchscreen.touchStart(at.x, at.y);
                    await heldFor(session, await pageNow(session), LONG_PRESS_MS);
                    await finger.end();
                };
                await longPress("#LCD991");
                await displayReads(session, "--.--", "a long press on the display");
                await longPress("#Label2");
                await session.waitFor("a long press on the unit label: the next unit", () =>
                    page.$eval("#Label2", (l) => (l.textContent === "  bar" ? true : undefined)),
                );
                await longPress("#LCD991");
                await displayReads(session, "DP", "a long press on the display again");
                // A key held: the press steps at its first repeat, however short the hold
                // after it.
                const at = await centreOf(session, "#SpeedButton2");
                const finger = await page.touchscreen.touchStart(at.x, at.y);
                await session.waitFor("a key held: it steps", async () =>
                    (await reading(session)) === described("DP") ? undefined : true,
                );
                await finger.end();
                assert.equal(
                    await page.$eval("#hint", (tip) => tip instanceof HTMLElement && tip.hidden),
                    true,
                    "no hint",
                );
                // An LED takes no press: a finger resting on it shows its hint.
                const hint = talmun.controls("de").find((c) => c.name === "LED1")?.hint ?? "";
                const led = await centreOf(session, "#LED1");
                const onLed = await page.touchscreen.touchStart(led.x, led.y);
                await hintShows(session, hint, "a long press on LED1");
                await onLed.end();
                const events = await recordedEvents(session);
                assert.deepEqual(events.slice(0, 3), ["both", "unit", "both"]);
                assert.ok(events.length > 3, "the key's hold stepped");
                assert.deepEqual(new Set(events.slice(3)), new Set(["fwd"]));
            }, atDecimalPoint),
    );

    /**
     * A shortcut typed with Shift, and Shift let go before the character's key: its release
     * comes as the unshifted character. Chromium takes the keys as input through the DevTools
     * protocol, any layout's; Firefox's WebDriver types by character and lets a key up as the
     * character it went down as, so there the page is given the keyboard events themselves.
     * @param {PageSession} session @param {{ typed: string, code: string, released: string, keyCode: number }} key
     */
    async function typeLettingShiftGoFirst(session, { typed, code, released, keyCode }) {
        const { page } = session;
        if (browserName === "chromium") {
            const client = await page.createCDPSession();
            const shift = { key: "Shift", code: "ShiftLeft", windowsVirtualKeyCode: 16 };
            const SHIFT = 8;
            await client.send("Input.dispatchKeyEvent", {
                type: "rawKeyDown",
                modifiers: SHIFT,
                ...shift,
            });
            await client.send("Input.dispatchKeyEvent", {
                type: "keyDown",
                modifiers: SHIFT,
                key: typed,
                code,
                text: typed,
                windowsVirtualKeyCode: keyCode,
            });
            await client.send("Input.dispatchKeyEvent", { type: "keyUp", ...shift });
            await client.send("Input.dispatchKeyEvent", {
                type: "keyUp",
                key: released,
                code,
                windowsVirtualKeyCode: keyCode,
            });
            await client.detach();
            return;
        }
        await page.evaluate(
            (typed, code, released) => {
                const target = document.activeElement ?? document.body;
                /** @param {string} type @param {KeyboardEventInit} init */
                const send = (type, init) =>
                    target.dispatchEvent(
                        new KeyboardEvent(type, { bubbles: true, cancelable: true, ...init }),
                    );
                send("keydown", { key: "Shift", code: "ShiftLeft", shiftKey: true });
                send("keydown", { key: typed, code, shiftKey: true });
                send("keyup", { key: "Shift", code: "ShiftLeft" });
                send("keyup", { key: released, code });
            },
            typed,
            code,
            released,
        );
    }

    it(
        "a shortcut typed with Shift comes up when Shift is let go first, and the next press counts",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(async (session) => {
                const { page } = session;
                await displayReads(session, "12.00", "start-up");
                const unit = (/** @type {string} */ caption) =>
                    session.waitFor(`the unit label shows "${caption}"`, () =>
                        page.$eval(
                            "#Label2",
                            (l, wanted) => (l.textContent === wanted ? true : undefined),
                            caption,
                        ),
                    );
                // "+" and "*" where US keyboards have them, "/" where German ones do.
                const cases = [
                    {
                        key: { typed: "+", code: "Equal", released: "=", keyCode: 187 },
                        control: "#SpeedButton2",
                        after: () => displayReads(session, "PAOF", "+ with Shift let go first"),
                        again: () => displayReads(session, "DP", "+ once more"),
                    },
                    {
                        key: { typed: "*", code: "Digit8", released: "8", keyCode: 56 },
                        control: "#LCD991",
                        after: () => displayReads(session, "--.--", "* with Shift let go first"),
                        again: () => displayReads(session, "DP", "* once more"),
                    },
                    {
                        key: { typed: "/", code: "Digit7", released: "7", keyCode: 55 },
                        control: "#Label2",
                        after: () => unit("  bar"),
                        again: () => unit("  mbar"),
                    },
                ];
                for (const { key, control, after, again } of cases) {
                    await typeLettingShiftGoFirst(session, key);
                    await after();
                    const down = await page.$eval(control, (c) =>
                        (c.matches("button") ? c : c.closest("button"))?.classList.contains("down"),
                    );
                    assert.equal(down ?? false, false, `${key.typed}: the control is up again`);
                    await page.keyboard.press(
                        /** @type {import("puppeteer-core").KeyInput} */ (key.typed),
                    );
                    await again();
                }
            }),
    );

    it(
        "with the mouse a held key clicks once at the release, unless the page's setting has it repeat",
        { timeout: TEST_TIMEOUT_MS },
        async () => {
            await onDevice(async (session) => {
                const { page } = session;
                await displayReads(session, "8.00", "setting S1on");
                assert.equal(
                    await page.$eval(
                        "#mouse-repeat",
                        (box) => box instanceof HTMLInputElement && box.checked,
                    ),
                    false,
                );
                const at = await centreOf(session, "#SpeedButton2");
                await page.mouse.move(at.x, at.y);
                await page.mouse.down();
                await heldFor(session, await pageNow(session), LONG_PRESS_MS);
                assert.equal(await displayValue(session), 8, "no step while the button is held");
                await page.mouse.up();
                await displayReads(session, "8.01", "one step at the release");
            }, settingS1on);
            // The page's setting, as a user left it on an earlier visit. (The blank document a
            // tab opens with first has no storage.)
            const on = () => {
                try {
                    localStorage.setItem("talmun.mouseRepeat", "on");
                } catch {}
            };
            await onDevice(
                async (session) => {
                    const { page } = session;
                    await displayReads(session, "8.00", "setting S1on");
                    const box = await page.$("#mouse-repeat");
                    assert.ok(box, "the setting's checkbox");
                    assert.equal(
                        await box.evaluate((b) => b instanceof HTMLInputElement && b.checked),
                        true,
                    );
                    assert.equal(
                        await box.evaluate((b) => b.parentElement?.textContent),
                        texts["keys.mouseRepeat"],
                    );
                    await box.dispose();
                    const at = await centreOf(session, "#SpeedButton2");
                    await page.mouse.move(at.x, at.y);
                    await page.mouse.down();
                    await displayReaches(session, 8.2, "the mouse's held key repeats");
                    await page.mouse.up();
                    const shown = await displayValue(session);
                    assert.equal(
                        (await recordedEvents(session)).length,
                        Math.round((shown - 8) * 100),
                        "no step more at the release",
                    );
                    // Turned off, it is off for the next page too.
                    await pressElement(session, "#mouse-repeat");
                    assert.equal(
                        await page.evaluate((key) => localStorage.getItem(key), MOUSE_REPEAT_KEY),
                        "off",
                    );
                },
                settingS1on,
                { setUp: on },
            );
        },
    );
});
