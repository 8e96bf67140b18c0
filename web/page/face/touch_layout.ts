// The touch layout: where the window does not fit on the screen at 1:1 (a phone, a small
// tablet, a low window), the page shows the device's front plate across the screen rather than
// the whole window shrunk, with its keys, display, unit label and slider large enough for a
// finger, and the window's texts beside or below it as page text of a readable size. It is the
// same controls of the same form, drawn by the same views: this only places them. Which
// control goes where follows from the control table's geometry:
//
// - the plate region: the picture that holds the display (the front plate), every control
//   other than a text that lies on it, and the slider; drawn together at one scale, as in the
//   window;
// - the slider's caption, a text just below the slider, stays below it as page text;
// - the window's title, its largest text, gives way to the page's heading, which says the same;
// - the description panel with the text that labels it, then every other picture and text, go
//   to the page's place for the window's texts (#window-texts), lines that continue each other
//   joined into paragraphs, and come back to their places in the form when the window fits.

import type { Control, ControlKind } from "../../module/talmun-module.js";

// What a control is in the touch layout, for the style sheet (data-touch).
type TouchRole = "region" | "caption" | "title" | "text";

// Controls drawn at the plate's scale that must reach the touch target by that scale alone;
// the unit label and the slider reach it by a larger touch area of their own (page.css).
const kScaledTargets: ReadonlySet<ControlKind> = new Set(["key", "display"]);

// How close two boxes' edges must be to count as meeting, in the window's pixels.
const kMeeting = 8;

interface Box {
    x: number;
    y: number;
    width: number;
    height: number;
}

// The plate region's scale and where the plate goes: above the rest (a screen held upright)
// or beside it.
export interface TouchPlacement {
    scale: number;
    plate: "top" | "side";
}

// The style sheet's sizes that the placement needs, in CSS pixels (page.css, :root).
interface TouchSizes {
    margin: number;
    target: number;
    caption: number;
    toolbar: number;
    feedback: number;
    rest: number;
}

function cssPixels(style: CSSStyleDeclaration, name: string): number {
    const value = Number.parseFloat(style.getPropertyValue(name));
    if (!Number.isFinite(value)) throw new Error(`the style sheet has no size ${name}`);
    return value;
}

function sizesOf(): TouchSizes {
    const style = getComputedStyle(document.documentElement);
    return {
        margin: cssPixels(style, "--touch-margin"),
        target: cssPixels(style, "--touch-target"),
        caption: cssPixels(style, "--touch-caption-block"),
        toolbar: cssPixels(style, "--toolbar-block"),
        feedback: cssPixels(style, "--touch-feedback-reserve"),
        rest: cssPixels(style, "--touch-rest-width"),
    };
}

function inside(inner: Box, outer: Box): boolean {
    return (
        inner.x >= outer.x &&
        inner.y >= outer.y &&
        inner.x + inner.width <= outer.x + outer.width &&
        inner.y + inner.height <= outer.y + outer.height
    );
}

function overlapsAcross(a: Box, b: Box): boolean {
    return a.x < b.x + b.width && b.x < a.x + a.width;
}

function union(boxes: readonly Box[]): Box {
    const left = Math.min(...boxes.map((box) => box.x));
    const top = Math.min(...boxes.map((box) => box.y));
    const right = Math.max(...boxes.map((box) => box.x + box.width));
    const bottom = Math.max(...boxes.map((box) => box.y + box.height));
    return { x: left, y: top, width: right - left, height: bottom - top };
}

// The control's element: the one that bears its name, or for the display, whose canvas bears
// it, the control around that.
function elementOf(control: Control): HTMLElement {
    const named = document.getElementById(control.name);
    const element = named?.closest<HTMLElement>(".control");
    if (element === null || element === undefined) {
        throw new Error(`the form has no element for ${control.name}`);
    }
    return element;
}

// The touch roles of the control table's controls, and the order the texts take in the page:
// the description and its label first, then the rest from top to bottom, as paragraphs.
interface Arrangement {
    region: Box;
    roles: ReadonlyMap<string, TouchRole>;
    paragraphs: readonly (readonly Control[])[];
    // The smallest side of a control that must reach the touch target by the scale.
    smallestTarget: number;
}

