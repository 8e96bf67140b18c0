// @ts-check
// The page from a web server that sends a Content-Security-Policy, in a real browser
// (TALMUN_BROWSER): under the strict policy the build writes beside the page it starts, works
// and builds what stands around the form without a single violation; under a policy that blocks
// its scripts it shows, by its style sheet alone, that the simulator has not started, in German
// and English.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { fileURLToPath } from "node:url";
import {
    CONTROL_OF,
    currentRow,
    deviceAfter,
    loadTalmun,
    pressElement,
} from "./harness/around.mjs";
import { browserFromEnvironment } from "./harness/browsers.mjs";
import { PAGE_FILE } from "./harness/paths.mjs";
import { serveFolder } from "./harness/server.mjs";
import { CONDITION_TIMEOUT_MS } from "./harness/session.mjs";
import { pageSuite } from "./harness/suite.mjs";

/** @typedef {import("../../../web/module/talmun-module.js").TalmunModule} TalmunModule */

const TEST_TIMEOUT_MS = 60_000;
// The policy the build writes for the page, one line.
const POLICY_FILE = PAGE_FILE.replace(/\.html$/, ".csp.txt");
// The page's message shows after this long without its script (web/page/page.css).
const NOT_STARTED_AFTER_MS = 8_000;
// The address's parameter that names the policy the server sends with the page.
const POLICY_PARAMETER = "policy";

const browserName = browserFromEnvironment();

/** The page's policy with its script sources replaced by `sources`. @param {string} policy @param {string} sources */
function withScripts(policy, sources) {
    const changed = policy.replace(/script-src [^;]*/, `script-src ${sources}`);
    assert.notEqual(changed, policy, "the page's policy has a script-src");
    return changed;
}

// Records the policy violations the page reports, before any of its own scripts runs.
function recordViolations() {
    const seen = /** @type {string[]} */ ([]);
    /** @type {{ talmunViolations?: string[] }} */ (
        /** @type {unknown} */ (window)
    ).talmunViolations = seen;
    document.addEventListener("securitypolicyviolation", (event) =>
        seen.push(`${event.effectiveDirective} ${event.blockedURI}`),
    );
}

/** @param {import("puppeteer-core").Page} page @returns {Promise<string[]>} */
function violations(page) {
    return page.evaluate(
        () =>
            /** @type {{ talmunViolations?: string[] }} */ (/** @type {unknown} */ (window))
                .talmunViolations ?? ["the recorder did not run"],
    );
}

