// @ts-check
// The page on every screen: a phone upright and on its side with touch, and a wide screen, in a
// real browser (TALMUN_BROWSER). The form scales as a whole to the room it has, stays sharp,
// and every control answers where it is shown.
import assert from "node:assert/strict";
import { before, describe, it } from "node:test";
import {
    boxOfElement,
    currentRow,
    deviceAfter,
    loadTalmun,
    pressElement,
    statusShows,
} from "./harness/around.mjs";
import { browserFromEnvironment } from "./harness/browsers.mjs";
import { pageSuite } from "./harness/suite.mjs";

/** @typedef {import("./harness/session.mjs").PageSession} PageSession */
/** @typedef {import("../../../web/module/talmun-module.js").TalmunModule} TalmunModule */

const TEST_TIMEOUT_MS = 90_000;

// A phone's screen upright and on its side, with touch and three device pixels per CSS pixel.
const PORTRAIT = { width: 390, height: 844, hasTouch: true, isMobile: true };
const LANDSCAPE = { width: 844, height: 390, hasTouch: true, isMobile: true, isLandscape: true };
const PHONE_RATIO = 3;
const WIDE = { width: 1400, height: 900 };

// The controls that must be on the screen together.
const CONTROLS = ["#LCD991", "#SpeedButton1", "#SpeedButton2", "#TrackBar1", "#Label2"];

const browserName = browserFromEnvironment();

