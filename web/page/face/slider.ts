// The measured-value slider TrackBar1, drawn like the desktop window's: tick marks above a
// rounded channel, filled up to the thumb. It reports a change the way a desktop track bar
// notifies its owner: at every move of the thumb while it is dragged, at every key press and
// every step of a press in the channel, and once more when the drag, key press or press ends,
// also when the position stayed the same. Mouse, pen and touch all drive it, and the keys and
// the mouse wheel as the module's key table says.

import type { SliderKeys, SliderSettings } from "../../module/talmun-module.js";
import { scaledContext } from "./pixel_ratio.js";

// Where the parts lie in the control's own pixels.
const kThumbLength = 15; // the thumb's travel is the width less this
const kThumbInset = 1; // the drawn thumb is a pixel narrower on each side
const kThumbTop = 14;
const kThumbSize = 13;
const kTickTop = 2;
const kEndTickTop = 1;
const kTickBottom = 4;
const kChannelTop = 18;
const kChannelHeight = 5;
const kChannelLeft = 1;
// A press in the channel repeats its page step while held, first after this long.
const kRepeatDelayMs = 500;
const kRepeatIntervalMs = 50;

const kTick = "rgb(182, 182, 182)";
// While the slider has the keyboard focus its ticks take the filled channel's edge colour.
const kFocusedTick = "rgb(34, 100, 141)";
const kOutline = "rgb(182, 182, 182)";
const kThumbShadow = "rgb(175, 175, 175)";
const kFilledEdge = "rgb(34, 100, 141)";
// The channel's rows inside its outline, top to bottom: empty, and filled up to the thumb.
const kEmptyChannel = ["rgb(210, 210, 210)", "rgb(217, 217, 217)", "rgb(224, 224, 224)"];
const kFilledChannel = ["rgb(77, 166, 221)", "rgb(56, 161, 227)", "rgb(82, 177, 238)"];

interface Drag {
    pointerId: number;
    // For a drag of the thumb: where it was grabbed. For a press in the channel: none.
    grabOffset: number | undefined;
    pointerX: number;
    repeat: number | undefined;
}

export class SliderView {
    private position: number;
    private drag: Drag | undefined;
    private heldKey: string | undefined;
    // The module's key table: each key's step, every move kept within the range.
    private readonly keySteps: ReadonlyMap<string, number>;

    constructor(
        private readonly element: HTMLElement,
        private readonly canvas: HTMLCanvasElement,
        private readonly width: number,
        private readonly height: number,
        private readonly settings: SliderSettings,
        private readonly keys: SliderKeys,
        private readonly onChange: (position: number) => void,
    ) {
        this.position = settings.start;
        this.keySteps = new Map(keys.keys.map(({ key, step }) => [key, step]));
        element.tabIndex = 0;
        element.setAttribute("role", "slider");
        element.setAttribute("aria-orientation", "horizontal");
        element.setAttribute("aria-valuemin", String(settings.minimum));
        element.setAttribute("aria-valuemax", String(settings.maximum));
        element.addEventListener("keydown", (event) => this.keyDown(event));
        element.addEventListener("keyup", (event) => this.keyUp(event));
        element.addEventListener("pointerdown", (event) => this.press(event));
        element.addEventListener("pointermove", (event) => this.move(event));
        element.addEventListener("pointerup", (event) => this.release(event));
        element.addEventListener("pointercancel", (event) => this.release(event));
        element.addEventListener("lostpointercapture", (event) => this.release(event));
        element.addEventListener("wheel", (event) => this.turn(event), { passive: false });
        element.addEventListener("focus", () => this.draw());
        element.addEventListener("blur", () => {
            this.heldKey = undefined;
            this.draw();
        });
        this.draw();
    }

    focus(): void {
        this.element.focus({ preventScroll: true });
    }

    contains(node: Node): boolean {
        return this.element.contains(node);
    }

    get value(): number {
        return this.position;
    }

    // What a screen reader says of the value: the page words it from the module's reading.
    setValueText(text: string): void {
        if (this.element.getAttribute("aria-valuetext") === text) return;
        this.element.setAttribute("aria-valuetext", text);
    }

