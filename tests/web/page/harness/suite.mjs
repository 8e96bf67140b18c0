// @ts-check
// A suite of page tests in one browser: the built page copied alone into a folder of its own,
// the browser launched before the first test and closed after the last, and each test's page
// checked for quietness at its end.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before } from "node:test";
import { pathToFileURL } from "node:url";
import { statusLine } from "./around.mjs";
import { launch } from "./browsers.mjs";
import { PAGE_FILE } from "./paths.mjs";
import { PageSession } from "./session.mjs";

/** @typedef {import("./browsers.mjs").BrowserName} BrowserName */
/** @typedef {Parameters<typeof PageSession.open>[2]} OpenOptions */

/**
 * Registers the suite's set-up and tear-down; the returned object holds the browser and the
 * page's address once the set-up has run.
 * @param {BrowserName} browserName
 */
export function pageSuite(browserName) {
    let folder = "";
    /** @type {() => Promise<void>} */
    let closeBrowser = async () => {};
    const suite = {
        /** @type {import("puppeteer-core").Browser | undefined} */
        browser: undefined,
        fileUrl: "",
        /**
         * Runs `body` on a fresh page opened at `url` (the page's address unless given) and
         * then checks that the page stayed quiet: nothing on the console, no error, no request
         * beyond the file. The body starts once what stands around the form is built too, as a
         * user meets the page, unless `withAround` is false: that follows the form's first
         * frame, once the device's module runs.
         * @param {(session: PageSession) => Promise<void>} body
         * @param {OpenOptions & { url?: string, withAround?: boolean }} [options]
         */
        async onPage(body, options = {}) {
            assert.ok(suite.browser, "the browser has started");
            const { url = suite.fileUrl, withAround = true, ...open } = options;
            const session = await PageSession.open(suite.browser, url, open);
            try {
                if (withAround) await statusLine(session);
                await body(session);
                assert.deepEqual(session.quietness(), {
                    console: [],
                    errors: [],
                    foreignRequests: [],
                });
            } finally {
                await session.close();
            }
        },
    };
    before(async () => {
        assert.ok(fs.existsSync(PAGE_FILE), `${PAGE_FILE} is missing: run make web`);
        folder = fs.mkdtempSync(path.join(os.tmpdir(), "talmun-page-"));
        const file = path.join(folder, path.basename(PAGE_FILE));
        fs.copyFileSync(PAGE_FILE, file);
        suite.fileUrl = pathToFileURL(file).href;
        ({ browser: suite.browser, close: closeBrowser } = await launch(browserName));
    });
    after(async () => {
        await closeBrowser();
        if (folder) fs.rmSync(folder, { recursive: true, force: true });
    });
    return suite;
}
