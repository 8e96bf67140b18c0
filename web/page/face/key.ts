// A key of the device (SpeedButton1, SpeedButton2): a raised square face in the button-face
// colour with its glyph centred on it, pressed in while held. It clicks when the primary
// button, pen or finger is released over it after being pressed on it; moving off cancels,
// holding does not repeat, and each press of a double click is a click of its own. From the
// keyboard it is pressed as a button (press.ts), showing the same pressed look while held.
//
// While pressed, the key follows its pointer from listeners on the window. It captures the
// pointer only once it has moved off, so that the key's cursor stays and the other controls do
// not see the pointer while the key is held, as on the desktop; a plain click then leaves the
// browser no capture to release, which costs Firefox a hit test and a round of boundary events
// before it can dispatch the click. A finger's events stay with the key anyway, as browsers
// capture a touch implicitly.

import { devicePixelRatio } from "./pixel_ratio.js";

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
    ) {
        element.style.width = `${width}px`;
        element.style.height = `${height}px`;
        sizeGlyph(glyph);
        element.append(glyph.image);
        element.addEventListener("pointerdown", (event) => this.press(event));
        // A long press that shows the key's hint ends the press here (hint.ts).
        element.addEventListener("pointercancel", () => this.cancel());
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
        for (const type of kFollowed) {
            window.addEventListener(type, this.following, { capture: true });
        }
        this.showLook();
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
        const click = this.isOver(event);
        this.letGo();
        if (click) this.onClick();
    }

    private cancel(): void {
        if (this.pressedBy !== undefined) this.letGo();
    }

    private letGo(): void {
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
        const box = this.element.getBoundingClientRect();
        return (
            event.clientX >= box.left &&
            event.clientX < box.right &&
            event.clientY >= box.top &&
            event.clientY < box.bottom
        );
    }
}
