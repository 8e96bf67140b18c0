// @ts-check
// Writes a SCORM 1.2 package of exercises for a learning platform (Moodle, ILIAS and others):
// a zip with imsmanifest.xml at its root and one SCO, a copy of the web edition's page that
// carries the exercises as its course, each in a data block of its own (web/page/scorm/
// lms_link.ts reads them). The page reports the learner's result to the platform. Each
// exercise is read and checked by the module's own course (Session.addCourseExercise), which
// names what is wrong; its id is its file name without ".txt". The zip is written by Python's
// zipfile (web/tools/zip-package.py), its entries dated alike so that the same input gives
// the same bytes.
//
//   node web/tools/scorm-package.mjs --build BUILD_DIR [--language de|en] -o OUT.zip
//       EXERCISE.txt...
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { loadModule } from "./load-module.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, "../..");
const kPageName = "talmun-simulator.html";
const kManifestName = "imsmanifest.xml";
const kZipScript = join(here, "zip-package.py");
const kUsage =
    "usage: scorm-package.sh [--build BUILD_DIR] [--language de|en] -o OUT.zip EXERCISE.txt...";
// The data blocks the page reads its course from.
const kCourseClass = "talmun-course-exercise";
const kByteOrderMark = "\uFEFF";

class UsageError extends Error {}
class HelpAsked extends Error {}

/** @param {string[]} args */
function parsedArguments(args) {
    /** @type {{ build: string, language: string, out: string | undefined, files: string[] }} */
    const parsed = { build: join(root, "build"), language: "de", out: undefined, files: [] };
    for (let at = 0; at < args.length; ++at) {
        const arg = args[at] ?? "";
        const value = () => {
            const next = args[++at];
            if (next === undefined) throw new UsageError(`${arg} needs a value`);
            return next;
        };
        if (arg === "--build") parsed.build = value();
        else if (arg === "--language") parsed.language = value();
        else if (arg === "-o" || arg === "--output") parsed.out = value();
        else if (arg === "-h" || arg === "--help") throw new HelpAsked();
        else if (arg.startsWith("-")) throw new UsageError(`unknown option ${arg}`);
        else parsed.files.push(arg);
    }
    if (parsed.out === undefined) throw new UsageError("-o OUT.zip is missing");
    if (parsed.files.length === 0) throw new UsageError("no exercise file given");
    return parsed;
}

/** Text within XML, attribute values included. @param {string} text */
function xmlText(text) {
    return text
        .replace(/&/g, "&amp;")
        .replace(/</g, "&lt;")
        .replace(/>/g, "&gt;")
        .replace(/"/g, "&quot;");
}

/** @param {string} text @param {string} what */
function scriptText(text, what) {
    const match = /<\/script|<!--/i.exec(text);
    if (match !== null) throw new Error(`${what} contains "${match[0]}" and cannot be embedded`);
    return text;
}

/**
 * The manifest of one SCO, the page, titled `title`.
 * @param {string} identifier
 * @param {string} title
 */
function manifest(identifier, title) {
    const name = xmlText(title);
    return `<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="${identifier}" version="1.0"
    xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
    xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
    xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
    xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="talmun-organization">
    <organization identifier="talmun-organization">
      <title>${name}</title>
      <item identifier="talmun-item" identifierref="talmun-sco" isvisible="true">
        <title>${name}</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="talmun-sco" type="webcontent" adlcp:scormtype="sco" href="${kPageName}">
      <file href="${kPageName}"/>
    </resource>
  </resources>
</manifest>
`;
}

/**
 * The page with the course's data blocks before its end.
 * @param {string} page
 * @param {{ id: string, text: string }[]} exercises
 */
function pageWithCourse(page, exercises) {
    const end = page.lastIndexOf("</body>");
    if (end < 0) throw new Error(`the page has no </body>: build it anew (make web)`);
    const blocks = exercises
        .map(
            ({ id, text }) =>
                `<script type="text/plain" class="${kCourseClass}" data-id="${xmlText(id)}">${scriptText(text, id)}</script>\n`,
        )
        .join("");
    return page.slice(0, end) + blocks + page.slice(end);
}

async function main() {
    const options = parsedArguments(process.argv.slice(2));
    const build = resolve(options.build);
    const pageFile = join(build, "web", kPageName);
    const modulePath = join(build, "web", "talmun-module.mjs");
    let page;
    try {
        page = readFileSync(pageFile, "utf8");
    } catch {
        throw new Error(`${pageFile} is missing: build the web edition first (make web)`);
    }
    const talmun = await loadModule(modulePath);
    const languages = talmun.languages();
    const language = languages.find((tag) => tag === options.language);
    if (language === undefined)
        throw new UsageError(
            `--language ${options.language} is not one of ${languages.join(", ")}`,
        );

    // Each exercise as the course takes it: the module names what is wrong with one.
    const session = new talmun.Session();
    /** @type {{ id: string, text: string, title: string }[]} */
    const exercises = [];
    try {
        for (const file of options.files) {
            const id = basename(file).replace(/\.txt$/i, "");
            let bytes;
            try {
                bytes = readFileSync(file);
            } catch (error) {
                throw new Error(
                    `${file}: cannot be read (${/** @type {Error} */ (error).message})`,
                );
            }
            try {
                session.addCourseExercise(id, new Uint8Array(bytes));
            } catch (error) {
                throw new Error(`${file}: ${/** @type {Error} */ (error).message}`);
            }
            const text = new TextDecoder("utf-8").decode(bytes).replace(kByteOrderMark, "");
            const title = talmun.exercise(new Uint8Array(bytes)).title[language];
            exercises.push({ id, text: scriptText(text, file), title });
        }
    } finally {
        session.delete();
    }
    const [first] = exercises;
    if (first === undefined) throw new UsageError("no exercise file given");
    const texts = talmun.faceTexts(language);
    const single = exercises.length === 1;
    const courseTitle = texts["scorm.courseTitle"] ?? "";
    const title = single
        ? (texts["scorm.title"] ?? "").replace("{title}", first.title)
        : courseTitle;
    const identifier = single
        ? `talmun-${first.id}`
        : `talmun-course-${createHash("sha256")
              .update(exercises.map(({ id }) => id).join("\n"))
              .digest("hex")
              .slice(0, 12)}`;

    const folder = mkdtempSync(join(tmpdir(), "talmun-scorm-"));
    try {
        writeFileSync(join(folder, kManifestName), manifest(identifier, title));
        writeFileSync(join(folder, kPageName), pageWithCourse(page, exercises));
        const out = resolve(/** @type {string} */ (options.out));
        execFileSync(kZipScript, [out, folder, kManifestName, kPageName], { stdio: "inherit" });
        console.log(`${out}: ${title} (${exercises.map(({ id }) => id).join(", ")})`);
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

main().catch((error) => {
    if (error instanceof HelpAsked) {
        console.log(kUsage);
        return;
    }
    if (error instanceof UsageError) {
        console.error(`scorm-package: ${error.message}\n${kUsage}`);
        process.exit(2);
    }
    console.error(`scorm-package: ${error.message}`);
    process.exit(1);
});
