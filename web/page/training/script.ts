// The session as a script of the replay driver: every event since the start or the last reset,
// one a line, saved as a text file; and a script opened from a file played back on the device,
// all at once, a step at a time, or at a pace with a pause. The session reads, checks and plays
// a script; one it rejects leaves the session as it was.

import type { PlayedSlice, Session } from "../../module/talmun-module.js";
import { button, filePicker, kTextFileType, type Message } from "./session.js";
import type { FaceTexts } from "../start/texts.js";

const kFileName = "talmun-session.txt";
// Steps a second of the paces offered, the first chosen at the start.
const kPaces = [2, 5, 20] as const;
const kMillisecondsPerSecond = 1000;
// The longest a slice of playback holds the page, so that a long script never stalls it.
const kSliceMilliseconds = 20;

export interface ScriptActions {
    // Runs a step of playback; the page follows what it changed.
    played(slice: () => PlayedSlice): PlayedSlice | undefined;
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
    private texts: FaceTexts | undefined;
    // The events of the script opened last, for the count when it has played.
    private total = 0;
    private timer: number | undefined;

    constructor(
        document: Document,
        private readonly session: Session,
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
        for (const steps of kPaces) {
            const option = document.createElement("option");
            option.value = String(steps);
            this.pace.append(option);
        }
        this.paceLabel = document.createElement("label");
        this.paceLabel.htmlFor = this.pace.id;
        this.player = document.createElement("div");
        this.player.id = "player";
        this.player.append(this.all, this.step, this.paceLabel, this.pace, this.go);
        this.player.hidden = true;
        const files = document.createElement("div");
        files.append(this.save, this.open, this.picker);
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
        this.showPlayer();
    }

    private download(): void {
        const url = URL.createObjectURL(
            new Blob([this.session.recording()], { type: kTextFileType }),
        );
        const link = document.createElement("a");
        link.href = url;
        link.download = kFileName;
        link.click();
        setTimeout(() => URL.revokeObjectURL(url));
    }

    private async read(file: File): Promise<void> {
        const bytes = new Uint8Array(await file.arrayBuffer());
        try {
            this.session.openScript(bytes);
        } catch (error) {
            const reason = error instanceof Error ? error.message : String(error);
            this.actions.report("problem", { id: "script.rejected", values: { reason } });
            return;
        }
        this.stop();
        this.total = this.session.playback().total;
        // The first event switches the device on: the script's device is there at once.
        this.playStep();
    }

    private playStep(): void {
        this.afterSlice(this.actions.played(() => this.session.playStep()));
    }

    // Slices between the page's frames until the script has played.
    private playAll(): void {
        this.stop();
        const slice = (): void => {
            const played = this.actions.played(() => this.session.playFor(kSliceMilliseconds));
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

    private stop(): void {
        if (this.timer !== undefined) {
            window.clearInterval(this.timer);
            window.clearTimeout(this.timer);
        }
        this.timer = undefined;
        if (this.session.playback().paced) this.session.pausePace();
        this.showPlayer();
    }

    // Where playback stands after a slice: its progress, or the count once it has played.
    private afterSlice(slice: PlayedSlice | undefined): void {
        if (slice === undefined) return this.stop();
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
