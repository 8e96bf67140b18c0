// The indicator LEDs, drawn from the one shared sprite sheet, laid out as the module says: a
// cell per look, a row per LED colour, the unlit and the lit look side by side. Pixels of the sheet's key colour (its bottom-left pixel) take the parent's background
// colour. The cells stay pixel art: the canvas holds the cell's own pixels and the browser
// scales it by whole pixels without smoothing.

import type { LedColor, LedSheet as LedSheetLayout } from "../module/talmun-module.js";

type Rgba = readonly [number, number, number, number];

export class LedSheet {
    private readonly pixels: ImageData;

    constructor(
        sheet: HTMLImageElement,
        readonly layout: LedSheetLayout,
    ) {
        const canvas = document.createElement("canvas");
        canvas.width = sheet.naturalWidth;
        canvas.height = sheet.naturalHeight;
        const context = canvas.getContext("2d", { willReadFrequently: true });
        if (context === null) throw new Error("the canvas gives no 2D context");
        context.drawImage(sheet, 0, 0);
        this.pixels = context.getImageData(0, 0, canvas.width, canvas.height);
    }

    // The cell of the given row and column, its key-colour pixels replaced by `background`.
    cell(row: number, column: number, background: Rgba): ImageData {
        const { cellWidth, cellHeight } = this.layout;
        const cell = new ImageData(cellWidth, cellHeight);
        const key = this.pixelAt(0, this.pixels.height - 1);
        for (let y = 0; y < cellHeight; ++y) {
            for (let x = 0; x < cellWidth; ++x) {
                const source = this.pixelAt(column * cellWidth + x, row * cellHeight + y);
                const shown = sameColour(source, key) ? background : source;
                cell.data.set(shown, (y * cellWidth + x) * 4);
            }
        }
        return cell;
    }

    private pixelAt(x: number, y: number): Rgba {
        const at = (y * this.pixels.width + x) * 4;
        const data = this.pixels.data;
        return [data[at] ?? 0, data[at + 1] ?? 0, data[at + 2] ?? 0, data[at + 3] ?? 0];
    }
}

function sameColour(a: Rgba, b: Rgba): boolean {
    return a[0] === b[0] && a[1] === b[1] && a[2] === b[2];
}

// The parent's background colour as the sprite's key colour is replaced by it.
function backgroundOf(element: HTMLElement): Rgba {
    const parent = element.parentElement ?? element;
    const match = /rgba?\((\d+), (\d+), (\d+)/.exec(getComputedStyle(parent).backgroundColor);
    if (match === null) return [255, 255, 255, 255];
    return [Number(match[1]), Number(match[2]), Number(match[3]), 255];
}

export class LedView {
    private lit: boolean | undefined;
    // The unlit and the lit look, made once the LED lies on its parent.
    private looks: readonly [ImageData, ImageData] | undefined;

    constructor(
        private readonly canvas: HTMLCanvasElement,
        private readonly sheet: LedSheet,
        private readonly colour: LedColor,
    ) {
        canvas.width = sheet.layout.cellWidth;
        canvas.height = sheet.layout.cellHeight;
    }

    // Draws at once, and only when the look changes.
    setLit(lit: boolean): void {
        if (lit === this.lit) return;
        this.lit = lit;
        const context = this.canvas.getContext("2d");
        if (context === null) throw new Error("the canvas gives no 2D context");
        if (this.looks === undefined) {
            const layout = this.sheet.layout;
            const row = layout.rows[this.colour];
            const background = backgroundOf(this.canvas);
            this.looks = [
                this.sheet.cell(row, layout.unlitColumn, background),
                this.sheet.cell(row, layout.litColumn, background),
            ];
        }
        context.putImageData(this.looks[lit ? 1 : 0], 0, 0);
    }
}
