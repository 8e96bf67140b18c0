// Writes the web edition as one self-contained file, BUILD/web/talmun-simulator.html: one
// script of the WebAssembly module's code and the page's code (compiled by tsc into
// BUILD/web/page), and in data blocks beside it the module's binary, the Liberation Sans fonts
// as WOFF2 (their licence in a comment) and the pictures (at twice the size where the artwork
// has them, the LED sprite sheet as a PNG with the sheet's exact pixels); and the program icon.
//
//   node web/tools/build-page.mjs BUILD_DIR
import { execFileSync } from "node:child_process";
import {
    copyFileSync,
    existsSync,
    mkdirSync,
    readFileSync,
    statSync,
    writeFileSync,
} from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";
import { bundle } from "./bundle.mjs";
import { keyed, readBmp, readPng, writePng } from "./png.mjs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const build = resolve(process.argv[2] ?? join(root, "build"));
const out = join(build, "web");
const target = join(out, "talmun-simulator.html");
const kMostBytes = 1024 * 1024;
// The name under which the page's script finds the module's factory (web/page/embedded.ts).
const kModuleFactoryName = "embeddedModuleFactory";

const resources = join(root, "resources");
const fontDir = process.env.TALMUN_LIBERATION_DIR ?? "/usr/share/fonts/truetype/liberation2";
const kFonts = [
    { file: "LiberationSans-Regular", weight: 400 },
    { file: "LiberationSans-Bold", weight: 700 },
];
// The artwork the page shows, by file name; the LED sheet is converted separately. The keys'
// glyphs and the LED sheet have a key colour, that of their bottom-left pixel, which the desktop
// leaves out of a glyph and draws in the parent's colour in an LED: the page gets those pixels
// transparent, so that it shows the pictures as they are.
const pictureNames = ["frontplate", "logo", "key_down", "key_up"];
const keyedPictures = new Set(["key_down", "key_up"]);
const iconFile = "icon-32.png";
const ledSheetFile = "led_pics.bmp";

function dataUrl(type, bytes) {
    return `data:${type};base64,${bytes.toString("base64")}`;
}

function newer(a, b) {
    return !existsSync(b) || statSync(a).mtimeMs > statSync(b).mtimeMs;
}

// woff2_compress compresses the font's tables as they are: every glyph stays as it was.
function woff2(font) {
    const source = join(fontDir, `${font.file}.ttf`);
    if (!existsSync(source)) throw new Error(`${source} missing: install fonts-liberation2`);
    const dir = join(out, "fonts");
    mkdirSync(dir, { recursive: true });
    const copy = join(dir, `${font.file}.ttf`);
    const compressed = join(dir, `${font.file}.woff2`);
    if (newer(source, compressed)) {
        copyFileSync(source, copy);
        // It reports its sizes on success; its messages matter only when it fails.
        execFileSync("woff2_compress", [copy], { stdio: ["ignore", "ignore", "pipe"] });
    }
    return readFileSync(compressed);
}

// Each font face as base64 in a data block of its own: the page makes its font faces from their
// bytes.
function fonts(family) {
    return kFonts
        .map((font) => {
            const data = scriptText(woff2(font).toString("base64"), font.file);
            return `<script type="application/octet-stream" class="talmun-font" data-family="${htmlText(family)}" data-weight="${font.weight}">${data}</script>`;
        })
        .join("\n");
}

function picturePng(name, file) {
    const bytes = readFileSync(file);
    return keyedPictures.has(name) ? writePng(keyed(readPng(bytes, file))) : bytes;
}

// The pictures as image elements of the hidden store, where the page takes them from: each at
// its natural size and, where the artwork has it, at twice it beside it; the LED sheet once for
// each LED. They are decoded for the frame that first shows them, never after it.
function pictureElement(name, sources) {
    return `<img class="talmun-picture" data-name="${name}" alt="" decoding="sync" ${sources}>`;
}

