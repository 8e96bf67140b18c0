// The page: checks what the browser offers, starts the simulator from the embedded
// WebAssembly module, builds the window's client area and forwards the user's events. It holds
// no device logic: the module decides everything the page shows.

import type { Simulator } from "../module/talmun-module.js";
import { compiledWasm, embeddedFonts, moduleFactory } from "./embedded.js";
import { loadFonts } from "./fonts.js";
import { nextTask } from "./next_task.js";
import { Form } from "./form.js";
import { Diagrams } from "./diagram.js";
import { FaceTexts } from "./texts.js";
import {
    eventFailure,
    kNoCanvas,
    kNoWebAssembly,
    startFailure,
    type FailureMessage,
} from "./messages.js";

const kFormId = "Form1";
const kOutputsId = "outputs";

function showFailure(root: HTMLElement, message: FailureMessage): void {
    const box = document.createElement("div");
    box.className = "failure";
    box.setAttribute("role", "alert");
    const german = document.createElement("p");
    german.lang = "de";
    german.textContent = message.german;
    const english = document.createElement("p");
    english.lang = "en";
    english.textContent = message.english;
    box.append(german, english);
    root.replaceChildren(box);
    root.dataset["state"] = "failed";
}

function hasWebAssembly(): boolean {
    return typeof WebAssembly === "object" && typeof WebAssembly.instantiate === "function";
}

function hasCanvas(): boolean {
    return document.createElement("canvas").getContext("2d") !== null;
}

function reasonOf(error: unknown): string {
    return error instanceof Error ? error.message : String(error);
}

// The module's code, with its WebAssembly compiled beforehand: the module hands over what its
// binary needs from it and gets the instance back. The instance is made at once and handed over
// right after the module's set-up, so that the start never waits behind other tasks.
async function startedModule(root: HTMLElement, wasm: WebAssembly.Module) {
    let failed: (error: unknown) => void = () => undefined;
    const instantiation = new Promise<never>((_resolve, reject) => (failed = reject));
    const instantiateWasm = (
        imports: WebAssembly.Imports,
        receive: (instance: WebAssembly.Instance) => void,
    ) => {
        try {
            const instance = new WebAssembly.Instance(wasm, imports);
            queueMicrotask(() => receive(instance));
        } catch (error) {
            failed(error);
        }
        return {};
    };
    const module = moduleFactory()({
        instantiateWasm,
        // The module reports its problems here; the page shows them instead of the console.
        printErr: (text: string) => showFailure(root, startFailure(text)),
    });
    return Promise.race([module, instantiation]);
}

async function start(root: HTMLElement): Promise<void> {
    // The pictures have loaded with the document. The rest of the start takes two tasks, so
    // that neither holds the page's thread for long: this one sets the WebAssembly compiling on
    // another thread and, meanwhile, decodes the fonts (cut down to the page's characters, they
    // take a millisecond or two); the last starts the module and builds the window. Every step
    // more would cost more than it saves: the browser may paint a frame of the empty page
    // between any two.
    const wasm = compiledWasm();
    // Awaited below; until then a failure must not count as unhandled.
    wasm.catch(() => undefined);
    await loadFonts(embeddedFonts());
    const talmun = await startedModule(root, await wasm);
    await nextTask();
    const simulator: Simulator = new talmun.Simulator();
    const [language] = talmun.languages();
    if (language === undefined) throw new Error("the module names no language");
    const diagrams = new Diagrams(
        elementOf(kOutputsId),
        talmun.ledColors(),
        FaceTexts.of(talmun, language),
        (error) => showFailure(root, eventFailure(reasonOf(error))),
    );
    // Any failure of an event leaves the page unusable, so it is shown, not swallowed.
    const run = (event: () => void): void => {
        try {
            event();
            form.show(simulator.panel());
            diagrams.follow(() => simulator.outputs());
        } catch (error) {
            showFailure(root, eventFailure(reasonOf(error)));
        }
    };
    const form: Form = await Form.create(root, talmun, {
        slider: (position) => run(() => simulator.slider(position)),
        back: () => run(() => simulator.back()),
        fwd: () => run(() => simulator.fwd()),
        both: () => run(() => simulator.both()),
        unit: () => run(() => simulator.unit()),
    });
    run(() => simulator.create(form.sliderPosition));
    form.focusSlider();
    // Ready once the first complete frame is on the screen.
    requestAnimationFrame(() => {
        if (root.dataset["state"] !== "failed") root.dataset["state"] = "ready";
    });
}

function elementOf(id: string): HTMLElement {
    const element = document.getElementById(id);
    if (element === null) throw new Error(`the page has no element ${id}`);
    return element;
}

function main(): void {
    const root = elementOf(kFormId);
    if (!hasWebAssembly()) return showFailure(root, kNoWebAssembly);
    if (!hasCanvas()) return showFailure(root, kNoCanvas);
    start(root).catch((error: unknown) => showFailure(root, startFailure(reasonOf(error))));
}

main();
