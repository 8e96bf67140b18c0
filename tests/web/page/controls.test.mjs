// @ts-check
// The device's controls for the keyboard, a screen reader and forced colours, in a real
// browser (TALMUN_BROWSER); what a held key or a long press does is held.test.mjs's. What the
// page says comes from the module's face texts and shortcut table, which the tests read from
// the same module.
import assert from "node:assert/strict";
import { before, describe, it } from "node:test";
import { loadModule } from "../../../web/tools/load-module.mjs";
import { choosePreference, hintShows } from "./harness/around.mjs";
import { browserFromEnvironment } from "./harness/browsers.mjs";
import { boxOf, centre, loadPanel } from "./harness/panel.mjs";
import { MODULE_FILE } from "./harness/paths.mjs";
import { count, digest, near } from "./harness/pixels.mjs";
import { PageSession, POINTER_PARK } from "./harness/session.mjs";
import { pageSuite } from "./harness/suite.mjs";

/** @typedef {import("./harness/panel.mjs").Panel} Panel */
/** @typedef {import("./harness/pixels.mjs").Shot} Shot */

const TEST_TIMEOUT_MS = 60_000;
// WCAG's least contrast for a focus indicator against what lies next to it.
const FOCUS_CONTRAST = 3;

// The controls the keyboard reaches, in the order Tab reaches them: their places on the front
// plate, top to bottom, left to right.
const TAB_ORDER = ["Label2", "LCD991", "SpeedButton1", "SpeedButton2", "TrackBar1"];

const browserName = browserFromEnvironment();

/**
 * The id of the device's control that has the focus: the display's button carries its canvas,
 * which bears the name.
 */
function focusedControl() {
    const active = document.activeElement;
    if (!(active instanceof HTMLElement)) return "";
    return active.id || active.querySelector("canvas")?.id || active.tagName;
}

/** The element that takes the focus for a control, by the control's name. @param {string} name */
function focusTarget(name) {
    const named = document.getElementById(name);
    return named instanceof HTMLCanvasElement ? named.parentElement : named;
}

/** @param {number} channel 0..255 */
function linear(channel) {
    const c = channel / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
}