function pictures(ledCount) {
    const elements = pictureNames.map((name) => {
        const normal = dataUrl("image/png", picturePng(name, join(resources, `${name}.png`)));
        const double = join(resources, `${name}@2x.png`);
        if (!existsSync(double)) return pictureElement(name, `src="${normal}"`);
        return pictureElement(name, `src="${normal}" data-double="${dataUrl("image/png", picturePng(name, double))}"`);
    });
    const sheet = join(resources, ledSheetFile);
    const sheetPng = writePng(keyed(readBmp(readFileSync(sheet), sheet)));
    const sheetElement = pictureElement("led_pics", `src="${dataUrl("image/png", sheetPng)}"`);
    for (let led = 0; led < ledCount; ++led) elements.push(sheetElement);
    return elements.join("\n");
}

// The module's code carries its WebAssembly as a base64 data URL. The page keeps the binary in a
// data block of its own, decodes it natively and compiles it while everything else starts, and
// hands the module the instance (its instantiateWasm option): the code keeps an empty URL.
const kWasmDataUrl = /(["'])data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)\1/;

function splitWasm(code, file) {
    const found = kWasmDataUrl.exec(code);
    if (found === null) throw new Error(`${file} carries no embedded WebAssembly`);
    const rest = code.slice(found.index + found[0].length);
    if (kWasmDataUrl.test(rest)) {
        throw new Error(`${file} carries more than one WebAssembly binary`);
    }
    const quote = found[1];
    const emptied = `${quote}data:application/octet-stream;base64,${quote}`;
    return { code: code.slice(0, found.index) + emptied + rest, wasm: found[2] };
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

// What the page is built for, from the module: the window, how many LEDs it has and the look
// of its controls.
async function windowSettings(modulePath) {
    const create = (await import(pathToFileURL(modulePath).href)).default;
    const talmun = await create();
    const ledCount = talmun.controls().filter((control) => control.kind === "led").length;
    return { ...talmun.window(), ledCount, look: talmun.look() };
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

// The style sheet after the look's custom properties; a property the sheet uses and the look
// lacks would leave its rule without effect.
function styleSheet(look) {
    const properties = customProperties(look);
    const sheet = readFileSync(join(root, "web/page/page.css"), "utf8");
    for (const [, name] of sheet.matchAll(/var\((--[\w-]+)\)/g)) {
        if (!properties.includes(`${name}:`)) throw new Error(`page.css uses ${name}, which the module's look lacks`);
    }
    return properties + sheet;
}

async function main() {
    const modulePath = join(out, "talmun-module.mjs");
    if (!existsSync(modulePath)) throw new Error(`${modulePath} missing: build the module first`);
    const settings = await windowSettings(modulePath);
    const licence = readFileSync(join(root, "packaging/LICENSE.LiberationSans-OFL.txt"), "utf8");
    if (licence.includes("--")) throw new Error("the font licence cannot sit in an HTML comment");
    const template = readFileSync(join(root, "web/page/index.html"), "utf8");
    const module = splitWasm(readFileSync(modulePath, "utf8"), modulePath);
    const parts = {
        licence: `\nThe fonts embedded below:\n\n${licence}`,
        title: htmlText(settings.caption),
        icon: dataUrl("image/png", readFileSync(join(resources, iconFile))),
        style: styleSheet(settings.look),
        fonts: fonts(settings.fontFamily),
        pictures: pictures(settings.ledCount),
        wasm: scriptText(module.wasm, "the WebAssembly"),
        script: scriptText(
            bundle(join(out, "page/main.js"), modulePath, module.code, kModuleFactoryName),
            "the page's script",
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
    const gzipped = gzipSync(bytes, { level: 9 }).length;
    console.log(`${target}: ${bytes.length} bytes, ${gzipped} gzipped`);
}

main().catch((error) => {
    console.error(`error: ${error.message}`);
    process.exit(1);
});
