// @ts-check
// The learning packages (scripts/scorm-package.sh) under an independent SCORM 1.2 run-time,
// scorm-again, playing the learning platform, in a real browser (TALMUN_BROWSER): a page of the
// platform holds the run-time as window.API and shows the package's page in a frame, as Moodle
// and ILIAS do, each test with a web server of its own on 127.0.0.1 that serves both and takes
// the run-time's commits, which it records as the platform's store. The package's page finds
// the run-time, starts its exercise at once and reports incomplete; the exercise's solution
// played through the page's own script controls makes it passed with a score; leaving the page
// finishes; the next attempt resumes from the suspend data; without a platform the page works
// alone; a call the platform refuses is shown. The package's page is sent with the strict
// content security policy the build writes for the page, which it keeps to.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { loadTalmun } from "./harness/around.mjs";
import { browserFromEnvironment, launch } from "./harness/browsers.mjs";
import { BUILD_DIR, PAGE_FILE, SOURCE_ROOT } from "./harness/paths.mjs";
import { waitFor } from "./harness/session.mjs";

/** @typedef {import("../../../web/module/talmun-module.js").TalmunModule} TalmunModule */
/** @typedef {import("puppeteer-core").Page} Page */
/** @typedef {import("puppeteer-core").Frame} Frame */
/** @typedef {Record<string, string>} Committed the flattened data of one commit */

const TEST_TIMEOUT_MS = 120_000;
const PAGE_NAME = "talmun-simulator.html";
const ALL_PACKAGE = "talmun-all-exercises";
const POLICY_FILE = PAGE_FILE.replace(/\.html$/, ".csp.txt");
const RUNTIME_FILE = path.join(SOURCE_ROOT, "web/node_modules/scorm-again/dist/scorm12.js");
const SOLUTIONS = path.join(SOURCE_ROOT, "tests/exercises");
const TIME_SPAN = /^\d{4}:\d{2}:\d{2}\.\d{2}$/;

const browserName = browserFromEnvironment();

/**
 * The platform's page: the run-time, and what starts it with a package's page in a frame (or
 * in a window of its own, which the platform's page opens). The
 * run-time sends each commit to /commit (flattened: one member per element) and the last one,
 * when the package finishes, to /commit?terminate=true.
 * @param {string} runtime the run-time's script
 */
function platformPage(runtime) {
    return `<!doctype html>
<html lang="de"><head><meta charset="utf-8"><title>Platform</title>
<link rel="icon" href="data:,">
<script>${runtime}</script>
<script>
window.platform = {
    start(src, suspendData, inWindow) {
        const api = new Scorm12API({
            logLevel: 5,
            lmsCommitUrl: location.origin + "/commit",
            dataCommitFormat: "flattened",
            terminateCommitParam: "terminate",
        });
        if (suspendData !== undefined)
            api.loadFromJSON({ core: { entry: "resume" }, suspend_data: suspendData });
        const calls = (this.calls = { initialize: 0, finish: 0, sets: [] });
        api.on("LMSInitialize", () => ++calls.initialize);
        api.on("LMSFinish", () => ++calls.finish);
        api.on("LMSSetValue.cmi.*", (element, value) => calls.sets.push([element, value]));
        window.API = api;
        if (inWindow) {
            this.opened = window.open(src, "package", "width=1000,height=900");
            return;
        }
        const frame = document.createElement("iframe");
        frame.width = "1000";
        frame.height = "900";
        frame.src = src;
        document.body.append(frame);
    },
    leave() {
        if (this.opened) return this.opened.close();
        document.querySelector("iframe").remove();
    },
};
</script></head><body></body></html>
`;
}

/**
 * A web server of a test's own on a free port: the folder's files, the package's pages sent
 * with the strict policy, and the run-time's commits, recorded and answered as accepted, or as
 * refused while `refuse` is set.
 * @param {string} folder @param {string} policy
 */