/** @param {number[]} rgb */
function luminance([r = 0, g = 0, b = 0]) {
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

/** @param {number[]} a @param {number[]} b */
function contrast(a, b) {
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return ((light ?? 0) + 0.05) / ((dark ?? 0) + 0.05);
}

/** "rgb(1, 2, 3)" as numbers. @param {string} css */
function rgbOf(css) {
    const numbers = css.match(/[\d.]+/g)?.map(Number) ?? [];
    return numbers.slice(0, 3);
}

describe(`the device's controls in ${browserName}`, () => {
    const suite = pageSuite(browserName);
    /** @type {Panel} */
    let panel;
    /** @type {Record<string, string>} */
    let texts;
    /** @type {Map<string, string>} the shortcut's key by the event it sends */
    let shortcutOf;
    /** @type {Record<string, string>} each control's hint by its name */
    let hints;
    /** @type {{ window: number[], focusRing: number[] }} */
    let colours;
    /** @type {import("../../../web/module/talmun-module.js").WindowSettings} */
    let settings;
    /** @type {Record<string, Record<string, string>>} each control's caption by language */
    let captions;

    before(async () => {
        panel = await loadPanel();
        const talmun = await loadModule(MODULE_FILE);
        texts = talmun.faceTexts("de");
        shortcutOf = new Map(talmun.shortcuts().map(({ key, event }) => [event, key]));
        hints = Object.fromEntries(talmun.controls("de").map((c) => [c.name, c.hint]));
        settings = talmun.window();
        captions = Object.fromEntries(
            talmun
                .languages()
                .map((language) => [
                    language,
                    Object.fromEntries(talmun.controls(language).map((c) => [c.name, c.caption])),
                ]),
        );
        const { window, focusRing } = talmun.look().colours;
        assert.ok(window && focusRing, "the look has the window's and the focus ring's colour");
        colours = {
            window: [window.red, window.green, window.blue],
            focusRing: [focusRing.red, focusRing.green, focusRing.blue],
        };
    });

    /** Runs `body` on a fresh page, then checks that the page stayed quiet. */
    const onPage = suite.onPage;

    /** A face text with its placeholders filled. @param {string} id @param {Record<string, string | number>} [values] */
    function text(id, values = {}) {
        const found = texts[id];
        assert.ok(found !== undefined, `the module has the face text ${id}`);
        return found.replace(/\{(\w+)\}/g, (_, name) => String(values[name]));
    }

    /** @param {PageSession} session @param {string} reading @param {string} what */
    function displayReads(session, reading, what) {
        const want = text("control.display.reading", { reading });
        return session.waitFor(`${what}: the display's description reads "${want}"`, () =>
            session.page.$eval(
                "#LCD991-reading",
                (element, wanted) => (element.textContent === wanted ? true : undefined),
                want,
            ),
        );
    }

    /**
     * What a live region of the device says now, line by line.
     * @param {PageSession} session @param {"polite" | "assertive"} politeness
     */
    function announced(session, politeness) {
        return session.page.$eval(`#Form1 [aria-live=${politeness}]`, (region) =>
            [...region.children].map((line) => line.textContent ?? ""),
        );
    }

    /**
     * @param {PageSession} session @param {string[]} lines @param {string} what
     * @param {"polite" | "assertive"} politeness
     */
    function announces(session, lines, what, politeness = "polite") {
        /** @type {string[]} */
        let last = [];
        return session.waitFor(
            `${what}: the ${politeness} live region says ${JSON.stringify(lines)}`,
            async () => {
                last = await announced(session, politeness);
                return JSON.stringify(last) === JSON.stringify(lines) ? true : undefined;
            },
            () => `it says ${JSON.stringify(last)}`,
        );
    }

    /** The focus ring's outline on each device control: style and colour. @param {PageSession} session */
    function outlines(session) {
        return session.page.evaluate(
            (names, target) => {
                const targetOf = new Function(`return (${target})`)();
                return names.map((name) => {
                    const style = getComputedStyle(targetOf(name));
                    return {
                        name,
                        style: style.outlineStyle,
                        colour: style.outlineColor,
                    };
                });
            },
            TAB_ORDER,
            focusTarget.toString(),
        );
    }

    /** @param {PageSession} session @param {string} name @param {string} what */
    function hintOfShows(session, name, what) {
        return hintShows(session, hints[name] ?? "", `${what}: ${name}`);
    }

    /** @param {PageSession} session @param {string} what */
    function hintHidden(session, what) {
        return session.waitFor(`${what}: no hint shows`, () =>
            session.page.$eval("#hint", (tip) =>
                tip instanceof HTMLElement && tip.hidden ? true : undefined,
            ),
        );
    }

    it(
        "keyboard alone: Tab in the order of the front plate and round, Enter at the press, Space at the release, pressed while held",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(async (session) => {
                const { page } = session;
                await displayReads(session, "12.00", "start-up");
                assert.equal(await page.evaluate(focusedControl), "TrackBar1");
                // From the slider, the last, back to the first; then each in turn.
                const shiftTab = async () => {
                    await page.keyboard.down("Shift");
                    await page.keyboard.press("Tab");
                    await page.keyboard.up("Shift");
                };
                const back = [];
                for (let step = 1; step < TAB_ORDER.length; step++) {
                    await shiftTab();
                    back.push(await page.evaluate(focusedControl));
                }
                assert.deepEqual(back, [...TAB_ORDER].reverse().slice(1));
                const reached = [];
                for (let step = 1; step < TAB_ORDER.length; step++) {
                    await page.keyboard.press("Tab");
                    reached.push(await page.evaluate(focusedControl));
                }
                assert.deepEqual(reached, TAB_ORDER.slice(1));
                // Past the device the focus goes on to what stands around it, never to the
                // page's body, and comes back.
                await page.keyboard.press("Tab");
                assert.equal(
                    await page.evaluate(() => {
                        const focused = document.activeElement;
                        return (
                            focused !== null &&
                            focused !== document.body &&
                            document.getElementById("around")?.contains(focused) === true
                        );
                    }),
                    true,
                    "Tab past the slider goes on around the device",
                );
                await shiftTab();
                assert.equal(await page.evaluate(focusedControl), "TrackBar1");

                // Enter on the forward key: a step at the press, and the key pressed while held.
                await page.focus("#SpeedButton2");
                await page.keyboard.down("Enter");
                await displayReads(session, "PAOF", "Enter held on the forward key");
                assert.equal(
                    await page.$eval("#SpeedButton2", (k) => k.className.includes("down")),
                    true,
                );
                // The key's auto-repeat steps no further.
                await page.keyboard.down("Enter");
                await page.keyboard.up("Enter");
                assert.equal(
                    await page.$eval("#SpeedButton2", (k) => k.className.includes("down")),
                    false,
                );
                await displayReads(session, "PAOF", "Enter let go");
                // Space on the backward key: pressed while held, the step at the release.
                await page.focus("#SpeedButton1");
                await page.keyboard.down(" ");
                assert.equal(
                    await page.$eval("#SpeedButton1", (k) => k.className.includes("down")),
                    true,
                );
                assert.equal(
                    await page.$eval("#LCD991-reading", (e) => e.textContent),
                    text("control.display.reading", { reading: "PAOF" }),
                    "no step while Space is held",
                );
                await page.keyboard.up(" ");
                await displayReads(session, "12.00", "Space let go on the backward key");
                // The display: both keys, setting mode; the unit label: the next unit.
                await page.evaluate(
                    (target) => new Function(`return (${target})`)()("LCD991").focus(),
                    focusTarget.toString(),
                );
                await page.keyboard.press("Enter");
                await page.evaluate(() => document.getElementById("Label2")?.focus());
                await page.keyboard.press(" ");
                await session.waitFor("Space on the unit label: the next unit", () =>
                    page.$eval("#Label2", (l) => (l.textContent === "  bar" ? true : undefined)),
                );
                assert.equal(
                    await page.$eval("#Label2", (l) => l.getAttribute("aria-label")),
                    text("control.unit", { unit: "bar" }),
                );
            }),
    );

    it(
        "the focus ring: none at the start nor for the mouse, a ring of 3:1 or more after Tab",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(async (session) => {
                const { page } = session;
                await displayReads(session, "12.00", "start-up");
                const start = await session.shot();
                assert.deepEqual(
                    (await outlines(session)).filter((o) => o.style !== "none"),
                    [],
                    "no ring at the start, the slider focused by the page",
                );
                // A mouse user's click on a key leaves no ring either and the look as it was.
                await session.click(centre(boxOf(panel, "SpeedButton2")));
                await session.click(centre(boxOf(panel, "SpeedButton1")));
                await displayReads(session, "12.00", "forward and back by mouse");
                assert.deepEqual(
                    (await outlines(session)).filter((o) => o.style !== "none"),
                    [],
                );
                assert.equal(
                    digest(await session.shot(), boxOf(panel, "SpeedButton2")),
                    digest(start, boxOf(panel, "SpeedButton2")),
                );

                for (let step = 1; step < TAB_ORDER.length; step++) {
                    await page.keyboard.down("Shift");
                    await page.keyboard.press("Tab");
                    await page.keyboard.up("Shift");
                }
                const ring = (await outlines(session)).find((o) => o.name === "Label2");
                assert.equal(ring?.style, "solid", "Tab to the unit label shows its ring");
                const colour = rgbOf(ring?.colour ?? "");
                assert.deepEqual(colour, colours.focusRing);
                assert.ok(
                    contrast(colour, colours.window) >= FOCUS_CONTRAST,
                    `the ring's contrast to the window: ${contrast(colour, colours.window)}`,
                );
                // The ring's pixels round the label, on the screen.
                const label = boxOf(panel, "Label2");
                const shot = await session.shot();
                const above = { x: label.x, y: label.y - 3, width: 20, height: 2 };
                assert.ok(
                    count(
                        shot,
                        above,
                        near(
                            {
                                red: colour[0] ?? 0,
                                green: colour[1] ?? 0,
                                blue: colour[2] ?? 0,
                            },
                            8,
                        ),
                    ) >= 20,
                    "the ring shows above the label",
                );
                // A press of the mouse takes the ring away again.
                await session.click(POINTER_PARK);
                assert.deepEqual(
                    (await outlines(session)).filter((o) => o.style !== "none"),
                    [],
                );
            }),
    );

    it(
        "shortcuts while the focus is within the device, none outside it",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(async (session) => {
                const { page } = session;
                await displayReads(session, "12.00", "start-up");
                const key = (/** @type {string} */ event) => {
                    const found = shortcutOf.get(event);
                    assert.ok(found, `a shortcut for ${event}`);
                    return /** @type {import("puppeteer-core").KeyInput} */ (found);
                };
                const steps = [
                    ["fwd", "PAOF"],
                    ["fwd", "DP"],
                    ["back", "PAOF"],
                    ["back", "12.00"],
                ];
                for (const [event, reading] of steps) {
                    await page.keyboard.press(key(event ?? ""));
                    await displayReads(session, reading ?? "", `the shortcut of ${event}`);
                }
                await page.keyboard.press(key("unit"));
                await session.waitFor("the unit label's shortcut", () =>
                    page.$eval("#Label2", (l) => (l.textContent === "  bar" ? true : undefined)),
                );
                // Each button's description names its key.
                const described = await page.evaluate(
                    (names, target) => {
                        const targetOf = new Function(`return (${target})`)();
                        return names.map((name) => {
                            /** @type {string} */
                            const ids = targetOf(name).getAttribute("aria-describedby") ?? "";
                            return ids
                                .split(" ")
                                .map((id) => document.getElementById(id)?.textContent ?? "")
                                .join(" | ");
                        });
                    },
                    TAB_ORDER.slice(0, 4),
                    focusTarget.toString(),
                );
                const events = ["unit", "both", "back", "fwd"];
                described.forEach((description, index) => {
                    const event = events[index] ?? "";
                    assert.ok(
                        description.includes(text("shortcut.key", { key: key(event) })),
                        `${TAB_ORDER[index]}: ${description}`,
                    );
                });
                // Outside the device the keys are the page's again.
                await page.evaluate(() => {
                    if (document.activeElement instanceof HTMLElement)
                        document.activeElement.blur();
                });
                await page.keyboard.press(key("fwd"));
                await page.keyboard.press(key("both"));
                await page.evaluate(() => document.getElementById("TrackBar1")?.focus());
                await page.keyboard.press(key("fwd"));
                await displayReads(
                    session,
                    "PAOF",
                    "one step: the two presses outside did nothing",
                );
            }),
    );

    /**
     * The accessibility tree's nodes as name/role/value text, from the browser where it gives
     * one, else from the DOM's roles and ARIA attributes.
     * @param {PageSession} session
     */
    async function semantics(session) {
        const snapshot = await session.page.accessibility.snapshot().catch(() => null);
        if (snapshot !== null && browserName === "chromium") {
            /** @type {{ role: string, name: string }[]} */
            const nodes = [];
            /** @param {any} node */
            const walk = (node) => {
                // Chromium calls role="img" an image.
                nodes.push({
                    role: node.role === "image" ? "img" : node.role,
                    name: node.name ?? "",
                });
                for (const child of node.children ?? []) walk(child);
            };
            walk(snapshot);
            return nodes;
        }
        return session.page.evaluate(() =>
            [...document.querySelectorAll("#Form1 button, #Form1 [role]")].map((element) => ({
                role: element.getAttribute("role") ?? element.tagName.toLowerCase(),
                name: element.getAttribute("aria-label") ?? "",
            })),
        );
    }

    it(
        "a screen reader's view: named buttons, the slider's value text, the LEDs, the description and the live region",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(async (session) => {
                const { page } = session;
                await displayReads(session, "12.00", "start-up");
                const nodes = await semantics(session);
                const find = (/** @type {string} */ name) => nodes.find((n) => n.name === name);
                for (const id of [
                    "control.key.fwd",
                    "control.key.back",
                    "control.display",
                    "control.unit.none",
                ]) {
                    assert.equal(find(text(id))?.role, "button", id);
                }
                assert.equal(find(text("control.slider"))?.role, "slider");
                // Puppeteer's tree leaves the value text out: the attribute says it.
                assert.equal(
                    await page.$eval("#TrackBar1", (s) => s.getAttribute("aria-valuetext")),
                    text("control.slider.value", { position: 50, reading: "12.00" }),
                );
                assert.equal(find(text("control.led.on", { number: 1 }))?.role, "img");
                assert.equal(find(text("control.led.off", { number: 2 }))?.role, "img");
                assert.equal(find(text("control.description"))?.role, "region");
                assert.equal(
                    await page.$eval("#Memo1", (m) => m.getAttribute("aria-disabled")),
                    null,
                );
                for (const politeness of /** @type {const} */ (["polite", "assertive"])) {
                    assert.deepEqual(
                        await announced(session, politeness),
                        [],
                        `nothing said at the start (${politeness})`,
                    );
                }

                // End on the slider: its own value text says the reading and the second
                // output's switch, and nothing else is said.
                const valueText = (/** @type {string} */ want, /** @type {string} */ what) => {
                    /** @type {string | null} */
                    let last = null;
                    return session.waitFor(
                        `${what}: the slider's value text is ${JSON.stringify(want)}`,
                        async () => {
                            last = await page.$eval("#TrackBar1", (s) =>
                                s.getAttribute("aria-valuetext"),
                            );
                            return last === want ? true : undefined;
                        },
                        () => `it is ${JSON.stringify(last)}`,
                    );
                };
                const parts = (/** @type {string[]} */ each) =>
                    each.reduce((said, next) => text("say.next", { said, next }));
                const value = (/** @type {number} */ position, /** @type {string} */ reading) =>
                    text("control.slider.value", { position, reading });
                await page.keyboard.press("End");
                await valueText(
                    parts([value(100, "20.00"), text("control.led.on", { number: 2 })]),
                    "End",
                );
                // A run of steps: each value text says the switch not heard yet again.
                for (let step = 0; step < 10; step++) await page.keyboard.press("ArrowLeft");
                await valueText(
                    parts([value(90, "18.40"), text("control.led.on", { number: 2 })]),
                    "ten steps left",
                );
                // Home within the run: output 1 off; output 2 off again, as last heard.
                await page.keyboard.press("Home");
                await valueText(
                    parts([value(0, "4.00"), text("control.led.off", { number: 1 })]),
                    "Home",
                );
                for (const politeness of /** @type {const} */ (["polite", "assertive"])) {
                    assert.deepEqual(
                        await announced(session, politeness),
                        [],
                        `with the focus on the slider its value says it all (${politeness})`,
                    );
                }

                // With the focus on the forward key the live region says each response: a run
                // of menu steps once, with its last label and position, and the switch of output
                // 1 again, which the user had no time to hear yet.
                await page.keyboard.down("Shift");
                await page.keyboard.press("Tab");
                await page.keyboard.up("Shift");
                await page.evaluate(() => {
                    const region = document.querySelector("#Form1 [aria-live=polite]");
                    /** @type {string[][]} */
                    const writes = [];
                    Object.assign(window, { talmunSaid: writes });
                    if (region)
                        new MutationObserver(() =>
                            writes.push([...region.children].map((line) => line.textContent ?? "")),
                        ).observe(region, { childList: true });
                });
                const unheard = text("control.led.off", { number: 1 });
                for (let step = 0; step < 3; step++) await page.keyboard.press("Enter");
                const zeroPoint = parts([
                    "ZP",
                    text("say.position", {
                        number: 3,
                        title: "Einstellung des Messbereichsbeginns (Nullpunkt)",
                    }),
                    unheard,
                ]);
                await announces(session, [zeroPoint], "three menu steps");
                // Into setting mode with its shortcut, then two steps of the value, each at once
                // and the value first.
                const setting = parts(["4.00", text("status.mode.setting"), unheard]);
                await page.keyboard.press(
                    /** @type {import("puppeteer-core").KeyInput} */ (shortcutOf.get("both")),
                );
                await announces(session, [setting], "setting mode");
                await page.keyboard.press("Enter");
                await page.keyboard.press("Enter");
                await announces(session, [parts(["4.02", unheard])], "two steps of the value");
                assert.deepEqual(
                    await page.evaluate(() => /** @type {any} */ (window).talmunSaid),
                    [
                        [zeroPoint],
                        [setting],
                        [parts(["4.01", unheard])],
                        [parts(["4.02", unheard])],
                    ],
                );
            }),
    );

    /** The form's controls in the document's order, and the introduction's paragraph. @param {PageSession} session */
    function documentOrder(session) {
        return session.page.evaluate(() => {
            const form = /** @type {HTMLElement} */ (document.getElementById("Form1"));
            // The display's canvas bears its name.
            const nameOf = (/** @type {Element} */ control) =>
                control.id || control.querySelector("canvas")?.id || "";
            const paragraph = form.querySelector("p.introduction");
            return {
                controls: [...form.querySelectorAll(".control")].map(nameOf),
                paragraph: paragraph === null ? [] : [...paragraph.children].map(nameOf),
                text: paragraph?.textContent ?? "",
            };
        });
    }

    /** @param {PageSession} session @param {string} name */
    function captionOf(session, name) {
        return session.page.$eval(`#${name}`, (element) => ({
            text: element.textContent,
            lang: element.closest("[lang]")?.getAttribute("lang"),
        }));
    }

    it(
        "read in the window's order: the heading, the introduction as one paragraph, the description, the front plate from its top, the footer",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(async (session) => {
                await displayReads(session, "12.00", "start-up");
                const { controls, paragraph, text } = await documentOrder(session);
                assert.deepEqual(controls, settings.readingOrder);
                assert.deepEqual(paragraph, settings.introductionLines);
                assert.equal(
                    text,
                    settings.introductionLines.map((line) => captions["de"]?.[line]).join(" "),
                );
                assert.deepEqual(controls.slice(0, 2), ["StaticText3", "StaticText5"]);
                assert.deepEqual(controls.slice(-2), ["StaticText1", "StaticText2"]);
            }),
    );

    it(
        "in English the window's own captions, the device's marking German, each as the language switches",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(
                async (session) => {
                    const { page } = session;

                    const captionsIn = async (/** @type {"de" | "en"} */ language) => {
                        for (const name of ["StaticText3", "StaticText5", "StaticText14"]) {
                            await session.waitFor(`${name} in "${language}"`, async () => {
                                const shown = await captionOf(session, name);
                                return shown.text === captions[language]?.[name] &&
                                    shown.lang === language
                                    ? true
                                    : undefined;
                            });
                        }
                        // The unit label shows the device's marking, German on any page.
                        assert.deepEqual(
                            await page.$eval("#Label2 span", (span) => ({
                                text: span.textContent,
                                lang: span.getAttribute("lang"),
                            })),
                            { text: "Einheit", lang: settings.markingLanguage },
                        );
                    };
                    await captionsIn("en");
                    assert.notEqual(
                        captions["en"]?.["StaticText5"],
                        captions["de"]?.["StaticText5"],
                    );
                    await choosePreference(session, "language", "de");
                    await captionsIn("de");
                },
                { url: `${suite.fileUrl}#lang=en` },
            ),
    );

    it("the unit label's shortcut says the unit it shows", { timeout: TEST_TIMEOUT_MS }, () =>
        onPage(async (session) => {
            await displayReads(session, "12.00", "start-up");
            await session.page.keyboard.press(
                /** @type {import("puppeteer-core").KeyInput} */ (shortcutOf.get("unit")),
            );
            await announces(session, [text("say.unit", { unit: "bar" })], "the unit");
        }),
    );

    it(
        "the hint at the keyboard's focus, gone with Escape; none for the slider at the start",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(async (session) => {
                const { page } = session;
                await displayReads(session, "12.00", "start-up");
                await hintHidden(session, "start-up");
                for (let step = 0; step < 3; step++) {
                    await page.keyboard.down("Shift");
                    await page.keyboard.press("Tab");
                    await page.keyboard.up("Shift");
                }
                await hintOfShows(session, "LCD991", "Shift+Tab back to the display");
                await page.keyboard.press("Escape");
                await hintHidden(session, "Escape");
                await page.keyboard.press("Tab");
                await hintOfShows(session, "SpeedButton1", "Tab to the backward key");
            }),
    );

    it(
        "forced colours keep the key arrows visible",
        { timeout: TEST_TIMEOUT_MS },
        async (context) => {
            if (browserName !== "chromium") {
                context.skip("only Chromium emulates forced colours");
                return;
            }
            await onPage(async (session) => {
                const { page } = session;
                await displayReads(session, "12.00", "start-up");
                // Puppeteer's own call knows no forced colours; the protocol's does.
                const client = await page.createCDPSession();
                await client.send("Emulation.setEmulatedMedia", {
                    features: [{ name: "forced-colors", value: "active" }],
                });
                const system = await page.evaluate(() => {
                    const probe = document.createElement("div");
                    document.body.append(probe);
                    probe.style.color = "ButtonText";
                    probe.style.backgroundColor = "ButtonFace";
                    const style = getComputedStyle(probe);
                    const result = { text: style.color, face: style.backgroundColor };
                    probe.remove();
                    return result;
                });
                const text = rgbOf(system.text);
                const face = rgbOf(system.face);
                assert.ok(contrast(text, face) >= FOCUS_CONTRAST, JSON.stringify(system));
                const asRgb = (/** @type {number[]} */ c) => ({
                    red: c[0] ?? 0,
                    green: c[1] ?? 0,
                    blue: c[2] ?? 0,
                });
                for (const name of ["SpeedButton1", "SpeedButton2"]) {
                    const box = boxOf(panel, name);
                    const inner = {
                        x: box.x + 4,
                        y: box.y + 4,
                        width: box.width - 8,
                        height: box.height - 8,
                    };
                    await session.waitForShot(
                        `${name} in forced colours: an arrow in the button text colour on the button face`,
                        (shot) =>
                            count(shot, inner, near(asRgb(text), 24)) >= 60 &&
                            count(shot, inner, near(asRgb(face), 24)) >= 600,
                        (shot) =>
                            `${count(shot, inner, near(asRgb(text), 24))} arrow and ${count(shot, inner, near(asRgb(face), 24))} face pixels`,
                    );
                }
            });
        },
    );
});
