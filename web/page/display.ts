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
            this.drawCell(context, shape, this.cells[index - first]);
        });
    }

    private drawCell(context: CanvasRenderingContext2D, shape: CellGeometry, cell?: Cell): void {
        const lit = cell?.segments ?? 0;
        // Bar i of the geometry is segment bit 1 << i.
        shape.segments.forEach((corners, index) => {
            fillPolygon(context, corners, (lit & (1 << index)) !== 0 ? this.on : this.off);
        });
        fillRect(context, shape.point, cell?.pointBefore === true ? this.on : this.off);
        // Most cells have no colon to show, so an unlit one is not drawn at all.
        if ((lit & this.bits.colon) !== 0) {
            for (const square of shape.colon) fillRect(context, square, this.on);
        }
    }
}

function fillPolygon(context: CanvasRenderingContext2D, corners: readonly Point[], style: string) {
    if (corners.length === 0) return;
    context.beginPath();
    corners.forEach((corner, index) => {
        if (index === 0) context.moveTo(corner.x, corner.y);
        else context.lineTo(corner.x, corner.y);
    });
    context.closePath();
    context.fillStyle = style;
    context.fill();
}

function fillRect(context: CanvasRenderingContext2D, rect: Rect, style: string): void {
    context.fillStyle = style;
    context.fillRect(rect.x, rect.y, rect.width, rect.height);
}