function arranged(controls: readonly Control[]): Arrangement {
    const display = controls.find((control) => control.kind === "display");
    const slider = controls.find((control) => control.kind === "slider");
    const plate = controls.find(
        (control) => control.kind === "image" && display !== undefined && inside(display, control),
    );
    if (display === undefined || slider === undefined || plate === undefined) {
        throw new Error("the control table lacks a display on a picture, or a slider");
    }
    const roles = new Map<string, TouchRole>();
    const onPlate = controls.filter(
        (control) => control.kind !== "staticText" && (control === plate || inside(control, plate)),
    );
    for (const control of [...onPlate, slider]) roles.set(control.name, "region");
    const region = union([plate, slider]);
    const texts = controls.filter((control) => control.kind === "staticText");
    const sliderBottom = slider.y + slider.height;
    for (const text of texts) {
        if (Math.abs(text.y - sliderBottom) <= kMeeting && inside({ ...text, y: slider.y }, slider))
            roles.set(text.name, "caption");
    }
    const title = texts.reduce<Control | undefined>(
        (largest, text) =>
            largest === undefined || text.fontPixels > largest.fontPixels ? text : largest,
        undefined,
    );
    if (title !== undefined) roles.set(title.name, "title");
    const memo = controls.find((control) => control.kind === "memo");
    const rest = controls
        .filter((control) => !roles.has(control.name))
        .sort((a, b) => a.y - b.y || a.x - b.x);
    for (const control of rest) roles.set(control.name, "text");
    const labelOfMemo = rest.find(
        (control) =>
            memo !== undefined &&
            control.kind === "staticText" &&
            Math.abs(control.y + control.height - memo.y) <= kMeeting &&
            overlapsAcross(control, memo),
    );
    const first = [labelOfMemo, memo].filter((control) => control !== undefined);
    const paragraphs: Control[][] = first.map((control) => [control]);
    let previous: Control | undefined;
    for (const control of rest) {
        if (first.includes(control)) continue;
        const last = paragraphs[paragraphs.length - 1];
        const continues =
            previous !== undefined &&
            last?.includes(previous) === true &&
            control.kind === "staticText" &&
            previous.kind === "staticText" &&
            control.x === previous.x &&
            control.fontPixels === previous.fontPixels &&
            control.bold === previous.bold &&
            control.y - previous.y <= previous.height;
        if (continues) last.push(control);
        else paragraphs.push([control]);
        previous = control;
    }
    const targets = onPlate.filter((control) => kScaledTargets.has(control.kind));
    const smallestTarget = Math.min(
        ...targets.flatMap((control) => [control.width, control.height]),
    );
    return { region, roles, paragraphs, smallestTarget };
}

export class TouchLayout {
    private readonly arrangement: Arrangement;
    private readonly controls: readonly Control[];
    // Where each text that went to the page stood in the form, and its place and size there
    // (its inline style), which the page's text flow does without.
    private readonly places = new Map<HTMLElement, { place: Comment; style: string }>();
    private shown = false;
    private built = false;

    constructor(
        controls: readonly Control[],
        // The page's place for the window's texts.
        private readonly texts: HTMLElement,
    ) {
        this.controls = controls;
        this.arrangement = arranged(controls);
    }

    // The placement for a view of `width` x `height` CSS pixels: the plate above the rest
    // on a screen held upright, beside it on one held on its side; as large as the view lets
    // it, and never so small that a key is smaller than the touch target.
    placement(width: number, height: number): TouchPlacement {
        const { region, smallestTarget } = this.arrangement;
        const sizes = sizesOf();
        const least = sizes.target / smallestTarget;
        const plate = width > height ? "side" : "top";
        const scale =
            plate === "side"
                ? Math.min(
                      (height - 2 * sizes.margin - sizes.caption) / region.height,
                      (width - 3 * sizes.margin - sizes.rest) / region.width,
                  )
                : Math.min(
                      (width - 2 * sizes.margin) / region.width,
                      (height - sizes.toolbar - 2 * sizes.margin - sizes.caption - sizes.feedback) /
                          region.height,
                  );
        return { scale: Math.max(least, scale), plate };
    }

    // The size of the region at `scale`, in CSS pixels.
    regionSize(scale: number): { width: number; height: number } {
        const { region } = this.arrangement;
        return { width: region.width * scale, height: region.height * scale };
    }

    // Once the form is built: each control's role and its place in the region.
    formBuilt(): void {
        const { region, roles } = this.arrangement;
        for (const control of this.controls) {
            const element = elementOf(control);
            const role = roles.get(control.name);
            if (role === undefined) continue;
            element.dataset["touch"] = role;
            if (role !== "region") continue;
            element.style.setProperty("--touch-x", String(control.x - region.x));
            element.style.setProperty("--touch-y", String(control.y - region.y));
        }
        this.built = true;
        if (this.shown) this.moveTexts();
    }

    // Shown or not: the texts go to the page, or back to their places in the form.
    show(shown: boolean): void {
        if (shown === this.shown) return;
        this.shown = shown;
        if (!this.built) return;
        if (shown) this.moveTexts();
        else this.returnTexts();
    }

    private moveTexts(): void {
        const parts = this.arrangement.paragraphs.map((paragraph) => {
            const elements = paragraph.map((control) => elementOf(control));
            for (const element of elements) {
                const place = document.createComment(element.id);
                element.replaceWith(place);
                this.places.set(element, { place, style: element.style.cssText });
                element.style.cssText = "";
            }
            const [only] = elements;
            if (elements.length === 1 && only !== undefined) return only;
            // Lines that continue each other flow as one paragraph, a space between them.
            const joined = document.createElement("p");
            joined.className = "joined";
            elements.forEach((element, index) => {
                if (index > 0) joined.append(" ");
                joined.append(element);
            });
            return joined;
        });
        this.texts.replaceChildren(...parts);
    }

    private returnTexts(): void {
        for (const [element, { place, style }] of this.places) {
            element.style.cssText = style;
            place.replaceWith(element);
        }
        this.places.clear();
        this.texts.replaceChildren();
    }
}
