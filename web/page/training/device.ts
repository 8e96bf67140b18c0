// The simulated device behind the page: one simulator at a time, a new one for a reset. What
// a device just switched on shows is the factory state; the device differs from it when any
// parameter, the recorded extremes, the menu, the unit or the slider does.

import type { Language, Simulator, TalmunModule } from "../../module/talmun-module.js";

export class Device {
    private simulator: Simulator;

    constructor(
        private readonly talmun: TalmunModule,
        private language: Language,
    ) {
        this.simulator = this.switchedOn();
    }

    get now(): Simulator {
        return this.simulator;
    }

    // A fresh device in the current language, before its window's creation.
    private switchedOn(): Simulator {
        const simulator = new this.talmun.Simulator();
        simulator.setLanguage(this.language);
        return simulator;
    }

    setLanguage(language: Language): void {
        this.language = language;
        this.simulator.setLanguage(language);
    }

    // The old device goes; a new one starts with its slider at `sliderPosition`.
    switchOnAgain(sliderPosition: number): void {
        const fresh = this.switchedOn();
        fresh.create(sliderPosition);
        this.simulator.delete();
        this.simulator = fresh;
    }

    // The old device goes; a new one starts in the state of a session code. A code that does
    // not hold one throws the decoder's message and leaves the old device.
    restoreAgain(code: string): void {
        const fresh = this.switchedOn();
        try {
            fresh.restore(code);
        } catch (error) {
            fresh.delete();
            throw error;
        }
        this.simulator.delete();
        this.simulator = fresh;
    }

    inFactoryState(): boolean {
        const fresh = this.switchedOn();
        try {
            fresh.create(this.talmun.sliderSettings().start);
            return stateOf(fresh) === stateOf(this.simulator);
        } finally {
            fresh.delete();
        }
    }
}

// Everything a user can change, in one comparable text: the menu with every parameter's value
// and what the panel shows, the unit and the slider among it.
function stateOf(simulator: Simulator): string {
    return JSON.stringify({ menu: simulator.menu(), panel: simulator.panel() });
}
