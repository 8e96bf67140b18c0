// The short help: what each control of the device does and which keys work it, in a dialog
// of its own behind the toolbar's "?" button. The keys come from the module's tables, so the
// help names exactly the keys the page answers to.

import type { SliderKey, SliderSettings, TalmunModule } from "../../module/talmun-module.js";
import type { FaceTexts } from "../start/texts.js";

// What each control does, in the order the user meets them.
const kControlTexts = ["help.keys", "help.display", "help.slider", "help.unit"] as const;

export class Help {
    constructor(
        // Where the help goes: the body of its dialog.
        private readonly body: HTMLElement,
        private readonly talmun: TalmunModule,
    ) {}

    show(texts: FaceTexts): void {
        const settings = this.talmun.sliderSettings();
        const controls = list(
            kControlTexts.map((id) =>
                texts.get(id, { minimum: settings.minimum, maximum: settings.maximum }),
            ),
        );
        const keyboard = document.createElement("h3");
        keyboard.textContent = texts.get("help.keyboard");
        // The device's own shortcuts first: they work everything the mouse clicks.
        const shortcuts = document.createElement("p");
        shortcuts.textContent = texts.get("help.shortcuts");
        const shortcutRows = this.talmun
            .shortcuts()
            .map(({ key, event }): [string, string] => [key, texts.get(`help.shortcut.${event}`)]);
        const keys = this.talmun.sliderKeys();
        const sliderKeys = document.createElement("p");
        sliderKeys.textContent = texts.get("help.sliderKeys");
        const rows = keys.keys.map((key): [string, string] => [
            texts.get(`help.key.${key.key}`),
            stepText(texts, key, settings),
        ]);
        const wheel = document.createElement("p");
        wheel.textContent = texts.get("help.wheel", { step: keys.wheelNotch });
        this.body.replaceChildren(
            controls,
            keyboard,
            shortcuts,
            keyList(shortcutRows),
            sliderKeys,
            keyList(rows),
            wheel,
        );
    }
}

// What a slider key does: a step to one side, or all the way to an end.
function stepText(texts: FaceTexts, { step }: SliderKey, settings: SliderSettings): string {
    const range = settings.maximum - settings.minimum;
    if (Math.abs(step) >= range) return texts.get(step > 0 ? "help.step.end" : "help.step.start");
    return texts.get(step > 0 ? "help.step.up" : "help.step.down", { step: Math.abs(step) });
}

function list(items: readonly string[]): HTMLUListElement {
    const shown = document.createElement("ul");
    for (const text of items) {
        const item = document.createElement("li");
        item.textContent = text;
        shown.append(item);
    }
    return shown;
}

// Keys and what each does, as a description list: the key, then its effect.
function keyList(rows: readonly (readonly [string, string])[]): HTMLDListElement {
    const shown = document.createElement("dl");
    shown.className = "keys";
    for (const [key, effect] of rows) {
        const term = document.createElement("dt");
        const keyName = document.createElement("kbd");
        keyName.textContent = key;
        term.append(keyName);
        const description = document.createElement("dd");
        description.textContent = effect;
        shown.append(term, description);
    }
    return shown;
}