    // Puts the thumb at `position` without notifying: the device behind it starts anew there.
    moveTo(position: number): void {
        this.position = this.clamp(position);
        this.draw();
    }

    draw(): void {
        this.element.setAttribute("aria-valuenow", String(this.position));
        const context = scaledContext(this.canvas, this.width, this.height);
        context.clearRect(0, 0, this.width, this.height);
        this.drawTicks(context);
        this.drawChannel(context);
        this.drawThumb(context);
    }

    private travel(): number {
        return this.width - kThumbLength;
    }

    private range(): number {
        return this.settings.maximum - this.settings.minimum;
    }

    private thumbLeftAt(position: number): number {
        return Math.round(((position - this.settings.minimum) * this.travel()) / this.range());
    }

    private positionAt(thumbLeft: number): number {
        const steps = Math.round((thumbLeft * this.range()) / this.travel());
        return this.clamp(this.settings.minimum + steps);
    }

    private clamp(position: number): number {
        return Math.min(this.settings.maximum, Math.max(this.settings.minimum, position));
    }

    private drawTicks(context: CanvasRenderingContext2D): void {
        const focused = document.activeElement === this.element && document.hasFocus();
        context.fillStyle = focused ? kFocusedTick : kTick;
        const { minimum, maximum, tickInterval } = this.settings;
        for (let value = minimum; value <= maximum; value += tickInterval) {
            const x = this.thumbLeftAt(value) + Math.floor(kThumbLength / 2);
            const top = value === minimum || value === maximum ? kEndTickTop : kTickTop;
            context.fillRect(x, top, 1, kTickBottom - top + 1);
        }
    }

    private drawChannel(context: CanvasRenderingContext2D): void {
        const filledRight = this.thumbLeftAt(this.position) + Math.floor(kThumbLength / 2);
        const channelRight = this.width - kChannelLeft;
        banded(context, kChannelLeft, channelRight, kEmptyChannel, kOutline);
        banded(context, kChannelLeft, filledRight, kFilledChannel, kFilledEdge);
    }

    private drawThumb(context: CanvasRenderingContext2D): void {
        const left = this.thumbLeftAt(this.position) + kThumbInset;
        const face = context.createLinearGradient(0, kThumbTop, 0, kThumbTop + kThumbSize);
        face.addColorStop(0, "rgb(254, 254, 254)");
        face.addColorStop(1, "rgb(247, 247, 247)");
        roundedRect(context, left + 0.5, kThumbTop + 0.5, kThumbSize - 1, kThumbSize - 1, 2);
        context.fillStyle = face;
        context.fill();
        const edge = context.createLinearGradient(0, kThumbTop, 0, kThumbTop + kThumbSize);
        edge.addColorStop(0, kOutline);
        edge.addColorStop(1, kThumbShadow);
        context.strokeStyle = edge;
        context.lineWidth = 1;
        context.stroke();
    }

    // Every change event goes through here: the position is drawn first, so the page shows
    // where the thumb stands when the core reads it.
    private changeTo(position: number): void {
        const next = this.clamp(position);
        if (next !== this.position) {
            this.position = next;
            this.draw();
        }
        this.onChange(this.position);
    }

