// The page: checks what the browser offers, starts the simulator from the embedded
// WebAssembly module, builds the window's client area and forwards the user's events. It holds
// no device logic: the module decides everything the page shows.

import { addressParameter, setAddressParameter } from "./address.js";
import { AfterFrame } from "./after_frame.js";
import type { TrainerArea, TrainerAreaActions } from "../training/trainer_area.js";
import { trainerParts, type TrainerParts } from "../training/trainer_parts.js";
import { openStorage, PageChoice, PageSetting } from "../training/choice.js";
import type { Diagrams } from "../training/diagram.js";
import { compiledWasm, embeddedFonts, moduleFactory } from "./embedded.js";
import { loadFonts } from "./fonts.js";
import { nextTask } from "./next_task.js";
import { pictureRatio } from "../face/pixel_ratio.js";
import { Form } from "../face/form.js";
import { FormScaler, kFormSizes } from "../face/scale.js";
import { TouchLayout } from "../face/touch_layout.js";
import {
    eventFailure,
    kNoCanvas,
    kNoWebAssembly,
    startFailure,
    type FailureMessage,
} from "./messages.js";
import type { ExerciseControls } from "../training/exercise.js";
import type { Message } from "../training/session.js";
import type { ControlEvent, Session, TalmunModule, View } from "../../module/talmun-module.js";
import { RecordingCopy } from "./recording_copy.js";
import { downloadScript } from "../training/session.js";
import { StartData } from "./start_data.js";
import { FaceTexts } from "./texts.js";
import { LmsLink } from "../scorm/lms_link.js";

const kFormId = "Form1";
const kHeadingId = "page-heading";
const kDeviceViewId = "device-view";
const kFrameId = "form-frame";
const kTrainerAreaId = "around";
// The page's toolbar, the bar of what the device and the exercise report beside the device,
// and the place of the window's texts in the touch layout.
const kToolbarId = "toolbar";
const kFeedbackId = "feedback";
const kWindowTextsId = "window-texts";
// Where the switching diagrams go, a section of what stands around the form.
const kOutputsId = "outputs";
// The choices kept in the address and in the browser's storage.
const kLanguageParameter = "lang";
const kLanguageKey = "talmun.language";
const kSizeParameter = "size";
const kSizeKey = "talmun.size";
// Whether a key held with the mouse repeats, as one held by a finger does; kept in the
// browser's storage only.
const kMouseRepeatKey = "talmun.mouseRepeat";
// The device's session code, which reopens it as it stands.
const kSessionParameter = "s";

// Where a failure of the module leaves the session: the recording as it stood after the last
// event that completed, offered for download under the label given.
interface Rescue {
    recording: string;
    label: string;
}

function showFailure(root: HTMLElement, message: FailureMessage, rescue?: Rescue): void {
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
    if (rescue !== undefined && rescue.recording !== "") {
        const save = document.createElement("button");
        save.type = "button";
        save.id = "failure-save";
        save.textContent = rescue.label;
        save.addEventListener("click", () => downloadScript(document, rescue.recording));
        box.append(save);
    }
    root.replaceChildren(box);
    root.dataset["state"] = "failed";
}

// WebAssembly, and the unpacking of the page's packed module.
function hasWebAssembly(): boolean {
    return (
        typeof WebAssembly === "object" &&
        typeof WebAssembly.instantiate === "function" &&
        typeof DecompressionStream === "function"
    );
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
async function startedModule(root: HTMLElement, wasm: WebAssembly.Module, running: () => boolean) {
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
        // The module reports its problems at the start here; the page shows them instead of the
        // console. Once it runs, the error a call throws carries them, and the page shows that.
        printErr: (text: string) => {
            if (!running()) showFailure(root, startFailure(text));
        },
    });
    return Promise.race([module, instantiation]);
}

// The page's parts that the start needs besides the form.
interface PageParts {
    heading: HTMLElement;
    area: HTMLElement;
    frame: HTMLElement;
    trainerArea: HTMLElement;
    toolbar: HTMLElement;
    feedback: HTMLElement;
    windowTexts: HTMLElement;
}

