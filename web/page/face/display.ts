// The four-digit seven-segment display LCD991, drawn on a canvas from the polygons and colours
// the module reports; the module also decides which of them each cell lights.

import type {
    CellView,
    DisplayGeometry,
    DisplaySettings,
    Point,
    Rgb,
} from "../../module/talmun-module.js";
import { scaledContext } from "./pixel_ratio.js";

export function cssColor(colour: Rgb): string {
    return `rgb(${colour.red}, ${colour.green}, ${colour.blue})`;
}

export class DisplayView {
    private cells: readonly CellView[] = [];
    private readonly colour: string;
    private readonly on: string;
    private readonly off: string;
    // Each cell's polygons ready to fill, made once: a change of value only fills them again.
    private readonly fills: readonly (readonly Fill[])[];
    private readonly drawnUnlit: readonly boolean[];

    constructor(
        private readonly canvas: HTMLCanvasElement,
        private readonly width: number,
        private readonly height: number,
        geometry: DisplayGeometry,
        settings: DisplaySettings,
    ) {
        // The display paints every pixel, so its canvas needs no transparency, which makes it
        // cheaper to put on the screen at each change.
        canvas.getContext("2d", { alpha: false });
        this.colour = cssColor(settings.color);
        this.on = cssColor(settings.onColor);
        this.off = cssColor(settings.offColor);
        this.fills = geometry.cells.map((polygons) => polygons.map(fillOf));
        this.drawnUnlit = geometry.parts.map((part) => part.drawnUnlit);
    }

    show(cells: readonly CellView[]): void {
        this.cells = cells;
        this.draw();
    }

    draw(): void {
        const context = scaledContext(this.canvas, this.width, this.height);
        context.fillStyle = this.colour;
        context.fillRect(0, 0, this.width, this.height);
        // The value's cells fill the rightmost cells of the display; any further left stay dark.
        const first = this.fills.length - this.cells.length;
        this.fills.forEach((fills, index) => {
            const lit = this.cells[index - first]?.lit ?? [];
            fills.forEach((fill, part) => {
                const on = lit[part] === true;
                if (!on && this.drawnUnlit[part] !== true) return;
                context.fillStyle = on ? this.on : this.off;
                fill(context);
            });
        });
    }
}

type Fill = (context: CanvasRenderingContext2D) => void;

// At a fractional pixel ratio the canvas covers the edge pixels of a filled rectangle a little
// differently from those of the same rectangle as a path: the point and the colon's squares
// keep the rectangle's fill.
function fillOf(corners: readonly Point[]): Fill {
    const box = rectangleOf(corners);
    if (box !== undefined) {
        return (context) => context.fillRect(box.x, box.y, box.width, box.height);
    }
    const path = pathOf(corners);
    return (context) => context.fill(path);
}

// The rectangle that the corners go round in turn, or undefined when they outline anything else.
function rectangleOf(corners: readonly Point[]): Rect | undefined {
    const [first, second, third, fourth] = corners;
    if (corners.length !== 4 || !first || !second || !third || !fourth) return undefined;
    const upright =
        first.y === second.y &&
        second.x === third.x &&
        third.y === fourth.y &&
        fourth.x === first.x;
    if (!upright) return undefined;
    const x = Math.min(first.x, third.x);
    const y = Math.min(first.y, third.y);
    return { x, y, width: Math.abs(third.x - first.x), height: Math.abs(third.y - first.y) };
}

interface Rect {
    x: number;
    y: number;
    width: number;
    height: number;
}

function pathOf(corners: readonly Point[]): Path2D {
    const path = new Path2D();
    corners.forEach((corner, index) => {
        if (index === 0) path.moveTo(corner.x, corner.y);
        else path.lineTo(corner.x, corner.y);
    });
    path.closePath();
    return path;
}
