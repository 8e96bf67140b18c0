// @ts-check
// The page audited by axe-core (pinned in web/package.json) with its WCAG 2.0, 2.1 and 2.2 A and
// AA rules and its best practices, in each of the page's languages, at the start and in setting
// mode, in the tests' usual view and in a phone's. The audit's script is put into the page as
// text, so the page still requests nothing beyond its own file.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { before, describe, it } from "node:test";
import { loadModule } from "../../../web/tools/load-module.mjs";
import { browserFromEnvironment } from "./harness/browsers.mjs";
import { dropFile, pressElement } from "./harness/around.mjs";
import { boxOf, centre, loadPanel } from "./harness/panel.mjs";
import { MODULE_FILE, PAGE_FILE, SOURCE_ROOT } from "./harness/paths.mjs";
import { PageSession } from "./harness/session.mjs";
import { pageSuite } from "./harness/suite.mjs";

/** @typedef {import("./harness/panel.mjs").Panel} Panel */
/** @typedef {import("../../../web/module/talmun-module.js").Language} Language */

const AXE_SCRIPT = path.join(SOURCE_ROOT, "web", "node_modules", "axe-core", "axe.min.js");

/** The rule sets the page answers to: WCAG 2.0 to 2.2 at levels A and AA, and best practices. */
const RULE_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"];

/** The address parameter that chooses the page's language. */
const LANGUAGE_PARAMETER = "lang";

/** The display: a click on it stands for both keys, which switch to setting mode and back. */
const DISPLAY = "LCD991";

/** Browsers look for the character set in the file's first bytes only, before they decode it. */
const CHARSET_PRESCAN_BYTES = 1024;

/** A phone held upright, the view where the form has to shrink to fit. */
const PHONE = { width: 390, height: 844 };

const TEST_TIMEOUT_MS = 90_000;

const browserName = browserFromEnvironment();

/** The page's languages, the default first. */
const LANGUAGES = (await loadModule(MODULE_FILE)).languages();

/**
 * @typedef {object} Violation
 * @property {string} id
 * @property {string | null | undefined} impact
 * @property {string} help
 * @property {string} helpUrl
 * @property {string[]} targets each node's CSS selector
 */

/** One line per violation and one per element it was found on. @param {Violation[]} violations */
function describeViolations(violations) {
    return violations
        .map(
            (v) =>
                `${v.id} (${v.impact ?? "no impact"}): ${v.help} <${v.helpUrl}>\n` +
                v.targets.map((target) => `    - ${target}`).join("\n"),
        )
        .join("\n");
}