    private keyDown(event: KeyboardEvent): void {
        const step = this.keySteps.get(event.key);
        if (step === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
        event.preventDefault();
        this.heldKey = event.key;
        this.changeTo(this.position + step);
    }

    private keyUp(event: KeyboardEvent): void {
        if (event.key !== this.heldKey) return;
        event.preventDefault();
        this.heldKey = undefined;
        this.changeTo(this.position);
    }

    // One step per notch, each event of the wheel a notch; the page does not scroll. A turn
    // away from the user or a tilt to the right raises the value. Only a move notifies, as
    // nothing ends with the turn.
    private turn(event: WheelEvent): void {
        // With Ctrl the wheel (or a pinch on a touchpad) zooms the browser's view.
        if (event.ctrlKey) return;
        event.preventDefault();
        const direction = Math.sign(event.deltaY !== 0 ? -event.deltaY : event.deltaX);
        const next = this.clamp(this.position + direction * this.keys.wheelNotch);
        if (next !== this.position) this.changeTo(next);
    }

    private localX(event: PointerEvent): number {
        const box = this.element.getBoundingClientRect();
        return ((event.clientX - box.left) * this.width) / Math.max(1, box.width);
    }

    private press(event: PointerEvent): void {
        if (event.button !== 0 || this.drag !== undefined) return;
        event.preventDefault();
        this.element.focus();
        this.element.setPointerCapture(event.pointerId);
        const x = this.localX(event);
        const thumbLeft = this.thumbLeftAt(this.position);
        const reach = this.fingerReach(event);
        const onThumb = x >= thumbLeft - reach && x < thumbLeft + kThumbLength + reach;
        this.drag = {
            pointerId: event.pointerId,
            grabOffset: onThumb ? x - thumbLeft : undefined,
            pointerX: x,
            repeat: undefined,
        };
        if (!onThumb) this.pageTowardPointer(kRepeatDelayMs);
    }

    // How far beside the thumb a finger or a pen still grabs it, in the control's pixels: the
    // thumb is narrower than a fingertip, and grabbed anywhere within the page's touch target
    // (--touch-target, page.css) around its middle. The mouse grabs the thumb itself.
    private fingerReach(event: PointerEvent): number {
        if (event.pointerType === "mouse") return 0;
        const target = Number.parseFloat(
            getComputedStyle(this.element).getPropertyValue("--touch-target"),
        );
        const shown = this.element.getBoundingClientRect().width / this.width;
        if (!Number.isFinite(target) || shown <= 0) return 0;
        return Math.max(0, (target / shown - kThumbLength) / 2);
    }

    // One page step toward the pointer, repeated while the press lasts and the thumb has not
    // reached it.
    private pageTowardPointer(delay: number): void {
        const drag = this.drag;
        if (drag === undefined || drag.grabOffset !== undefined) return;
        const thumbLeft = this.thumbLeftAt(this.position);
        if (drag.pointerX >= thumbLeft && drag.pointerX < thumbLeft + kThumbLength) return;
        const direction = drag.pointerX < thumbLeft ? -1 : 1;
        this.changeTo(this.position + direction * this.settings.pageSize);
        drag.repeat = window.setTimeout(() => this.pageTowardPointer(kRepeatIntervalMs), delay);
    }

    private move(event: PointerEvent): void {
        const drag = this.drag;
        if (drag === undefined || event.pointerId !== drag.pointerId) return;
        drag.pointerX = this.localX(event);
        if (drag.grabOffset === undefined) return;
        const position = this.positionAt(drag.pointerX - drag.grabOffset);
        if (position !== this.position) this.changeTo(position);
    }

    private release(event: PointerEvent): void {
        const drag = this.drag;
        if (drag === undefined || event.pointerId !== drag.pointerId) return;
        window.clearTimeout(drag.repeat);
        this.drag = undefined;
        this.changeTo(this.position);
    }
}

// The channel from `left` to `right` (exclusive): an outlined bar with rounded ends whose
// inner rows take the given colours.
function banded(
    context: CanvasRenderingContext2D,
    left: number,
    right: number,
    rows: readonly string[],
    edge: string,
): void {
    roundedRect(context, left + 0.5, kChannelTop + 0.5, right - left - 1, kChannelHeight - 1, 1.5);
    context.save();
    context.clip();
    rows.forEach((colour, row) => {
        context.fillStyle = colour;
        context.fillRect(left, kChannelTop + 1 + row, right - left, 1);
    });
    context.restore();
    context.strokeStyle = edge;
    context.lineWidth = 1;
    context.stroke();
}

function roundedRect(
    context: CanvasRenderingContext2D,
    x: number,
    y: number,
    width: number,
    height: number,
    radius: number,
): void {
    const r = Math.min(radius, width / 2, height / 2);
    context.beginPath();
    context.moveTo(x + r, y);
    context.arcTo(x + width, y, x + width, y + height, r);
    context.arcTo(x + width, y + height, x, y + height, r);
    context.arcTo(x, y + height, x, y, r);
    context.arcTo(x, y, x + width, y, r);
    context.closePath();
}
