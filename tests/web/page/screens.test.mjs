// @ts-check
// The page on every screen, as new users meet it: a phone upright and on its side and a tablet
// upright and on its side, with touch, and two desktop windows with the mouse, in a real
// browser (TALMUN_BROWSER). Where the window fits at 1:1 it is shown so; where it does not,
// the touch layout shows the front plate across the screen. Measured on each: what is on the
// screen together, the size of every target a finger or the mouse must hit and of the texts.
// Besides: the whole window fitted to a phone, the size kept over a reload, the colours that
// follow the system's, and the page on paper.
import assert from "node:assert/strict";
import { before, describe, it } from "node:test";
import {
    boxOfElement,
    choosePreference,
    currentRow,
    deviceAfter,
    loadTalmun,
    openDialog,
    pressElement,
    statusShows,
} from "./harness/around.mjs";
import { browserFromEnvironment, launch } from "./harness/browsers.mjs";
import { PageSession as Session } from "./harness/session.mjs";
import { pageSuite } from "./harness/suite.mjs";

/** @typedef {import("./harness/session.mjs").PageSession} PageSession */
/** @typedef {import("../../../web/module/talmun-module.js").TalmunModule} TalmunModule */

const TEST_TIMEOUT_MS = 90_000;

// What a finger must be able to hit, and the smallest text of the touch layout, in CSS pixels.
const TOUCH_TARGET = 44;
const SMALLEST_TEXT = 16;
// The widest gap between the device and what stands beside it on a wide screen.
const WIDEST_GAP = 48;
// The largest a diagram's texts may grow (its 12 units at the widest it is drawn).
const LARGEST_DIAGRAM_TEXT = 18;

const PHONE_RATIO = 3;
const PHONE = { width: 390, height: 844, hasTouch: true, isMobile: true };
const PHONE_SIDEWAYS = {
    width: 844,
    height: 390,
    hasTouch: true,
    isMobile: true,
    isLandscape: true,
};

/**
 * The screens: how each is held, what the page takes there, and what it adds to the checks.
 * @type {{ name: string, viewport: Partial<import("puppeteer-core").Viewport>, touch: boolean, layout: "window" | "touch", plate?: "top" | "side", beside: boolean, diagramWithSlider?: boolean }[]}
 */
const SCREENS = [
    {
        name: "a phone upright",
        viewport: PHONE,
        touch: true,
        layout: "touch",
        plate: "top",
        beside: false,
    },
    {
        name: "a phone on its side",
        viewport: PHONE_SIDEWAYS,
        touch: true,
        layout: "touch",
        plate: "side",
        beside: false,
    },
    {
        name: "a tablet upright",
        viewport: { width: 820, height: 1180, hasTouch: true, isMobile: true },
        touch: true,
        layout: "window",
        beside: false,
        diagramWithSlider: true,
    },
    {
        name: "a tablet on its side",
        viewport: { width: 1180, height: 820, hasTouch: true, isMobile: true, isLandscape: true },
        touch: true,
        layout: "window",
        beside: true,
    },
    {
        name: "a desktop of 1920 x 1080",
        viewport: { width: 1920, height: 1080 },
        touch: false,
        layout: "window",
        beside: true,
    },
    {
        name: "a desktop of 1280 x 720",
        viewport: { width: 1280, height: 720 },
        touch: false,
        layout: "window",
        beside: true,
    },
];

// The device's controls, which must be on the screen together with the status.
const CONTROLS = ["#LCD991", "#SpeedButton1", "#SpeedButton2", "#TrackBar1", "#Label2"];

const browserName = browserFromEnvironment();

/**
 * Whether two screenshots hold the same pixels.
 * @param {import("./harness/pixels.mjs").Shot} a @param {import("./harness/pixels.mjs").Shot} b
 */