function partsOf(): PageParts {
    const part = (id: string): HTMLElement => {
        const found = document.getElementById(id);
        if (found === null) throw new Error(`the page has no element ${id}`);
        return found;
    };
    return {
        heading: part(kHeadingId),
        area: part(kDeviceViewId),
        frame: part(kFrameId),
        trainerArea: part(kTrainerAreaId),
        toolbar: part(kToolbarId),
        feedback: part(kFeedbackId),
        windowTexts: part(kWindowTextsId),
    };
}

// The session once its module runs: the page's events go to it from then on.
interface Running {
    talmun: TalmunModule;
    session: Session;
}

// A user's event before the session runs.
interface WaitingEvent {
    word: ControlEvent;
    position: number | undefined;
}

async function start(root: HTMLElement, parts: PageParts): Promise<void> {
    // The pictures have loaded with the document. The WebAssembly compiles on another thread
    // meanwhile. A device just switched on in the default language needs none of it for its
    // first frame: the page's start data hold what the module would answer, and the module
    // starts after that frame. Any other start waits for the module first. The start takes two
    // tasks, so that neither holds the page's thread for long: this one decodes the fonts (cut
    // down to the page's characters, they take a millisecond or two), opens the browser's
    // storage for the page's choices, reads them and sizes the form; the next builds the
    // window. Every step more would cost more than it saves: the browser may paint a frame of
    // the empty page between any two. What stands around the window follows after its first
    // frame.
    const wasm = compiledWasm();
    // Awaited later; until then a failure must not count as unhandled.
    wasm.catch(() => undefined);
    await loadFonts(embeddedFonts());
    openStorage();
    const startData = StartData.fromPage();
    // A learning package's page: its course, reported to the learning platform.
    const lms = LmsLink.fromPage(window);
    let module: Promise<TalmunModule> | undefined;
    // The session once its module runs.
    let running: Running | undefined;
    // The module, started once; from then on the start data pass every call on to it.
    const started = (): Promise<TalmunModule> =>
        (module ??= wasm
            .then((compiled) => startedModule(root, compiled, () => running !== undefined))
            .then((talmun) => {
                startData.runningIn(talmun);
                return talmun;
            }));
    const languages = startData.languages();
    const [firstLanguage] = languages;
    if (firstLanguage === undefined) throw new Error("the module names no language");
    const languageChoice = new PageChoice(
        kLanguageParameter,
        kLanguageKey,
        languages,
        firstLanguage,
    );
    const sizeChoice = new PageChoice(kSizeParameter, kSizeKey, kFormSizes, kFormSizes[0]);
    const mouseRepeat = new PageSetting(kMouseRepeatKey);
    let mouseRepeats = mouseRepeat.initial();
    const startCode = addressParameter(kSessionParameter);
    const language = languageChoice.initial();
    // A learning package's first frame shows its exercise's device, which the module starts.
    if (lms !== undefined || !startData.shows(language, startCode)) await started();
    let texts = FaceTexts.of(startData, language);
    let size = sizeChoice.initial();
    const showPageTexts = (): void => {
        document.documentElement.lang = texts.language;
        parts.heading.textContent = texts.get("page.heading");
    };
    showPageTexts();
    const settings = startData.window();
    const touch = new TouchLayout(startData.controls(language), parts.windowTexts);
    const scaler = new FormScaler({
        area: parts.area,
        frame: parts.frame,
        form: root,
        width: settings.clientWidth,
        height: settings.clientHeight,
        touch,
    });
    scaler.show(size);
    // The form's scale now known, so is the scale of its pictures.
    if (!startData.sizesPicturesFor(pictureRatio())) await started();
    await nextTask();

    // The page's events before the device runs, in their order.
    const waiting: WaitingEvent[] = [];
    let trainerArea: TrainerArea | undefined;
    let diagrams: Diagrams | undefined;
    let exercises: ExerciseControls | undefined;
    const recording = new RecordingCopy();
    // Anything an event throws that the page did not take as a refusal is a failure, of the
    // module or of the page: it leaves the page unusable, so it is shown, not swallowed, with
    // the recording as it stood after the last event that completed. Nothing runs after it.
    const guarded = (work: () => void): void => {
        if (root.dataset["state"] === "failed") return;
        try {
            work();
        } catch (error) {
            const rescue = { recording: recording.text, label: texts.get("script.save") };
            showFailure(root, eventFailure(reasonOf(error)), rescue);
        }
    };
    // Whatever follows an event beyond the form itself: the diagrams, the area around the form
    // and the session in the address. At the start it follows with the area around the form,
    // after the form's first frames, so that nothing of it holds them back.
    const follow = ({ session }: Running): void => {
        const view = session.view();
        diagrams?.show(view.diagrams);
        trainerArea?.show(view);
        keepSession(session);
    };
    const keepSession = (session: Session): string => {
        setAddressParameter(kSessionParameter, session.sessionCode());
        return window.location.href;
    };
    const following = new AfterFrame(() => {
        const now = running;
        if (now !== undefined) guarded(() => follow(now));
    });
    // After anything the session did: the form shows the view, its slider where the device
    // reads it (a script's slider, a restored session, a reset).
    const shown = (view: View): void => {
        const { panel } = view;
        if (form.sliderPosition !== panel.sliderPosition) form.moveSlider(panel.sliderPosition);
        form.show(view);
    };
    const run = ({ talmun, session }: Running, event: () => void): void =>
        guarded(() => {
            event();
            recording.follow(session);
            shown(session.view());
            form.announce(session.announcements(form.focusedControl), talmun.settleMilliseconds());
            exercises?.follow();
            lms?.follow();
            if (trainerArea !== undefined) following.request();
        });
    // The page's clicks, keys and the slider.
    const user = (word: ControlEvent, position?: number): void => {
        const now = running;
        if (now === undefined) waiting.push({ word, position });
        else run(now, () => now.session.event(word, position));
    };
    const form: Form = await Form.create(
        root,
        startData,
        texts,
        {
            slider: (position) => user("slider", position),
            back: () => user("back"),
            fwd: () => user("fwd"),
            both: () => user("both"),
            unit: () => user("unit"),
        },
        { mouseRepeats },
    );
    touch.formBuilt();
    let sessionProblem: Message | undefined;
    // The device switched on with its slider where it stood before any event; then what came
    // before it ran.
    const startPosition = form.sliderPosition;
    // The first device, from the address's session code; the session says what to report.
    const switchOn = (session: Session): void => {
        const { problem } = session.start(startCode, startPosition);
        if (problem !== null)
            sessionProblem = { id: problem.id, values: { reason: problem.reason } };
    };
    const runIn = (talmun: TalmunModule): Running => {
        const session = new talmun.Session();
        session.setLanguage(texts.language);
        const now = { talmun, session };
        run(now, () => {
            switchOn(session);
            lms?.begin(session);
        });
        running = now;
        for (const { word, position } of waiting.splice(0)) user(word, position);
        return now;
    };
    if (module !== undefined) runIn(await module);
    else form.show(startData.view);
    form.focusSlider();

    // What stands around the form, from the parts its script handed over.
    const buildTrainerArea = (
        { TrainerArea, Diagrams, ExerciseControls, ScriptControls }: TrainerParts,
        now: Running,
    ) => {
        const { talmun, session } = now;
        // A slice of playback or an exercise's start: the page follows as after an event.
        const played = <T>(work: () => T): T | undefined => {
            let result: T | undefined;
            run(now, () => {
                result = work();
            });
            return result;
        };
        // The session's reason for a refusal; anything else a call throws is a failure.
        const refusal = (error: unknown): string => {
            if (!talmun.isRefusal(error)) throw error;
            return reasonOf(error);
        };
        const actions: TrainerAreaActions = {
            language: (language) =>
                run(now, () => {
                    languageChoice.keep(language);
                    texts = FaceTexts.of(talmun, language);
                    showPageTexts();
                    session.setLanguage(language);
                    form.setLanguage(talmun.controls(language));
                    trainerArea?.setTexts(texts, size);
                    scaler.update();
                }),
            size: (chosen) => {
                size = chosen;
                sizeChoice.keep(chosen);
                scaler.show(chosen);
            },
            mouseRepeat: (on) => {
                mouseRepeats = on;
                mouseRepeat.keep(on);
                form.setMouseRepeats(on);
            },
            changed: () => session.differsFromFactory(),
            link: () => keepSession(session),
            copiedText: (address) => talmun.copiedLinkText(address),
            reset: () => run(now, () => session.reset()),
        };
        trainerArea = new TrainerArea(
            { aside: parts.trainerArea, toolbar: parts.toolbar, feedback: parts.feedback },
            talmun,
            actions,
            { mouseRepeat: mouseRepeats },
            sessionProblem,
        );
        const report = (kind: "problem" | "confirmation", message: Message): void =>
            trainerArea?.session.report(kind, message);
        const scripts = new ScriptControls(document, session, talmun.playbackSettings(), {
            played,
            refusal,
            report,
        });
        trainerArea.session.add(scripts);
        exercises = new ExerciseControls(document, talmun.exercises(), session, {
            played,
            refusal,
            report,
            changed: () => session.differsFromFactory(),
            fault: (bytes) => {
                try {
                    talmun.exercise(bytes);
                    return undefined;
                } catch (error) {
                    return refusal(error);
                }
            },
            addressParameter,
            setAddressParameter,
            take: (event, position) => run(now, () => session.event(event, position)),
            say: (text) =>
                form.announce(
                    [{ text, politeness: "polite", timing: "atOnce" }],
                    talmun.settleMilliseconds(),
                ),
            stepMilliseconds: talmun.tutorStepMilliseconds(),
        });
        trainerArea.session.add(exercises);
        trainerArea.addFeedback(exercises.panel);
        if (lms === undefined) {
            exercises.fromAddress(startCode === undefined);
        } else {
            trainerArea.session.add(lms.part(document, { played }));
            exercises.follow();
        }
        trainerArea.setTexts(texts, size);
        const outputs = document.getElementById(kOutputsId);
        if (outputs === null) throw new Error(`the page has no element ${kOutputsId}`);
        diagrams = new Diagrams(outputs, talmun.ledColors());
        follow(now);
    };
    // Ready once the first complete frame is on the screen. The rest follows in tasks after the
    // next frame has begun, so that it never holds that frame back: the device's module starts
    // in the first, unless it runs already; the script of what stands around the form runs in
    // the next, and the last builds that.
    const inTask = (work: () => void): void => {
        setTimeout(() => guarded(work));
    };
    const trainerAreaFor = (now: Running): void => {
        const handedOver = trainerParts();
        inTask(() => buildTrainerArea(handedOver, now));
    };
    requestAnimationFrame(() => {
        if (root.dataset["state"] === "failed") return;
        root.dataset["state"] = "ready";
        requestAnimationFrame(() =>
            inTask(() => {
                if (running !== undefined) return trainerAreaFor(running);
                started().then(
                    (talmun) =>
                        guarded(() => {
                            const now = runIn(talmun);
                            inTask(() => trainerAreaFor(now));
                        }),
                    (error: unknown) => showFailure(root, startFailure(reasonOf(error))),
                );
            }),
        );
    });
}

function main(): void {
    const root = document.getElementById(kFormId);
    if (root === null) throw new Error(`the page has no element ${kFormId}`);
    if (!hasWebAssembly()) return showFailure(root, kNoWebAssembly);
    if (!hasCanvas()) return showFailure(root, kNoCanvas);
    start(root, partsOf()).catch((error: unknown) =>
        showFailure(root, startFailure(reasonOf(error))),
    );
}

main();
