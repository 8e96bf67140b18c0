// Hints: a small yellow tip with the control's hint, shown when the mouse or pen rests on the
// control for a moment, like the desktop's tooltips. Once a tip has been seen, moving on to
// another control with a hint shows its tip at once, for a short while.

const kWakeUpMs = 700;
const kFallAsleepMs = 2000;
const kShowMs = 10000;
const kShowPerExtraCharacterMs = 40;
const kShortText = 100;
// The tip appears below and right of the pointer.
const kOffsetX = 2;
const kOffsetY = 16;
const kScreenMargin = 4;

export class Hints {
    private readonly tip: HTMLElement;
    private wakeUp: number | undefined;
    private hide: number | undefined;
    private awakeUntil = 0;
    private readonly texts = new Map<HTMLElement, string>();

    constructor(document: Document) {
        this.tip = document.createElement("div");
        this.tip.id = "hint";
        this.tip.setAttribute("role", "tooltip");
        this.tip.hidden = true;
        document.body.append(this.tip);
        for (const ending of ["pointerdown", "keydown", "wheel", "blur"]) {
            window.addEventListener(ending, () => this.close(), { capture: true });
        }
    }

    // Attached again, the control keeps its listeners and shows the new text from then on.
    attach(control: HTMLElement, text: string): void {
        const attached = this.texts.has(control);
        this.texts.set(control, text);
        if (attached) return;
        const rest = (event: PointerEvent): void => this.rest(event, this.texts.get(control) ?? "");
        control.addEventListener("pointerenter", rest);
        control.addEventListener("pointermove", rest);
        control.addEventListener("pointerleave", () => this.close());
    }

    private rest(event: PointerEvent, text: string): void {
        if (event.pointerType === "touch" || event.buttons !== 0) return;
        if (!this.tip.hidden) return;
        window.clearTimeout(this.wakeUp);
        const x = event.clientX;
        const y = event.clientY;
        const delay = performance.now() < this.awakeUntil ? 0 : kWakeUpMs;
        this.wakeUp = window.setTimeout(() => this.open(text, x, y), delay);
    }

    private open(text: string, x: number, y: number): void {
        this.tip.textContent = text;
        this.tip.hidden = false;
        const width = this.tip.offsetWidth;
        const height = this.tip.offsetHeight;
        const right = document.documentElement.clientWidth - kScreenMargin;
        const bottom = document.documentElement.clientHeight - kScreenMargin;
        let left = Math.min(x + kOffsetX, right - width);
        let top = y + kOffsetY;
        // Where it would leave the bottom of the view it goes above the pointer.
        if (top + height > bottom) top = y - height - kScreenMargin;
        left = Math.max(kScreenMargin, left);
        top = Math.max(kScreenMargin, top);
        this.tip.style.left = `${left}px`;
        this.tip.style.top = `${top}px`;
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
