// Writes the web edition as one self-contained file, BUILD/web/talmun-simulator.html: one
// script of the WebAssembly module's code and the page's code (bundled by esbuild from
// web/page/start/main.ts), and in data blocks beside it the trainer's script, what stands around
// the form (bundled likewise from web/page/training/trainer_script.ts, run by the page after the
// form's first frame), the module's answers that the page starts from
// (web/page/start/start_data.ts), the module's binary, the Liberation Sans fonts cut down to the
// page's characters and renamed, as WOFF2 (their licence in a comment at the end of the file,
// so that the character set is declared within the first kilobyte, where browsers look for it
// before they decode the rest), and the pictures as the artwork generator draws them for
// the page (at twice the size where it draws them so); and the program icon. In place of the form
// until the page's script replaces it, the message that the simulator has not started, in the
// module's words. Beside the page, BUILD/web/talmun-simulator.csp.txt: the strict content
// security policy it works under, by the hashes of its scripts and style sheets.
//
//   node web/tools/build-page.mjs BUILD_DIR
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { existsSync, mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { bundlePage } from "./bundle-page.mjs";
import { loadModule, wasmFileOf } from "./load-module.mjs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const build = resolve(process.argv[2] ?? join(root, "build"));
const out = join(build, "web");
const target = join(out, "talmun-simulator.html");
// The content security policy that the page works under, for a server to send with it.
const policyFile = join(out, "talmun-simulator.csp.txt");
const kMostBytes = 1024 * 1024;

const resources = join(root, "resources");
const fontDir = process.env.TALMUN_LIBERATION_DIR ?? "/usr/share/fonts/truetype/liberation2";
const subsetScript = join(root, "web/tools/subset-font.py");
const pageSources = join(root, "web/page");
const kPageSourceFile = /\.(ts|html)$/;
// Printable ASCII, from the space up to the tilde.
const kAsciiStart = 0x20;
const kAsciiEnd = 0x7f;
const kFonts = [
    { file: "LiberationSans-Regular", weight: 400 },
    { file: "LiberationSans-Bold", weight: 700 },
];
// The pictures the page shows are those the control table names, as the artwork generator draws
// them for the page into BUILD/web/artwork (the native build's target talmun-page-artwork):
// those with a key colour have its pixels transparent, and the page shows them as they are.
const iconFile = "icon-32.png";
const pageArtwork = join(out, "artwork");

function dataUrl(type, bytes) {
    return `data:${type};base64,${bytes.toString("base64")}`;
}

function newer(a, b) {
    return !existsSync(b) || statSync(a).mtimeMs > statSync(b).mtimeMs;
}

// The characters the page can show: every text of the simulator (talmun-texts prints them from
// the core), every character of the page's own sources (its messages and its document) and,
// for whatever a message quotes, the printable ASCII characters. Control characters have no
// glyph.
function pageCharacters() {
    const texts = execFileSync(join(build, "bin", "talmun-texts"), { encoding: "utf8" });
    const own = readdirSync(pageSources)
        .filter((file) => kPageSourceFile.test(file))
        .map((file) => readFileSync(join(pageSources, file), "utf8"));
    const ascii = Array.from({ length: kAsciiEnd - kAsciiStart }, (_, at) =>
        String.fromCodePoint(kAsciiStart + at),
    );
    const shown = new Set([...texts, ...own.join(""), ...ascii]);
    return [...shown].filter((character) => character.codePointAt(0) >= kAsciiStart).sort();
}

// The fonts cut down to the page's characters and renamed (web/tools/subset-font.py, with
// Debian's fonttools), as WOFF2; made again when the characters, the family or a source change.
function subsetFonts(family) {
    const dir = join(out, "fonts");
    mkdirSync(dir, { recursive: true });
    const request = join(dir, "subset.json");
    const wanted = JSON.stringify({ family, characters: pageCharacters().join("") });
    if (!existsSync(request) || readFileSync(request, "utf8") !== wanted) {
        writeFileSync(request, wanted);
    }
    const textFile = join(dir, "characters.txt");
    return kFonts.map((font) => {
        const source = join(fontDir, `${font.file}.ttf`);
        if (!existsSync(source)) throw new Error(`${source} missing: install fonts-liberation2`);
        const subset = join(dir, `${font.file}.woff2`);
        if ([source, request, subsetScript].some((input) => newer(input, subset))) {
            writeFileSync(textFile, JSON.parse(wanted).characters);
            execFileSync(
                subsetScript,
                ["--family", family, "--text-file", textFile, source, subset],
                {
                    stdio: ["ignore", "ignore", "inherit"],
                },
            );
        }
        return { ...font, bytes: readFileSync(subset) };
    });
}

// Each font face as base64 in a data block of its own: the page makes its font faces from their
// bytes.
function fonts(family) {
    return subsetFonts(family)
        .map((font) => {
            const data = scriptText(font.bytes.toString("base64"), font.file);
            return `<script type="application/octet-stream" class="talmun-font" data-family="${htmlText(family)}" data-weight="${font.weight}">${data}</script>`;
        })
        .join("\n");
}

function pictureFile(file) {
    const drawn = join(pageArtwork, file);
    if (!existsSync(drawn)) throw new Error(`${drawn} missing: build talmun-page-artwork first`);
    return drawn;
}

// The module's WebAssembly gzip-compressed, as base64 for its data block; the page unpacks it
// with the browser's own DecompressionStream before it compiles it (web/page/start/embedded.ts).
function packedWasm(file) {
    return gzipSync(readFileSync(file), { level: 9 }).toString("base64");
}

function pngDataUrl(file) {
    return dataUrl("image/png", readFileSync(file));
}

// The pictures as image elements of the hidden store, where the page takes them from: each at
// its natural size and, where the artwork has it, at twice it beside it; the LED sheet once for
// each LED. They are decoded for the frame that first shows them, never after it.
function pictureElement(name, sources) {
    return `<img class="talmun-picture" data-name="${name}" alt="" decoding="sync" ${sources}>`;
}

function pictures({ pictureNames, ledSheets }) {
    const elements = pictureNames.map((name) => {
        const normal = pngDataUrl(pictureFile(`${name}.png`));
        const double = join(pageArtwork, `${name}@2x.png`);
        if (!existsSync(double)) return pictureElement(name, `src="${normal}"`);
        return pictureElement(name, `src="${normal}" data-double="${pngDataUrl(double)}"`);
    });
    for (const sheet of ledSheets) {
        elements.push(pictureElement(sheet, `src="${pngDataUrl(pictureFile(`${sheet}.png`))}"`));
    }
    return elements.join("\n");
}

// Inside a <script> element the text must not close the element or open a comment.
function scriptText(text, what) {
    const match = /<\/script|<!--/i.exec(text);
    if (match !== null) throw new Error(`${what} contains "${match[0]}" and cannot be embedded`);
    return text;
}

function htmlText(text) {
    return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

// The device pixel ratios of screens and browser zooms, for which the page's start data hold
// the module's picture scale; a page started at another ratio asks the module.
const kScreenRatios = [
    0.5, 0.67, 0.75, 0.8, 0.9, 1, 1.1, 1.2, 1.25, 1.33, 1.5, 1.7, 1.75, 2, 2.25, 2.4, 2.5, 2.625,
    2.75, 3, 3.5, 4,
];

// The module's answers to what the page asks before its device runs, in the default language,
// with the form's part of the view and the session code of a session's device just switched on
// (web/page/start/start_data.ts).
function startAnswers(talmun) {
    const [language] = talmun.languages();
    const display = talmun.controls(language).find((control) => control.kind === "display");
    if (display === undefined) throw new Error("the module's controls have no display");
    const device = new talmun.Session();
    try {
        device.setLanguage(language);
        device.create(talmun.sliderSettings().start);
        return {
            language,
            languages: talmun.languages(),
            faceTexts: talmun.faceTexts(language),
            controls: talmun.controls(language),
            window: talmun.window(),
            shortcuts: talmun.shortcuts(),
            ledSheet: talmun.ledSheet(),
            displaySettings: talmun.displaySettings(),
            displayGeometry: {
                width: display.width,
                height: display.height,
                geometry: talmun.displayGeometry(display.width, display.height),
            },
            sliderSettings: talmun.sliderSettings(),
            sliderKeys: talmun.sliderKeys(),
            pictureScales: kScreenRatios.map((ratio) => [ratio, talmun.pictureScale(ratio)]),
            view: formView(device.view()),
            session: device.sessionCode(),
        };
    } finally {
        device.delete();
    }
}

// The part of a view the form shows (web/page/face/form.ts FormView).
function formView({ panel, controls }) {
    return { panel, controls };
}

// JSON inside a <script> element: "<" written as an escape, so that no text in it can close
// the element or open a comment.
function scriptJson(value) {
    return JSON.stringify(value).replace(/</g, "\\u003c");
}

// The message of a page whose script has not started, in every language of the module, in
// place of the form until the script replaces it (web/page/page.css shows it).
function notStartedMessage(talmun) {
    const paragraphs = talmun.languages().map((language) => {
        const text = talmun.faceTexts(language)["page.notStarted"];
        if (text === undefined) throw new Error("the module's face texts have no page.notStarted");
        return `<p lang="${language}">${htmlText(text)}</p>`;
    });
    return `<div class="not-started"><div class="failure" role="alert">${paragraphs.join("")}</div></div>`;
}

// What the page is built for, from the module: the window, the pictures its controls show, the
// look of its controls and the answers the page starts from.
async function windowSettings(modulePath) {
    const talmun = await loadModule(modulePath);
    const controls = talmun.controls();
    const isLed = (control) => control.kind === "led";
    const named = (control) => control.picture !== "";
    // Each picture once, in the order of the controls; the LED sheet once for each LED.
    const pictureNames = [
        ...new Set(controls.filter((c) => named(c) && !isLed(c)).map((c) => c.picture)),
    ];
    const ledSheets = controls.filter(isLed).map((control) => control.picture);
    return {
        ...talmun.window(),
        pictureNames,
        ledSheets,
        look: talmun.look(),
        notStarted: notStartedMessage(talmun),
        start: startAnswers(talmun),
    };
}

// How each group of the module's look is written in CSS.
const kLookValues = {
    colours: ({ red, green, blue }) => `rgb(${red}, ${green}, ${blue})`,
    pixels: (pixels) => `${pixels}px`,
    numbers: (number) => String(number),
    fonts: (family) => `"${family.replace(/["\\]/g, "\\$&")}"`,
};

// The look as custom properties of the style sheet: keyBevelOuterLight is
// --key-bevel-outer-light.
function customProperties(look) {
    const lines = Object.entries(kLookValues).flatMap(([group, write]) => {
        if (!(group in look)) throw new Error(`the module's look has no ${group}`);
        return Object.entries(look[group]).map(([name, value]) => {
            const property = name.replace(/[A-Z]/g, (capital) => `-${capital.toLowerCase()}`);
            return `    --${property}: ${write(value)};`;
        });
    });
    return `:root {\n${lines.join("\n")}\n}\n`;
}

// The style sheet after the look's custom properties; a property the sheet uses and neither
// the look nor the sheet itself defines would leave its rule without effect.
function styleSheet(look) {
    const properties = customProperties(look);
    const sheet = readFileSync(join(root, "web/page/page.css"), "utf8");
    for (const [, name] of sheet.matchAll(/var\((--[\w-]+)\)/g)) {
        if (!properties.includes(`${name}:`) && !sheet.includes(`${name}:`))
            throw new Error(`page.css uses ${name}, which the module's look lacks`);
    }
    return properties + sheet;
}

// A strict content security policy for the page: its scripts and style sheets by the hashes of
// their texts, the trainer's script too (the page's script adds it to the
// document as an element of its own, which that hash allows), its WebAssembly, its data:
// pictures and nothing else (its fonts are made from bytes in the page, which needs no source).
// 'strict-dynamic' leaves the hashes the only way in for a script: a browser that knows it
// ignores every source by address.
const kScriptElement = /<script(?: type="module")?>([\s\S]*?)<\/script>/g;
const kStyleElement = /<style>([\s\S]*?)<\/style>/g;

function hashSource(text) {
    return `'sha256-${createHash("sha256").update(text, "utf8").digest("base64")}'`;
}

function contentSecurityPolicy(html, trainer) {
    const hashes = (texts) => [...new Set(texts)].map(hashSource).join(" ");
    const scripts = [...html.matchAll(kScriptElement)].map(([, text]) => text);
    const styles = [...html.matchAll(kStyleElement)].map(([, text]) => text);
    return [
        "default-src 'none'",
        `script-src ${hashes([...scripts, trainer])} 'strict-dynamic' 'wasm-unsafe-eval'`,
        `style-src ${hashes(styles)}`,
        "img-src data:",
        "base-uri 'none'",
        "form-action 'none'",
    ].join("; ");
}

async function main() {
    const modulePath = join(out, "talmun-module.mjs");
    if (!existsSync(modulePath)) throw new Error(`${modulePath} missing: build the module first`);
    const settings = await windowSettings(modulePath);
    const licence = readFileSync(join(root, "packaging/LICENSE.LiberationSans-OFL.txt"), "utf8");
    if (licence.includes("--")) throw new Error("the font licence cannot sit in an HTML comment");
    const template = readFileSync(join(root, "web/page/index.html"), "utf8");
    const fontsNote = `The fonts embedded above, cut down to the characters of this page and renamed ${settings.fontFamily}:`;
    const parts = {
        licence: `\n${fontsNote}\n\n${licence}`,
        title: htmlText(settings.caption),
        notStarted: settings.notStarted,
        icon: pngDataUrl(join(resources, iconFile)),
        style: styleSheet(settings.look),
        fonts: fonts(settings.fontFamily),
        pictures: pictures(settings),
        wasm: packedWasm(wasmFileOf(modulePath)),
        start: scriptJson(settings.start),
        script: scriptText(
            await bundlePage(join(root, "web/page/start/main.ts"), modulePath),
            "the page's script",
        ),
        trainer: scriptText(
            await bundlePage(join(root, "web/page/training/trainer_script.ts"), modulePath, "iife"),
            "the trainer's script",
        ),
    };
    const html = template.replace(/@(\w+)@/g, (whole, name) => {
        if (!(name in parts)) throw new Error(`the page template has an unknown part ${whole}`);
        return parts[name];
    });
    const bytes = Buffer.from(html, "utf8");
    if (bytes.length > kMostBytes) {
        throw new Error(`${target} would be ${bytes.length} bytes, more than ${kMostBytes}`);
    }
    writeFileSync(target, bytes);
    writeFileSync(policyFile, `${contentSecurityPolicy(html, parts.trainer)}\n`);
    const gzipped = gzipSync(bytes, { level: 9 }).length;
    console.log(`${target}: ${bytes.length} bytes, ${gzipped} gzipped`);
    console.log(`${policyFile}: the content security policy to send with it`);
}

main().catch((error) => {
    console.error(`error: ${error.message}`);
    process.exit(1);
});
