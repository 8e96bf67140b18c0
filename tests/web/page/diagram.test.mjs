// @ts-check
// The switching diagrams beside the device: the page driven with real clicks and keys into each
// case that the module tells apart, and each output's SVG read back (its texts, its attributes,
// where its marks stand on the axis and what it says to assistive technology) against a session
// in the module that gets the same events.
import assert from "node:assert/strict";
import { before, describe, it } from "node:test";
import { loadModule } from "../../../web/tools/load-module.mjs";
import { browserFromEnvironment } from "./harness/browsers.mjs";
import { boxOf, centre, loadPanel } from "./harness/panel.mjs";
import { MODULE_FILE } from "./harness/paths.mjs";
import { PageSession, POINTER_PARK } from "./harness/session.mjs";
import { pageSuite } from "./harness/suite.mjs";

/** @typedef {import("../../../web/module/talmun-module.js").TalmunModule} TalmunModule */
/** @typedef {import("../../../web/module/talmun-module.js").Session} Session */
/** @typedef {import("../../../web/module/talmun-module.js").SwitchDiagram} SwitchDiagram */
/** @typedef {import("./harness/panel.mjs").Panel} Panel */
/** @typedef {"back" | "fwd" | "both"} KeyEvent */

const TEST_TIMEOUT_MS = 60_000;

// The control that sends each event when clicked.
const CONTROL_OF = { back: "SpeedButton1", fwd: "SpeedButton2", both: "LCD991" };

const browserName = browserFromEnvironment();

/**
 * What the page's diagram of output `number` shows: its data attributes, texts and the places
 * of its marks, read from the SVG.
 * @param {import("puppeteer-core").Page} page @param {number} number
 */
function readDiagram(page, number) {
    return page.evaluate((id) => {
        const svg = document.getElementById(`diagram-${id}-picture`);
        if (!(svg instanceof SVGSVGElement)) return undefined;
        const number = (/** @type {Element | null} */ element, /** @type {string} */ name) =>
            element === null ? undefined : Number(element.getAttribute(name));
        const textOf = (/** @type {string} */ selector) =>
            svg.querySelector(selector)?.textContent ?? undefined;
        const axis = svg.querySelector(".axis");
        const marker = svg.querySelector("circle.marker");
        const labelledBy = document.getElementById(svg.getAttribute("aria-labelledby") ?? "");
        const describedBy = document.getElementById(svg.getAttribute("aria-describedby") ?? "");
        return {
            role: svg.getAttribute("role"),
            viewBox: svg.getAttribute("viewBox"),
            width: svg.getBoundingClientRect().width,
            sectionWidth: svg.parentElement?.getBoundingClientRect().width ?? 0,
            mode: svg.dataset["mode"],
            rule: svg.dataset["rule"],
            reach: svg.dataset["reach"],
            lit: svg.dataset["lit"] === "true",
            verdict: svg.dataset["verdict"],
            name: labelledBy?.textContent ?? "",
            nameIsTitle: labelledBy?.tagName === "title" && labelledBy.parentElement === svg,
            description: describedBy?.textContent ?? "",
            texts: [...svg.querySelectorAll("text")].map((text) => text.textContent ?? ""),
            // The texts that reach past either side of the drawing.
            outside: [...svg.querySelectorAll("text")]
                .filter((text) => {
                    const { x, width } = text.getBBox();
                    return x < 0 || x + width > svg.viewBox.baseVal.width;
                })
                .map((text) => text.textContent ?? ""),
            colour: svg.closest("[data-led]")?.getAttribute("data-led"),
            axis: {
                x1: number(axis, "x1"),
                x2: number(axis, "x2"),
                low: number(axis, "data-low"),
                high: number(axis, "data-high"),
            },
            marker: {
                x: number(marker, "cx"),
                y: number(marker, "cy"),
                value: number(marker, "data-value"),
                lit: marker?.classList.contains("lit") ?? false,
            },
            levels: {
                on: number(svg.querySelector(".characteristic.on"), "y1"),
                off: number(svg.querySelector(".characteristic.off"), "y1"),
            },
            setpoint: {
                x: number(svg.querySelector(".guide.setpoint"), "x1"),
                value: number(svg.querySelector(".guide.setpoint"), "data-value"),
                label: textOf(".threshold.setpoint"),
            },
            resetpoint: {
                x: number(svg.querySelector(".guide.resetpoint"), "x1"),
                value: number(svg.querySelector(".guide.resetpoint"), "data-value"),
                label: textOf(".threshold.resetpoint"),
            },
            band: svg.querySelectorAll(".band").length,
            stepUp: svg.querySelectorAll(".step-up").length,
            stepDown: svg.querySelectorAll(".step-down").length,
            rising: svg.querySelectorAll(".arrow.rising").length,
            falling: svg.querySelectorAll(".arrow.falling").length,
            characteristic: svg.querySelectorAll(".characteristic").length,
            pending: svg.querySelectorAll(".pending").length,
            status: [...svg.querySelectorAll(".status")].map((text) => text.textContent).join("\n"),
            course: textOf(".course") ?? "",
            ends: [...svg.querySelectorAll("text.end")].map((text) => ({
                x: Number(text.getAttribute("x")),
                text: text.textContent ?? "",
            })),
            led: svg.querySelector(".led")?.classList.contains("lit") ?? false,
            // Every text's colour and the ground it stands on.
            inks: [...svg.querySelectorAll("text")].map((text) => getComputedStyle(text).fill),
            ground: getComputedStyle(svg.closest("figure") ?? svg).backgroundColor,
            lines: getComputedStyle(svg.querySelector(".characteristic") ?? svg).stroke,
        };
    }, number);
}

