// The four-digit seven-segment display LCD991, drawn on a canvas from the cell geometry and
// the colours the module reports; the module also decides which segments each cell lights.

import type {
    Cell,
    CellGeometry,
    DisplaySettings,
    Point,
    Rect,
    Rgb,
    SegmentBits,
} from "../module/talmun-module.js";
import { scaledContext } from "./pixel_ratio.js";

export function cssColor(colour: Rgb): string {
    return `rgb(${colour.red}, ${colour.green}, ${colour.blue})`;
}

export class DisplayView {
    private cells: readonly Cell[] = [];
    private readonly colour: string;
    private readonly on: string;
    private readonly off: string;
    // Each cell's seven bars as paths, made once: a change of value only fills them again.
    private readonly bars: readonly (readonly (Path2D | undefined)[])[];

    constructor(
        private readonly canvas: HTMLCanvasElement,
        private readonly width: number,
        private readonly height: number,
        private readonly geometry: readonly CellGeometry[],
        settings: DisplaySettings,
        private readonly bits: SegmentBits,
    ) {
        // The display paints every pixel, so its canvas needs no transparency, which makes it
        // cheaper to put on the screen at each change.
        canvas.getContext("2d", { alpha: false });
        this.colour = cssColor(settings.color);
        this.on = cssColor(settings.onColor);
        this.off = cssColor(settings.offColor);
        this.bars = geometry.map((cell) => cell.segments.map(pathOf));
    }

    show(cells: readonly Cell[]): void {
        this.cells = cells;
        this.draw();
    }

    draw(): void {
        const context = scaledContext(this.canvas, this.width, this.height);
        context.fillStyle = this.colour;
        context.fillRect(0, 0, this.width, this.height);
        // The value's cells fill the rightmost cells of the display.
        const first = this.geometry.length - this.cells.length;
        this.geometry.forEach((shape, index) => {
            this.drawCell(context, shape, this.bars[index] ?? [], this.cells[index - first]);
        });
    }

    private drawCell(
        context: CanvasRenderingContext2D,
        shape: CellGeometry,
        bars: readonly (Path2D | undefined)[],
        cell?: Cell,
    ): void {
        const lit = cell?.segments ?? 0;
        // Bar i of the geometry is segment bit 1 << i.
        bars.forEach((bar, index) => {
            if (bar === undefined) return;
            context.fillStyle = (lit & (1 << index)) !== 0 ? this.on : this.off;
            context.fill(bar);
        });
        fillRect(context, shape.point, cell?.pointBefore === true ? this.on : this.off);
        // Most cells have no colon to show, so an unlit one is not drawn at all.
        if ((lit & this.bits.colon) !== 0) {
            for (const square of shape.colon) fillRect(context, square, this.on);
        }
    }
}

function pathOf(corners: readonly Point[]): Path2D | undefined {
    if (corners.length === 0) return undefined;
    const path = new Path2D();
    corners.forEach((corner, index) => {
        if (index === 0) path.moveTo(corner.x, corner.y);
        else path.lineTo(corner.x, corner.y);
    });
    path.closePath();
    return path;
}

function fillRect(context: CanvasRenderingContext2D, rect: Rect, style: string): void {
    context.fillStyle = style;
    context.fillRect(rect.x, rect.y, rect.width, rect.height);
}