describe(`the page under a content security policy in ${browserName}`, () => {
    // The browser, and the page alone in a folder of its own, which the server serves.
    const suite = pageSuite(browserName);
    /** @type {Awaited<ReturnType<typeof serveFolder>> | undefined} */
    let server;
    /** @type {TalmunModule} */
    let talmun;
    let strict = "";
    /** @type {Record<string, string>} the policies by name, sent as the address asks */
    const policies = {};
    /** @type {string[]} the policies sent since the test began, in their order */
    const sent = [];

    /** The page's address on the server, sent with the named policy. @param {string} name */
    const addressWith = (name) => {
        assert.ok(server);
        return `${server.origin}/${path.basename(PAGE_FILE)}?${POLICY_PARAMETER}=${name}`;
    };

    before(async () => {
        assert.ok(fs.existsSync(POLICY_FILE), `${POLICY_FILE} is missing: run make web`);
        strict = fs.readFileSync(POLICY_FILE, "utf8").trim();
        assert.doesNotMatch(
            strict,
            /'unsafe-inline'|'unsafe-eval'|\n/,
            "a strict policy, one line",
        );
        server = await serveFolder(path.dirname(fileURLToPath(suite.fileUrl)), {
            headers: (url) => {
                /** @type {Record<string, string>} */
                const none = {};
                const policy = policies[url.searchParams.get(POLICY_PARAMETER) ?? ""];
                if (policy === undefined) return none;
                sent.push(policy);
                return { "Content-Security-Policy": policy };
            },
        });
        talmun = await loadTalmun();
    });

    after(async () => {
        await server?.stop();
    });

    it(
        "under the strict policy: the page starts, a key changes the display, what stands around the form is built, nothing is blocked",
        { timeout: TEST_TIMEOUT_MS },
        async () => {
            policies["strict"] = strict;
            sent.length = 0;
            await suite.onPage(
                async (session) => {
                    const { page } = session;
                    // The page came with the policy; that the browser holds to it, the tests
                    // below show, where the same header blocks the page's scripts.
                    assert.deepEqual(sent, [strict]);
                    const texts = talmun.faceTexts();
                    const reading = (/** @type {string} */ shown) =>
                        (texts["control.display.reading"] ?? "").replace("{reading}", shown);
                    const before = deviceAfter(talmun, []).panel.reading;
                    const after = deviceAfter(talmun, ["fwd"]);
                    const { panel } = after;
                    const menu = { position: after.position, title: currentRow(after).title };
                    assert.notEqual(panel.reading, before, "the key changes the display");
                    await pressElement(session, CONTROL_OF.fwd);
                    await session.waitFor(`the display reads "${panel.reading}"`, () =>
                        page.$eval(
                            "#LCD991-reading",
                            (element, wanted) =>
                                element.textContent === wanted ? true : undefined,
                            reading(panel.reading),
                        ),
                    );
                    await session.waitFor(`the status line names position ${menu.position}`, () =>
                        page.$eval(
                            "#status",
                            (element, wanted) =>
                                element.textContent?.includes(wanted) ? true : undefined,
                            menu.title,
                        ),
                    );
                    assert.deepEqual(await violations(page), []);
                },
                { url: addressWith("strict"), setUp: recordViolations },
            );
        },
    );

    // Policies that let none of the page's scripts run: the message shows after a while, by the
    // page's style sheet, which the second still allows by its hashes.
    for (const { name, policy } of [
        { name: "scriptless", policy: () => "script-src 'none'" },
        { name: "strict-without-scripts", policy: () => withScripts(strict, "'none'") },
    ]) {
        it(
            `under a policy that blocks every script (${name}): the message that the simulator has not started, in German and English`,
            { timeout: TEST_TIMEOUT_MS },
            async () => {
                policies[name] = policy();
                assert.ok(suite.browser, "the browser has started");
                const page = await suite.browser.newPage();
                try {
                    await page.evaluateOnNewDocument(recordViolations);
                    await page.goto(addressWith(name), { waitUntil: "load" });
                    /** The paragraphs of Form1 that a person sees, each with its language. */
                    const shown = () =>
                        page.$eval("#Form1", (form) =>
                            [...form.querySelectorAll("p")]
                                .filter(
                                    (paragraph) =>
                                        paragraph.checkVisibility({ visibilityProperty: true }) &&
                                        paragraph.getBoundingClientRect().height > 0,
                                )
                                .map((paragraph) => `${paragraph.lang}: ${paragraph.textContent}`),
                        );
                    // While a page's script may still start, nothing of the message shows; the
                    // style sheet shows it after a while, which the test lets pass at once.
                    assert.deepEqual(await shown(), []);
                    const delays = await page.evaluate(() =>
                        document.getAnimations().map((animation) => {
                            const delay = animation.effect?.getTiming().delay;
                            animation.finish();
                            return delay;
                        }),
                    );
                    assert.deepEqual(delays, [NOT_STARTED_AFTER_MS]);
                    const deadline = Date.now() + CONDITION_TIMEOUT_MS;
                    let paragraphs = await shown();
                    while (paragraphs.length === 0 && Date.now() < deadline) {
                        await new Promise((resolve) => setTimeout(resolve, 100));
                        paragraphs = await shown();
                    }
                    const texts = { de: talmun.faceTexts("de"), en: talmun.faceTexts("en") };
                    assert.deepEqual(paragraphs, [
                        `de: ${texts.de["page.notStarted"]}`,
                        `en: ${texts.en["page.notStarted"]}`,
                    ]);
                    // The page's script was there and blocked.
                    assert.ok(
                        (await violations(page)).some((seen) => seen.startsWith("script-src")),
                        "the policy blocked the page's script",
                    );
                } finally {
                    await page.close();
                }
            },
        );
    }
});
