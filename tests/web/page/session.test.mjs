// @ts-check
// The session in the page's address and as a script, in a real browser (TALMUN_BROWSER): a
// reload or a copied link reopens the same device, a code that holds no session opens the
// factory state with the decoder's reason, the page records its events as a script, and a
// script opened in the page leaves the device as the native replay driver leaves it.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { before, describe, it } from "node:test";
import {
    boxOfElement,
    catchDownloads,
    codeAfter as sessionAfter,
    CONTROL_OF,
    dropFile,
    loadTalmun,
    menuMapRows,
    pressElement,
    statusLine,
    textOf,
    work,
} from "./harness/around.mjs";
import { browserFromEnvironment } from "./harness/browsers.mjs";
import { BUILD_DIR, SOURCE_ROOT } from "./harness/paths.mjs";
import { POINTER_PARK } from "./harness/session.mjs";
import { pageSuite } from "./harness/suite.mjs";

/** @typedef {import("./harness/session.mjs").PageSession} PageSession */
/** @typedef {import("./harness/around.mjs").DeviceEvent} DeviceEvent */
/** @typedef {import("../../../web/module/talmun-module.js").TalmunModule} TalmunModule */

const TEST_TIMEOUT_MS = 180_000;
const NATIVE_REPLAY = path.join(BUILD_DIR, "bin", "talmun-replay");
// The page's side of a refused code, with a few random ones; the decoder's answer to any text is
// the session tests' (tests/session).
const RANDOM_CODES = 6;
const RANDOM_CODE_LENGTH = 300;
const RANDOM_SCRIPTS = 12;
const DIFFERENTIAL_SEED = 5;
const DIFFERENTIAL_ACTIONS = 80;
const LONG_SESSION_SEED = 23;
const LONG_SESSION_EVENTS = 10_000;
// A short session first takes what playing costs once (the code it runs, the player's views),
// so that what the long one adds is what it keeps: its recording, no more than its script.
const WARM_UP_EVENTS = 500;
// The heap's own unevenness from one collection to the next.
const HEAP_SLACK_BYTES = 64 << 10;
const SOLUTIONS = path.join(SOURCE_ROOT, "tests", "exercises");

// A device far from its factory state: a parameter set, the menu in setting mode elsewhere,
// another unit.
/** @type {DeviceEvent[]} */
const WORK = ["unit", "unit", "fwd", "fwd", "fwd", "both", "fwd", "fwd", "both", "fwd", "both"];

const browserName = browserFromEnvironment();

// The replay tests' seeded scripts, a plain script of theirs without types.
/** @type {{ generator(seed: number): { below(n: number): number }, randomScript(seed: number): Buffer }} */
const { generator, randomScript } = await import(
    new URL("../random_scripts.mjs", import.meta.url).href
);

/** The page's session code in its address, once it is there. @param {PageSession} session */
function addressCode(session) {
    return session.waitFor("the address carries the session", () =>
        session.page.evaluate(
            () => new URLSearchParams(window.location.hash.slice(1)).get("s") ?? undefined,
        ),
    );
}

/** Waits until the address carries `code`. @param {PageSession} session @param {string} code */
function addressShows(session, code) {
    let seen = "";
    return session.waitFor(
        `the address carries ${code}`,
        async () => {
            seen = await addressCode(session);
            return seen === code ? seen : undefined;
        },
        () => `it carries ${seen}`,
    );
}

/** What the page shows of the device, besides the pixels. @param {PageSession} session */
async function shown(session) {
    await statusLine(session);
    return {
        status: await statusLine(session),
        map: await menuMapRows(session),
        controls: await session.page.evaluate(() =>
            ["LED1", "LED2", "Label2", "TrackBar1", "LCD991-reading"].map((id) => {
                const element = document.getElementById(id);
                return [
                    id,
                    element?.getAttribute("aria-label") ?? null,
                    element?.getAttribute("aria-valuenow") ?? null,
                    element?.textContent ?? null,
                ];
            }),
        ),
    };
}

/**
 * The script "Save script" downloads, caught on its way to the file.
 * @param {PageSession} session
 * @returns {Promise<string>}
 */