async function platformServer(folder, policy) {
    /** @type {{ terminate: boolean, data: Committed }[]} */
    const commits = [];
    const state = { refuse: false };
    const server = http.createServer((request, response) => {
        const url = new URL(request.url ?? "/", "http://localhost");
        if (url.pathname === "/commit") {
            let body = "";
            request.on("data", (chunk) => (body += chunk));
            request.on("end", () => {
                commits.push({
                    terminate: url.searchParams.has("terminate"),
                    data: JSON.parse(body),
                });
                const answer = state.refuse
                    ? { result: false, errorCode: 101 }
                    : { result: true, errorCode: 0 };
                response.writeHead(200, { "Content-Type": "application/json" });
                response.end(JSON.stringify(answer));
            });
            return;
        }
        const file = path.join(folder, path.normalize(decodeURIComponent(url.pathname)));
        if (!file.startsWith(folder + path.sep) || !fs.existsSync(file)) {
            response.writeHead(404).end();
            return;
        }
        const headers = { "Content-Type": "text/html; charset=utf-8", "Cache-Control": "no-store" };
        response.writeHead(200, {
            ...headers,
            ...(path.basename(file) === PAGE_NAME ? { "Content-Security-Policy": policy } : {}),
        });
        fs.createReadStream(file).pipe(response);
    });
    await new Promise((resolve, reject) => {
        server.once("error", reject);
        server.listen(0, "127.0.0.1", () => resolve(undefined));
    });
    const address = server.address();
    if (address === null || typeof address === "string") throw new Error("no TCP address");
    return {
        origin: `http://127.0.0.1:${address.port}`,
        commits,
        state,
        stop: () =>
            new Promise((resolve) => {
                server.closeAllConnections();
                server.close(() => resolve(undefined));
            }),
    };
}

/** A time span's seconds, in whichever spelling of SCORM 1.2's. @param {string} span */
function seconds(span) {
    const [hours, minutes, rest] = span.split(":").map(Number);
    return ((hours ?? NaN) * 60 + (minutes ?? NaN)) * 60 + (rest ?? NaN);
}

// Records the policy violations of each document, before its own scripts run.
function recordViolations() {
    const seen = /** @type {string[]} */ ([]);
    /** @type {{ talmunViolations?: string[] }} */ (
        /** @type {unknown} */ (window)
    ).talmunViolations = seen;
    document.addEventListener("securitypolicyviolation", (event) =>
        seen.push(`${event.effectiveDirective} ${event.blockedURI}`),
    );
}

/** @param {Frame} frame @param {string} selector */
function textIn(frame, selector) {
    return frame.$eval(selector, (element) => element.textContent ?? "");
}

/** @param {Frame} frame @param {string} selector */
function shownIn(frame, selector) {
    return frame.$eval(selector, (element) => !(/** @type {HTMLElement} */ (element).hidden));
}

