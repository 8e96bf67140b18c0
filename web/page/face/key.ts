// A key of the device (SpeedButton1, SpeedButton2): a raised square face in the button-face
// colour with its glyph centred on it, pressed in while held. It clicks when the primary
// button, pen or finger is released over it after being pressed on it; moving off cancels, and
// each press of a double click is a click of its own. Held by a finger or a pen (by the mouse
// too where the user asks for it), it repeats on the module's schedule instead, while the
// pointer is over it: the first repeat is the press's step, so that however long a press lasts
// it steps at least once, and the release then adds none. Both keys held at once are both keys
// together (held_together.ts). From the keyboard it is pressed as a button (press.ts), showing
// the same pressed look while held.
//
// While pressed, the key follows its pointer from listeners on the window. It captures the
// pointer only once it has moved off, so that the key's cursor stays and the other controls do
// not see the pointer while the key is held, as on the desktop; a plain click then leaves the
// browser no capture to release, which costs Firefox a hit test and a round of boundary events
// before it can dispatch the click. A finger's events stay with the key anyway, as browsers
// capture a touch implicitly.

import type { HeldTogether } from "./held_together.js";
import { devicePixelRatio } from "./pixel_ratio.js";
import { Repeater } from "./repeat.js";
import { pointerWithin } from "./tap.js";

// The face and its two-pixel bevel, raised and pressed, and the pressed glyph's shift are the
// style sheet's (.key, .key.down): the page only says whether the key is down and where the
// glyph sits on the face.
const kDown = "down";

// What the key follows of its pointer while pressed.
const kFollowed = ["pointermove", "pointerup", "pointercancel"] as const;

// The glyph as drawn for the screen, its key colour already transparent, and the size it is
// shown at in CSS pixels.
export interface Glyph {
    image: HTMLImageElement;
    width: number;
    height: number;
}

// Where a glyph of the given size starts on the face, on a whole device pixel.
function centred(face: number, glyph: number): number {
    const ratio = devicePixelRatio();
    return Math.round(((face - glyph) / 2) * ratio) / ratio;
}

// What a key does while held.
export interface KeyHold {
    // Whether a press by a pointer of this PointerEvent.pointerType repeats.
    repeatsFor(pointerType: string): boolean;
    // The module's waits between repeats.
    waits: readonly number[];
    // The keys this one is held together with, if any.
    together: HeldTogether | undefined;
}

function sizeGlyph({ image, width, height }: Glyph): void {
    image.alt = "";
    image.draggable = false;
    // In forced colours the style sheet draws the glyph's shape in the system's text colour.
    image.style.setProperty("--glyph", `url("${image.src}")`);
    image.style.width = `${width}px`;
    image.style.height = `${height}px`;
}

export class KeyView {
    private pressedBy: number | undefined;
    private over = false;
    private shownDown: boolean | undefined;
    private heldByKey = false;
    // The press has stepped by repeating, or has joined the other keys held with it: its
    // release clicks nothing more.
    private stepped = false;
    private joined = false;
    private readonly repeater: Repeater;
    private readonly following: EventListenerObject = {
        handleEvent: (event) => {
            if (event instanceof PointerEvent) this.follow(event);
        },
    };

    constructor(
        private readonly element: HTMLElement,
        private readonly width: number,
        private readonly height: number,
        private glyph: Glyph,
        private readonly onClick: () => void,
        private readonly whileHeld: KeyHold,
    ) {
        this.repeater = new Repeater(whileHeld.waits);
        element.style.width = `${width}px`;
        element.style.height = `${height}px`;
        sizeGlyph(glyph);
        element.append(glyph.image);
        element.addEventListener("pointerdown", (event) => this.press(event));
        this.draw();
    }

    // Centres the glyph on whole device pixels of the current screen and shows the key's look.
    // The offset is a translation: a fractional left or top would be rounded to a whole CSS
    // pixel.
    draw(): void {
        const left = centred(this.width, this.glyph.width);
        const top = centred(this.height, this.glyph.height);
        this.glyph.image.style.transform = `translate(${left}px, ${top}px)`;
        this.shownDown = undefined;
        this.showLook();
    }

    // The glyph drawn for another screen, which has already taken the old one's place.
    showGlyph(glyph: Glyph): void {
        sizeGlyph(glyph);
        this.glyph = glyph;
        this.draw();
    }

    // Held down from the keyboard, or let go.
    hold(down: boolean): void {
        this.heldByKey = down;
        this.showLook();
    }

    // Up or down, only when that changes: the style sheet shows the look and moves the glyph, so
    // that nothing is laid out again.
    private showLook(): void {
        const down = (this.pressedBy !== undefined && this.over) || this.heldByKey;
        if (down === this.shownDown) return;
        this.shownDown = down;
        this.element.classList.toggle(kDown, down);
    }

    private press(event: PointerEvent): void {
        if (event.button !== 0 || this.pressedBy !== undefined) return;
        event.preventDefault();
        this.pressedBy = event.pointerId;
        this.over = true;
        this.stepped = false;
        this.joined = false;
        for (const type of kFollowed) {
            window.addEventListener(type, this.following, { capture: true });
        }
        this.showLook();
        this.whileHeld.together?.pressed(this);
        if (!this.joined && this.whileHeld.repeatsFor(event.pointerType)) {
            this.repeater.start(() => this.repeat());
        }
    }

    // Held with the other keys: their event goes instead of this key's.
    join(): void {
        this.joined = true;
        this.repeater.stop();
    }

    // A repeat steps while the pointer is over the key; moved off, the key waits for it.
    private repeat(): void {
        if (!this.over) return;
        this.stepped = true;
        this.onClick();
    }

    private follow(event: PointerEvent): void {
        if (event.pointerId !== this.pressedBy) return;
        if (event.type === "pointermove") this.move(event);
        else if (event.type === "pointerup") this.release(event);
        else this.cancel();
    }

    private move(event: PointerEvent): void {
        const over = this.isOver(event);
        if (!over && !this.element.hasPointerCapture(event.pointerId)) {
            this.element.setPointerCapture(event.pointerId);
        }
        if (over === this.over) return;
        this.over = over;
        this.showLook();
    }

    private release(event: PointerEvent): void {
        if (event.button !== 0) return;
        const click = this.isOver(event) && !this.stepped && !this.joined;
        this.letGo();
        if (click) this.onClick();
    }

    private cancel(): void {
        if (this.pressedBy !== undefined) this.letGo();
    }

    private letGo(): void {
        this.repeater.stop();
        this.whileHeld.together?.released(this);
        this.pressedBy = undefined;
        this.over = false;
        for (const type of kFollowed) {
            window.removeEventListener(type, this.following, { capture: true });
        }
        this.showLook();
    }

    // Uncaptured, the pointer's event goes to what lies under it, which the browser has already
    // found; captured (a finger, or a mouse that has moved off), it comes to the key wherever
    // the pointer is, and the key's box tells.
    private isOver(event: PointerEvent): boolean {
        if (!this.element.hasPointerCapture(event.pointerId) && event.target instanceof Node) {
            return this.element.contains(event.target);
        }
        return pointerWithin(this.element, event);
    }
}
