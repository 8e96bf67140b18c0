// The indicator LEDs, shown from the one shared sprite sheet, laid out as the module says: a
// cell per look, a row per LED colour, the unlit and the lit look side by side. The sheet's
// key-colour pixels come transparent and show the LED's background, which is its parent's
// colour (the style sheet's `.led`). The cells stay pixel art: the browser scales the sheet by
// whole pixels without smoothing.

import type { LedColor, LedSheet } from "../../module/talmun-module.js";

export class LedView {
    private lit: boolean | undefined;

    // `sheet` is a loaded picture of the whole sheet; the LED shows one cell of it at a time.
    constructor(
        element: HTMLElement,
        private readonly sheet: HTMLImageElement,
        private readonly layout: LedSheet,
        private readonly colour: LedColor,
    ) {
        element.style.width = `${layout.cellWidth}px`;
        element.style.height = `${layout.cellHeight}px`;
        sheet.alt = "";
        sheet.draggable = false;
        element.append(sheet);
    }

    // Moves the sheet so that the cell of the look shows; only when the look changes.
    setLit(lit: boolean): void {
        if (lit === this.lit) return;
        this.lit = lit;
        const { cellWidth, cellHeight, litColumn, unlitColumn, rows } = this.layout;
        const column = lit ? litColumn : unlitColumn;
        const x = -column * cellWidth;
        const y = -rows[this.colour] * cellHeight;
        this.sheet.style.transform = `translate(${x}px, ${y}px)`;
    }
}