describe(`learning packages under a SCORM 1.2 run-time in ${browserName}`, () => {
    /** @type {import("puppeteer-core").Browser} */
    let browser;
    let closeBrowser = async () => {};
    let folder = "";
    let policy = "";
    /** @type {TalmunModule} */
    let talmun;
    /** @type {Record<string, string>} */
    let texts;
    /** @type {Awaited<ReturnType<typeof platformServer>> | undefined} */
    let server;

    before(async () => {
        for (const file of [PAGE_FILE, POLICY_FILE])
            assert.ok(fs.existsSync(file), `${file} is missing: run make web`);
        assert.ok(fs.existsSync(RUNTIME_FILE), `${RUNTIME_FILE} is missing: run npm ci in web/`);
        policy = fs.readFileSync(POLICY_FILE, "utf8").trim();
        folder = fs.mkdtempSync(path.join(os.tmpdir(), "talmun-scorm-"));
        const zips = path.join(folder, "zips");
        execFileSync(path.join(SOURCE_ROOT, "scripts/scorm-builtins.sh"), [BUILD_DIR, zips], {
            stdio: ["ignore", "ignore", "inherit"],
        });
        for (const zip of fs.readdirSync(zips)) {
            const into = path.join(folder, path.basename(zip, ".zip"));
            execFileSync("/usr/bin/python3", ["-m", "zipfile", "-e", path.join(zips, zip), into]);
        }
        fs.writeFileSync(
            path.join(folder, "platform.html"),
            platformPage(fs.readFileSync(RUNTIME_FILE, "utf8")),
        );
        talmun = await loadTalmun();
        texts = talmun.faceTexts("de");
        ({ browser, close: closeBrowser } = await launch(browserName));
    });

    after(async () => {
        await closeBrowser();
        if (folder) fs.rmSync(folder, { recursive: true, force: true });
    });

    /**
     * A fresh page with a server of its own; the package's frame must stay quiet: nothing on
     * its console, no error, no policy violation.
     * @param {(page: Page, platform: NonNullable<typeof server>) => Promise<void>} body
     */
    async function onPlatform(body) {
        const platform = (server = await platformServer(folder, policy));
        const page = await browser.newPage();
        /** @type {string[]} */
        const noise = [];
        page.on("console", (message) => {
            // The run-time's own page may say what it likes (its synchronous commits).
            if (!message.location().url?.endsWith("/platform.html"))
                noise.push(`${message.type()}: ${message.text()}`);
        });
        page.on("pageerror", (error) => noise.push(String(error)));
        try {
            await page.evaluateOnNewDocument(recordViolations);
            await body(page, platform);
            assert.deepEqual(noise, []);
        } finally {
            await page.close().catch(() => {});
            await platform.stop();
            server = undefined;
        }
    }

    /**
     * The platform's page with the package `name` in its frame, or in a window of its own,
     * resumed from `suspendData` if given; resolves with the package's frame once its course
     * stands beside the device.
     * @param {Page} page @param {string} name @param {string} [suspendData]
     * @param {boolean} [inWindow]
     */
    async function launchPackage(page, name, suspendData, inWindow = false) {
        assert.ok(server);
        await page.goto(`${server.origin}/platform.html`, { waitUntil: "load" });
        const address = `/${name}/${PAGE_NAME}`;
        const opened = inWindow
            ? browser.waitForTarget((target) => target.url().endsWith(address))
            : undefined;
        await page.evaluate(
            (src, data, own) => /** @type {any} */ (window).platform.start(src, data, own),
            address,
            suspendData,
            inWindow,
        );
        const popup = await (await opened)?.page();
        const frame =
            popup?.mainFrame() ??
            (await waitFor("the package's frame", async () =>
                page.frames().find((each) => each.url().endsWith(address)),
            ));
        await waitFor("the course beside the device", async () =>
            (await frame.$("#scorm-progress")) === null ? undefined : true,
        );
        return frame;
    }

    /** What the package set each element to last. @param {Page} page */
    async function lastSet(page) {
        /** @type {[string, string][]} */
        const sets = await page.evaluate(() => /** @type {any} */ (window).platform.calls.sets);
        return Object.fromEntries(sets);
    }

    /** @param {Page} page */
    function calls(page) {
        return page.evaluate(() => {
            const { initialize, finish } = /** @type {any} */ (window).platform.calls;
            return { initialize, finish };
        });
    }

    /**
     * Plays a script through the page's own controls: opened as a file, then all of it.
     * @param {Frame} frame @param {string} file
     */
    async function playScript(frame, file) {
        const picker = await frame.$("#open-script-file");
        assert.ok(picker, "the page offers to open a script");
        await /** @type {import("puppeteer-core").ElementHandle<HTMLInputElement>} */ (
            picker
        ).uploadFile(file);
        await waitFor("the script played", async () => {
            if (await shownIn(frame, "#play-all"))
                await frame.$eval("#play-all", (b) => /** @type {HTMLElement} */ (b).click());
            return (await shownIn(frame, "#player")) ? undefined : true;
        });
    }

    /** @param {Frame} frame */
    function violations(frame) {
        return frame.evaluate(
            () =>
                /** @type {{ talmunViolations?: string[] }} */ (/** @type {unknown} */ (window))
                    .talmunViolations ?? ["the recorder did not run"],
        );
    }

    it(
        "each built-in exercise's package: the API found, incomplete at the start, passed with a score after its solution, finished when the learner leaves",
        { timeout: TEST_TIMEOUT_MS * 2 },
        () =>
            onPlatform(async (page, platform) => {
                for (const { id } of talmun.exercises()) {
                    platform.commits.length = 0;
                    const frame = await launchPackage(page, `talmun-${id}`);
                    assert.equal(
                        await textIn(frame, "#scorm-connection"),
                        texts["scorm.connected"],
                    );
                    const started = await waitFor("the start reported", async () => {
                        const set = await lastSet(page);
                        return set["cmi.suspend_data"] !== undefined ? set : undefined;
                    });
                    assert.equal(started["cmi.core.lesson_status"], "incomplete", id);
                    assert.equal(started["cmi.core.score.raw"], "0");
                    assert.equal(started["cmi.core.score.min"], "0");
                    assert.equal(started["cmi.core.score.max"], "100");
                    assert.match(
                        started["cmi.suspend_data"] ?? "",
                        new RegExp(`^talmun-course 1\\|exercise ${id}\\|session [\\w-]+\\|`),
                    );
                    assert.deepEqual(await calls(page), { initialize: 1, finish: 0 });
                    const first = await waitFor(
                        "the first commit",
                        async () => platform.commits[0],
                    );
                    assert.equal(first.data["cmi.core.lesson_status"], "incomplete");
                    assert.equal(
                        await textIn(frame, "#scorm-progress"),
                        texts["scorm.score"]?.replace("{score}", "0").replace("{max}", "100"),
                    );

                    await playScript(frame, path.join(SOLUTIONS, `${id}.solution.txt`));
                    const passed = await waitFor("passed committed", async () =>
                        platform.commits.find(
                            ({ data }) => data["cmi.core.lesson_status"] === "passed",
                        ),
                    );
                    // A solution scores above any unsolved attempt, full marks in the fewest
                    // events: the solution scripts are not all the fewest.
                    const raw = Number(passed.data["cmi.core.score.raw"]);
                    assert.ok(raw > 50 && raw <= 100, `${id}: score ${raw}`);
                    assert.equal(await shownIn(frame, "#scorm-passed"), true);
                    assert.equal(await textIn(frame, "#exercise-goal"), texts["exercise.met"]);
                    assert.deepEqual(await violations(frame), []);
                    assert.equal(await textIn(frame, "#scorm-problems"), "");

                    await page.evaluate(() => /** @type {any} */ (window).platform.leave());
                    const finished = await waitFor("the finish", async () =>
                        platform.commits.find(({ terminate }) => terminate),
                    );
                    assert.deepEqual(await calls(page), { initialize: 1, finish: 1 });
                    // The run-time keeps the time in its own spelling of the same span.
                    const time = (await lastSet(page))["cmi.core.session_time"] ?? "";
                    assert.match(time, TIME_SPAN);
                    assert.equal(
                        seconds(finished.data["cmi.core.session_time"] ?? ""),
                        seconds(time),
                    );
                    assert.equal(finished.data["cmi.core.lesson_status"], "passed");
                    assert.equal(finished.data["cmi.core.exit"], "");
                }
            }),
    );

    it(
        "the package of all exercises: on to the next one, left unfinished, resumed at the next attempt from the suspend data",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPlatform(async (page, platform) => {
                const [first, second] = talmun.exercises();
                assert.ok(first && second);
                let frame = await launchPackage(page, ALL_PACKAGE);
                assert.equal(await textIn(frame, "#exercise-title"), first.title.de);
                await playScript(frame, path.join(SOLUTIONS, `${first.id}.solution.txt`));
                await waitFor("the first solved", async () =>
                    (await textIn(frame, "#scorm-progress")).includes(" 1 gelöst")
                        ? true
                        : undefined,
                );
                await frame.$eval("#scorm-next", (b) => /** @type {HTMLElement} */ (b).click());
                await waitFor("the second exercise", async () =>
                    (await textIn(frame, "#exercise-title")) === second.title.de ? true : undefined,
                );
                // A step of the learner's on it, then the learner leaves.
                const step = path.join(folder, `step-${browserName}.txt`);
                fs.writeFileSync(step, "fwd\n");
                await playScript(frame, step);
                await page.evaluate(() => /** @type {any} */ (window).platform.leave());
                const left = await waitFor("the finish", async () =>
                    platform.commits.find(({ terminate }) => terminate),
                );
                assert.equal(left.data["cmi.core.exit"], "suspend");
                assert.equal(left.data["cmi.core.lesson_status"], "incomplete");
                const suspendData = left.data["cmi.suspend_data"] ?? "";
                assert.match(suspendData, new RegExp(`\\|exercise ${second.id}\\|`));
                assert.match(suspendData, new RegExp(`\\|result ${first.id} 100 \\d+ solved\\|`));
                assert.match(suspendData, new RegExp(`\\|result ${second.id} \\d+ 1 open`));
                assert.ok(suspendData.length <= 4096);

                platform.commits.length = 0;
                frame = await launchPackage(page, ALL_PACKAGE, suspendData);
                assert.equal(await textIn(frame, "#exercise-title"), second.title.de);
                const resumed = await waitFor(
                    "the resumed start reported",
                    async () => (await lastSet(page))["cmi.suspend_data"],
                );
                assert.equal(resumed, suspendData, "the same device, exercise and results");
                const count = talmun.exercises().length;
                const expected = texts["scorm.progress"]
                    ?.replace("{number}", "2")
                    .replace("{count}", String(count))
                    .replace("{solved}", "1");
                const progress = await textIn(frame, "#scorm-progress");
                assert.ok(
                    expected !== undefined &&
                        progress.startsWith(expected.split(" Ergebnis")[0] ?? ""),
                    progress,
                );
            }),
    );

    it(
        "in a window of its own, the package finds the platform through the window that opened it",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPlatform(async (page, platform) => {
                const [first] = talmun.exercises();
                assert.ok(first);
                const frame = await launchPackage(page, `talmun-${first.id}`, undefined, true);
                assert.equal(await textIn(frame, "#scorm-connection"), texts["scorm.connected"]);
                const started = await waitFor(
                    "the start reported",
                    async () => (await lastSet(page))["cmi.core.lesson_status"],
                );
                assert.equal(started, "incomplete");
                await page.evaluate(() => /** @type {any} */ (window).platform.leave());
                await waitFor("the finish", async () =>
                    platform.commits.find(({ terminate }) => terminate),
                );
                assert.deepEqual(await calls(page), { initialize: 1, finish: 1 });
            }),
    );

    it(
        "without a platform the package's page works as the plain page, with its exercise",
        { timeout: TEST_TIMEOUT_MS },
        () =>
            onPlatform(async (page, platform) => {
                const [first] = talmun.exercises();
                assert.ok(first);
                await page.goto(`${platform.origin}/talmun-${first.id}/${PAGE_NAME}`, {
                    waitUntil: "load",
                });
                const frame = page.mainFrame();
                await waitFor("the course beside the device", async () =>
                    (await frame.$("#scorm-connection")) === null ? undefined : true,
                );
                assert.equal(await textIn(frame, "#scorm-connection"), texts["scorm.none"]);
                assert.equal(await textIn(frame, "#exercise-title"), first.title.de);
                await playScript(frame, path.join(SOLUTIONS, `${first.id}.solution.txt`));
                await waitFor("solved", async () =>
                    (await textIn(frame, "#exercise-goal")) === texts["exercise.met"]
                        ? true
                        : undefined,
                );
                assert.equal(await shownIn(frame, "#scorm-passed"), true);
                assert.deepEqual(platform.commits, []);
                assert.deepEqual(await violations(frame), []);
            }),
    );

    it("a call the platform refuses is shown to the learner", { timeout: TEST_TIMEOUT_MS }, () =>
        onPlatform(async (page, platform) => {
            const [first] = talmun.exercises();
            assert.ok(first);
            platform.state.refuse = true;
            const frame = await launchPackage(page, `talmun-${first.id}`);
            const shown = await waitFor("the refusal shown", async () => {
                const text = await textIn(frame, "#scorm-problems");
                return text === "" ? undefined : text;
            });
            const { code, reason } = await page.evaluate(() => {
                const api = /** @type {any} */ (window).API;
                const last = api.LMSGetLastError();
                return { code: String(last), reason: String(api.LMSGetErrorString(last)) };
            });
            assert.notEqual(code, "0");
            assert.equal(
                shown,
                texts["scorm.refused"]
                    ?.replace("{call}", "LMSCommit")
                    .replace("{code}", code)
                    .replace("{reason}", reason),
            );
            assert.equal(
                await frame.$eval("#scorm-problems", (e) => e.getAttribute("role")),
                "alert",
            );
        }),
    );
});
