// Hints: a small yellow tip with the control's hint, shown when the mouse or pen rests on the
// control for a moment, like the desktop's tooltips. Once a tip has been seen, moving on to
// another control with a hint shows its tip at once, for a short while. The keyboard's focus
// shows it too, at the control, and so does a finger resting on a control that takes no press
// (an LED). On a control that takes a press a long press is that press, which always counts: a
// held key repeats, the display and the unit label click at the release. Any key, Escape too,
// closes it.

const kWakeUpMs = 700;
const kFallAsleepMs = 2000;
const kShowMs = 10000;
const kShowPerExtraCharacterMs = 40;
const kShortText = 100;
// The tip appears below and right of the pointer, or below the control it is shown for.
const kOffsetX = 2;
const kOffsetY = 16;
const kBelowControl = 2;
const kScreenMargin = 4;
// A finger held this long without moving further than this shows the tip.
const kLongPressMs = 500;
const kLongPressSlop = 10;

interface Touch {
    pointerId: number;
    x: number;
    y: number;
    timer: number;
}

export class Hints {
    private readonly tip: HTMLElement;
    private readonly texts = new Map<HTMLElement, string>();
    private wakeUp: number | undefined;
    private hide: number | undefined;
    private awakeUntil = 0;
    private touch: Touch | undefined;

    // `showsFocus` tells whether a focused control shows the keyboard's focus.
    constructor(
        document: Document,
        private readonly showsFocus: (control: HTMLElement) => boolean,
    ) {
        this.tip = document.createElement("div");
        this.tip.id = "hint";
        this.tip.setAttribute("role", "tooltip");
        this.tip.hidden = true;
        document.body.append(this.tip);
        for (const ending of ["pointerdown", "keydown", "wheel", "blur"]) {
            window.addEventListener(ending, () => this.close(), { capture: true });
        }
    }

    // Attached again, the control keeps its listeners and shows the new text from then on. A
    // long press shows the tip where `longPressShows`.
    attach(control: HTMLElement, text: string, longPressShows: boolean): void {
        this.texts.set(control, text);
        control.addEventListener("pointerenter", (event) => this.rest(event, control));
        control.addEventListener("pointermove", (event) => this.rest(event, control));
        // A finger leaves as it lifts: the tip of a long press stays to be read.
        control.addEventListener("pointerleave", (event) => {
            if (event.pointerType !== "touch") this.close();
        });
        if (longPressShows) {
            control.addEventListener("pointerdown", (event) => this.touchDown(event, control));
            control.addEventListener("pointermove", (event) => this.touchMove(event));
            for (const ending of ["pointerup", "pointercancel"]) {
                control.addEventListener(ending, () => this.touchEnd());
            }
        }
        control.addEventListener("focus", () => {
            if (this.showsFocus(control)) this.openAt(control);
        });
        control.addEventListener("blur", () => this.close());
    }

    // The control's hint in another language; an open tip keeps its text until it closes.
    relabel(control: HTMLElement, text: string): void {
        if (this.texts.has(control)) this.texts.set(control, text);
    }

    private textOf(control: HTMLElement): string {
        return this.texts.get(control) ?? "";
    }

    private rest(event: PointerEvent, control: HTMLElement): void {
        if (event.pointerType === "touch" || event.buttons !== 0) return;
        if (!this.tip.hidden) return;
        window.clearTimeout(this.wakeUp);
        const x = event.clientX + kOffsetX;
        const y = event.clientY;
        const delay = performance.now() < this.awakeUntil ? 0 : kWakeUpMs;
        this.wakeUp = window.setTimeout(
            () => this.open(this.textOf(control), x, y + kOffsetY, y),
            delay,
        );
    }

    private touchDown(event: PointerEvent, control: HTMLElement): void {
        if (event.pointerType !== "touch" || !event.isPrimary) return;
        this.touchEnd();
        const { pointerId, clientX: x, clientY: y } = event;
        const timer = window.setTimeout(() => {
            this.touch = undefined;
            this.openAt(control);
        }, kLongPressMs);
        this.touch = { pointerId, x, y, timer };
    }

    private touchMove(event: PointerEvent): void {
        const touch = this.touch;
        if (touch === undefined || event.pointerId !== touch.pointerId) return;
        const moved = Math.hypot(event.clientX - touch.x, event.clientY - touch.y);
        if (moved > kLongPressSlop) this.touchEnd();
    }

    private touchEnd(): void {
        if (this.touch === undefined) return;
        window.clearTimeout(this.touch.timer);
        this.touch = undefined;
    }

    // At once, below the control's left edge, or above it where below leaves the view.
    private openAt(control: HTMLElement): void {
        const text = this.textOf(control);
        if (text === "") return;
        this.close();
        const box = control.getBoundingClientRect();
        this.open(text, box.left, box.bottom + kBelowControl, box.top);
    }

    // Shows the tip with its top-left corner at (left, top), or ending above `above` where it
    // would leave the bottom of the view.
    private open(text: string, left: number, top: number, above: number): void {
        this.tip.textContent = text;
        this.tip.hidden = false;
        const width = this.tip.offsetWidth;
        const height = this.tip.offsetHeight;
        const right = document.documentElement.clientWidth - kScreenMargin;
        const bottom = document.documentElement.clientHeight - kScreenMargin;
        let x = Math.min(left, right - width);
        let y = top;
        if (y + height > bottom) y = above - height - kScreenMargin;
        x = Math.max(kScreenMargin, x);
        y = Math.max(kScreenMargin, y);
        this.tip.style.left = `${x}px`;
        this.tip.style.top = `${y}px`;
        const extra = Math.max(0, text.length - kShortText);
        const shownFor = kShowMs + extra * kShowPerExtraCharacterMs;
        this.hide = window.setTimeout(() => this.close(), shownFor);
    }

    private close(): void {
        window.clearTimeout(this.wakeUp);
        window.clearTimeout(this.hide);
        this.wakeUp = undefined;
        if (this.tip.hidden) return;
        this.tip.hidden = true;
        this.awakeUntil = performance.now() + kFallAsleepMs;
    }
}
