// The form's size on the screen. At "actual" it is shown at 1:1 wherever it fits and scaled
// down as a whole, keeping its proportions, where the window is narrower or lower; at "fit" it
// fills the room the window leaves it, larger or smaller. The room is the device area's width
// and the window's height less the heading above the form and the area's padding. The form
// keeps its own pixels and is scaled by a transform, so that every control inside lays out as
// at 1:1; its pictures and canvases are drawn for the scale (pixel_ratio.ts).

import { setFormScale } from "./pixel_ratio.js";

export const kFormSizes = ["actual", "fit"] as const;
export type FormSize = (typeof kFormSizes)[number];

// Marks the frame while the form is shown at another scale than 1:1, for the style sheet.
const kScaledAttribute = "data-scaled";

export interface FormLayout {
    // The device area, whose content box is the room across.
    area: HTMLElement;
    // The form's box in the layout, sized to the form as shown.
    frame: HTMLElement;
    form: HTMLElement;
    // What stands above the form in the device area.
    heading: HTMLElement;
    width: number;
    height: number;
}

export class FormScaler {
    private size: FormSize = "actual";
    private scale = 1;

    constructor(private readonly layout: FormLayout) {
        window.addEventListener("resize", () => this.update());
    }

    get current(): number {
        return this.scale;
    }

    show(size: FormSize): void {
        this.size = size;
        this.update();
    }

    // Called again when the heading's text changes: it takes room from the form.
    update(): void {
        const { area, frame, form, width, height } = this.layout;
        const room = roomOf(area, this.layout.heading);
        const fitting = Math.min(room.width / width, room.height / height);
        const scale = Math.max(0, this.size === "fit" ? fitting : Math.min(1, fitting));
        frame.style.width = `${width * scale}px`;
        frame.style.height = `${height * scale}px`;
        // At 1:1 the form carries no transform at all, so that it is drawn as it always was.
        form.style.transform = scale === 1 ? "" : `scale(${scale})`;
        frame.toggleAttribute(kScaledAttribute, scale !== 1);
        document.body.toggleAttribute(kScaledAttribute, scale < 1);
        if (scale !== this.scale) {
            this.scale = scale;
            setFormScale(scale);
        }
    }
}

function pixels(value: string): number {
    return Number.parseFloat(value) || 0;
}

function roomOf(area: HTMLElement, heading: HTMLElement): { width: number; height: number } {
    const style = getComputedStyle(area);
    const headingStyle = getComputedStyle(heading);
    const headingBlock =
        heading.getBoundingClientRect().height +
        pixels(headingStyle.marginTop) +
        pixels(headingStyle.marginBottom);
    return {
        width: area.clientWidth - pixels(style.paddingLeft) - pixels(style.paddingRight),
        height:
            document.documentElement.clientHeight -
            pixels(style.paddingTop) -
            pixels(style.paddingBottom) -
            headingBlock,
    };
}
