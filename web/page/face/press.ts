// A control of the device pressed from the keyboard, as a native button is: the module's button
// keys say which keys press it and whether each clicks at its press or at its release, and a
// shortcut (the module's table) clicks at its press; while the key is held the control shows
// it is pressed. The key's auto-repeat clicks again only for a shortcut of a control that
// repeats when held (the device's keys), each repeat one step; a button key presses once, as
// a native button's does. The browser's own click for those keys is held back, so that each
// press counts once. A click that no press of a pointer stands behind (assistive technology's,
// detail 0) clicks as well.
//
// The press and its release are matched by the physical key (KeyboardEvent.code), never by
// the character: "+" typed with Shift comes up as "=" when Shift is let go first, and would
// otherwise leave the control held, and every later press dropped. The shortcut itself is the
// character typed, so that it works on every keyboard layout.

import type { ButtonKey, ClickAt } from "../../module/talmun-module.js";

// The module's button keys by their KeyboardEvent.key names.
export type ButtonKeys = ReadonlyMap<string, ClickAt>;

export function buttonKeysOf(keys: readonly ButtonKey[]): ButtonKeys {
    return new Map(keys.map(({ key, clickAt }) => [key, clickAt]));
}

// The physical key of a keyboard event; a browser that tells none (some on-screen keyboards)
// has the character stand for it.
export function physicalKey(event: KeyboardEvent): string {
    return event.code === "" ? event.key : event.code;
}

export class KeyboardPress {
    // The physical key that holds the control down, when it clicks and whether its
    // auto-repeat clicks again.
    private held: { code: string; clickAt: ClickAt; repeats: boolean } | undefined;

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
            if (!event.repeat) this.press(physicalKey(event), clickAt, false);
        });
        element.addEventListener("keyup", (event) => {
            if (buttonKeys.has(event.key) || this.isHeldBy(physicalKey(event))) {
                event.preventDefault();
            }
            this.release(physicalKey(event));
        });
        element.addEventListener("blur", () => this.letGo());
        element.addEventListener("click", (event) => {
            if (event.detail !== 0) return;
            event.preventDefault();
            this.click();
        });
    }

    press(code: string, clickAt: ClickAt, repeats: boolean): void {
        if (this.held !== undefined) return;
        this.held = { code, clickAt, repeats };
        this.showDown(true);
        if (clickAt === "press") this.click();
    }

    isHeldBy(code: string): boolean {
        return this.held?.code === code;
    }

    // The key's auto-repeat while it holds the control.
    repeat(code: string): void {
        if (this.held?.code === code && this.held.repeats) this.click();
    }

    release(code: string): void {
        const held = this.held;
        if (held?.code !== code) return;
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
