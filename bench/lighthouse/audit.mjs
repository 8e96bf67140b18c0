// Lighthouse's accessibility and best-practices audits of the built page, in Debian's Chromium
// (headless, never a downloaded one), as a phone and as a desktop, in each of the page's
// languages (chosen in the address, as a user's link would): the page alone in a folder,
// served from 127.0.0.1 (a secure context, as the page's own address would be). Writes each
// run's report as JSON and HTML to BUILD/lighthouse/, prints the scores and every audit that
// did not pass, and ends with status 1 unless every score is 100.
//
//   node bench/lighthouse/audit.mjs BUILD_DIR      (scripts/lighthouse.sh, make lighthouse)
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import * as chromeLauncher from "chrome-launcher";
import lighthouse, { desktopConfig } from "lighthouse";
import { loadModule } from "../../web/tools/load-module.mjs";
import { BROWSERS } from "../../tests/web/page/harness/browsers.mjs";
import { serveFolder } from "../../tests/web/page/harness/server.mjs";

const CATEGORIES = ["accessibility", "best-practices"];

/** Lighthouse's own form factors: its default is a phone. */
const FORM_FACTORS = [
    { name: "mobile", config: undefined },
    { name: "desktop", config: desktopConfig },
];

/** Audits that only inform, or that a person has to check, carry no pass or fail. */
const UNSCORED = new Set(["notApplicable", "manual", "informative", "error"]);

const PERCENT = 100;

/** The address parameter that chooses the page's language. */
const LANGUAGE_PARAMETER = "lang";

const build = path.resolve(process.argv[2] ?? "build");
const pageFile = path.join(build, "web", "talmun-simulator.html");
const moduleFile = path.join(build, "web", "talmun-module.mjs");
const reports = path.join(build, "lighthouse");

/** The audits of `category` that did not pass, each with the elements it names. */
function failures(lhr, category) {
    return lhr.categories[category].auditRefs
        .map((ref) => lhr.audits[ref.id])
        .filter((audit) => audit.score !== null && audit.score < 1)
        .filter((audit) => !UNSCORED.has(audit.scoreDisplayMode))
        .map((audit) => {
            const items = audit.details?.items ?? [];
            const where = items
                .map((item) => item.node?.selector ?? item.source?.url ?? item.description)
                .filter((text) => text !== undefined)
                .map((text) => `\n        - ${text}`)
                .join("");
            return `    ${audit.id}: ${audit.title}${where}`;
        });
}

async function audit(url, name, formFactor, port) {
    const result = await lighthouse(
        url,
        { port, output: ["json", "html"], logLevel: "error", onlyCategories: CATEGORIES },
        formFactor.config,
    );
    if (result === undefined) throw new Error(`Lighthouse gave no result for ${url}`);
    const [json, html] = result.report;
    fs.writeFileSync(path.join(reports, `${name}.report.json`), json);
    fs.writeFileSync(path.join(reports, `${name}.report.html`), html);
    const { lhr } = result;
    if (lhr.runtimeError) throw new Error(`Lighthouse: ${lhr.runtimeError.message}`);
    let passed = true;
    for (const category of CATEGORIES) {
        const score = Math.round((lhr.categories[category].score ?? 0) * PERCENT);
        const failed = failures(lhr, category);
        console.log(`${name} ${category}: ${score}`);
        for (const line of failed) console.log(line);
        passed &&= score === PERCENT && failed.length === 0;
    }
    return passed;
}

async function main() {
    if (!fs.existsSync(pageFile)) throw new Error(`${pageFile} is missing: run make web`);
    const languages = (await loadModule(moduleFile)).languages();
    fs.mkdirSync(reports, { recursive: true });
    // The file alone in a folder of its own: whatever it needed beside it would be missing.
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "talmun-lighthouse-"));
    fs.copyFileSync(pageFile, path.join(folder, path.basename(pageFile)));
    const server = await serveFolder(folder);
    const chromium = BROWSERS.chromium;
    const chrome = await chromeLauncher.launch({
        chromePath: chromium.executablePath,
        chromeFlags: ["--headless=new", ...chromium.args()],
    });
    try {
        const page = `${server.origin}/${path.basename(pageFile)}`;
        let passed = true;
        for (const language of languages)
            for (const formFactor of FORM_FACTORS) {
                // The default language is the plain address.
                const url =
                    language === languages[0]
                        ? page
                        : `${page}#${new URLSearchParams({ [LANGUAGE_PARAMETER]: language })}`;
                const name = `${formFactor.name}-${language}`;
                passed = (await audit(url, name, formFactor, chrome.port)) && passed;
            }
        console.log(`reports in ${reports}`);
        return passed;
    } finally {
        chrome.kill();
        await server.stop();
        fs.rmSync(folder, { recursive: true, force: true });
    }
}

main().then(
    (passed) => process.exit(passed ? 0 : 1),
    (error) => {
        console.error(`error: ${error.message}`);
        process.exit(1);
    },
);
