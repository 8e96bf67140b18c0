// The session as a script of the replay driver: every event since the start or the last reset,
// one a line, saved as a text file; and a script opened from a file played back on the device,
// all at once, a step at a time, or at a pace with a pause. The module's reader, the driver's
// own, reads a script; one it rejects, or one that fails on a device of its own, leaves the
// session as it was.

import type { Script, ScriptEvent, TalmunModule } from "../../module/talmun-module.js";
import { button, filePicker, kTextFileType, type Message } from "./session.js";
import type { FaceTexts } from "../start/texts.js";

const kFileName = "talmun-session.txt";
// Steps a second of the paces offered, the first chosen at the start.
const kPaces = [2, 5, 20] as const;
const kMillisecondsPerSecond = 1000;
// How the reader names the line of a fault.
const kLineOfFault = /^line (\d+):/;
// The recording's first room, and the most bytes a UTF-16 unit takes in UTF-8.
const kFirstCapacity = 4096;
const kMostBytesPerUnit = 3;
const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The events of the session since its start, in the script's words, kept as the script's own
// bytes: a long session costs the size of its script, not an object for each event.
export class Recording {
    private bytes = new Uint8Array(kFirstCapacity);
    private length = 0;

    startWith(line: string): void {
        this.bytes = new Uint8Array(kFirstCapacity);
        this.length = 0;
        this.add(line);
    }

    add(line: string): void {
        const text = `${line}\n`;
        // UTF-8 takes at most three bytes for each UTF-16 unit.
        const needed = this.length + kMostBytesPerUnit * text.length;
        if (needed > this.bytes.length) {
            const grown = new Uint8Array(Math.max(needed, 2 * this.bytes.length));
            grown.set(this.bytes.subarray(0, this.length));
            this.bytes = grown;
        }
        this.length += encoder.encodeInto(text, this.bytes.subarray(this.length)).written;
    }

    text(): string {
        return decoder.decode(this.bytes.subarray(0, this.length));
    }
}

// A script's event as its line reads.
export function lineOf(event: ScriptEvent): string {
    return event.argument === undefined ? event.word : `${event.word} ${event.argument}`;
}

export interface ScriptActions {
    // The session's script so far.
    recorded(): string;
    // The device's session code now.
    session(): string;
    // Plays one event on the device, as a click would.
    play(event: ScriptEvent): void;
    // Throws what the device would make of the events, on a device of its own.
    tryOut(events: readonly ScriptEvent[]): void;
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
    private pending: ScriptEvent[] = [];
    private played = 0;
    private timer: number | undefined;

    constructor(
        document: Document,
        private readonly talmun: TalmunModule,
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
            new Blob([this.actions.recorded()], { type: kTextFileType }),
        );
        const link = document.createElement("a");
        link.href = url;
        link.download = kFileName;
        link.click();
        setTimeout(() => URL.revokeObjectURL(url));
    }

    private async read(file: File): Promise<void> {
        const text = await file.text();
        let script: Script;
        try {
            script = this.readFrom(text);
            this.actions.tryOut(script.events);
        } catch (error) {
            const reason = error instanceof Error ? error.message : String(error);
            this.actions.report("problem", { id: "script.rejected", values: { reason } });
            return;
        }
        this.stop();
        this.pending = script.events;
        this.played = 0;
        // The first event switches the device on: the script's device is there at once.
        this.playStep();
    }

    // A script that starts the device, or one that goes on from the device as it stands (as a
    // solution goes on from an exercise's start): that one is read after the device's session
    // code, its lines counted as its own. Of two readings that fail, the one that got further
    // names the fault.
    private readFrom(text: string): Script {
        try {
            return this.talmun.readScript(text);
        } catch (own) {
            let goingOn: Script;
            try {
                goingOn = this.talmun.readScript(`session ${this.actions.session()}\n${text}`);
            } catch (after) {
                const line = (error: unknown): number =>
                    Number(kLineOfFault.exec(error instanceof Error ? error.message : "")?.[1]);
                if (!(line(after) - 1 > line(own))) throw own;
                const message = after instanceof Error ? after.message : String(after);
                throw new Error(
                    message.replace(kLineOfFault, (_, n: string) => `line ${Number(n) - 1}:`),
                );
            }
            return { events: goingOn.events.map((event) => ({ ...event, line: event.line - 1 })) };
        }
    }

    private playStep(): void {
        const event = this.pending[this.played];
        if (event === undefined) return;
        this.played += 1;
        this.actions.play(event);
        if (this.played === this.pending.length) {
            // Played: the script's events go, the recording holds them now.
            const count = this.played;
            this.pending = [];
            this.played = 0;
            this.stop();
            this.actions.report("confirmation", {
                id: "script.played",
                values: { count },
            });
        } else {
            this.actions.report("confirmation", {
                id: "script.progress",
                values: { step: this.played, count: this.pending.length },
            });
        }
        this.showPlayer();
    }

    private playAll(): void {
        this.stop();
        while (this.played < this.pending.length) this.playStep();
    }

    private toggle(): void {
        if (this.timer !== undefined) return this.stop();
        const interval = kMillisecondsPerSecond / Number(this.pace.value);
        this.timer = window.setInterval(() => this.playStep(), interval);
        this.showPlayer();
    }

    private stop(): void {
        if (this.timer !== undefined) window.clearInterval(this.timer);
        this.timer = undefined;
        this.showPlayer();
    }

    private showPlayer(): void {
        const texts = this.texts;
        const ended = this.played >= this.pending.length;
        // The keyboard's focus on a button that goes stays near: on the button that opened it.
        if (ended && this.player.contains(document.activeElement)) this.open.focus();
        this.player.hidden = ended;
        if (texts === undefined) return;
        this.go.textContent = texts.get(this.timer === undefined ? "script.play" : "script.pause");
    }
}
