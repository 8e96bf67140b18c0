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

    constructor(
        private readonly canvas: HTMLCanvasElement,
        private readonly width: number,
        private readonly height: number,
        private readonly geometry: readonly CellGeometry[],
        private readonly settings: DisplaySettings,
        private readonly bits: SegmentBits,
    ) {}

    show(cells: readonly Cell[]): void {
        this.cells = cells;
        this.draw();
    }

    draw(): void {
        const context = scaledContext(this.canvas, this.width, this.height);
        context.fillStyle = cssColor(this.settings.color);
        context.fillRect(0, 0, this.width, this.height);
        // The value's cells fill the rightmost cells of the display.
        const first = this.geometry.length - this.cells.length;
        this.geometry.forEach((shape, index) => {
            this.drawCell(context, shape, this.cells[index - first]);
        });
    }

    private drawCell(context: CanvasRenderingContext2D, shape: CellGeometry, cell?: Cell): void {
        const lit = cell?.segments ?? 0;
        const on = cssColor(this.settings.onColor);
        const off = cssColor(this.settings.offColor);
        // Bar i of the geometry is segment bit 1 << i.
        shape.segments.forEach((corners, index) => {
            fillPolygon(context, corners, (lit & (1 << index)) !== 0 ? on : off);
        });
        fillRect(context, shape.point, cell?.pointBefore === true ? on : off);
        // Most cells have no colon to show, so an unlit one is not drawn at all.
        if ((lit & this.bits.colon) !== 0) {
            for (const square of shape.colon) fillRect(context, square, on);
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
