// A control of the device pressed from the keyboard, as a native button is: the module's button
// keys say which keys press it and whether each clicks at its press or at its release, and a
// shortcut (the module's table) clicks at its press; while the key is held the control shows
// it is pressed, and the key's auto-repeat clicks nothing more. The browser's own click for
// those keys is held back, so that each press counts once. A click that no press of a pointer
// stands behind (assistive technology's, detail 0) clicks as well.

import type { ButtonKey, ClickAt } from "../../module/talmun-module.js";

// The module's button keys by their KeyboardEvent.key names.
export type ButtonKeys = ReadonlyMap<string, ClickAt>;

export function buttonKeysOf(keys: readonly ButtonKey[]): ButtonKeys {
    return new Map(keys.map(({ key, clickAt }) => [key, clickAt]));
}

export class KeyboardPress {
    // The key that holds the control down, and when it clicks.
    private held: { key: string; clickAt: ClickAt } | undefined;

    constructor(
        element: HTMLElement,
        buttonKeys: ButtonKeys,
        private readonly click: () => void,
        private readonly showDown: (down: boolean) => void = () => undefined,
    ) {
        element.addEventListener("keydown", (event) => {
            const clickAt = buttonKeys.get(event.key);
            if (clickAt === undefined || hasCommandModifier(event)) return;
            event.preventDefault();
            // Handled here, not also as a shortcut of the device.
            event.stopPropagation();
            if (!event.repeat) this.press(event.key, clickAt);
        });
        element.addEventListener("keyup", (event) => {
            if (!buttonKeys.has(event.key)) return;
            event.preventDefault();
            this.release(event.key);
        });
        element.addEventListener("blur", () => this.letGo());
        element.addEventListener("click", (event) => {
            if (event.detail !== 0) return;
            event.preventDefault();
            this.click();
        });
    }

    press(key: string, clickAt: ClickAt): void {
        if (this.held !== undefined) return;
        this.held = { key, clickAt };
        this.showDown(true);
        if (clickAt === "press") this.click();
    }

    release(key: string): void {
        const held = this.held;
        if (held?.key !== key) return;
        this.held = undefined;
        this.showDown(false);
        if (held.clickAt === "release") this.click();
    }

    // The focus went elsewhere while a key held the control: up again, and no click.
    letGo(): void {
        if (this.held === undefined) return;
        this.held = undefined;
        this.showDown(false);
    }
}

// Ctrl, Alt and Meta make a key the browser's or the system's; AltGr, which reports Ctrl and
// Alt on some systems, only types another character.
export function hasCommandModifier(event: KeyboardEvent): boolean {
    if (event.getModifierState("AltGraph")) return false;
    return event.ctrlKey || event.altKey || event.metaKey;
}
