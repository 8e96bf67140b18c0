// The page's bundler: what it makes of the page's sources runs as they are written.
import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { bundlePage } from "../../../web/tools/bundle-page.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));

test("an import under another name bundles and runs, beside a name of the importer's own", async () => {
    const script = await bundlePage(path.join(here, "renamed_import.ts"), "unused");
    const bundled = await import(
        `data:text/javascript;base64,${Buffer.from(script).toString("base64")}`
    );
    assert.equal(bundled.result, "bundled and run, the importer's own joined");
});
