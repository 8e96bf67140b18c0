// @ts-check
// The page around the device: the status line, the menu map, the help, the language and the
// reset, in a real browser (TALMUN_BROWSER). What each should say comes from the module: the
// same events in a session of its own, and its texts.
import assert from "node:assert/strict";
import { before, describe, it } from "node:test";
import {
    choosePreference,
    codeAfter,
    currentRow,
    dialogOpen,
    openDialog,
    deviceAfter,
    loadTalmun,
    menuMapRows,
    pressElement,
    statusLine,
    statusShows,
    work,
} from "./harness/around.mjs";
import { browserFromEnvironment } from "./harness/browsers.mjs";
import { POINTER_PARK } from "./harness/session.mjs";
import { pageSuite } from "./harness/suite.mjs";

/** @typedef {import("./harness/session.mjs").PageSession} PageSession */
/** @typedef {import("./harness/around.mjs").DeviceEvent} DeviceEvent */
/** @typedef {import("../../../web/module/talmun-module.js").Language} Language */
/** @typedef {import("../../../web/module/talmun-module.js").TalmunModule} TalmunModule */

const TEST_TIMEOUT_MS = 90_000;

const browserName = browserFromEnvironment();

describe(`around the device in ${browserName}`, () => {
    const suite = pageSuite(browserName);
    /** @type {TalmunModule} */
    let talmun;

    before(async () => {
        talmun = await loadTalmun();
    });

    /** @param {Language} language */
    const textsIn = (language) => talmun.faceTexts(language);

    /**
     * The status line is the trainer's, naming the mode, the position, its label and title and,
     * in setting mode, the value, after the same events.
     * @param {PageSession} session @param {DeviceEvent[]} events @param {Language} language
     */
    function statusAfter(session, events, language) {
        const view = deviceAfter(talmun, events, language);
        const row = currentRow(view);
        const texts = textsIn(language);
        const mode = texts[view.mode === "menu" ? "status.mode.menu" : "status.mode.setting"];
        assert.ok(mode, "the module has the mode's text");
        const parts = [view.status, mode, `${view.position}`, row.title];
        if (view.position !== 0) parts.push(row.label);
        if (view.mode === "setting") parts.push(view.panel.reading);
        return statusShows(
            session,
            parts.filter((part) => part !== ""),
            `after ${events.join(", ") || "the start"}`,
        );
    }

    it(
        "landmarks: the heading in the banner, the device and the bar beside it in main, everything else in a named region beside them",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(async (session) => {
                await statusLine(session);
                const layout = await session.page.evaluate(() => {
                    const main = document.querySelectorAll("main");
                    const aside = document.querySelector("aside");
                    const banner = document.querySelector("body > header");
                    const named = (/** @type {Element} */ section) => {
                        const id = section.getAttribute("aria-labelledby") ?? "";
                        return document.getElementById(id)?.textContent ?? "";
                    };
                    // Whatever shows text or takes input outside the three.
                    const outside = [...document.body.querySelectorAll("*")]
                        .filter(
                            (element) =>
                                !element.closest("main, aside, body > header, script, [hidden]") &&
                                element.id !== "hint" &&
                                element.getClientRects().length > 0,
                        )
                        .map((element) => element.tagName);
                    return {
                        mains: main.length,
                        formInMain: main[0]?.contains(document.getElementById("Form1")),
                        heading: [...document.querySelectorAll("h1")].map((h) => h.textContent),
                        headingInBanner: banner?.contains(document.querySelector("h1")),
                        aside: aside?.getAttribute("aria-label"),
                        besideDevice: [
                            ...(main[0]?.querySelectorAll("section[aria-labelledby]") ?? []),
                        ].map(named),
                        sections: [
                            ...(aside?.querySelectorAll("section[aria-labelledby]") ?? []),
                        ].map(named),
                        outputs: document.querySelector("aside #outputs") !== null,
                        outside,
                    };
                });
                const texts = textsIn("de");
                assert.deepEqual(layout, {
                    mains: 1,
                    formInMain: true,
                    heading: [texts["page.heading"]],
                    headingInBanner: true,
                    aside: texts["page.around"],
                    // The open exercise joins the status there once one is opened.
                    besideDevice: [texts["status.heading"], ""],
                    sections: [
                        texts["session.heading"],
                        texts["diagram.heading"],
                        texts["map.heading"],
                    ],
                    outputs: true,
                    outside: [],
                });
            }),
    );

    it(
        "the first frame before the module runs: the device just switched on, and what is pressed meanwhile happens once it runs",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(
                async (session) => {
                    // Form1 is ready with the WebAssembly still held back.
                    const before = await session.page.evaluate(() => ({
                        status: document.getElementById("status") !== null,
                        description: /** @type {HTMLElement} */ (document.querySelector("#Memo1"))
                            .innerText,
                    }));
                    const description = (/** @type {DeviceEvent[]} */ events) =>
                        deviceAfter(talmun, events).panel.description.replace(/\r\n/g, "\n");
                    assert.deepEqual(before, { status: false, description: description([]) });
                    const events = /** @type {DeviceEvent[]} */ (["fwd", "fwd", "both", "fwd"]);
                    await work(session, events);
                    assert.equal(
                        await session.page.evaluate(() => document.getElementById("status")),
                        null,
                        "the module is still held back",
                    );
                    await session.page.evaluate(() =>
                        /** @type {{ talmunReleaseModule: () => void }} */ (
                            /** @type {unknown} */ (window)
                        ).talmunReleaseModule(),
                    );
                    await statusAfter(session, events, "de");
                    await session.waitFor("the description after the events", () =>
                        session.page.$eval(
                            "#Memo1",
                            (memo, want) =>
                                memo instanceof HTMLElement && memo.innerText === want
                                    ? true
                                    : undefined,
                            description(events),
                        ),
                    );
                },
                {
                    withAround: false,
                    // The WebAssembly compiles only once the test lets it.
                    setUp: () => {
                        const compile = WebAssembly.compile.bind(WebAssembly);
                        let release = () => {};
                        const held = new Promise((resolve) => (release = () => resolve(undefined)));
                        Object.defineProperty(window, "talmunReleaseModule", { value: release });
                        WebAssembly.compile = (bytes) => held.then(() => compile(bytes));
                    },
                },
            ),
    );

    it(
        "the status line: no live region, the mode, the position and the value being set",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(async (session) => {
                const role = await session.page.$eval("#status", (element) => ({
                    role: element.getAttribute("role"),
                    live: element.getAttribute("aria-live"),
                }));
                // The device's announcement says what changed of it, the value first.
                assert.deepEqual(role, { role: null, live: null }, "no live region");
                const cases = /** @type {DeviceEvent[][]} */ ([
                    [],
                    ["fwd"],
                    ["fwd", "fwd"],
                    ["fwd", "fwd", "both"],
                    ["fwd", "fwd", "both", "fwd"],
                    ["fwd", "fwd", "both", "fwd", "both"],
                ]);
                let done = /** @type {DeviceEvent[]} */ ([]);
                for (const events of cases) {
                    await work(session, events.slice(done.length));
                    done = events;
                    await statusAfter(session, events, "de");
                }
                const setting = deviceAfter(talmun, ["fwd", "fwd", "both"]);
                assert.equal(setting.mode, "setting", "the cases reach setting mode");
                assert.notEqual(setting.panel.value, "", "and set a value");
            }),
    );

    it(
        "the menu map: every position with label, title and value, the current one marked; a click on it moves nothing",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(async (session) => {
                /** @param {DeviceEvent[]} events */
                const expected = (events) => {
                    const { menuMap, position } = deviceAfter(talmun, events);
                    return menuMap.rows.map((entry) => ({
                        cells: [`${entry.position}`, entry.label, entry.title, entry.reading],
                        current: entry.position === position ? "step" : null,
                    }));
                };
                /** @param {DeviceEvent[]} events */
                const mapShows = async (events) => {
                    const want = expected(events);
                    /** @type {Awaited<ReturnType<typeof menuMapRows>>} */
                    let rows = [];
                    await session.waitFor(
                        `after ${events.join(", ") || "the start"}: the menu map`,
                        async () => {
                            rows = await menuMapRows(session);
                            return JSON.stringify(rows) === JSON.stringify(want) ? true : undefined;
                        },
                        () => JSON.stringify(rows),
                    );
                    return rows;
                };
                const start = await mapShows([]);
                assert.equal(start.length, 19);
                const marked = await session.page.$eval("#menu-map tr.current", (row) => ({
                    weight: getComputedStyle(row).fontWeight,
                    mark: getComputedStyle(/** @type {HTMLElement} */ (row.firstElementChild))
                        .boxShadow,
                }));
                assert.ok(Number(marked.weight) >= 600, "the current row in bold");
                assert.notEqual(marked.mark, "none", "and with a bar at its left");

                await work(session, ["fwd", "fwd", "both", "fwd"]);
                await mapShows(["fwd", "fwd", "both", "fwd"]);
                const before = await statusLine(session);
                for (const row of [0, 5, 18])
                    await pressElement(session, `#menu-map tbody tr:nth-child(${row + 1})`);
                await pressElement(session, "#menu-map caption");
                await mapShows(["fwd", "fwd", "both", "fwd"]);
                assert.equal(await statusLine(session), before, "clicks on the map move nothing");
            }),
    );

    it(
        "a zero point below zero reads with its minus in the status line and the menu map",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(async (session) => {
                // Down from 4.00 to -10.01, which the display shows with a minus joined to a one.
                const presses = 1401;
                const setting = /** @type {DeviceEvent[]} */ (["fwd", "fwd", "fwd", "both"]);
                const set = [
                    ...setting,
                    .../** @type {DeviceEvent[]} */ (Array(presses).fill("back")),
                ];
                const view = deviceAfter(talmun, set);
                const menu = { label: currentRow(view).label, ...view.panel };
                assert.deepEqual(
                    [menu.label, menu.value[0], menu.reading[0]],
                    ["ZP  ", "X", "-"],
                    "the case has the display's joined minus and a reader's minus",
                );
                // The page opens the value one press short of it, from its session code, and
                // takes the last press as a click.
                await session.reopen(`${suite.fileUrl}#s=${codeAfter(talmun, set.slice(0, -1))}`);
                await statusAfter(session, set.slice(0, -1), "de");
                await work(session, ["back"]);
                const status = await statusAfter(session, set, "de");
                assert.ok(!status.includes(menu.value), `${status} has no ${menu.value}`);

                await work(session, ["both"]);
                const positions = deviceAfter(talmun, [...set, "both"]).menuMap.rows;
                const zero = positions.findIndex((entry) => entry.label === menu.label);
                const want = positions[zero]?.reading;
                assert.equal(want, menu.reading, "the map's value is the one that was set");
                /** @type {string | undefined} */
                let shown;
                await session.waitFor(
                    `the menu map reads ${want}`,
                    async () => {
                        shown = (await menuMapRows(session))[zero]?.cells[3];
                        return shown === want ? true : undefined;
                    },
                    () => `it shows ${shown}`,
                );
            }),
    );

    it(
        "the help: a dialog behind the toolbar's \"?\" button, named by its title; what the keys, the display, the slider and the unit label do, the slider's keys and the shortcuts; Escape closes it and the focus goes back",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(async (session) => {
                await statusLine(session);
                const texts = textsIn("de");
                const help = () =>
                    session.page.$eval("#help", (element) => ({
                        open: /** @type {HTMLDialogElement} */ (element).open,
                        name: document.getElementById(element.getAttribute("aria-labelledby") ?? "")
                            ?.textContent,
                        button: document.getElementById("help-button")?.textContent,
                        buttonControls: document
                            .getElementById("help-button")
                            ?.getAttribute("aria-controls"),
                        focusInside: element.contains(document.activeElement),
                        text: /** @type {HTMLElement} */ (element).innerText,
                    }));
                const closed = await help();
                assert.deepEqual(
                    {
                        open: closed.open,
                        name: closed.name,
                        button: closed.button,
                        controls: closed.buttonControls,
                    },
                    {
                        open: false,
                        name: "So geht's",
                        button: `${texts["toolbar.helpMark"]}${texts["toolbar.help"]}`,
                        controls: "help",
                    },
                );
                await openDialog(session, "help");
                const shown = await help();
                assert.ok(shown.focusInside, "the focus goes into the dialog");
                const settings = talmun.sliderSettings();
                const fill = (/** @type {string | undefined} */ text) =>
                    (text ?? "")
                        .replace("{minimum}", `${settings.minimum}`)
                        .replace("{maximum}", `${settings.maximum}`);
                for (const id of ["help.keys", "help.display", "help.slider", "help.unit"])
                    assert.ok(shown.text.includes(fill(texts[id])), `the help says ${id}`);
                // Every key the slider answers to, by its name.
                for (const { key } of talmun.sliderKeys().keys) {
                    const name = texts[`help.key.${key}`];
                    assert.ok(name && shown.text.includes(name), `the help names ${key}`);
                }
                // Every shortcut of the device's controls: its key, then what it does.
                const pairs = await session.page.$$eval("#help dl dt", (terms) =>
                    terms.map((term) => [
                        term.querySelector("kbd")?.textContent,
                        term.nextElementSibling?.tagName === "DD"
                            ? term.nextElementSibling.textContent
                            : undefined,
                    ]),
                );
                const shortcuts = talmun.shortcuts();
                assert.ok(shortcuts.length > 0, "the module has shortcuts");
                assert.ok(shown.text.includes(texts["help.shortcuts"] ?? "?"), "where they work");
                for (const { key, event } of shortcuts) {
                    const does = texts[`help.shortcut.${event}`];
                    assert.ok(does, `the module has a text for ${event}`);
                    assert.ok(
                        pairs.some(([term, description]) => term === key && description === does),
                        `the help lists ${key} for ${event} in ${JSON.stringify(pairs)}`,
                    );
                }
                await session.page.keyboard.press("Escape");
                await session.waitFor("Escape closes the help", async () =>
                    (await dialogOpen(session, "help")) ? undefined : true,
                );
                assert.equal(
                    await session.page.evaluate(() => document.activeElement?.id),
                    "help-button",
                    "the focus goes back to the button that opened it",
                );
            }),
    );

    /**
     * What the page shows in its language: the lang attribute, the heading, the status's mode,
     * the description panel, the address and the storage.
     * @param {PageSession} session
     */
    function languageShown(session) {
        return session.page.evaluate(() => ({
            lang: document.documentElement.lang,
            heading: document.querySelector("h1")?.textContent,
            helpTitle: document.getElementById("help-title")?.textContent,
            checked: /** @type {HTMLInputElement | null} */ (
                document.querySelector('input[name="language"]:checked')
            )?.value,
            description: /** @type {HTMLElement} */ (document.querySelector("#Memo1")).innerText,
            // The address without the device's session, which has tests of its own.
            hash: (() => {
                const parameters = new URLSearchParams(window.location.hash.slice(1));
                parameters.delete("s");
                const kept = parameters.toString();
                return kept === "" ? "" : `#${kept}`;
            })(),
            stored: window.localStorage.getItem("talmun.language"),
        }));
    }

    /**
     * @param {PageSession} session @param {Language} language @param {DeviceEvent[]} events
     * @param {{ hash: string, stored: string | null }} kept
     */
    async function inLanguage(session, language, events, kept) {
        const texts = textsIn(language);
        const want = {
            lang: language,
            heading: texts["page.heading"],
            helpTitle: texts["help.heading"],
            checked: language,
            description: deviceAfter(talmun, events, language).panel.description.replace(
                /\r\n/g,
                "\n",
            ),
            ...kept,
        };
        /** @type {Awaited<ReturnType<typeof languageShown>> | undefined} */
        let shown;
        await session.waitFor(
            `the page in ${language}`,
            async () => {
                shown = await languageShown(session);
                return JSON.stringify(shown) === JSON.stringify(want) ? true : undefined;
            },
            () => JSON.stringify(shown),
        );
        await statusAfter(session, events, language);
        // A hint, in the same language.
        const [hinted] = talmun.controls(language).filter((control) => control.hint !== "");
        assert.ok(hinted, "some control has a hint");
        await session.page.hover(`#${hinted.name}`);
        await session.waitFor(`the hint of ${hinted.name} in ${language}`, () =>
            session.page.$eval(
                "#hint",
                (tip, text) => (tip.textContent === text ? true : undefined),
                hinted.hint,
            ),
        );
        await session.move(POINTER_PARK);
    }

    it(
        "German, English and back: around the form, the description panel and the hints; kept in the address and the storage over a reload",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(async (session) => {
                const events = /** @type {DeviceEvent[]} */ (["fwd"]);
                await statusLine(session);
                await work(session, events);
                await inLanguage(session, "de", events, { hash: "", stored: null });
                await choosePreference(session, "language", "en");
                await inLanguage(session, "en", events, { hash: "#lang=en", stored: "en" });
                // The reload keeps the device too.
                await session.page.reload({ waitUntil: "load" });
                await statusLine(session);
                await inLanguage(session, "en", events, { hash: "#lang=en", stored: "en" });
                await choosePreference(session, "language", "de");
                await inLanguage(session, "de", events, { hash: "", stored: "de" });
                await session.page.reload({ waitUntil: "load" });
                await statusLine(session);
                await inLanguage(session, "de", events, { hash: "", stored: "de" });
            }),
    );

    it(
        "the address wins over the storage; a parameter of no part of the page goes",
        { timeout: TEST_TIMEOUT_MS },
        async () => {
            const url = `${suite.fileUrl}#lang=en&other=1`;
            await suite.onPage(
                async (session) => {
                    await statusLine(session);
                    // The first address the page writes holds its own parameters alone.
                    await session.waitFor("the foreign parameter goes", () =>
                        session.page.evaluate(() =>
                            /^#lang=en&s=[\w-]+$/.test(window.location.hash) ? true : undefined,
                        ),
                    );
                    await session.page.evaluate(() =>
                        window.localStorage.setItem("talmun.language", "de"),
                    );
                    await session.page.reload({ waitUntil: "load" });
                    await statusLine(session);
                    await inLanguage(session, "en", [], { hash: "#lang=en", stored: "de" });
                    const entries = await session.page.evaluate(() => history.length);
                    await choosePreference(session, "size", "fit");
                    await session.waitFor("the size joins the address", () =>
                        session.page.evaluate(() => {
                            const shown = new URLSearchParams(window.location.hash.slice(1));
                            const names = [...shown.keys()].sort().join(" ");
                            return names === "lang s size" && shown.get("size") === "fit"
                                ? true
                                : undefined;
                        }),
                    );
                    assert.equal(
                        await session.page.evaluate(() => history.length),
                        entries,
                        "no new history entry",
                    );
                },
                { url },
            );
        },
    );

    /** @param {PageSession} session */
    function resetState(session) {
        return session.page.evaluate(() => ({
            dialog: /** @type {HTMLDialogElement} */ (document.getElementById("reset-dialog")).open,
            focus: document.activeElement?.id,
            unit: document.getElementById("Label2")?.textContent,
            slider: document.getElementById("TrackBar1")?.getAttribute("aria-valuenow"),
        }));
    }

    /**
     * @param {PageSession} session @param {Partial<Awaited<ReturnType<typeof resetState>>>} want
     * @param {string} what
     */
    async function resetShows(session, want, what) {
        /** @type {Awaited<ReturnType<typeof resetState>> | undefined} */
        let shown;
        await session.waitFor(
            what,
            async () => {
                shown = await resetState(session);
                const now = /** @type {Record<string, unknown>} */ (shown);
                return Object.entries(want).every(([key, value]) => now[key] === value)
                    ? true
                    : undefined;
            },
            () => JSON.stringify(shown),
        );
    }

    it(
        "reset: at once while nothing has changed; otherwise after a question that Escape and Cancel leave unanswered",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(
                async (session) => {
                    const start = `${talmun.sliderSettings().start}`;
                    const changes = /** @type {DeviceEvent[]} */ (["fwd", "unit"]);
                    await statusLine(session);
                    await pressElement(session, "#reset");
                    await resetShows(
                        session,
                        { dialog: false, focus: "reset" },
                        "unchanged: no question",
                    );
                    await statusAfter(session, [], "en");

                    await work(session, changes);
                    await session.page.focus("#TrackBar1");
                    await session.page.keyboard.press("End");
                    const changed = { unit: "  bar", slider: "100" };
                    await resetShows(session, changed, "changed");
                    await pressElement(session, "#reset");
                    await resetShows(
                        session,
                        { dialog: true, focus: "reset-cancel" },
                        "the question",
                    );
                    await session.page.keyboard.press("Escape");
                    await resetShows(
                        session,
                        { dialog: false, focus: "reset", ...changed },
                        "Escape",
                    );
                    await pressElement(session, "#reset");
                    await resetShows(session, { dialog: true }, "the question again");
                    await pressElement(session, "#reset-cancel");
                    await resetShows(
                        session,
                        { dialog: false, focus: "reset", ...changed },
                        "Cancel",
                    );
                    const texts = textsIn("en");
                    const question = await session.page.$eval("#reset-dialog", (dialog) => ({
                        title: dialog.querySelector("h2")?.textContent,
                        name: dialog.getAttribute("aria-labelledby"),
                    }));
                    assert.deepEqual(question, {
                        title: texts["reset.title"],
                        name: "reset-title",
                    });

                    await pressElement(session, "#reset");
                    await resetShows(session, { dialog: true }, "the question once more");
                    await pressElement(session, "#reset-confirm");
                    await resetShows(
                        session,
                        { dialog: false, focus: "reset", unit: "Einheit", slider: start },
                        "confirmed: the factory state",
                    );
                    await statusAfter(session, [], "en");
                    // Said, as every action is.
                    await session.waitFor("the reset said", () =>
                        session.page.$eval(
                            "#Form1 [aria-live=polite]",
                            (region, said) => (region.textContent === said ? true : undefined),
                            texts["say.reset"],
                        ),
                    );
                    assert.equal(
                        await session.page.evaluate(() => document.documentElement.lang),
                        "en",
                        "the language stays",
                    );
                    // Nothing left to lose: the next reset asks nothing.
                    await pressElement(session, "#reset");
                    await resetShows(session, { dialog: false }, "after the reset: no question");
                },
                { url: `${suite.fileUrl}#lang=en` },
            ),
    );
});