/** @typedef {NonNullable<Awaited<ReturnType<typeof readDiagram>>>} ShownDiagram */

/** Where `value` lies on the drawn axis. @param {ShownDiagram} shown @param {number} value */
function xOnAxis(shown, value) {
    const { x1, x2, low, high } = shown.axis;
    assert.ok(x1 !== undefined && x2 !== undefined && low !== undefined && high !== undefined);
    const clamped = Math.min(high, Math.max(low, value));
    return high === low ? (x1 + x2) / 2 : x1 + ((clamped - low) / (high - low)) * (x2 - x1);
}

/** The relative luminance of a CSS rgb() colour. @param {string} colour */
function luminance(colour) {
    const channels = (colour.match(/[\d.]+/g) ?? []).slice(0, 3).map(Number);
    assert.equal(channels.length, 3, `a colour: ${colour}`);
    const [red = 0, green = 0, blue = 0] = channels.map((channel) => {
        const c = channel / 255;
        return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
}

/** The contrast ratio of two CSS colours. @param {string} a @param {string} b */
function contrast(a, b) {
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return ((light ?? 0) + 0.05) / ((dark ?? 0) + 0.05);
}

/**
 * The page and a session in the module that gets the same events: what the page shows is
 * read against what that session's view reports.
 */
class Drive {
    /** @param {PageSession} session @param {TalmunModule} talmun @param {Panel} panel */
    constructor(session, talmun, panel) {
        this.session = session;
        this.talmun = talmun;
        this.panel = panel;
        /** @type {Session} */
        this.mirror = new talmun.Session();
        this.mirror.create();
    }

    /** `times` real clicks on the control of `event`. @param {KeyEvent} event */
    async click(event, times = 1) {
        const at = centre(boxOf(this.panel, CONTROL_OF[event]));
        await this.session.move(at);
        for (let press = 0; press < times; press++) {
            await this.session.clickInPlace(at);
            this.mirror.event(event);
        }
        await this.session.move(POINTER_PARK);
    }

    /** The copy's forward key in menu mode up to the page labelled `label`, its steps counted. @param {string} label */
    #copyStepsTo(label) {
        const labelNow = () => this.mirror.view().menuMap.rows.find((row) => row.current)?.label;
        const pages = this.mirror.view().menuMap.rows.length;
        let steps = 0;
        for (; labelNow() !== label; steps++) {
            assert.ok(steps < pages, `no menu page ${label}`);
            this.mirror.event("fwd");
        }
        return steps;
    }

    /** Forward key clicks in menu mode up to the page labelled `label`. @param {string} label */
    async stepTo(label) {
        const steps = this.#copyStepsTo(label);
        // The copy has gone ahead; the page catches up with the same clicks.
        const at = centre(boxOf(this.panel, CONTROL_OF.fwd));
        await this.session.move(at);
        for (let step = 0; step < steps; step++) await this.session.clickInPlace(at);
        await this.session.move(POINTER_PARK);
    }

    /** Sets the value at the page labelled `label` with `presses` clicks on the key `event`. @param {string} label @param {"back" | "fwd"} event @param {number} presses */
    async set(label, event, presses) {
        await this.stepTo(label);
        await this.click("both");
        await this.click(event, presses);
        await this.click("both");
    }

    /**
     * Sets the value as `set` does a long way: the copy takes all presses but the last, the page
     * opens the copy's state from its session code, as a link hands it on, and the last press
     * and the confirmation are clicks on the page that the diagrams follow.
     * @param {string} label @param {"back" | "fwd"} event @param {number} presses
     */
    async setFar(label, event, presses) {
        this.#copyStepsTo(label);
        this.mirror.event("both");
        for (let press = 1; press < presses; press++) this.mirror.event(event);
        const file = this.session.url.split("#")[0];
        await this.session.reopen(`${file}#s=${this.mirror.sessionCode()}`);
        await this.click(event);
        await this.click("both");
    }

    /**
     * A key on the slider, which keeps the focus: it moves by the key's step of the module's
     * table, within the slider's range.
     * @param {import("puppeteer-core").KeyInput} key
     */
    async sliderKey(key) {
        const step = this.talmun.sliderKeys().keys.find((entry) => entry.key === key)?.step;
        assert.ok(step !== undefined, `the slider takes no key ${key}`);
        const { minimum, maximum } = this.talmun.sliderSettings();
        const from = this.mirror.view().panel.sliderPosition;
        await this.session.page.keyboard.press(key);
        this.mirror.event("slider", Math.min(maximum, Math.max(minimum, from + step)));
    }

    /**
     * Waits until both diagrams show what the copy reports, and gives them back.
     * @param {string} what
     * @returns {Promise<{ expected: SwitchDiagram, shown: ShownDiagram[] }>}
     */
    async shows(what) {
        const expected = this.mirror.view().diagrams.diagram;
        /** @type {unknown} */
        let last;
        const shown = await this.session.waitFor(
            `${what}: the diagrams show the module's outputs`,
            async () => {
                const read = await Promise.all(
                    expected.outputs.map((output) => readDiagram(this.session.page, output.number)),
                );
                last = read;
                const agrees = read.every((diagram, index) => {
                    const output = expected.outputs[index];
                    return (
                        diagram !== undefined &&
                        output !== undefined &&
                        diagram.mode === output.mode &&
                        diagram.rule === output.rule &&
                        diagram.reach === output.reach &&
                        diagram.lit === output.lit &&
                        diagram.verdict === output.verdict &&
                        diagram.marker.value === expected.value.value &&
                        diagram.axis.low === Math.min(expected.from.value, expected.to.value) &&
                        diagram.axis.high === Math.max(expected.from.value, expected.to.value) &&
                        (output.mode === "comparison" ||
                            (diagram.setpoint.value === output.setpoint.value &&
                                diagram.resetpoint.value === output.resetpoint.value))
                    );
                });
                return agrees ? /** @type {ShownDiagram[]} */ (read) : undefined;
            },
            () => `expected ${JSON.stringify(expected)}, shown ${JSON.stringify(last)}`,
        );
        return { expected, shown };
    }

    /** The LEDs of the copy's front panel. */
    leds() {
        return [...this.mirror.view().panel.leds];
    }
}

describe(`the switching diagrams in ${browserName}`, () => {
    const suite = pageSuite(browserName);
    /** @type {TalmunModule} */
    let talmun;
    /** @type {Panel} */
    let panel;
    /** @type {Record<string, string>} */
    let texts;

    before(async () => {
        talmun = await loadModule(MODULE_FILE);
        texts = talmun.faceTexts(talmun.languages()[0]);
        panel = await loadPanel();
    });

    /** A German text of the diagrams by id, its placeholders filled in. @param {string} id @param {Record<string, string | number>} [values] */
    function text(id, values = {}) {
        const found = texts[id];
        assert.ok(found !== undefined, `the module has no text ${id}`);
        return found.replace(/\{(\w+)\}/g, (_, name) => String(values[name]));
    }

    /**
     * Runs `body` on a fresh page, then checks that the page stayed quiet.
     * @param {(drive: Drive) => Promise<void>} body
     * @param {{ viewport?: Partial<import("puppeteer-core").Viewport>, fragment?: string }} [options]
     */
    async function onPage(body, options = {}) {
        const { viewport, fragment = "" } = options;
        await suite.onPage(
            async (session) => {
                const drive = new Drive(session, talmun, panel);
                try {
                    await body(drive);
                } finally {
                    drive.mirror.delete();
                }
            },
            { url: suite.fileUrl + fragment, viewport },
        );
    }

    /**
     * The marks that every case has: the marker where the value lies on the axis, at the level
     * of the state the LED shows, and the LED's state in the heading.
     * @param {ShownDiagram} shown @param {SwitchDiagram} expected @param {number} index @param {boolean[]} leds
     */
    function markerAndState(shown, expected, index, leds) {
        const output = expected.outputs[index];
        assert.ok(output);
        assert.equal(output.lit, leds[index], "the diagram's state is its LED's");
        assert.ok(
            Math.abs((shown.marker.x ?? NaN) - xOnAxis(shown, expected.value.value)) < 0.01,
            `the marker at ${expected.value.reading} stands at its place on the axis`,
        );
        assert.equal(shown.marker.lit, output.lit);
        assert.deepEqual(shown.outside, [], "every text within the drawing");
        assert.equal(shown.led, output.lit);
        const state = text(output.lit ? "diagram.state.on" : "diagram.state.off");
        assert.ok(shown.texts.includes(text("diagram.led", { state })), "the LED's state in words");
        assert.ok(
            shown.texts.includes(expected.value.reading),
            "the value's reading at the marker",
        );
    }

    it(
        "from the start: a band each, S and R in their places, and the marker follows the slider",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(async (drive) => {
                const { expected, shown } = await drive.shows("start-up");
                const colours = talmun.ledColors();
                for (const [index, diagram] of shown.entries()) {
                    const output = expected.outputs[index];
                    assert.ok(output);
                    assert.equal(diagram.role, "img");
                    assert.ok(diagram.nameIsTitle, "named by its own title");
                    assert.equal(diagram.colour, index === 0 ? colours.LED1 : colours.LED2);
                    assert.ok(
                        diagram.width >= 0.9 * diagram.sectionWidth,
                        "as wide as its section",
                    );
                    assert.equal(diagram.rule, "band");
                    assert.equal(diagram.band, 1, "the band shaded");
                    assert.deepEqual(
                        [diagram.stepUp, diagram.stepDown],
                        [1, 1],
                        "a step up at S and one down at R",
                    );
                    assert.ok(diagram.rising >= 1 && diagram.falling >= 1, "arrows both ways");
                    for (const kind of /** @type {const} */ (["setpoint", "resetpoint"])) {
                        const threshold = diagram[kind];
                        assert.ok(
                            Math.abs((threshold.x ?? NaN) - xOnAxis(diagram, output[kind].value)) <
                                0.01,
                            `${kind} at its place on the axis`,
                        );
                        assert.equal(
                            threshold.label,
                            text(`diagram.${kind}`, { value: output[kind].reading }),
                        );
                    }
                    assert.ok(diagram.texts.includes(text("diagram.rising")));
                    assert.ok(diagram.texts.includes(text("diagram.falling")));
                    assert.equal(diagram.status, "", "nothing out of the ordinary");
                    for (const ink of new Set(diagram.inks))
                        assert.ok(
                            contrast(ink, diagram.ground) >= 4.5,
                            `text ${ink} on ${diagram.ground}`,
                        );
                    assert.ok(
                        contrast(diagram.lines, diagram.ground) >= 3,
                        `lines ${diagram.lines}`,
                    );
                    markerAndState(diagram, expected, index, drive.leds());
                }
                // What a screen reader is told, output 1 and output 2.
                assert.deepEqual(
                    shown.map((diagram) => diagram.name),
                    [
                        "Schaltausgang 1, Hysterese: ein ab 8.00, aus bis 7.00, jetzt ein bei 12.00.",
                        "Schaltausgang 2, Hysterese: ein ab 14.00, aus bis 13.00, jetzt aus bei 12.00.",
                    ],
                );
                assert.ok(
                    shown[0]?.description.includes(
                        text("diagram.rule.band", { on: "8.00", off: "7.00" }),
                    ),
                );
                if (browserName === "chromium") {
                    const tree = await drive.session.page.accessibility.snapshot();
                    /** @type {string[]} */
                    const images = [];
                    const walk = (/** @type {any} */ node) => {
                        if (node?.role === "image" || node?.role === "img") images.push(node.name);
                        for (const child of node?.children ?? []) walk(child);
                    };
                    walk(tree);
                    for (const diagram of shown)
                        assert.ok(
                            images.includes(diagram.name),
                            `${diagram.name} in ${JSON.stringify(images)}`,
                        );
                }

                // Keys on the slider: to the bottom, the top and back into the band.
                const moves = /** @type {const} */ ([
                    "Home",
                    "End",
                    "Home",
                    ...Array(19).fill("ArrowRight"),
                ]);
                // The marks are moved, not made anew: the same elements stay on the page.
                await drive.session.page.evaluate(() => {
                    for (const marker of document.querySelectorAll("circle.marker"))
                        marker.setAttribute("data-kept", "");
                });
                for (const key of moves) {
                    await drive.sliderKey(key);
                    const after = await drive.shows(`${key} on the slider`);
                    after.shown.forEach((diagram, index) =>
                        markerAndState(diagram, after.expected, index, drive.leds()),
                    );
                }
                assert.equal(
                    await drive.session.page.$$eval(
                        "circle.marker[data-kept]",
                        (kept) => kept.length,
                    ),
                    2,
                    "both markers moved in place",
                );
                const [first] = (await drive.shows("in output 1's band")).shown;
                assert.equal(first?.verdict, "keeps", "19 gives 7.04, inside 7.00 to 8.00");
            }),
    );

    // The viewports the diagrams are read at: beside the device on a wide screen, and below it
    // on a phone.
    const READABLE_AT = [
        { width: 1440, height: 900 },
        { width: 390, height: 844, hasTouch: true, isMobile: true },
    ];
    // The smallest text a reader should have to read, in CSS pixels.
    const MINIMUM_TEXT_PX = 11;

    for (const viewport of READABLE_AT) {
        for (const fragment of ["", "#lang=en"]) {
            it(
                `readable at ${viewport.width} x ${viewport.height}${fragment === "" ? "" : ", in English"}: every text at least ${MINIMUM_TEXT_PX} px and within its drawing`,
                { timeout: TEST_TIMEOUT_MS },
                () =>
                    onPage(
                        async (drive) => {
                            const { shown } = await drive.shows("start-up");
                            for (const diagram of shown)
                                assert.deepEqual(diagram.outside, [], "every text in its drawing");
                            const texts = await drive.session.page.$$eval(
                                "#outputs svg text",
                                (elements) =>
                                    elements.map((element) => {
                                        const text = /** @type {SVGTextElement} */ (element);
                                        return {
                                            text: text.textContent,
                                            pixels:
                                                parseFloat(getComputedStyle(text).fontSize) *
                                                (text.getScreenCTM()?.a ?? 0),
                                            height: text.getBoundingClientRect().height,
                                        };
                                    }),
                            );
                            assert.ok(texts.length > 10, "the diagrams have their texts");
                            for (const { text, pixels, height } of texts)
                                assert.ok(
                                    pixels >= MINIMUM_TEXT_PX && height >= MINIMUM_TEXT_PX,
                                    `${text}: ${pixels} px, ${height} px high`,
                                );
                        },
                        { viewport, fragment },
                    ),
            );
        }
    }

    it("S at R: no band, on exactly above R, said in words", { timeout: TEST_TIMEOUT_MS }, () =>
        onPage(async (drive) => {
            // Output 1's switch-off point from 7.00 up to its switch-on point 8.00.
            await drive.setFar("S1of", "fwd", 100);
            const { expected, shown } = await drive.shows("S1of raised to S1on");
            const [first] = shown;
            assert.ok(first);
            assert.equal(first.rule, "noBand");
            assert.deepEqual(
                [first.band, first.stepUp, first.stepDown, first.rising],
                [0, 0, 0, 0],
            );
            assert.equal(first.status, text("diagram.short.noBand"));
            assert.ok((first.levels.on ?? 0) < (first.levels.off ?? 0), "on drawn above off");
            assert.ok(
                first.description.includes(
                    text("diagram.rule.noBand", { on: "8.00", off: "8.00" }),
                ),
            );
            assert.equal(
                first.name,
                "Schaltausgang 1, Hysterese ohne Band: ein oberhalb von 8.00, aus bis 8.00, jetzt ein bei 12.00.",
            );
            markerAndState(first, expected, 0, drive.leds());
            // Down to 4.00 and up again: off at and below R, on just above.
            await drive.sliderKey("Home");
            await drive.shows("slider at the bottom");
            await drive.sliderKey("End");
            const top = await drive.shows("slider at the top");
            assert.deepEqual(
                top.expected.outputs.map((output) => output.lit),
                [true, true],
            );
        }),
    );

    it(
        "comparison mode: no rule drawn, the state kept, and the LED's lag shown on return",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(async (drive) => {
                await drive.set("HY 1", "fwd", 1);
                const { expected, shown } = await drive.shows("output 1 to comparison mode");
                const [first, second] = shown;
                assert.ok(first && second);
                assert.deepEqual(
                    [first.mode, first.rule, first.characteristic, first.band, first.setpoint.x],
                    ["comparison", "none", 0, 0, undefined],
                    "no rule drawn",
                );
                assert.equal(first.status, text("diagram.short.none"));
                assert.ok(
                    first.texts.includes(
                        text("diagram.title", { number: 1, mode: text("diagram.mode.comparison") }),
                    ),
                );
                assert.ok(first.description.includes(text("diagram.rule.none")));
                assert.equal(second.mode, "hysteresis", "output 2 stays as it is");
                markerAndState(first, expected, 0, drive.leds());
                // To the bottom: the output keeps its state, whatever the value.
                await drive.sliderKey("Home");
                const bottom = await drive.shows("slider at the bottom in comparison mode");
                assert.equal(bottom.shown[0]?.lit, true, "kept on at 4.00");
                assert.equal(
                    bottom.shown[0]?.name,
                    "Schaltausgang 1, Vergleichsmodus ohne Schaltregel: jetzt ein bei 4.00.",
                );
                markerAndState(
                    /** @type {ShownDiagram} */ (bottom.shown[0]),
                    bottom.expected,
                    0,
                    drive.leds(),
                );

                // Back to hysteresis: the rule says off at 4.00, the LED follows only at the
                // measured value's page.
                await drive.set("CP 1", "fwd", 1);
                const back = await drive.shows("output 1 back to hysteresis, on another page");
                assert.deepEqual(
                    [back.shown[0]?.verdict, back.shown[0]?.lit, back.shown[0]?.pending],
                    ["off", true, 1],
                );
                const pending = text("diagram.pending", { state: text("diagram.state.off") });
                assert.ok(back.shown[0]?.description.includes(pending));
                await drive.click("back", 11);
                const shownAgain = await drive.shows("the measured value shown again");
                assert.deepEqual(
                    [shownAgain.shown[0]?.lit, shownAgain.shown[0]?.pending],
                    [false, 0],
                );
                assert.ok(!shownAgain.shown[0]?.description.includes(pending));
            }),
    );

    it(
        "thresholds out of reach: never off, never on, never; then a falling range",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPage(async (drive) => {
                // The range 7.01 to 20.00 leaves output 1's R (7.00) below it.
                await drive.setFar("ZP  ", "fwd", 301);
                let now = await drive.shows("zero point 7.01");
                assert.equal(now.shown[0]?.reach, "neverOff");
                assert.equal(now.shown[0]?.status, text("diagram.short.neverOff"));
                assert.equal(
                    now.shown[0]?.resetpoint.label,
                    text("diagram.beyond.below", { label: "R 7.00" }),
                );
                assert.equal(now.shown[0]?.resetpoint.x, now.shown[0]?.axis.x1, "R at the low end");
                assert.equal(now.shown[0]?.stepDown, 0, "no step down inside the range");
                assert.ok(now.shown[0]?.description.includes(text("diagram.reach.neverOff")));

                // 7.01 to 13.99 leaves output 2's S (14.00) above it.
                await drive.setFar("EP  ", "back", 601);
                now = await drive.shows("end point 13.99");
                assert.equal(now.shown[1]?.reach, "neverOn");
                assert.equal(now.shown[1]?.status, text("diagram.short.neverOn"));
                assert.equal(
                    now.shown[1]?.setpoint.label,
                    text("diagram.beyond.above", { label: "S 14.00" }),
                );
                assert.equal(now.shown[1]?.setpoint.x, now.shown[1]?.axis.x2, "S at the high end");
                assert.equal(now.shown[1]?.stepUp, 0, "no step up inside the range");

                // Output 1's S above the range too: the whole range in its band.
                await drive.setFar("S1on", "fwd", 600);
                now = await drive.shows("S1on 14.00");
                assert.equal(now.shown[0]?.reach, "never");
                assert.equal(now.shown[0]?.status, text("diagram.short.never"));
                assert.ok(now.shown[0]?.description.includes(text("diagram.reach.never")));
                assert.equal(now.shown[0]?.band, 1, "the band spans the whole axis");

                // The zero point above the end point: a falling characteristic, its axis in
                // ascending values with the zero point on the right.
                await drive.setFar("ZP  ", "fwd", 699);
                now = await drive.shows("zero point 14.00 above the end point 13.99");
                const [first] = now.shown;
                assert.ok(first);
                assert.deepEqual(
                    [now.expected.falling, first.axis.low, first.axis.high],
                    [true, 1399, 1400],
                );
                const [zero, end] = first.ends;
                assert.deepEqual(
                    [zero?.text, end?.text],
                    [
                        text("diagram.zeroPoint", { value: "14.00" }),
                        text("diagram.endPoint", { value: "13.99" }),
                    ],
                );
                assert.ok((zero?.x ?? 0) > (end?.x ?? 0), "the zero point on the right");
                assert.equal(first.course, text("diagram.short.falling"));
                assert.ok(
                    first.description.includes(
                        text("diagram.course.falling", { from: "14.00", to: "13.99" }),
                    ),
                );
                // The slider to the top: the value falls to the end point, the marker left.
                await drive.sliderKey("End");
                now = await drive.shows("slider at the top of a falling range");
                assert.equal(now.shown[0]?.marker.x, now.shown[0]?.axis.x1);
                now.shown.forEach((diagram, index) =>
                    markerAndState(diagram, now.expected, index, drive.leds()),
                );
            }),
    );
});