describe(`the page on every screen in ${browserName}`, () => {
    const suite = pageSuite(browserName);
    /** @type {TalmunModule} */
    let talmun;

    before(async () => {
        talmun = await loadTalmun();
    });

    /** What the page's layout looks like now. @param {PageSession} session */
    function layoutOf(session) {
        return session.page.evaluate((selectors) => {
            const box = (/** @type {Element | null} */ element) => {
                if (element === null) return undefined;
                const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
                return { left, top, right, bottom, width, height };
            };
            const scroll = { x: window.scrollX, y: window.scrollY };
            // How far the page goes sideways: as far as it lets itself be scrolled.
            window.scrollTo(window.innerWidth, scroll.y);
            const sideways = window.scrollX;
            window.scrollTo(scroll.x, scroll.y);
            return {
                view: { width: window.innerWidth, height: window.innerHeight },
                sideways,
                scroll,
                form: box(document.getElementById("Form1")),
                around: box(document.getElementById("around")),
                controls: selectors.map((selector) => ({
                    selector,
                    box: box(document.querySelector(selector)),
                })),
            };
        }, CONTROLS);
    }

    /** The layout once everything around the form stands. @param {PageSession} session */
    async function startedLayout(session) {
        await statusShows(session, [], "started");
        return layoutOf(session);
    }

    /**
     * The form's scale, checked to keep its proportions.
     * @param {Awaited<ReturnType<typeof layoutOf>>} layout
     */
    function scaleOf(layout) {
        const { clientWidth, clientHeight } = talmun.window();
        assert.ok(layout.form, "the form is laid out");
        const scale = layout.form.width / clientWidth;
        assert.ok(
            Math.abs(layout.form.height / clientHeight - scale) < 0.01,
            `proportions kept: ${JSON.stringify(layout.form)}`,
        );
        return scale;
    }

    /** @param {Awaited<ReturnType<typeof layoutOf>>} layout */
    function controlsOffScreen(layout) {
        return layout.controls
            .filter(
                ({ box }) =>
                    !box ||
                    box.left < 0 ||
                    box.top < 0 ||
                    box.right > layout.view.width ||
                    box.bottom > layout.view.height,
            )
            .map(({ selector, box }) => `${selector} ${JSON.stringify(box)}`);
    }

    /**
     * The display's canvas holds a device pixel for each pixel it is shown at, and the pictures
     * are those drawn for the ratio it is shown at.
     * @param {PageSession} session @param {number} ratio device pixels per form pixel
     */
    async function drawnFor(session, ratio) {
        const lcd = talmun.controls().find((control) => control.name === "LCD991");
        assert.ok(lcd);
        const want = {
            canvas: [Math.round(lcd.width * ratio), Math.round(lcd.height * ratio)],
            pictureScale: talmun.pictureScale(ratio),
        };
        /** @type {unknown} */
        let shown;
        await session.waitFor(
            `drawn for ${ratio} device pixels per form pixel: ${JSON.stringify(want)}`,
            async () => {
                shown = await session.page.evaluate(() => {
                    const canvas = /** @type {HTMLCanvasElement} */ (
                        document.getElementById("LCD991")
                    );
                    const plate = /** @type {HTMLImageElement} */ (
                        document.querySelector("#Image1 img")
                    );
                    return {
                        canvas: [canvas.width, canvas.height],
                        pictureScale: plate.naturalWidth / parseFloat(plate.style.width),
                    };
                });
                return JSON.stringify(shown) === JSON.stringify(want) ? true : undefined;
            },
            () => JSON.stringify(shown),
        );
    }

    /**
     * Taps on the forward key, the display and the unit label, and a finger's drag of the
     * slider's thumb past its right end, each where the scaled form shows it.
     * @param {PageSession} session
     */
    async function tapsWork(session) {
        const texts = talmun.faceTexts("de");
        await pressElement(session, "#SpeedButton2", { touch: true });
        const first = currentRow(deviceAfter(talmun, ["fwd"]));
        await statusShows(session, [first.label, first.title], "a tap on the forward key");
        await pressElement(session, "#LCD991", { touch: true });
        await statusShows(
            session,
            [texts["status.mode.setting"] ?? "?"],
            "a tap on the display: setting mode",
        );
        await pressElement(session, "#Label2", { touch: true });
        await session.waitFor("a tap on the unit label: the next unit", () =>
            session.page.$eval("#Label2", (label) =>
                label.textContent === "  bar" ? true : undefined,
            ),
        );
        // The thumb sits in the middle of the slider at its start; a finger drags it past the end.
        const slider = await boxOfElement(session, "#TrackBar1");
        const settings = talmun.sliderSettings();
        const y = slider.y + slider.height * 0.7;
        const from =
            slider.x +
            (slider.width * (settings.start - settings.minimum)) /
                (settings.maximum - settings.minimum);
        const touch = await session.page.touchscreen.touchStart(from, y);
        for (const step of [0.25, 0.5, 0.75, 1])
            await touch.move(from + (slider.x + slider.width + 20 - from) * step, y);
        await touch.end();
        await session.waitFor("the slider dragged to its end", () =>
            session.page.$eval(
                "#TrackBar1",
                (element, end) =>
                    element.getAttribute("aria-valuenow") === end ? true : undefined,
                `${settings.maximum}`,
            ),
        );
        // The slider's change puts the menu back at the measured value.
        await statusShows(session, [texts["status.mode.menu"] ?? "?"], "after the drag: menu mode");
    }

    // A phone upright, where the form is scaled to the width and the rest follows below it, and
    // on its side, where it is scaled to the height and nothing needs scrolling to reach it.
    for (const { held, viewport, laidOut } of [
        {
            held: "upright: scaled to the width, the rest below",
            viewport: PORTRAIT,
            /** @param {Awaited<ReturnType<typeof layoutOf>>} layout */
            laidOut: (layout) => {
                assert.ok(layout.form && layout.around);
                assert.ok(layout.around.top >= layout.form.bottom, "the rest below the form");
            },
        },
        {
            held: "on its side: display, keys and slider together without scrolling",
            viewport: LANDSCAPE,
            /** @param {Awaited<ReturnType<typeof layoutOf>>} layout */
            laidOut: (layout) => assert.deepEqual(layout.scroll, { x: 0, y: 0 }),
        },
    ])
        it(
            `a phone ${held}; no sideways scrolling, sharp, and taps work`,
            { timeout: TEST_TIMEOUT_MS },
            () =>
                suite.onPage(
                    async (session) => {
                        const layout = await startedLayout(session);
                        const scale = scaleOf(layout);
                        assert.ok(scale < 1, `scaled down: ${scale}`);
                        assert.ok(
                            layout.sideways === 0,
                            `no sideways scrolling: ${layout.sideways} pixels`,
                        );
                        assert.deepEqual(
                            controlsOffScreen(layout),
                            [],
                            "every control on the screen",
                        );
                        laidOut(layout);
                        await drawnFor(session, scale * PHONE_RATIO);
                        await tapsWork(session);
                    },
                    { viewport, scale: PHONE_RATIO },
                ),
        );

    it(
        "a wide screen: the rest beside the form; fitted to the window the form grows and is drawn for its size, back at 1:1 as before",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(
                async (session) => {
                    const actual = await startedLayout(session);
                    assert.equal(scaleOf(actual), 1, "1:1 at first");
                    assert.ok(actual.form && actual.around);
                    assert.ok(actual.around.left >= actual.form.right, "the rest beside the form");
                    await pressElement(session, 'input[name="size"][value="fit"]');
                    const fitted = await session.waitFor("fitted to the window", async () => {
                        const layout = await layoutOf(session);
                        return scaleOf(layout) > 1 ? layout : undefined;
                    });
                    assert.deepEqual(controlsOffScreen(fitted), [], "every control on the screen");
                    assert.ok(fitted.form && fitted.around);
                    assert.ok(fitted.around.left >= fitted.form.right, "still beside");
                    const scale = scaleOf(fitted);
                    await drawnFor(session, scale);
                    assert.equal(
                        await session.page
                            .evaluate(() => {
                                // The device's session beside it has tests of its own.
                                const address = new URLSearchParams(window.location.hash.slice(1));
                                address.delete("s");
                                return {
                                    hash: `#${address}`,
                                    stored: window.localStorage.getItem("talmun.size"),
                                };
                            })
                            .then(JSON.stringify),
                        JSON.stringify({ hash: "#size=fit", stored: "fit" }),
                    );
                    await pressElement(session, 'input[name="size"][value="actual"]');
                    await session.waitFor("back at 1:1", async () =>
                        scaleOf(await layoutOf(session)) === 1 ? true : undefined,
                    );
                    await drawnFor(session, 1);
                },
                { viewport: WIDE },
            ),
    );

    it(
        "the size kept over a reload, and below the form where the window is narrow",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(
                async (session) => {
                    const layout = await startedLayout(session);
                    assert.ok(scaleOf(layout) > 1, "fitted, from the address");
                    assert.ok(layout.form && layout.around);
                    assert.ok(layout.around.top >= layout.form.bottom, "the rest below the form");
                    assert.deepEqual(controlsOffScreen(layout), [], "every control on the screen");
                },
                { url: `${suite.fileUrl}#size=fit` },
            ),
    );
});