function samePixels(a, b) {
    return Buffer.compare(Buffer.from(a.picture.rgba), Buffer.from(b.picture.rgba)) === 0;
}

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
                if (element === null || element.getClientRects().length === 0) return undefined;
                const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
                return { left, top, right, bottom, width, height };
            };
            const scroll = { x: window.scrollX, y: window.scrollY };
            // How far the page goes sideways: as far as it lets itself be scrolled.
            window.scrollTo(window.innerWidth, scroll.y);
            const sideways = window.scrollX;
            window.scrollTo(scroll.x, scroll.y);
            const display = document.getElementById("LCD991")?.closest(".control") ?? null;
            return {
                view: { width: window.innerWidth, height: window.innerHeight },
                sideways,
                scroll,
                layout: document.body.dataset["layout"],
                plate: document.body.dataset["plate"],
                form: box(document.getElementById("Form1")),
                around: box(document.getElementById("around")),
                status: box(document.getElementById("status")),
                display: box(display),
                controls: selectors.map((selector) => ({
                    selector,
                    box: box(selector === "#LCD991" ? display : document.querySelector(selector)),
                })),
            };
        }, CONTROLS);
    }

    /** @typedef {Awaited<ReturnType<typeof layoutOf>>} Layout */
    /** @typedef {{ left: number, top: number, right: number, bottom: number }} Edges */

    /** @param {Edges | undefined} box @param {Layout} layout */
    function onScreen(box, layout) {
        return (
            box !== undefined &&
            box.left >= 0 &&
            box.top >= 0 &&
            box.right <= layout.view.width + 0.5 &&
            box.bottom <= layout.view.height + 0.5
        );
    }

    /** @param {Layout} layout */
    function controlsOffScreen(layout) {
        return layout.controls
            .filter(({ box }) => !onScreen(box, layout))
            .map(({ selector, box }) => `${selector} ${JSON.stringify(box)}`);
    }

    /** The layout once everything around the form stands. @param {PageSession} session */
    async function startedLayout(session) {
        await statusShows(session, [], "started");
        return layoutOf(session);
    }

    /**
     * The form's scale, checked to keep its proportions.
     * @param {Layout} layout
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

    /**
     * Every button, field and choice of the page that shows, smaller than the touch target.
     * @param {PageSession} session
     */
    function smallTargets(session) {
        return session.page.evaluate((least) => {
            const shown = [
                ...document.querySelectorAll(
                    ":is(#toolbar, #feedback, #around) :is(button, select, .choice)",
                ),
            ].filter((element) => element.getClientRects().length > 0);
            return shown.flatMap((element) => {
                const { width, height } = element.getBoundingClientRect();
                return width + 0.5 < least || height + 0.5 < least
                    ? [`${element.id || element.textContent} ${width} x ${height}`]
                    : [];
            });
        }, TOUCH_TARGET);
    }

    /**
     * How far above and below its middle a press still reaches the control, in CSS pixels:
     * what the browser finds under each point, the control or something within it.
     * @param {PageSession} session @param {string} selector
     */
    function touchHeight(session, selector) {
        return session.page.$eval(selector, (element) => {
            const control = element.closest(".control") ?? element;
            const { left, top, width, height } = control.getBoundingClientRect();
            const x = left + width / 2;
            const middle = top + height / 2;
            const hits = (/** @type {number} */ y) => {
                const found = document.elementFromPoint(x, y);
                return found !== null && control.contains(found);
            };
            let above = 0;
            while (hits(middle - above - 1)) above += 1;
            let below = 0;
            while (hits(middle + below + 1)) below += 1;
            return above + below + 1;
        });
    }

    /**
     * The texts of the touch layout that are smaller than the smallest text: the window's
     * texts, the description and the slider's caption, in CSS pixels.
     * @param {PageSession} session
     */
    function smallTexts(session) {
        return session.page.evaluate((least) => {
            const texts = [
                ...document.querySelectorAll(
                    "#window-texts .control, #window-texts .memo-text.shown, #Form1 [data-touch='caption']",
                ),
            ];
            if (texts.length === 0) return ["no texts in the touch layout"];
            return texts.flatMap((element) => {
                const size = Number.parseFloat(getComputedStyle(element).fontSize);
                return size < least ? [`${element.id || element.className}: ${size}px`] : [];
            });
        }, SMALLEST_TEXT);
    }

    /** The visible elements that show the page's heading, by tag. @param {PageSession} session */
    function headingsShown(session, heading = "") {
        return session.page.evaluate((text) => {
            return [...document.querySelectorAll("h1, #Form1 .staticText")]
                .filter((element) => {
                    if (element.textContent?.trim() !== text) return false;
                    const { width, height } = element.getBoundingClientRect();
                    return (
                        width > 1 && height > 1 && getComputedStyle(element).visibility !== "hidden"
                    );
                })
                .map((element) => element.tagName);
        }, heading);
    }

    /**
     * A finger put down beside the slider's thumb, within the touch target round its middle,
     * and moved: it drags the thumb (a press in the channel beside it would page instead).
     * @param {PageSession} session
     */
    async function thumbGrabbedBeside(session) {
        const settings = talmun.sliderSettings();
        const slider = await boxOfElement(session, "#TrackBar1");
        const perPosition = slider.width / (settings.maximum - settings.minimum);
        const thumb =
            slider.x +
            slider.width *
                ((settings.start - settings.minimum) / (settings.maximum - settings.minimum));
        const y = slider.y + slider.height * 0.7;
        const from = thumb + TOUCH_TARGET / 2 - 2;
        const steps = 3;
        const touch = await session.page.touchscreen.touchStart(from, y);
        await touch.move(from + perPosition * steps, y);
        await touch.end();
        const position = await session.waitFor("the slider moved by the drag", () =>
            session.page.$eval("#TrackBar1", (element) => {
                const now = Number(element.getAttribute("aria-valuenow"));
                return Number.isFinite(now) ? now : undefined;
            }),
        );
        assert.ok(
            Math.abs(position - settings.start) <= steps + 1,
            `dragged by the finger beside the thumb, not paged: ${settings.start} to ${position}`,
        );
    }

    for (const screen of SCREENS)
        it(
            `${screen.name} (${screen.viewport.width} x ${screen.viewport.height}): ${screen.layout === "window" ? "the window at 1:1" : `the touch layout, the plate ${screen.plate === "top" ? "above" : "beside"} the rest`}; what is on the screen together, the targets and the texts`,
            { timeout: TEST_TIMEOUT_MS },
            () =>
                suite.onPage(
                    async (session) => {
                        const layout = await startedLayout(session);
                        assert.equal(layout.layout, screen.layout);
                        assert.equal(layout.sideways, 0, "no sideways scrolling");
                        assert.deepEqual(
                            controlsOffScreen(layout),
                            [],
                            "every control on the screen",
                        );
                        assert.ok(
                            onScreen(layout.status, layout),
                            `the status with them: ${JSON.stringify(layout.status)}`,
                        );
                        assert.deepEqual(
                            await smallTargets(session),
                            [],
                            "every button and field a finger's size",
                        );
                        const heading = talmun.faceTexts("de")["page.heading"] ?? "?";
                        assert.equal(
                            (await headingsShown(session, heading)).length,
                            1,
                            "the heading shows once",
                        );
                        if (screen.layout === "window") {
                            assert.equal(scaleOf(layout), 1, "the window at 1:1");
                            // A finger on the window at 1:1 still hits the unit label and the
                            // slider over the touch target's height; Firefox's driver cannot
                            // make its pointer a finger's, so only Chromium tells.
                            if (screen.touch && browserName === "chromium") {
                                for (const selector of ["#Label2", "#TrackBar1"]) {
                                    const height = await touchHeight(session, selector);
                                    assert.ok(
                                        height >= TOUCH_TARGET - 1,
                                        `${selector} answers a finger over ${height} pixels' height`,
                                    );
                                }
                            }
                        } else {
                            assert.equal(layout.plate, screen.plate);
                            for (const selector of ["#SpeedButton1", "#SpeedButton2", "#LCD991"]) {
                                const found = layout.controls.find(
                                    (control) => control.selector === selector,
                                )?.box;
                                assert.ok(
                                    found &&
                                        found.width >= TOUCH_TARGET &&
                                        found.height >= TOUCH_TARGET,
                                    `${selector} a finger's size: ${JSON.stringify(found)}`,
                                );
                            }
                            for (const selector of ["#Label2", "#TrackBar1"]) {
                                // Probed at whole pixels, from a middle that may lie between two.
                                const height = await touchHeight(session, selector);
                                assert.ok(
                                    height >= TOUCH_TARGET - 1,
                                    `${selector} answers over ${height} pixels' height`,
                                );
                            }
                            assert.deepEqual(await smallTexts(session), [], "the texts readable");
                            await thumbGrabbedBeside(session);
                        }
                        if (screen.beside) {
                            assert.ok(layout.form && layout.around);
                            const gap = layout.around.left - layout.form.right;
                            assert.ok(
                                gap >= 0 && gap <= WIDEST_GAP,
                                `the rest beside the device, ${gap} pixels apart`,
                            );
                            const left = layout.form.left;
                            const right = layout.view.width - layout.around.right;
                            assert.ok(
                                Math.abs(left - right) <= WIDEST_GAP,
                                `the two in the middle: ${left} and ${right} pixels either side`,
                            );
                        }
                        if (screen.diagramWithSlider) {
                            const shown = await session.page.evaluate(() => {
                                const figure = document.querySelector("#outputs .diagram");
                                const svg = figure?.querySelector("svg");
                                if (!figure || !svg) return undefined;
                                const { top, bottom, left, right } = figure.getBoundingClientRect();
                                return {
                                    figure: { top, bottom, left, right },
                                    text:
                                        (svg.getBoundingClientRect().width /
                                            svg.viewBox.baseVal.width) *
                                        12,
                                };
                            });
                            assert.ok(
                                shown && onScreen(shown.figure, layout),
                                `a diagram on the screen with the slider: ${JSON.stringify(shown)}`,
                            );
                            assert.ok(
                                shown.text <= LARGEST_DIAGRAM_TEXT,
                                `its texts ${shown.text} pixels`,
                            );
                        }
                    },
                    { viewport: screen.viewport, scale: screen.touch ? PHONE_RATIO : 1 },
                ),
        );

    // An exercise on a phone: its task, hint, goals and verdict beside the device; the hint
    // asked for shows there.
    for (const { held, viewport } of [
        { held: "upright", viewport: PHONE },
        { held: "on its side", viewport: PHONE_SIDEWAYS },
    ])
        it(
            `an exercise on a phone ${held}: its verdict, its goals and the hint's button on the screen with the device; the hint asked for shows there too`,
            { timeout: TEST_TIMEOUT_MS },
            () =>
                suite.onPage(
                    async (session) => {
                        const [exercise] = talmun.exercises();
                        assert.ok(exercise);
                        await session.reopen(`${suite.fileUrl}#x=${exercise.id}`);
                        await session.waitFor("the exercise open", () =>
                            session.page.$eval(
                                "#exercise-title",
                                (title) => title.textContent || undefined,
                            ),
                        );
                        const parts = [
                            "#exercise-title",
                            "#exercise-goal",
                            "#exercise-goals",
                            "#exercise-hint-button",
                        ];
                        const seen = async () => {
                            const layout = await layoutOf(session);
                            const boxes = await session.page.evaluate(
                                (selectors) =>
                                    selectors.map((selector) => {
                                        const { left, top, right, bottom } = document
                                            .querySelector(selector)
                                            ?.getBoundingClientRect() ?? {
                                            left: -1,
                                            top: -1,
                                            right: -1,
                                            bottom: -1,
                                        };
                                        return { selector, box: { left, top, right, bottom } };
                                    }),
                                parts,
                            );
                            return [
                                ...controlsOffScreen(layout),
                                ...boxes
                                    .filter(({ box }) => !onScreen(box, layout))
                                    .map(
                                        ({ selector, box }) => `${selector} ${JSON.stringify(box)}`,
                                    ),
                            ];
                        };
                        assert.deepEqual(await seen(), [], "together on the screen");
                        await pressElement(session, "#exercise-hint-button", { touch: true });
                        const hint = await session.waitFor("the hint shown", () =>
                            session.page.$eval("#exercise-hint", (element) => {
                                if (!(element instanceof HTMLElement) || element.hidden)
                                    return undefined;
                                const { top, bottom } = element.getBoundingClientRect();
                                return { top, bottom };
                            }),
                        );
                        assert.ok(
                            hint.top >= 0 && hint.top < (viewport.height ?? 0),
                            `the hint begins on the screen: ${JSON.stringify(hint)}`,
                        );
                    },
                    { viewport, scale: PHONE_RATIO },
                ),
        );

    it(
        "an exercise begun further down a phone's page: the page goes back to the device, the exercise beside it",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(
                async (session) => {
                    await pressElement(session, "#exercise-start", { touch: true });
                    await session.waitFor("the device and the exercise on the screen", async () => {
                        const layout = await layoutOf(session);
                        const title = await session.page.$eval("#exercise-title", (element) => {
                            const { left, top, right, bottom } = element.getBoundingClientRect();
                            return { left, top, right, bottom };
                        });
                        return controlsOffScreen(layout).length === 0 && onScreen(title, layout)
                            ? true
                            : undefined;
                    });
                },
                { viewport: PHONE, scale: PHONE_RATIO },
            ),
    );

    it(
        "the preferences on a phone: a dialog named by its title, the focus on the language chosen, each choice a finger's size; Escape closes it, the focus back on its button",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(
                async (session) => {
                    await openDialog(session, "preferences", { touch: true });
                    const shown = await session.page.evaluate(() => {
                        const dialog = document.getElementById("preferences");
                        const title = document.getElementById(
                            dialog?.getAttribute("aria-labelledby") ?? "",
                        );
                        const focused = document.activeElement;
                        return {
                            name: title?.textContent,
                            focused:
                                focused instanceof HTMLInputElement
                                    ? `${focused.name}=${focused.value}`
                                    : focused?.id,
                            button: document.getElementById("preferences-button")?.textContent,
                        };
                    });
                    const texts = talmun.faceTexts("de");
                    assert.deepEqual(shown, {
                        name: texts["preferences.title"],
                        focused: "language=de",
                        button: texts["toolbar.preferences"],
                    });
                    assert.deepEqual(
                        await smallTargets(session),
                        [],
                        "every choice a finger's size",
                    );
                    await session.page.keyboard.press("Escape");
                    await session.waitFor("closed, the focus back", () =>
                        session.page.evaluate(() =>
                            document.activeElement?.id === "preferences-button" ? true : undefined,
                        ),
                    );
                },
                { viewport: PHONE, scale: PHONE_RATIO },
            ),
    );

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
     * slider's thumb past its right end, each where the page shows it.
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
        // Past the end, as far as the screen lets a finger go.
        const view = await session.page.evaluate(() => window.innerWidth);
        const beyond = Math.min(slider.x + slider.width + 20, view - 1);
        const touch = await session.page.touchscreen.touchStart(from, y);
        for (const step of [0.25, 0.5, 0.75, 1]) await touch.move(from + (beyond - from) * step, y);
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

    // In either layout the controls answer taps where they are shown, and draw sharp.
    for (const { what, url, layout: wanted } of [
        { what: "the touch layout", url: "", layout: "touch" },
        { what: "the whole window fitted", url: "#size=fit", layout: "window" },
    ])
        it(`a phone upright, ${what}: sharp, and taps work`, { timeout: TEST_TIMEOUT_MS }, () =>
            suite.onPage(
                async (session) => {
                    const layout = await startedLayout(session);
                    assert.equal(layout.layout, wanted);
                    assert.equal(layout.sideways, 0, "no sideways scrolling");
                    const scale =
                        wanted === "window"
                            ? scaleOf(layout)
                            : Number(
                                  await session.page.evaluate(() =>
                                      getComputedStyle(document.body).getPropertyValue(
                                          "--plate-scale",
                                      ),
                                  ),
                              );
                    if (wanted === "window") {
                        assert.ok(scale < 1, `the whole window scaled down: ${scale}`);
                        assert.ok(
                            layout.around && layout.form && layout.around.top >= layout.form.bottom,
                            "the rest below it",
                        );
                    }
                    await drawnFor(session, scale * PHONE_RATIO);
                    await tapsWork(session);
                },
                { url: `${suite.fileUrl}${url}`, viewport: PHONE, scale: PHONE_RATIO },
            ),
        );

    it(
        "a wide screen: fitted to the window the form grows and is drawn for its size, still beside the rest; back at 1:1 as before",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(
                async (session) => {
                    const actual = await startedLayout(session);
                    assert.equal(scaleOf(actual), 1, "1:1 at first");
                    await choosePreference(session, "size", "fit");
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
                    await choosePreference(session, "size", "actual");
                    await session.waitFor("back at 1:1", async () =>
                        scaleOf(await layoutOf(session)) === 1 ? true : undefined,
                    );
                    await drawnFor(session, 1);
                },
                { viewport: { width: 1400, height: 900 } },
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

    it(
        "turned from a window where it fits to a phone's and back: the touch layout and then the window at 1:1 pixel for pixel as before, every text back in its place",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(async (session) => {
                await startedLayout(session);
                await session.page.evaluate(() =>
                    /** @type {HTMLElement} */ (document.activeElement)?.blur(),
                );
                const before = await session.shot();
                /** @param {string} layout */
                const laidOut = (layout) =>
                    session.waitFor(`the ${layout} layout`, () =>
                        session.page.evaluate(
                            (wanted) =>
                                document.body.dataset["layout"] === wanted
                                    ? document.getElementById("window-texts")?.childElementCount
                                    : undefined,
                            layout,
                        ),
                    );
                const { width, height } = session.formSize;
                await session.page.setViewport({ width: PHONE.width, height: PHONE.height });
                const moved = await laidOut("touch");
                assert.ok(moved !== undefined && moved > 0, "the window's texts in the page");
                await session.page.setViewport({ width: 800, height: 600 });
                assert.equal(await laidOut("window"), 0, "every text back in the form");
                assert.deepEqual(session.formSize, { width, height });
                const after = await session.shot();
                assert.ok(
                    samePixels(after, before),
                    `the window as before (screenshots ${session.keep(before, "before")}, ${session.keep(after, "after")})`,
                );
            }),
    );

    it(
        "in the system's dark colours: the page dark, the device at 1:1 pixel for pixel as in the light ones",
        { timeout: TEST_TIMEOUT_MS },
        async () => {
            /** @type {import("./harness/pixels.mjs").Shot | undefined} */
            let light;
            await suite.onPage(async (session) => {
                await startedLayout(session);
                light = await session.shot();
            });
            assert.ok(light);
            // Firefox takes the system's scheme from a preference of its own profile, Chromium
            // from its emulation below.
            const dark = await launch(browserName, {
                firefoxPrefs: { "layout.css.prefers-color-scheme.content-override": 0 },
            });
            try {
                const session = await Session.open(dark.browser, suite.fileUrl);
                try {
                    if (browserName === "chromium")
                        await session.page.emulateMediaFeatures([
                            { name: "prefers-color-scheme", value: "dark" },
                        ]);
                    await statusShows(session, [], "started");
                    assert.ok(light);
                    const ground = await session.page.evaluate(() => {
                        const dark = window.matchMedia("(prefers-color-scheme: dark)").matches;
                        const [r = 255, g = 255, b = 255] = (
                            getComputedStyle(document.body).backgroundColor.match(/\d+/g) ?? []
                        ).map(Number);
                        return { dark, light: (r + g + b) / 3 };
                    });
                    assert.ok(
                        ground.dark && ground.light < 64,
                        `the page dark: ${JSON.stringify(ground)}`,
                    );
                    assert.ok(samePixels(await session.shot(), light), "the device as drawn");
                } finally {
                    await session.close();
                }
            } finally {
                await dark.close();
            }
        },
    );

    it(
        "on paper: the open exercise as a sheet and the menu map, nothing that only works on the screen",
        {
            timeout: TEST_TIMEOUT_MS,
            skip: browserName === "firefox" ? "Firefox's driver has no print media" : false,
        },
        () =>
            suite.onPage(async (session) => {
                const [exercise] = talmun.exercises();
                assert.ok(exercise);
                await session.reopen(`${suite.fileUrl}#x=${exercise.id}`);
                await session.waitFor("the exercise open", () =>
                    session.page.$eval(
                        "#exercise-title",
                        (title) => title.textContent || undefined,
                    ),
                );
                await session.page.emulateMediaType("print");
                const printed = await session.page.evaluate(() =>
                    Object.fromEntries(
                        [
                            "#exercise-title",
                            "#exercise-task",
                            "#exercise-goals",
                            "#exercise-hint",
                            "#menu-map",
                            "#toolbar",
                            "#Form1",
                            "#session",
                            "#outputs",
                        ].map((selector) => [
                            selector,
                            (document.querySelector(selector)?.getClientRects().length ?? 0) > 0,
                        ]),
                    ),
                );
                assert.deepEqual(printed, {
                    "#exercise-title": true,
                    "#exercise-task": true,
                    "#exercise-goals": true,
                    "#exercise-hint": true,
                    "#menu-map": true,
                    "#toolbar": false,
                    "#Form1": false,
                    "#session": false,
                    "#outputs": false,
                });
                await session.page.emulateMediaType("screen");
            }),
    );
});
