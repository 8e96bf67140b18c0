// @ts-check
// What the tests read of the page around the device, and what the module says it should show:
// the status line, the menu map, the device's controls found by their elements.
import { loadModule } from "../../../../web/tools/load-module.mjs";
import { MODULE_FILE } from "./paths.mjs";
import { POINTER_PARK } from "./session.mjs";

/** @typedef {import("./session.mjs").PageSession} PageSession */
/** @typedef {import("../../../../web/module/talmun-module.js").TalmunModule} TalmunModule */
/** @typedef {import("../../../../web/module/talmun-module.js").Language} Language */
/** @typedef {import("../../../../web/module/talmun-module.js").Session} Session */
/** @typedef {import("../../../../web/module/talmun-module.js").View} View */
/** @typedef {"fwd" | "back" | "both" | "unit"} DeviceEvent */

/** @returns {Promise<TalmunModule>} */
export function loadTalmun() {
    return loadModule(MODULE_FILE);
}

/**
 * What the trainer shows of a session switched on at the slider's start, after `events` (a
 * number is a move of the slider to it).
 * @param {TalmunModule} talmun @param {(DeviceEvent | number)[]} events @param {Language} [language]
 * @returns {View}
 */
export function deviceAfter(talmun, events, language = "de") {
    return withSessionAfter(talmun, events, language, (session) => session.view());
}

/**
 * The session code of a device switched on at the slider's start, after `events` (a number is a
 * move of the slider to it): what the page's address carries in that state, and opens it in.
 * @param {TalmunModule} talmun @param {(DeviceEvent | number)[]} events
 */
export function codeAfter(talmun, events) {
    return withSessionAfter(talmun, events, "de", (session) => session.sessionCode());
}

/**
 * `read` of a session switched on at the slider's start after `events`, deleted after it.
 * @template T
 * @param {TalmunModule} talmun @param {(DeviceEvent | number)[]} events @param {Language} language
 * @param {(session: Session) => T} read
 * @returns {T}
 */
function withSessionAfter(talmun, events, language, read) {
    const session = new talmun.Session();
    try {
        session.setLanguage(language);
        session.create();
        for (const event of events)
            if (typeof event === "number") session.event("slider", event);
            else session.event(event);
        return read(session);
    } finally {
        session.delete();
    }
}

/**
 * The menu map's row of the position the menu stands at.
 * @param {View} view
 */
export function currentRow(view) {
    const row = view.menuMap.rows.find((entry) => entry.current);
    if (row === undefined) throw new Error("the menu map marks no row");
    return row;
}

/** The status line's text once the area around the form is built. @param {PageSession} session */
export function statusLine(session) {
    // The area is built after the form's first frame: until then there is no status line.
    return session.waitFor("the status line is written", () =>
        session.page.evaluate(() => document.getElementById("status")?.textContent || undefined),
    );
}

/**
 * Waits until the status line shows every one of `parts`.
 * @param {PageSession} session @param {string[]} parts @param {string} what
 */
export async function statusShows(session, parts, what) {
    let shown = "";
    await session.waitFor(
        `${what}: the status line names ${JSON.stringify(parts)}`,
        async () => {
            shown = await statusLine(session);
            return parts.every((part) => shown.includes(part)) ? shown : undefined;
        },
        () => `it says ${JSON.stringify(shown)}`,
    );
    return shown;
}

/**
 * The element's box in the page's CSS pixels.
 * @param {PageSession} session @param {string} selector
 */
export async function boxOfElement(session, selector) {
    return session.page.$eval(selector, (element) => {
        const { x, y, width, height } = element.getBoundingClientRect();
        return { x, y, width, height };
    });
}

/**
 * A click with the mouse, or a tap, in the middle of the element, wherever and however large
 * the page shows it, scrolled into view first.
 * @param {PageSession} session @param {string} selector @param {{ touch?: boolean }} [how]
 */
export async function pressElement(session, selector, how = {}) {
    // What stands around the form may still move the element while it is being built: the
    // press waits until two readings of its place agree.
    /** @type {string | undefined} */
    let last;
    const { x, y, width, height } = await session.waitFor(`${selector} in place`, async () => {
        await session.page.$eval(selector, (element) =>
            element.scrollIntoView({ block: "nearest", inline: "nearest" }),
        );
        const box = await boxOfElement(session, selector);
        const seen = JSON.stringify(box);
        const settled = seen === last;
        last = seen;
        return settled ? box : undefined;
    });
    const at = { x: x + width / 2, y: y + height / 2 };
    if (how.touch) await session.page.touchscreen.tap(at.x, at.y);
    else await session.page.mouse.click(at.x, at.y);
}

/**
 * Waits until the hint's tip shows `hint`.
 * @param {PageSession} session @param {string} hint @param {string} what
 */
export function hintShows(session, hint, what) {
    return session.waitFor(`${what}: the hint "${hint}" shows`, () =>
        session.page.$eval(
            "#hint",
            (tip, wanted) =>
                tip instanceof HTMLElement && !tip.hidden && tip.textContent === wanted
                    ? true
                    : undefined,
            hint,
        ),
    );
}

/** The rows of the menu map, each its cells' texts and whether it is marked current. @param {PageSession} session */
export function menuMapRows(session) {
    return session.page.$$eval("#menu-map tbody tr", (rows) =>
        rows.map((row) => ({
            cells: [...row.cells].map((cell) => cell.textContent ?? ""),
            current: row.getAttribute("aria-current"),
        })),
    );
}

// Each event by the element a user works it with.
/** @type {Record<DeviceEvent, string>} */
export const CONTROL_OF = {
    fwd: "#SpeedButton2",
    back: "#SpeedButton1",
    both: "#LCD991",
    unit: "#Label2",
};

/**
 * The events clicked on their controls, the pointer parked after.
 * @param {PageSession} session @param {DeviceEvent[]} events
 */
export async function work(session, events) {
    for (const event of events) await pressElement(session, CONTROL_OF[event]);
    await session.move(POINTER_PARK);
}

/** The text of an element once it has one. @param {PageSession} session @param {string} selector */
export function textOf(session, selector) {
    return session.waitFor(`${selector} says something`, () =>
        session.page.$eval(selector, (element) => element.textContent || undefined),
    );
}

/**
 * Drops a file of `content` on the page, as a user drags one from the desktop.
 * @param {PageSession} session @param {Buffer | string} content
 */
export async function dropFile(session, content) {
    await session.page.evaluate((base64) => {
        const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const transfer = new DataTransfer();
        transfer.items.add(new File([data], "script.txt", { type: "text/plain" }));
        document.body.dispatchEvent(
            new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }),
        );
    }, Buffer.from(content).toString("base64"));
}

/**
 * From now on the files the page downloads are caught on their way: `window.saved` holds a
 * promise of each one's text, in their order.
 * @param {PageSession} session
 */
export async function catchDownloads(session) {
    await session.page.evaluate(() => {
        const saved = /** @type {Promise<string>[]} */ ([]);
        Object.assign(window, { saved });
        HTMLAnchorElement.prototype.click = function () {
            saved.push(fetch(this.href).then((answer) => answer.text()));
        };
    });
}
