// A key of the device (SpeedButton1, SpeedButton2): a raised square face in the button-face
// colour with its glyph centred on it, pressed in while held. It clicks when the primary
// button, pen or finger is released over it after being pressed on it; moving off cancels,
// holding does not repeat, and each press of a double click is a click of its own.

import { devicePixelRatio, scaledContext } from "./pixel_ratio.js";

const kFace = "rgb(240, 240, 240)";

// A one-pixel bevel, light on the top and left and dark on the bottom and right; pressed, the
// colours swap and the glyph moves one pixel down and right.
interface Bevel {
    outerTopLeft: string;
    innerTopLeft: string;
    innerBottomRight: string;
    outerBottomRight: string;
}
const kRaised: Bevel = {
    outerTopLeft: "rgb(255, 255, 255)",
    innerTopLeft: "rgb(227, 227, 227)",
    innerBottomRight: "rgb(160, 160, 160)",
    outerBottomRight: "rgb(105, 105, 105)",
};
const kPressed: Bevel = {
    outerTopLeft: kRaised.outerBottomRight,
    innerTopLeft: kRaised.innerBottomRight,
    innerBottomRight: kRaised.innerTopLeft,
    outerBottomRight: kRaised.outerTopLeft,
};
const kPressedShift = 1;

// The glyph with its bottom-left pixel's colour made transparent, at the picture's own pixels,
// and the size it is drawn at in CSS pixels. It is kept as a bitmap: drawing from a canvas
// makes the browser take a copy of that canvas's pixels first, at every press and release.
export interface Glyph {
    image: ImageBitmap;
    width: number;
    height: number;
}

export async function keyedGlyph(picture: HTMLImageElement, scale: number): Promise<Glyph> {
    const canvas = document.createElement("canvas");
    canvas.width = picture.naturalWidth;
    canvas.height = picture.naturalHeight;
    const context = canvas.getContext("2d", { willReadFrequently: true });
    if (context === null) throw new Error("the canvas gives no 2D context");
    context.drawImage(picture, 0, 0);
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height);
    const data = pixels.data;
    const key = (canvas.height - 1) * canvas.width * 4;
    for (let at = 0; at < data.length; at += 4) {
        const keyed = [0, 1, 2].every((channel) => data[at + channel] === data[key + channel]);
        if (keyed) data[at + 3] = 0;
    }
    const image = await createImageBitmap(pixels);
    return { image, width: canvas.width / scale, height: canvas.height / scale };
}

function frame(
    context: CanvasRenderingContext2D,
    left: number,
    top: number,
    right: number,
    bottom: number,
    topLeft: string,
    bottomRight: string,
): void {
    context.fillStyle = topLeft;
    context.fillRect(left, top, 1, bottom - top + 1);
    context.fillRect(left, top, right - left + 1, 1);
    // Drawn second, the dark edges own the top-right and bottom-left corners.
    context.fillStyle = bottomRight;
    context.fillRect(right, top, 1, bottom - top + 1);
    context.fillRect(left, bottom, right - left + 1, 1);
}

// Where a glyph of the given size starts on the face, on a whole device pixel.
function centred(face: number, glyph: number): number {
    const ratio = devicePixelRatio();
    return Math.round(((face - glyph) / 2) * ratio) / ratio;
}

export class KeyView {
    private pressedBy: number | undefined;
    private over = false;

    constructor(
        private readonly canvas: HTMLCanvasElement,
        private readonly width: number,
        private readonly height: number,
        private readonly glyph: Glyph,
        private readonly onClick: () => void,
    ) {
        canvas.addEventListener("pointerdown", (event) => this.press(event));
        canvas.addEventListener("pointermove", (event) => this.move(event));
        canvas.addEventListener("pointerup", (event) => this.release(event));
        canvas.addEventListener("pointercancel", () => this.cancel());
        canvas.addEventListener("lostpointercapture", () => this.cancel());
        this.draw();
    }

    draw(): void {
        const context = scaledContext(this.canvas, this.width, this.height);
        const down = this.pressedBy !== undefined && this.over;
        context.fillStyle = kFace;
        context.fillRect(0, 0, this.width, this.height);
        const bevel = down ? kPressed : kRaised;
        const right = this.width - 1;
        const bottom = this.height - 1;
        frame(context, 0, 0, right, bottom, bevel.outerTopLeft, bevel.outerBottomRight);
        frame(context, 1, 1, right - 1, bottom - 1, bevel.innerTopLeft, bevel.innerBottomRight);
        const shift = down ? kPressedShift : 0;
        const left = centred(this.width, this.glyph.width) + shift;
        const top = centred(this.height, this.glyph.height) + shift;
        context.imageSmoothingEnabled = false;
        context.drawImage(this.glyph.image, left, top, this.glyph.width, this.glyph.height);
    }

    private press(event: PointerEvent): void {
        if (event.button !== 0 || this.pressedBy !== undefined) return;
        event.preventDefault();
        this.canvas.setPointerCapture(event.pointerId);
        this.pressedBy = event.pointerId;
        this.over = true;
        this.draw();
    }

    private move(event: PointerEvent): void {
        if (event.pointerId !== this.pressedBy) return;
        const over = this.isOver(event);
        if (over === this.over) return;
        this.over = over;
        this.draw();
    }

    private release(event: PointerEvent): void {
        if (event.pointerId !== this.pressedBy || event.button !== 0) return;
        const click = this.isOver(event);
        this.pressedBy = undefined;
        this.over = false;
        this.draw();
        if (click) this.onClick();
    }

    private cancel(): void {
        if (this.pressedBy === undefined) return;
        this.pressedBy = undefined;
        this.over = false;
        this.draw();
    }

    private isOver(event: PointerEvent): boolean {
        const box = this.canvas.getBoundingClientRect();
        return (
            event.clientX >= box.left &&
            event.clientX < box.right &&
            event.clientY >= box.top &&
            event.clientY < box.bottom
        );
    }
}
