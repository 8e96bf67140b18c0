// Whether the keyboard moved the focus last. The focus ring and the tip at the focused control
// are for keyboard users: they show only after a key press, never after a pointer's press nor
// for the focus the page gives the slider at the start, whatever a browser's own guess for a
// focus set by script (:focus-visible) would be. The style sheet reads the root's class.

import { hasCommandModifier } from "./press.js";

const kKeyboardClass = "keyboard-focus";

export class KeyboardFocus {
    private keyboard = false;

    constructor(private readonly root: HTMLElement) {
        const options = { capture: true };
        window.addEventListener(
            "keydown",
            (event) => {
                if (!hasCommandModifier(event)) this.set(true);
            },
            options,
        );
        window.addEventListener("pointerdown", () => this.set(false), options);
    }

    // The focused element shows the keyboard's focus.
    shows(element: HTMLElement): boolean {
        return this.keyboard && element.matches(":focus-visible");
    }

    private set(keyboard: boolean): void {
        if (keyboard === this.keyboard) return;
        this.keyboard = keyboard;
        this.root.classList.toggle(kKeyboardClass, keyboard);
    }
}