async function savedScript(session) {
    const { page } = session;
    await catchDownloads(session);
    await pressElement(session, "#save-script");
    return session.waitFor("the script is saved", () =>
        page.evaluate(() => /** @type {any} */ (window).saved[0]),
    );
}

/**
 * The native driver's run of a script: its last state line and its message, if any.
 * @param {Buffer | string} script
 */
function nativeReplay(script) {
    const run = spawnSync(NATIVE_REPLAY, ["-"], { input: script, maxBuffer: 1 << 30 });
    const lines = run.stdout.toString("utf8").trim().split("\n");
    return {
        status: run.status,
        last:
            lines.length > 0 && lines[0] !== "" ? JSON.parse(lines[lines.length - 1] ?? "") : null,
        error: run.stderr
            .toString("utf8")
            .trim()
            .replace(/^talmun-replay: /, ""),
    };
}

/** A driver's state line without the event that led to it. @param {Record<string, unknown>} line */
function stateOf(line) {
    const { event: _event, text: _text, ...state } = line;
    return state;
}

describe(`the session in ${browserName}`, () => {
    const suite = pageSuite(browserName);
    /** @type {TalmunModule} */
    let talmun;
    let factoryCode = "";

    before(async () => {
        talmun = await loadTalmun();
        factoryCode = codeAfter([]);
    });

    /** The code of a device after `events`, a number a slider move. @param {(DeviceEvent | number)[]} events */
    const codeAfter = (events) => sessionAfter(talmun, events);

    it(
        "a reload and a copied link reopen the device as it was, the slider included",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(async (session) => {
                const { page } = session;
                await addressShows(session, factoryCode);
                await page.focus("#TrackBar1");
                await page.keyboard.press("Home");
                await work(session, WORK);
                const code = await addressShows(
                    session,
                    codeAfter([talmun.sliderSettings().minimum, ...WORK]),
                );
                assert.notEqual(code, factoryCode);
                const before = await shown(session);
                const entries = await page.evaluate(() => history.length);

                await page.reload({ waitUntil: "load" });
                await addressShows(session, code);
                await session.waitFor("the page is ready again", () =>
                    page.$eval("#Form1", (e) =>
                        e instanceof HTMLElement && e.dataset["state"] === "ready"
                            ? true
                            : undefined,
                    ),
                );
                assert.deepEqual(await shown(session), before, "the reload keeps the device");
                assert.equal(await page.evaluate(() => history.length), entries);

                // Copy link hands on the address as it stands.
                await page.evaluate(() => {
                    const copied = /** @type {string[]} */ ([]);
                    Object.assign(window, { copied });
                    Object.defineProperty(navigator, "clipboard", {
                        value: {
                            writeText: async (/** @type {string} */ text) => copied.push(text),
                        },
                    });
                });
                await pressElement(session, "#copy-link");
                const texts = talmun.faceTexts("de");
                // The page is opened from its file: the link opens only on this computer.
                assert.equal(
                    await textOf(session, "#session-confirmation"),
                    texts["session.copiedHere"],
                );
                const [link] = await page.evaluate(
                    () => /** @type {string[]} */ (/** @type {any} */ (window).copied),
                );
                assert.ok(link?.includes(`s=${code}`), `the link ${link} holds the session`);
                await suite.onPage(
                    async (other) => assert.deepEqual(await shown(other), before, "the link"),
                    { url: link },
                );
            }),
    );

    it(
        "a clipboard that refuses says so, and the address is there to copy",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(async (session) => {
                await session.page.evaluate(() =>
                    Object.defineProperty(navigator, "clipboard", {
                        value: { writeText: () => Promise.reject(new Error("refused")) },
                    }),
                );
                await pressElement(session, "#copy-link");
                const texts = talmun.faceTexts("de");
                assert.equal(
                    await textOf(session, "#session-problem"),
                    texts["session.copyRefused"],
                );
                assert.equal(await addressCode(session), factoryCode);
            }),
    );

    it(
        "a damaged, hostile or too long code opens the factory state with the decoder's reason",
        { timeout: TEST_TIMEOUT_MS },
        () => {
            const good = codeAfter(WORK);
            const g = generator(17);
            const alphabet =
                "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_%&=#<>\"' \u00e4\u20ac";
            const codes = [
                "",
                "!!!",
                good.slice(0, -3),
                `${good.slice(0, 5)}${good[5] === "A" ? "B" : "A"}${good.slice(6)}`,
                `${good}A`,
                "A".repeat(5000),
                "<img src=x onerror=alert(1)>",
                ...Array.from({ length: RANDOM_CODES }, () =>
                    Array.from(
                        { length: g.below(RANDOM_CODE_LENGTH) },
                        () => alphabet[g.below(alphabet.length)],
                    ).join(""),
                ),
            ];
            return suite.onPage(async (session) => {
                const { page } = session;
                const base = session.url.split("#")[0];
                for (const code of codes) {
                    const restored = new talmun.Session();
                    /** @type {string} */
                    let reason;
                    try {
                        restored.restore(code);
                        continue;
                    } catch (error) {
                        reason = /** @type {Error} */ (error).message;
                    } finally {
                        restored.delete();
                    }
                    await page.goto(`${base}#lang=en&s=${encodeURIComponent(code)}`);
                    await page.reload({ waitUntil: "load" });
                    const message = talmun
                        .faceTexts("en")
                        ["session.damaged"]?.replace("{reason}", () => reason);
                    await session
                        .waitFor(`the message for ${JSON.stringify(code.slice(0, 40))}`, () =>
                            page.evaluate(
                                () =>
                                    document.getElementById("session-problem")?.textContent ||
                                    undefined,
                            ),
                        )
                        .then((text) => assert.equal(text, message));
                    await addressShows(session, factoryCode);
                }
            });
        },
    );

    it(
        "the page records its events as a script that the native driver plays to the same device",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(async (session) => {
                const { page } = session;
                await work(session, WORK);
                await page.focus("#TrackBar1");
                await page.keyboard.press("End");
                await pressElement(session, CONTROL_OF.fwd);
                const code = await addressShows(
                    session,
                    codeAfter([...WORK, talmun.sliderSettings().maximum, "fwd"]),
                );
                const script = await savedScript(session);
                assert.equal(
                    script,
                    [
                        `create ${talmun.sliderSettings().start}`,
                        ...WORK,
                        // A key moves the slider and ends its movement: two events.
                        `slider ${talmun.sliderSettings().maximum}`,
                        `slider ${talmun.sliderSettings().maximum}`,
                        "fwd",
                        "",
                    ].join("\n"),
                );
                const native = nativeReplay(script);
                const restored = nativeReplay(`session ${code}\n`);
                assert.equal(native.status, 0);
                assert.deepEqual(stateOf(restored.last), stateOf(native.last));
            }),
    );

    it(
        "scripts opened in the page: a rejected one changes nothing, a played one ends as the native driver's",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(async (session) => {
                const { page } = session;
                await work(session, ["fwd", "fwd"]);
                await addressShows(session, codeAfter(["fwd", "fwd"]));
                const seen = { played: 0, rejected: 0 };
                for (let seed = 1; seed <= RANDOM_SCRIPTS; ++seed) {
                    const script = randomScript(seed);
                    const native = nativeReplay(script);
                    const before = await addressCode(session);
                    await page.evaluate(() => {
                        for (const id of ["session-problem", "session-confirmation"]) {
                            const element = document.getElementById(id);
                            if (element) element.textContent = "";
                        }
                    });
                    await dropFile(session, script);
                    if (native.status !== 0) {
                        const problem = await textOf(session, "#session-problem");
                        const line = /^line \d+:/.exec(native.error)?.[0] ?? native.error;
                        const ascii = [...script].every((byte) => byte < 0x80);
                        assert.ok(
                            problem.includes(ascii ? native.error : line),
                            `seed ${seed}: ${problem} names ${native.error}`,
                        );
                        assert.equal(
                            await addressCode(session),
                            before,
                            `seed ${seed} keeps the session`,
                        );
                        seen.rejected += 1;
                        continue;
                    }
                    seen.played += 1;
                    await textOf(session, "#session-confirmation");
                    const playing = await page.$eval(
                        "#player",
                        (e) => !(/** @type {HTMLElement} */ (e).hidden),
                    );
                    if (playing) await pressElement(session, "#play-all");
                    await session.waitFor(`seed ${seed} played`, () =>
                        page.$eval("#player", (e) =>
                            /** @type {HTMLElement} */ (e).hidden ? true : undefined,
                        ),
                    );
                    // The address follows within a frame.
                    const code = await session.waitFor(
                        `seed ${seed}: the address follows`,
                        async () => {
                            const now = await addressCode(session);
                            const restored = nativeReplay(`session ${now}\n`);
                            return JSON.stringify(stateOf(restored.last)) ===
                                JSON.stringify(stateOf(native.last))
                                ? now
                                : undefined;
                        },
                        () => `seed ${seed}: the page's device differs from the native driver's`,
                    );
                    assert.ok(code);
                }
                assert.ok(seen.played > 0 && seen.rejected > 0, "the seeds give both kinds");
            }),
    );

    it(
        "a script played a step at a time and at a pace with a pause, each step on the device",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(async (session) => {
                const { page } = session;
                /** @type {(DeviceEvent | number)[]} */
                const steps = ["fwd", "fwd", "both", "fwd", "both", 80, "unit", "back", 10, "fwd"];
                const lines = steps.map((step) =>
                    typeof step === "number" ? `slider ${step}` : step,
                );
                await dropFile(
                    session,
                    Buffer.from(
                        [`create ${talmun.sliderSettings().start}`, ...lines, ""].join("\n"),
                    ),
                );
                // Dropped, the script is said and waits, every way of playing it offered at
                // once, each saying what it does.
                const texts = talmun.faceTexts("de");
                assert.equal(
                    await textOf(session, "#session-confirmation"),
                    (texts["script.opened.other"] ?? "")
                        .replace("{file}", "script.txt")
                        .replace("{count}", String(steps.length + 1)),
                );
                const player = await page.evaluate(() =>
                    ["play-all", "play-step", "play-pace"].map((id) => {
                        const button = document.getElementById(id);
                        const said = document.getElementById(
                            button?.getAttribute("aria-describedby") ?? "",
                        );
                        return {
                            shown: button !== null && button.getClientRects().length > 0,
                            does: said?.textContent,
                        };
                    }),
                );
                assert.deepEqual(
                    player,
                    ["script.playAll.does", "script.step.does", "script.play.does"].map((id) => ({
                        shown: true,
                        does: texts[id],
                    })),
                );
                await addressShows(session, factoryCode);
                // The first step is the script's create, the device as it stands.
                for (let done = 0; done <= 3; ++done) {
                    await pressElement(session, "#play-step");
                    await addressShows(session, codeAfter(steps.slice(0, done)));
                }
                await page.select("#play-speed", "2");
                await pressElement(session, "#play-pace");
                await session.waitFor("a step at the pace", async () => {
                    const now = await addressCode(session);
                    return now !== codeAfter(steps.slice(0, 3)) ? now : undefined;
                });
                await pressElement(session, "#play-pace");
                const paused = await addressCode(session);
                const at = steps.findIndex(
                    (_, index) => codeAfter(steps.slice(0, index + 1)) === paused,
                );
                assert.ok(at >= 3 && at < steps.length - 1, `paused after step ${at + 1}`);
                assert.equal(
                    await page.$eval("#TrackBar1", (e) => e.getAttribute("aria-valuenow")),
                    String(
                        [...steps.slice(0, at + 1)]
                            .reverse()
                            .find((step) => typeof step === "number") ??
                            talmun.sliderSettings().start,
                    ),
                    "the slider's view follows the script",
                );
                // Paused, the next step is the one after.
                await pressElement(session, "#play-step");
                await addressShows(session, codeAfter(steps.slice(0, at + 2)));
                await page.focus("#play-all");
                await page.keyboard.press("Enter");
                await addressShows(session, codeAfter(steps));
                assert.equal(
                    await page.evaluate(() => document.activeElement?.id),
                    "open-script",
                    "the keyboard's focus stays near when the player goes",
                );
            }),
    );

    /** @param {PageSession} session @param {string} id @param {string} text */
    function goalSays(session, id, text) {
        let seen = "";
        return session.waitFor(
            `${id}: the goal says ${text}`,
            async () => {
                seen = await session.page.$eval("#exercise-goal", (e) => e.textContent ?? "");
                return seen === text ? seen : undefined;
            },
            () => `it says ${seen}`,
        );
    }

    it(
        "each built-in exercise solved through the page by its solution script, kept as solved",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(async (session) => {
                const { page } = session;
                const texts = talmun.faceTexts("de");
                let asked = 0;
                for (const { id, text } of talmun.exercises()) {
                    const exercise = talmun.exercise(text);
                    await page.select("#exercise-choice", id);
                    await pressElement(session, "#exercise-start");
                    // A device that the last solution left changed is asked for first.
                    const begun = await session.waitFor(`${id}: begun or asked first`, () =>
                        page.evaluate(
                            (task) =>
                                /** @type {HTMLDialogElement} */ (
                                    document.getElementById("exercise-dialog")
                                ).open
                                    ? "asked"
                                    : document.getElementById("exercise-task")?.textContent === task
                                      ? "begun"
                                      : undefined,
                            exercise.task.de,
                        ),
                    );
                    if (begun === "asked") {
                        // Cancelled the first time: the device stays, the focus comes back.
                        if (asked++ === 0) {
                            const before = await addressCode(session);
                            await pressElement(session, "#exercise-cancel");
                            await session.waitFor(`${id}: cancelled`, () =>
                                page.evaluate(() =>
                                    !(
                                        /** @type {HTMLDialogElement} */ (
                                            document.getElementById("exercise-dialog")
                                        ).open
                                    ) && document.activeElement?.id === "exercise-start"
                                        ? true
                                        : undefined,
                                ),
                            );
                            assert.equal(await addressCode(session), before, "the device stays");
                            await pressElement(session, "#exercise-start");
                        }
                        await pressElement(session, "#exercise-confirm");
                    }
                    // Begun, its title and task are said.
                    const said = (texts["say.exercise"] ?? "")
                        .replace("{title}", exercise.title.de)
                        .replace("{task}", exercise.task.de);
                    await session.waitFor(`${id}: its task said`, () =>
                        page.$eval(
                            "#Form1 [aria-live=polite]",
                            (region, want) => (region.textContent === want ? true : undefined),
                            said,
                        ),
                    );
                    await session.waitFor(`${id}: its task is shown`, () =>
                        page.$eval(
                            "#exercise-task",
                            (e, task) => (e.textContent === task ? true : undefined),
                            exercise.task.de,
                        ),
                    );
                    await goalSays(session, id, texts["exercise.notMet"] ?? "");
                    const address = await page.evaluate(() => window.location.hash);
                    assert.match(address, new RegExp(`(^#|&)x=${id}(&|$)`));
                    await dropFile(
                        session,
                        fs.readFileSync(path.join(SOLUTIONS, `${id}.solution.txt`)),
                    );
                    await textOf(session, "#session-confirmation");
                    if (
                        await page.$eval("#player", (e) => !(/** @type {HTMLElement} */ (e).hidden))
                    )
                        await pressElement(session, "#play-all");
                    await goalSays(session, id, texts["exercise.met"] ?? "");
                }
                assert.ok(asked > 0, "a solution leaves the device changed, asked for first");
                const solved = await page.evaluate(() =>
                    JSON.parse(window.localStorage.getItem("talmun.exercises.done") ?? "[]"),
                );
                assert.deepEqual(
                    [...solved].sort(),
                    talmun
                        .exercises()
                        .map(({ id }) => id)
                        .sort(),
                );
                const marked = await page.$$eval("#exercise-choice option", (options) =>
                    options.map((option) => option.textContent),
                );
                assert.deepEqual(
                    marked,
                    talmun
                        .exercises()
                        .map(({ text }) =>
                            texts["exercise.solvedTitle"]?.replace(
                                "{title}",
                                () => talmun.exercise(text).title.de,
                            ),
                        ),
                );
            }),
    );

    it(
        "an exercise handed on as a link opens with its task; its hint on request; a bad file named by its line",
        { timeout: TEST_TIMEOUT_MS },
        () => {
            const [first] = talmun.exercises();
            assert.ok(first);
            const exercise = talmun.exercise(first.text);
            return suite.onPage(
                async (session) => {
                    const { page } = session;
                    const shownTask = () =>
                        page.evaluate(() => ({
                            title: document.getElementById("exercise-title")?.textContent,
                            task: document.getElementById("exercise-task")?.textContent,
                            hint: document.getElementById("exercise-hint")?.hidden,
                        }));
                    await session.waitFor("the exercise of the link", async () => {
                        const shown = await shownTask();
                        return shown.task === exercise.task.en ? shown : undefined;
                    });
                    assert.deepEqual(await shownTask(), {
                        title: exercise.title.en,
                        task: exercise.task.en,
                        hint: true,
                    });
                    if (exercise.hint !== null) {
                        await pressElement(session, "#exercise-hint-button");
                        assert.equal(
                            await page.$eval("#exercise-hint", (e) =>
                                /** @type {HTMLElement} */ (e).hidden ? null : e.textContent,
                            ),
                            exercise.hint.en,
                        );
                    }
                    const bad =
                        "title.de: A\ntitle.en: A\ntask.de: B\ntask.en: B\ngoal: nothing == 1\n";
                    let reason = "";
                    try {
                        talmun.exercise(bad);
                    } catch (error) {
                        reason = /** @type {Error} */ (error).message;
                    }
                    assert.match(reason, /line 5/);
                    const picker = await page.$("#exercise-open-file");
                    assert.ok(picker);
                    // A folder of this run's own: the other browser's run may be at this test
                    // too. The page reads the file after the upload; it goes once it is read.
                    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "talmun-exercise-"));
                    try {
                        const file = path.join(folder, "bad-exercise.txt");
                        fs.writeFileSync(file, bad);
                        await /** @type {import("puppeteer-core").ElementHandle<HTMLInputElement>} */ (
                            picker
                        ).uploadFile(file);
                        assert.equal(
                            await textOf(session, "#session-problem"),
                            talmun
                                .faceTexts("en")
                                ["exercise.bad"]?.replace("{reason}", () => reason),
                        );
                    } finally {
                        fs.rmSync(folder, { recursive: true, force: true });
                    }
                    assert.equal((await shownTask()).task, exercise.task.en, "the exercise stays");
                },
                { url: `${suite.fileUrl}#lang=en&x=${first.id}` },
            );
        },
    );

    it(
        "the tutor says the next step and marks its key, the device unchanged; shown how, the way solves it in the fewest events",
        { timeout: TEST_TIMEOUT_MS },
        () => {
            const id = "01-decimal-point";
            const texts = talmun.faceTexts("de");
            const fresh = new talmun.Session();
            let code = "";
            /** @type {import("../../../web/module/talmun-module.js").TutorStep | undefined} */
            let step;
            try {
                fresh.openBuiltinExercise(id);
                code = fresh.sessionCode();
                step = fresh.tutorStep();
            } finally {
                fresh.delete();
            }
            assert.ok(step?.control, "the first step is a control's");
            const expected = step;
            return suite.onPage(
                async (session) => {
                    const { page } = session;
                    const device = () =>
                        page.evaluate(() =>
                            new URLSearchParams(window.location.hash.slice(1)).get("s"),
                        );
                    await session.waitFor("the exercise's start in the address", async () =>
                        (await device()) === code ? true : undefined,
                    );
                    // Every control the tutor marks, however briefly.
                    await page.evaluate((mark) => {
                        const marked = /** @type {string[]} */ ([]);
                        Object.assign(window, { tutorMarked: marked });
                        new MutationObserver((records) => {
                            for (const { target } of records) {
                                const element = /** @type {HTMLElement} */ (target);
                                if (element.classList.contains(mark)) marked.push(element.id);
                            }
                        }).observe(document.getElementById("Form1") ?? document.body, {
                            attributes: true,
                            attributeFilter: ["class"],
                            subtree: true,
                        });
                    }, "tutor-next");
                    await pressElement(session, "#exercise-next-step");
                    const told = await session.waitFor("the next step said", () =>
                        page.evaluate(() => {
                            const line = document.getElementById("exercise-tutor")?.textContent;
                            if (!line) return undefined;
                            return {
                                line,
                                said: document.querySelector("#Form1 [aria-live=polite]")
                                    ?.textContent,
                                marked: /** @type {any} */ (window).tutorMarked[0],
                            };
                        }),
                    );
                    assert.ok(told.line.startsWith("Als Nächstes:"), told.line);
                    assert.equal(told.line, expected.text);
                    assert.equal(told.said, expected.text);
                    assert.equal(told.marked, expected.control, "its key marked");
                    assert.equal(await device(), code, "the next step said leaves the device");
                    await session.waitFor("the mark gone", () =>
                        page.evaluate(() =>
                            document.querySelector(".tutor-next") === null ? true : undefined,
                        ),
                    );

                    await pressElement(session, "#exercise-show-me");
                    const solved = await session.waitFor("solved by the way shown", () =>
                        page.evaluate((met) => {
                            const line = document.getElementById("exercise-tutor")?.textContent;
                            const goal = document.getElementById("exercise-goal")?.textContent;
                            return goal === met && line?.startsWith("Gelöst") ? line : undefined;
                        }, texts["exercise.met"] ?? ""),
                    );
                    assert.ok(solved.endsWith("so wenigen wie möglich."), solved);
                    assert.equal(
                        await page.$eval("#exercise-show-me", (e) =>
                            e.getAttribute("aria-pressed"),
                        ),
                        "false",
                    );
                    assert.notEqual(await device(), code, "the way shown changed the device");
                },
                { url: `${suite.fileUrl}#x=${id}` },
            );
        },
    );

    it(
        "seeded random mouse, finger and keyboard input: the page's script played by the native driver ends where the page's device is",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(async (session) => {
                const { page } = session;
                const g = generator(DIFFERENTIAL_SEED);
                const settings = talmun.sliderSettings();
                const { keys } = talmun.sliderKeys();
                const shortcuts = talmun.shortcuts();
                const controls = Object.values(CONTROL_OF);
                /** @param {readonly T[]} list @template T */
                const any = (list) => /** @type {T} */ (list[g.below(list.length)]);
                const slider = async () => {
                    const box = await boxOfElement(session, "#TrackBar1");
                    const value = Number(
                        await page.$eval("#TrackBar1", (e) => e.getAttribute("aria-valuenow")),
                    );
                    const at = (/** @type {number} */ position) =>
                        box.x +
                        (box.width * (position - settings.minimum)) /
                            (settings.maximum - settings.minimum);
                    return { box, thumb: at(value), y: box.y + box.height * 0.7 };
                };
                /** @type {[number, () => Promise<void>][]} */
                const actions = [
                    [6, () => pressElement(session, any(controls))],
                    [3, () => pressElement(session, any(controls), { touch: true })],
                    [
                        3,
                        async () => {
                            await page.focus("#TrackBar1");
                            await page.keyboard.press(/** @type {any} */ (any(shortcuts).key));
                        },
                    ],
                    [
                        3,
                        async () => {
                            await page.focus("#TrackBar1");
                            await page.keyboard.press(/** @type {any} */ (any(keys).key));
                        },
                    ],
                    [
                        2,
                        async () => {
                            const { box, y } = await slider();
                            await page.mouse.move(box.x + box.width / 2, y);
                            await page.mouse.wheel({ deltaY: g.below(2) === 0 ? 100 : -100 });
                        },
                    ],
                    [
                        2,
                        async () => {
                            const { box, thumb, y } = await slider();
                            const to = box.x + g.below(Math.round(box.width));
                            await page.mouse.move(thumb, y);
                            await page.mouse.down();
                            for (const step of [0.5, 1])
                                await page.mouse.move(thumb + (to - thumb) * step, y);
                            await page.mouse.up();
                        },
                    ],
                    [
                        2,
                        async () => {
                            const { box, thumb, y } = await slider();
                            const to = box.x + g.below(Math.round(box.width));
                            const touch = await page.touchscreen.touchStart(thumb, y);
                            for (const step of [0.5, 1])
                                await touch.move(thumb + (to - thumb) * step, y);
                            await touch.end();
                        },
                    ],
                ];
                const total = actions.reduce((sum, [weight]) => sum + weight, 0);
                for (let done = 0; done < DIFFERENTIAL_ACTIONS; ++done) {
                    let roll = g.below(total);
                    const [, act] =
                        actions.find(([weight]) => (roll -= weight) < 0) ?? actions[0] ?? [];
                    await act?.();
                }
                await session.move(POINTER_PARK);
                const script = await savedScript(session);
                const native = nativeReplay(script);
                assert.equal(native.status, 0, native.error);
                assert.ok(
                    script.split("\n").length > DIFFERENTIAL_ACTIONS / 2,
                    "the page recorded the input",
                );
                let seen = "";
                await session.waitFor(
                    "the page's device is the native driver's",
                    async () => {
                        const code = await addressCode(session);
                        seen = JSON.stringify(stateOf(nativeReplay(`session ${code}\n`).last));
                        return seen === JSON.stringify(stateOf(native.last)) ? true : undefined;
                    },
                    () => `the page's ${seen} against ${JSON.stringify(stateOf(native.last))}`,
                );
            }),
    );

    it(
        "a long session of ten thousand events: the device ends as the native driver's, the heap grows by less than the script",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(async (session) => {
                const { page } = session;
                const g = generator(LONG_SESSION_SEED);
                const words = ["fwd", "back", "both", "unit"];
                const lines = [`create ${talmun.sliderSettings().start}`];
                while (lines.length <= LONG_SESSION_EVENTS)
                    lines.push(
                        g.below(4) === 0
                            ? `slider ${g.below(101)}`
                            : (words[g.below(words.length)] ?? "fwd"),
                    );
                const script = `${lines.join("\n")}\n`;
                const native = nativeReplay(script);
                assert.equal(native.status, 0, native.error);
                // Only Chromium tells the size of its heap.
                const heap =
                    browserName === "chromium"
                        ? async () => {
                              const cdp = await page.createCDPSession();
                              try {
                                  await cdp.send("HeapProfiler.collectGarbage");
                                  return (await cdp.send("Runtime.getHeapUsage")).usedSize;
                              } finally {
                                  await cdp.detach();
                              }
                          }
                        : async () => 0;
                await addressShows(session, factoryCode);
                const play = async (/** @type {string} */ text, /** @type {string} */ what) => {
                    const playerHidden = (/** @type {boolean} */ hidden) => () =>
                        page.$eval(
                            "#player",
                            (e, want) =>
                                /** @type {HTMLElement} */ (e).hidden === want ? true : undefined,
                            hidden,
                        );
                    await dropFile(session, Buffer.from(text));
                    await session.waitFor(`${what}: the script read`, playerHidden(false));
                    await pressElement(session, "#play-all");
                    await session.waitFor(what, playerHidden(true));
                };
                await play(`${lines.slice(0, WARM_UP_EVENTS + 1).join("\n")}\n`, "warmed up");
                const before = await heap();
                await play(script, "the long script played");
                await session.waitFor("the page's device is the native driver's", async () => {
                    const code = await addressCode(session);
                    const restored = nativeReplay(`session ${code}\n`);
                    return JSON.stringify(stateOf(restored.last)) ===
                        JSON.stringify(stateOf(native.last))
                        ? true
                        : undefined;
                });
                assert.equal(await savedScript(session), script, "the page recorded every event");
                const grown = (await heap()) - before;
                assert.ok(
                    grown < script.length + HEAP_SLACK_BYTES,
                    `the heap grew by ${grown} bytes for a script of ${script.length}`,
                );
            }),
    );
});
