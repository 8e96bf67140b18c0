// The device's events as the replay driver's script words: the page's own clicks and a script
// opened in it take the same way to the device, and each is recorded as a script line. A create
// or a session starts a new device and a new recording.

import type { ScriptEvent, Simulator, TalmunModule } from "../../module/talmun-module.js";
import type { Device } from "./device.js";
import { lineOf, Recording } from "./script.js";
import type { Message } from "./session.js";

// The events after the start, each the simulator's call of the script's word.
const kDeviceEvents: Readonly<Record<string, (simulator: Simulator, event: ScriptEvent) => void>> =
    {
        slider: (simulator, event) => simulator.slider(Number(event.argument)),
        back: (simulator) => simulator.back(),
        fwd: (simulator) => simulator.fwd(),
        both: (simulator) => simulator.both(),
        unit: (simulator) => simulator.unit(),
    };

// The slider's view, which follows a script's slider.
export interface SliderView {
    readonly sliderPosition: number;
    moveSlider(position: number): void;
}

function deviceEvent(event: ScriptEvent) {
    const call = kDeviceEvents[event.word];
    if (call === undefined) throw new Error(`no event "${event.word}" after the start`);
    return call;
}

function reasonOf(error: unknown): string {
    return error instanceof Error ? error.message : String(error);
}

export class ReplayedDevice {
    readonly recording = new Recording();

    constructor(
        private readonly talmun: TalmunModule,
        private readonly device: Device,
        private readonly slider: SliderView,
    ) {}

    // Where a create without a position puts the slider, as the replay driver does.
    private createPosition(event: ScriptEvent): number {
        return typeof event.argument === "number"
            ? event.argument
            : this.talmun.sliderSettings().start;
    }

    // The first device, in the state of the address's session code, or in its factory state
    // with the decoder's reason when the code does not hold one; switched on with its slider at
    // `position`, where the slider stood before any event.
    switchOn(code: string | undefined, position: number): Message | undefined {
        if (code !== undefined) {
            try {
                this.device.now.restore(code);
                this.slider.moveSlider(this.device.now.panel().sliderPosition);
                this.recording.startWith(`session ${code}`);
                return undefined;
            } catch (error) {
                this.switchOn(undefined, position);
                return { id: "session.damaged", values: { reason: reasonOf(error) } };
            }
        }
        this.device.now.create(position);
        this.recording.startWith(`create ${position}`);
        return undefined;
    }

    apply(event: ScriptEvent): void {
        if (event.word === "create") {
            const position = this.createPosition(event);
            this.slider.moveSlider(position);
            this.device.switchOnAgain(position);
            this.recording.startWith(`create ${position}`);
        } else if (event.word === "session") {
            this.device.restoreAgain(String(event.argument));
            this.slider.moveSlider(this.device.now.panel().sliderPosition);
            this.recording.startWith(lineOf(event));
        } else {
            const call = deviceEvent(event);
            if (event.word === "slider") this.slider.moveSlider(Number(event.argument));
            call(this.device.now, event);
            this.recording.add(lineOf(event));
        }
    }

    // Plays the events on a device of their own and throws what goes wrong there, by the line.
    tryOut(events: readonly ScriptEvent[]): void {
        let simulator = new this.talmun.Simulator();
        try {
            for (const event of events) {
                try {
                    if (event.word === "create" || event.word === "session") {
                        simulator.delete();
                        simulator = new this.talmun.Simulator();
                        if (event.word === "create") simulator.create(this.createPosition(event));
                        else simulator.restore(String(event.argument));
                    } else {
                        deviceEvent(event)(simulator, event);
                    }
                } catch (error) {
                    throw new Error(`line ${event.line}: ${reasonOf(error)}`);
                }
            }
        } finally {
            simulator.delete();
        }
    }
}
