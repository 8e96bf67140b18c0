// @ts-check
// What becomes of the page's session when things go wrong or come from elsewhere, in a real
// browser (TALMUN_BROWSER): a refusal of the session is reported and the page goes on, a
// failure of the module itself stops the page and offers the recording as it stood; a long
// foreign parameter in the address costs nothing per event and goes; a link that brings a
// device already meeting an exercise's goals does not count as the user's solution.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { before, describe, it } from "node:test";
import {
    catchDownloads,
    CONTROL_OF,
    dropFile,
    loadTalmun,
    pressElement,
    textOf,
    work,
} from "./harness/around.mjs";
import { browserFromEnvironment } from "./harness/browsers.mjs";
import { SOURCE_ROOT } from "./harness/paths.mjs";
import { pageSuite } from "./harness/suite.mjs";

/** @typedef {import("./harness/session.mjs").PageSession} PageSession */
/** @typedef {import("./harness/around.mjs").DeviceEvent} DeviceEvent */
/** @typedef {import("../../../web/module/talmun-module.js").TalmunModule} TalmunModule */

const TEST_TIMEOUT_MS = 120_000;
const SOLUTIONS = path.join(SOURCE_ROOT, "tests", "exercises");
// The longest address each browser takes (Chromium: 2 MiB; Firefox: 1 MiB), less room for
// the page's own part: the foreign parameter is as long as it can be.
const FOREIGN_LENGTH = { chromium: 2_000_000, firefox: 1_000_000 };
/** @type {DeviceEvent[]} */
const EVENTS = ["fwd", "fwd", "both", "unit"];

const browserName = browserFromEnvironment();

// Before the page's script runs: every instance of the module's WebAssembly hands the page
// exports that trap once `window.breakModule` is set, as the module's own abort does: from
// then on every call of the module fails. (The exports' names are minified: they are all
// wrapped alike.)
function breakableModule() {
    const Real = WebAssembly.Instance;
    /** @param {WebAssembly.Module} module @param {WebAssembly.Imports} imports */
    function Instance(module, imports) {
        const real = new Real(module, imports);
        /** @type {Record<string, unknown>} */
        const exports = {};
        for (const [name, value] of Object.entries(real.exports)) {
            const call = /** @type {(...args: unknown[]) => unknown} */ (value);
            exports[name] =
                typeof value !== "function"
                    ? value
                    : (/** @type {unknown[]} */ ...args) => {
                          if (/** @type {any} */ (window).breakModule)
                              throw new WebAssembly.RuntimeError("Aborted(broken by the test)");
                          return call(...args);
                      };
        }
        return { exports };
    }
    Object.assign(WebAssembly, { Instance });
}

/** The address's parameters. @param {PageSession} session */
function addressParameters(session) {
    return session.page.evaluate(() => [
        ...new URLSearchParams(window.location.hash.slice(1)).keys(),
    ]);
}

describe(`the session's flow in ${browserName}`, () => {
    const suite = pageSuite(browserName);
    /** @type {TalmunModule} */
    let talmun;

    before(async () => {
        talmun = await loadTalmun();
    });

    /** The recording of a device started by the page and then given `events`. @param {DeviceEvent[]} events */
    const recordingAfter = (events) => {
        const session = new talmun.Session();
        try {
            session.create();
            for (const event of events) session.event(event);
            return session.recording();
        } finally {
            session.delete();
        }
    };

    it(
        "a refusal is reported and the page goes on; a failure of the module stops it and offers the recording",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            suite.onPage(
                async (session) => {
                    const { page } = session;
                    const texts = talmun.faceTexts("de");
                    await work(session, EVENTS);
                    await dropFile(session, "fwd\njump\n");
                    const refused = await textOf(session, "#session-problem");
                    assert.match(refused, /line 2/, "a bad script is the session's refusal");
                    assert.equal(
                        await page.$eval(
                            "#Form1",
                            (e) => /** @type {HTMLElement} */ (e).dataset["state"],
                        ),
                        "ready",
                    );

                    await page.evaluate(() => Object.assign(window, { breakModule: true }));
                    await dropFile(session, "fwd\n");
                    const failure = await session.waitFor("the failure is shown", () =>
                        page.evaluate(() => {
                            const form = document.getElementById("Form1");
                            if (form?.dataset["state"] !== "failed") return undefined;
                            return [...form.querySelectorAll(".failure p")].map(
                                (p) => p.textContent,
                            );
                        }),
                    );
                    assert.deepEqual(failure, [
                        "Der Simulator ist auf einen Fehler gestoßen und hält an: Aborted(broken by the test)",
                        "The simulator ran into an error and has stopped: Aborted(broken by the test)",
                    ]);
                    // The failure is no refusal: nothing claims the session stayed as it was.
                    assert.equal(
                        await page.$eval("#session-problem", (e) => e.textContent),
                        refused,
                    );

                    await catchDownloads(session);
                    assert.equal(
                        await page.$eval("#failure-save", (e) => e.textContent),
                        texts["script.save"],
                    );
                    await pressElement(session, "#failure-save");
                    const saved = await session.waitFor("the recording is saved", () =>
                        page.evaluate(() => /** @type {any} */ (window).saved[0]),
                    );
                    assert.equal(saved, recordingAfter(EVENTS));
                },
                { setUp: breakableModule },
            ),
    );

    it(
        "a page opened with a long foreign parameter writes its code after a click, without it",
        { timeout: TEST_TIMEOUT_MS },
        () => {
            const foreign = "x".repeat(FOREIGN_LENGTH[browserName]);
            return suite.onPage(
                async (session) => {
                    await pressElement(session, CONTROL_OF.fwd);
                    const expected = (() => {
                        const device = new talmun.Session();
                        try {
                            device.create();
                            device.event("fwd");
                            return device.sessionCode();
                        } finally {
                            device.delete();
                        }
                    })();
                    await session.waitFor("the address carries the code after the click", () =>
                        session.page.evaluate(
                            (code) =>
                                new URLSearchParams(window.location.hash.slice(1)).get("s") === code
                                    ? true
                                    : undefined,
                            expected,
                        ),
                    );
                    assert.deepEqual(await addressParameters(session), ["lang", "s"]);
                },
                { url: `${suite.fileUrl}#lang=de&junk=${foreign}` },
            );
        },
    );

    it(
        "a link to a device that already meets an exercise's goals does not mark it solved",
        { timeout: TEST_TIMEOUT_MS },
        async () => {
            for (const { id } of talmun.exercises()) {
                const device = new talmun.Session();
                let code = "";
                try {
                    device.openBuiltinExercise(id);
                    device.openScript(fs.readFileSync(path.join(SOLUTIONS, `${id}.solution.txt`)));
                    device.playAll();
                    assert.equal(device.exercise()?.allMet, true, `${id}: its solution meets it`);
                    code = device.sessionCode();
                } finally {
                    device.delete();
                }
                const met = talmun.faceTexts("de")["exercise.met"];
                await suite.onPage(
                    async (session) => {
                        const { page } = session;
                        await session.waitFor(`${id}: the goals are met`, () =>
                            page.evaluate(
                                (text) =>
                                    document.getElementById("exercise-goal")?.textContent === text
                                        ? true
                                        : undefined,
                                met,
                            ),
                        );
                        const solved = await page.evaluate(() =>
                            window.localStorage.getItem("talmun.exercises.done"),
                        );
                        assert.ok(!(solved ?? "").includes(id), `${id} is kept as ${solved}`);
                    },
                    { url: `${suite.fileUrl}#x=${id}&s=${code}` },
                );
            }
        },
    );
});
