// The form's size and arrangement on the screen. At "actual" it is shown at 1:1 wherever it
// fits; where the window is too narrow or too low for that, the page takes its touch layout
// (touch_layout.ts): the front plate across the screen, the window's texts as page text. At
// "fit" the whole window fills the room the page leaves it, larger or smaller. The room is the
// device view's content box across and the window's height less the view's padding and what
// the style sheet reserves above the form (--device-reserve: the toolbar's row where it stands
// above the form). The form keeps its own pixels and is scaled by a transform, so that every
// control inside lays out as at 1:1; its pictures and canvases are drawn for the scale
// (pixel_ratio.ts).

import { setFormScale } from "./pixel_ratio.js";
import type { TouchLayout } from "./touch_layout.js";

export const kFormSizes = ["actual", "fit"] as const;
export type FormSize = (typeof kFormSizes)[number];

// Marks the frame while the form is shown at another scale than 1:1, for the style sheet.
const kScaledAttribute = "data-scaled";

export interface FormLayout {
    // The device view, whose content box is the room across.
    area: HTMLElement;
    // The form's box in the layout, sized to the form as shown.
    frame: HTMLElement;
    form: HTMLElement;
    width: number;
    height: number;
    touch: TouchLayout;
}

export class FormScaler {
    private size: FormSize = "actual";
    private scale = 1;

    constructor(private readonly layout: FormLayout) {
        window.addEventListener("resize", () => this.update());
        // Where the device with the bar below it is higher than the window, it stays in view
        // with its bottom at the window's bottom rather than its top at the top (page.css).
        const device = layout.area.parentElement;
        if (device !== null) {
            const keepInView = (): void => {
                const over = device.getBoundingClientRect().height - window.innerHeight;
                document.body.style.setProperty("--device-top", `${Math.min(0, -over)}px`);
            };
            new ResizeObserver(keepInView).observe(device);
            window.addEventListener("resize", keepInView);
        }
    }

    get current(): number {
        return this.scale;
    }

    show(size: FormSize): void {
        this.size = size;
        this.update();
    }

    // Called again when a text of the page changes: it may take room from the form.
    update(): void {
        // On paper the device is not shown (page.css): the screen's layout stays as it is.
        if (window.matchMedia("print").matches) return;
        const { area, frame, form, width, height, touch } = this.layout;
        const body = document.body;
        // The room is that of the window's layout with the form as large as it may be.
        body.dataset["layout"] = "window";
        body.dataset["size"] = "fit";
        const room = roomOf(area);
        body.dataset["size"] = this.size;
        const fitting = Math.min(room.width / width, room.height / height);
        let scale = Math.max(0, this.size === "fit" ? fitting : 1);
        if (this.size === "actual" && fitting < 1) {
            // The touch layout keeps no room for scroll bars that the window's keeps.
            body.dataset["layout"] = "touch";
            const view = document.documentElement;
            const placement = touch.placement(view.clientWidth, view.clientHeight);
            scale = placement.scale;
            body.dataset["plate"] = placement.plate;
            const region = touch.regionSize(scale);
            frame.style.width = `${region.width}px`;
            frame.style.height = "";
            form.style.transform = "";
            body.style.setProperty("--plate-scale", String(scale));
            body.style.setProperty("--plate-width", `${region.width}px`);
            body.style.setProperty("--plate-height", `${region.height}px`);
            touch.show(true);
        } else {
            touch.show(false);
            delete body.dataset["plate"];
            frame.style.width = `${width * scale}px`;
            frame.style.height = `${height * scale}px`;
            // At 1:1 the form carries no transform at all, so that it is drawn as it always was.
            form.style.transform = scale === 1 ? "" : `scale(${scale})`;
            body.style.setProperty("--plate-scale", String(scale));
        }
        frame.toggleAttribute(kScaledAttribute, scale !== 1);
        body.toggleAttribute(kScaledAttribute, body.dataset["layout"] === "window" && scale < 1);
        if (scale !== this.scale) {
            this.scale = scale;
            setFormScale(scale);
        }
    }
}

function pixels(value: string): number {
    return Number.parseFloat(value) || 0;
}

function roomOf(area: HTMLElement): { width: number; height: number } {
    const style = getComputedStyle(area);
    return {
        width: area.clientWidth - pixels(style.paddingLeft) - pixels(style.paddingRight),
        height:
            document.documentElement.clientHeight -
            pixels(style.paddingTop) -
            pixels(style.paddingBottom) -
            pixels(style.getPropertyValue("--device-reserve")),
    };
}
