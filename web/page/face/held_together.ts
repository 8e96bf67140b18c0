// Keys held at once that are one event of their own (the module's
// `WindowSettings.heldTogether`): two fingers on both keys are both keys pressed together, as
// the device's description tells the user to press them. Once every one of them is held, the
// event goes once, and none of those presses steps its own key.

// A key that, held with the others, gives up its own step.
export interface JoinedKey {
    join(): void;
}

export class HeldTogether {
    private readonly held = new Set<JoinedKey>();

    constructor(
        private readonly keys: number,
        private readonly send: () => void,
    ) {}

    pressed(key: JoinedKey): void {
        this.held.add(key);
        if (this.held.size < this.keys) return;
        for (const held of this.held) held.join();
        this.send();
    }

    released(key: JoinedKey): void {
        this.held.delete(key);
    }
}
