// A key of the device (SpeedButton1, SpeedButton2): a raised square face in the button-face
// colour with its glyph centred on it, pressed in while held. It clicks when the primary
// button, pen or finger is released over it after being pressed on it; moving off cancels,
// holding does not repeat, and each press of a double click is a click of its own.
import { devicePixelRatio } from "./pixel_ratio.js";
// The face and its two-pixel bevel, raised and pressed, and the pressed glyph's shift are the
// style sheet's (.key, .key.down): the page only says whether the key is down and where the
// glyph sits on the face.
const kDown = "down";
// Where a glyph of the given size starts on the face, on a whole device pixel.
function centred(face, glyph) {
    const ratio = devicePixelRatio();
    return Math.round(((face - glyph) / 2) * ratio) / ratio;
}
function sizeGlyph({ image, width, height }) {
    image.alt = "";
    image.draggable = false;
    image.style.width = `${width}px`;
    image.style.height = `${height}px`;
}
export class KeyView {
    constructor(element, width, height, glyph, onClick) {
        this.element = element;
        this.width = width;
        this.height = height;
        this.glyph = glyph;
        this.onClick = onClick;
        this.over = false;
        element.style.width = `${width}px`;
        element.style.height = `${height}px`;
        sizeGlyph(glyph);
        element.append(glyph.image);
        element.addEventListener("pointerdown", (event) => this.press(event));
        element.addEventListener("pointermove", (event) => this.move(event));
        element.addEventListener("pointerup", (event) => this.release(event));
        element.addEventListener("pointercancel", () => this.cancel());
        element.addEventListener("lostpointercapture", () => this.cancel());
        this.draw();
    }
    // Centres the glyph on whole device pixels of the current screen and shows the key's look.
    // The offset is a translation: a fractional left or top would be rounded to a whole CSS
    // pixel.
    draw() {
        const left = centred(this.width, this.glyph.width);
        const top = centred(this.height, this.glyph.height);
        this.glyph.image.style.transform = `translate(${left}px, ${top}px)`;
        this.shownDown = undefined;
        this.showLook();
    }
    // The glyph drawn for another screen, which has already taken the old one's place.
    showGlyph(glyph) {
        sizeGlyph(glyph);
        this.glyph = glyph;
        this.draw();
    }
    // Up or down, only when that changes: the style sheet shows the look and moves the glyph, so
    // that nothing is laid out again.
    showLook() {
        const down = this.pressedBy !== undefined && this.over;
        if (down === this.shownDown)
            return;
        this.shownDown = down;
        this.element.classList.toggle(kDown, down);
    }
    press(event) {
        if (event.button !== 0 || this.pressedBy !== undefined)
            return;
        event.preventDefault();
        this.element.setPointerCapture(event.pointerId);
        this.pressedBy = event.pointerId;
        this.over = true;
        this.showLook();
    }
    move(event) {
        if (event.pointerId !== this.pressedBy)
            return;
        const over = this.isOver(event);
        if (over === this.over)
            return;
        this.over = over;
        this.showLook();
    }
    release(event) {
        if (event.pointerId !== this.pressedBy || event.button !== 0)
            return;
        const click = this.isOver(event);
        this.pressedBy = undefined;
        this.over = false;
        this.showLook();
        if (click)
            this.onClick();
    }
    cancel() {
        if (this.pressedBy === undefined)
            return;
        this.pressedBy = undefined;
        this.over = false;
        this.showLook();
    }
    isOver(event) {
        const box = this.element.getBoundingClientRect();
        return (event.clientX >= box.left &&
            event.clientX < box.right &&
            event.clientY >= box.top &&
            event.clientY < box.bottom);
    }
}
