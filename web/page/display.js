// The four-digit seven-segment display LCD991, drawn on a canvas from the polygons and colours
// the module reports; the module also decides which of them each cell lights.
import { scaledContext } from "./pixel_ratio.js";
export function cssColor(colour) {
    return `rgb(${colour.red}, ${colour.green}, ${colour.blue})`;
}
export class DisplayView {
    constructor(canvas, width, height, geometry, settings) {
        this.canvas = canvas;
        this.width = width;
        this.height = height;
        this.cells = [];
        // The display paints every pixel, so its canvas needs no transparency, which makes it
        // cheaper to put on the screen at each change.
        canvas.getContext("2d", { alpha: false });
        this.colour = cssColor(settings.color);
        this.on = cssColor(settings.onColor);
        this.off = cssColor(settings.offColor);
        this.fills = geometry.cells.map((polygons) => polygons.map(fillOf));
        this.drawnUnlit = geometry.parts.map((part) => part.drawnUnlit);
    }
    show(cells) {
        this.cells = cells;
        this.draw();
    }
    draw() {
        const context = scaledContext(this.canvas, this.width, this.height);
        context.fillStyle = this.colour;
        context.fillRect(0, 0, this.width, this.height);
        // The value's cells fill the rightmost cells of the display; any further left stay dark.
        const first = this.fills.length - this.cells.length;
        this.fills.forEach((fills, index) => {
            const lit = this.cells[index - first]?.lit ?? [];
            fills.forEach((fill, part) => {
                const on = lit[part] === true;
                if (!on && this.drawnUnlit[part] !== true)
                    return;
                context.fillStyle = on ? this.on : this.off;
                fill(context);
            });
        });
    }
}
// At a fractional pixel ratio the canvas covers the edge pixels of a filled rectangle a little
// differently from those of the same rectangle as a path: the point and the colon's squares
// keep the rectangle's fill.
function fillOf(corners) {
    const box = rectangleOf(corners);
    if (box !== undefined) {
        return (context) => context.fillRect(box.x, box.y, box.width, box.height);
    }
    const path = pathOf(corners);
    return (context) => context.fill(path);
}
// The rectangle that the corners go round in turn, or undefined when they outline anything else.
function rectangleOf(corners) {
    const [first, second, third, fourth] = corners;
    if (corners.length !== 4 || !first || !second || !third || !fourth)
        return undefined;
    const upright = first.y === second.y &&
        second.x === third.x &&
        third.y === fourth.y &&
        fourth.x === first.x;
    if (!upright)
        return undefined;
    const x = Math.min(first.x, third.x);
    const y = Math.min(first.y, third.y);
    return { x, y, width: Math.abs(third.x - first.x), height: Math.abs(third.y - first.y) };
}
function pathOf(corners) {
    const path = new Path2D();
    corners.forEach((corner, index) => {
        if (index === 0)
            path.moveTo(corner.x, corner.y);
        else
            path.lineTo(corner.x, corner.y);
    });
    path.closePath();
    return path;
}