describe(`axe-core's audit of the page in ${browserName}`, () => {
    const suite = pageSuite(browserName);
    /** @type {Panel} */
    let panel;
    let axeScript = "";

    before(async () => {
        assert.ok(fs.existsSync(AXE_SCRIPT), `${AXE_SCRIPT} is missing: run npm ci in web/`);
        axeScript = fs.readFileSync(AXE_SCRIPT, "utf8");
        panel = await loadPanel();
    });

    /**
     * The page's address in `language`: the plain file for the default language, the language
     * named in the fragment for any other.
     * @param {Language} language
     */
    function addressIn(language) {
        const file = suite.fileUrl;
        if (language === LANGUAGES[0]) return file;
        return `${file}#${new URLSearchParams({ [LANGUAGE_PARAMETER]: language })}`;
    }

    /** @param {PageSession} session @param {Language} language */
    async function documentIn(session, language) {
        let shown = "";
        await session.waitFor(
            `the document's language is "${language}"`,
            async () => {
                shown = await session.page.evaluate(() => document.documentElement.lang);
                return shown === language ? true : undefined;
            },
            () => `it is "${shown}"`,
        );
    }

    /** @param {PageSession} session @param {Language} language */
    async function inSettingMode(session, language) {
        const description = panel.descriptionAfter(["both"], language);
        await session.click(centre(boxOf(panel, DISPLAY)));
        await session.waitFor("setting mode: its description shown", async () => {
            const text = await session.page.$eval(
                "#Memo1",
                (memo) => /** @type {HTMLElement} */ (memo).innerText,
            );
            return text.trim() === description.trim() ? true : undefined;
        });
    }

    /** A script dropped on the page, waiting with its choices. @param {PageSession} session */
    async function scriptWaiting(session) {
        await session.waitFor("the trainer's area", () =>
            session.page.$("#open-script").then((found) => (found === null ? undefined : true)),
        );
        await dropFile(session, "create 50\nfwd\nboth\n");
        await session.waitFor("the player shown", () =>
            session.page.$eval("#player", (player) =>
                /** @type {HTMLElement} */ (player).hidden ? undefined : true,
            ),
        );
    }

    /** The question before an exercise replaces a changed device. @param {PageSession} session */
    async function exerciseQuestion(session) {
        await session.click(centre(boxOf(panel, "SpeedButton2")));
        await session.waitFor("the trainer's area", () =>
            session.page.$("#exercise-start").then((found) => (found === null ? undefined : true)),
        );
        await pressElement(session, "#exercise-start");
        await session.waitFor("the question open", () =>
            session.page.$eval("#exercise-dialog", (dialog) =>
                /** @type {HTMLDialogElement} */ (dialog).open ? true : undefined,
            ),
        );
    }

    /** axe-core's violations on the page as it is now. @param {PageSession} session */
    async function audit(session) {
        await session.page.addScriptTag({ content: axeScript });
        return session.page.evaluate(async (tags) => {
            const axe = /** @type {{ axe: typeof import("axe-core") }} */ (
                /** @type {unknown} */ (window)
            ).axe;
            const results = await axe.run(document, {
                runOnly: { type: "tag", values: tags },
                resultTypes: ["violations"],
            });
            return results.violations.map((v) => ({
                id: v.id,
                impact: v.impact,
                help: v.help,
                helpUrl: v.helpUrl,
                targets: v.nodes.map((node) => node.target.join(" ")),
            }));
        }, RULE_TAGS);
    }

    /**
     * The view becomes `size`: the state was reached where the tests know the controls' places.
     * @param {PageSession} session @param {{ width: number, height: number }} size
     */
    async function viewOf(session, size) {
        await session.page.setViewport(size);
        await session.waitFor(`a view of ${size.width} x ${size.height}`, () =>
            session.page.evaluate(
                (wanted) =>
                    window.innerWidth === wanted.width && window.innerHeight === wanted.height
                        ? true
                        : undefined,
                size,
            ),
        );
    }

    it("the file declares its character set where browsers look for it", () => {
        const start = fs.readFileSync(PAGE_FILE).subarray(0, CHARSET_PRESCAN_BYTES);
        assert.match(start.toString("latin1"), /<meta charset="utf-8">/i);
    });

    /** @typedef {(session: PageSession, language: Language) => Promise<void>} Reach */
    /** @type {{ state: string, reach: Reach }[]} */
    const states = [
        { state: "at the start", reach: async () => {} },
        { state: "in setting mode", reach: inSettingMode },
        { state: "with a script waiting", reach: scriptWaiting },
        { state: "asking before an exercise", reach: exerciseQuestion },
    ];
    /** @type {{ view: string, size: { width: number, height: number } | undefined }[]} */
    const views = [
        { view: "", size: undefined },
        { view: ` on a phone (${PHONE.width} x ${PHONE.height})`, size: PHONE },
    ];

    for (const language of LANGUAGES)
        for (const { state, reach } of states)
            for (const { view, size } of views)
                it(
                    `in "${language}" ${state}${view}: no violation`,
                    { timeout: TEST_TIMEOUT_MS },
                    () =>
                        suite.onPage(
                            async (session) => {
                                await documentIn(session, language);
                                await reach(session, language);
                                if (size) await viewOf(session, size);
                                const violations = await audit(session);
                                assert.ok(
                                    violations.length === 0,
                                    `${violations.length} violation(s):\n${describeViolations(violations)}`,
                                );
                            },
                            { url: addressIn(language) },
                        ),
                );
});
