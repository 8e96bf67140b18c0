// The session as a script of the replay driver: every event since the start or the last reset,
// one a line, saved as a text file; and a script opened from a file (or dropped on the page)
// played back on the device, all at once, a step at a time, or at a pace with a pause. The
// session reads, checks and plays a script; one it rejects leaves the session as it was. An
// opened script waits: nothing plays until the user chooses how, and each choice says what it
// does.

import type { PlaybackSettings, PlayedSlice, Session } from "../../module/talmun-module.js";
import { button, downloadScript, filePicker, type Message } from "./session.js";
import type { FaceTexts } from "../start/texts.js";

const kMillisecondsPerSecond = 1000;

export interface ScriptActions {
    // Runs what may change the device (a step of playback); the page follows what it changed.
    // Undefined when the module failed, which the page shows.
    played<T>(work: () => T): T | undefined;
    // The session's reason for a refusal; anything else is thrown on, a failure.
    refusal(error: unknown): string;
    report(kind: "problem" | "confirmation", message: Message): void;
}

export class ScriptControls {
    readonly elements: HTMLElement[];
    private readonly save: HTMLButtonElement;
    private readonly open: HTMLButtonElement;
    private readonly picker: HTMLInputElement;
    private readonly player: HTMLElement;
    private readonly all: HTMLButtonElement;
    private readonly step: HTMLButtonElement;
    private readonly go: HTMLButtonElement;
    private readonly pace: HTMLSelectElement;
    private readonly paceLabel: HTMLLabelElement;
    // What each choice of playing does, and that a file may be dropped on the page, by the text
    // that says it.
    private readonly explanations: readonly (readonly [HTMLElement, string])[];
    private texts: FaceTexts | undefined;
    // The events of the script opened last, for the count when it has played.
    private total = 0;
    private timer: number | undefined;

    constructor(
        document: Document,
        private readonly session: Session,
        private readonly settings: PlaybackSettings,
        private readonly actions: ScriptActions,
    ) {
        this.save = button(document, "save-script", () => this.download());
        ({ button: this.open, input: this.picker } = filePicker(
            document,
            "open-script",
            (file) => void this.read(file),
        ));
        this.all = button(document, "play-all", () => this.playAll());
        this.step = button(document, "play-step", () => this.playStep());
        this.go = button(document, "play-pace", () => this.toggle());
        this.pace = document.createElement("select");
        this.pace.id = "play-speed";
        for (const steps of settings.paces) {
            const option = document.createElement("option");
            option.value = String(steps);
            this.pace.append(option);
        }
        this.paceLabel = document.createElement("label");
        this.paceLabel.htmlFor = this.pace.id;
        const drop = explanation(document, "open-script-drop", this.open);
        const choices = document.createElement("ul");
        choices.id = "player-choices";
        const does = [
            [explanation(document, "play-all-does", this.all), "script.playAll.does"],
            [explanation(document, "play-step-does", this.step), "script.step.does"],
            [explanation(document, "play-pace-does", this.go), "script.play.does"],
        ] as const;
        for (const [item] of does) {
            const line = document.createElement("li");
            line.append(item);
            choices.append(line);
        }
        this.explanations = [[drop, "script.drop"], ...does];
        this.player = document.createElement("div");
        this.player.id = "player";
        this.player.append(this.all, this.step, this.paceLabel, this.pace, this.go, choices);
        this.player.hidden = true;
        const files = document.createElement("div");
        files.append(this.save, this.open, this.picker, drop);
        this.elements = [files, this.player];
        // A file dropped anywhere on the page is opened as a script.
        document.addEventListener("dragover", (event) => {
            if (event.dataTransfer?.types.includes("Files")) event.preventDefault();
        });
        document.addEventListener("drop", (event) => {
            const file = event.dataTransfer?.files[0];
            if (file === undefined) return;
            event.preventDefault();
            void this.read(file);
        });
    }

    setTexts(texts: FaceTexts): void {
        this.texts = texts;
        this.save.textContent = texts.get("script.save");
        this.open.textContent = texts.get("script.open");
        this.all.textContent = texts.get("script.playAll");
        this.step.textContent = texts.get("script.step");
        this.paceLabel.textContent = texts.get("script.pace");
        for (const option of this.pace.options)
            option.textContent = texts.get("script.paceSteps", { steps: option.value });
        for (const [element, id] of this.explanations) element.textContent = texts.get(id);
        this.showPlayer();
    }

    private download(): void {
        downloadScript(document, this.session.recording());
    }

    private async read(file: File): Promise<void> {
        const bytes = new Uint8Array(await file.arrayBuffer());
        const opened = this.actions.played(() => {
            try {
                this.session.openScript(bytes);
                return true;
            } catch (error) {
                const reason = this.actions.refusal(error);
                this.actions.report("problem", { id: "script.rejected", values: { reason } });
                return false;
            }
        });
        if (opened !== true) return;
        this.stop();
        this.total = this.session.playback().total;
        this.actions.report("confirmation", {
            id: "script.opened",
            values: { file: file.name, count: this.total },
        });
    }

    private playStep(): void {
        this.afterSlice(this.actions.played(() => this.session.playStep()));
    }

    // Slices between the page's frames until the script has played.
    private playAll(): void {
        this.stop();
        const slice = (): void => {
            const played = this.actions.played(() =>
                this.session.playFor(this.settings.sliceMilliseconds),
            );
            this.afterSlice(played);
            if (played !== undefined && !played.finished) {
                this.timer = window.setTimeout(slice);
            } else this.timer = undefined;
        };
        slice();
    }

    private toggle(): void {
        if (this.timer !== undefined || this.session.playback().paced) return this.stop();
        this.session.startPace(Number(this.pace.value));
        const interval = kMillisecondsPerSecond / Number(this.pace.value);
        this.timer = window.setInterval(
            () => this.afterSlice(this.actions.played(() => this.session.playDue())),
            interval,
        );
        this.showPlayer();
    }

    private halt(): void {
        if (this.timer !== undefined) {
            window.clearInterval(this.timer);
            window.clearTimeout(this.timer);
        }
        this.timer = undefined;
    }

    private stop(): void {
        this.halt();
        if (this.session.playback().paced) this.session.pausePace();
        this.showPlayer();
    }

    // Where playback stands after a slice: its progress, or the count once it has played.
    private afterSlice(slice: PlayedSlice | undefined): void {
        // The module failed: nothing more plays, and nothing more is asked of it.
        if (slice === undefined) return this.halt();
        const { pending, played, total } = this.session.playback();
        if (slice.finished || !pending) {
            this.stop();
            this.actions.report("confirmation", {
                id: "script.played",
                values: { count: this.total },
            });
        } else if (slice.played > 0) {
            this.actions.report("confirmation", {
                id: "script.progress",
                values: { step: played, count: total },
            });
        }
        this.showPlayer();
    }

    private showPlayer(): void {
        const texts = this.texts;
        const ended = !this.session.playback().pending;
        // The keyboard's focus on a button that goes stays near: on the button that opened it.
        if (ended && this.player.contains(document.activeElement)) this.open.focus();
        this.player.hidden = ended;
        if (texts === undefined) return;
        this.go.textContent = texts.get(this.timer === undefined ? "script.play" : "script.pause");
    }
}

// A line that says what `control` does, which describes it to assistive technology too.
function explanation(document: Document, id: string, control: HTMLElement): HTMLElement {
    const said = document.createElement("span");
    said.id = id;
    control.setAttribute("aria-describedby", id);
    return said;
}
