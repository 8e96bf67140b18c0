// A switching diagram of each switch output over the measuring range, drawn as SVG from the
// session's view (`View.diagrams`): the characteristic of hysteresis mode with its thresholds,
// its band and the way it is run through, the measured value as a marker and the output's
// state as its LED shows it. The view words every text and decides every case; the drawing
// only places what it is told. Each figure is redrawn only when its own view changes.

import type {
    DiagramsView,
    LedColors,
    OutputDiagramView,
    SwitchDiagram,
    ThresholdView,
} from "../../module/talmun-module.js";

const kSvg = "http://www.w3.org/2000/svg";

// The drawing's own units (its viewBox); it scales to the width of its section. Narrow
// enough that a text of the style sheet's 12 units stays at least 11 CSS pixels wherever the
// page shows the diagrams: about 300 pixels wide beside the device, about 340 on a phone.
const kWidth = 300;
const kHeight = 240;
// The value axis runs from the lowest to the highest value of the range, left to right, so
// that a rising value always moves right whichever way the slider turns it. The margins hold
// the levels' words and half of a label centred on an end.
const kLeft = 36;
const kRight = kWidth - kLeft;
// The heights of the on and off levels, the axis, and the rows of texts; the notes (the
// legend's lines, then what confuses) one under the other from the first note's row.
const kOnLevel = 68;
const kOffLevel = 112;
const kAxis = 128;
const kTitleRow = 14;
const kLedRow = 32;
const kSetpointRow = 50;
const kEndsRow = 146;
const kValueRow = 162;
const kResetpointRow = 180;
const kNotesRow = 200;
const kLine = 16;
const kTick = 5;
const kLabelGap = 4;
const kLabelBelow = 14;
const kLedRadius = 6;
const kMarkerRadius = 5;
const kArrowSize = 5;
// A band narrower than this has no room for the arrows along its levels.
const kArrowRoom = 4 * kArrowSize;

type Attributes = Readonly<Record<string, string | number>>;

// One element of a drawing, before it is on the page.
interface Shape {
    name: string;
    attributes: Attributes;
    text: string | undefined;
}

function svgElement({ name, attributes, text }: Shape): SVGElement {
    const element = document.createElementNS(kSvg, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
    if (text !== undefined) element.textContent = text;
    return element;
}

// The drawing on the page, brought to `shapes`: where the elements are the same kinds in the
// same order, as after a move of the value, only what differs is written; otherwise the
// drawing is made anew.
class ShownShapes {
    private shapes: readonly Shape[] = [];
    private elements: readonly SVGElement[] = [];

    constructor(private readonly svg: SVGSVGElement) {}

    show(shapes: readonly Shape[]): void {
        const same =
            shapes.length === this.shapes.length &&
            shapes.every((shape, index) => shape.name === this.shapes[index]?.name);
        if (!same) {
            this.elements = shapes.map(svgElement);
            this.svg.replaceChildren(...this.elements);
        } else {
            shapes.forEach((shape, index) => this.update(index, shape));
        }
        this.shapes = shapes;
    }

    private update(index: number, shape: Shape): void {
        const element = this.elements[index];
        const before = this.shapes[index];
        if (element === undefined || before === undefined) return;
        for (const [key, value] of Object.entries(shape.attributes)) {
            if (before.attributes[key] !== value) element.setAttribute(key, String(value));
        }
        for (const key of Object.keys(before.attributes)) {
            if (!(key in shape.attributes)) element.removeAttribute(key);
        }
        if (before.text !== shape.text) element.textContent = shape.text ?? "";
    }
}

// Where a value lies on the axis, from the lowest value of the range to the highest.
class Scale {
    private readonly low: number;
    private readonly high: number;

    constructor({ from, to }: SwitchDiagram) {
        this.low = Math.min(from.value, to.value);
        this.high = Math.max(from.value, to.value);
    }

    x(value: number): number {
        // A range of one value has its value in the middle.
        if (this.high === this.low) return (kLeft + kRight) / 2;
        const x = kLeft + ((value - this.low) / (this.high - this.low)) * (kRight - kLeft);
        return Math.min(kRight, Math.max(kLeft, x));
    }

    // A threshold's place: one beyond the range stands at the end it lies beyond.
    threshold({ value, beyond }: ThresholdView): number {
        if (beyond === "below") return kLeft;
        if (beyond === "above") return kRight;
        return this.x(value);
    }
}

// The figure of one output: its drawing and the sentences that explain it.
class OutputFigure {
    readonly element: HTMLElement;
    private readonly svg: SVGSVGElement;
    private readonly shapes: ShownShapes;
    private readonly caption: HTMLElement;
    private drawn = "";
    private sentences = "";

    constructor(number: number, colour: string) {
        const id = `diagram-${number}`;
        this.element = document.createElement("figure");
        this.element.className = "diagram";
        this.element.dataset["led"] = colour;
        this.svg = document.createElementNS(kSvg, "svg");
        this.svg.id = `${id}-picture`;
        this.svg.setAttribute("viewBox", `0 0 ${kWidth} ${kHeight}`);
        this.svg.setAttribute("role", "img");
        this.svg.setAttribute("aria-labelledby", `${id}-title`);
        this.svg.setAttribute("aria-describedby", `${id}-caption`);
        this.shapes = new ShownShapes(this.svg);
        this.caption = document.createElement("figcaption");
        this.caption.id = `${id}-caption`;
        this.element.append(this.svg, this.caption);
    }

    show(diagram: SwitchDiagram, view: OutputDiagramView): void {
        const { from, to, value } = diagram;
        const key = JSON.stringify([from, to, value, view]);
        if (key === this.drawn) return;
        this.drawn = key;
        const drawing = new Drawing(diagram, view);
        const { mode, rule, reach, lit, verdict } = view.output;
        const data = { mode, rule, reach, lit: String(lit), verdict };
        for (const [key, value] of Object.entries(data)) {
            if (this.svg.dataset[key] !== value) this.svg.dataset[key] = value;
        }
        this.shapes.show(drawing.shapes());
        const { sentences } = view;
        if (sentences.join("\n") === this.sentences) return;
        this.sentences = sentences.join("\n");
        const paragraphs = sentences.map((sentence) => {
            const paragraph = document.createElement("p");
            paragraph.textContent = sentence;
            return paragraph;
        });
        this.caption.replaceChildren(...paragraphs);
    }
}

// The elements of one output's diagram at one moment.
class Drawing {
    private readonly scale: Scale;
    private readonly out: Shape[] = [];
    // How many notes stand under the axis so far.
    private notes = 0;

    constructor(
        private readonly diagram: SwitchDiagram,
        private readonly view: OutputDiagramView,
    ) {
        this.scale = new Scale(diagram);
    }

    private add(name: string, attributes: Attributes, text?: string): void {
        this.out.push({ name, attributes, text });
    }

    shapes(): Shape[] {
        this.title();
        this.levels();
        this.axis();
        const { rule } = this.view.output;
        if (rule === "band") this.band();
        if (rule === "noBand") this.noBand();
        this.legend();
        this.marker();
        this.status();
        return this.out;
    }

    private title(): void {
        const { number, lit } = this.view.output;
        this.add("title", { id: `diagram-${number}-title` }, this.view.summary);
        this.add("text", { class: "heading", x: kLabelGap, y: kTitleRow }, this.view.heading);
        // The LED on a line of its own: beside the heading it would leave the heading no room.
        const led = kWidth - kLabelGap - kLedRadius;
        this.add("circle", {
            class: lit ? "led lit" : "led",
            cx: led,
            cy: kLedRow - kLedRadius + 1,
            r: kLedRadius,
        });
        this.add(
            "text",
            {
                class: "led-state",
                x: led - kLedRadius - kLabelGap,
                y: kLedRow,
                "text-anchor": "end",
            },
            this.view.led,
        );
    }

    private levels(): void {
        for (const [word, y] of [
            [this.view.onLevel, kOnLevel],
            [this.view.offLevel, kOffLevel],
        ] as const) {
            this.add(
                "text",
                {
                    class: "level",
                    x: kLeft - 2 * kLabelGap,
                    y: y + kLabelGap,
                    "text-anchor": "end",
                },
                word,
            );
            this.add("line", { class: "grid", x1: kLeft, x2: kRight, y1: y, y2: y });
        }
    }

    private axis(): void {
        const { from, to } = this.diagram;
        this.add("line", {
            class: "axis",
            x1: kLeft,
            x2: kRight,
            y1: kAxis,
            y2: kAxis,
            "data-low": Math.min(from.value, to.value),
            "data-high": Math.max(from.value, to.value),
        });
        const ends = [
            [this.view.zeroPoint, from],
            [this.view.endPoint, to],
        ] as const;
        // One value at both ends: its two labels side by side.
        const same = from.value === to.value;
        const { course } = this.view;
        if (course !== null) {
            const attributes = { class: "course", x: (kLeft + kRight) / 2, y: kEndsRow };
            this.add("text", { ...attributes, "text-anchor": "middle" }, course);
        }
        ends.forEach(([label, count], index) => {
            const x = this.scale.x(count.value);
            const anchor = !same ? "middle" : index === 0 ? "end" : "start";
            this.add("line", { class: "tick", x1: x, x2: x, y1: kAxis, y2: kAxis + kTick });
            this.add("text", { class: "end", x, y: kEndsRow, "text-anchor": anchor }, label);
        });
    }

    // A threshold's guide and label, above the plot for S and below the axis for R. A
    // threshold beyond the range stands at its end, its label reaching inwards from there with
    // the arrow at the end, since the margins are too narrow for it.
    private threshold(kind: "setpoint" | "resetpoint", threshold: ThresholdView): number {
        const x = this.scale.threshold(threshold);
        const { beyond } = threshold;
        const anchor = beyond === "within" ? "middle" : beyond === "above" ? "end" : "start";
        const top = kind === "setpoint";
        const row = top ? kSetpointRow : kResetpointRow;
        this.add("line", {
            class: `guide ${kind}`,
            x1: x,
            x2: x,
            y1: top ? row + kLabelGap : kAxis,
            y2: top ? kAxis : row - kLabelBelow + kLabelGap,
            "data-value": threshold.value,
        });
        this.add(
            "text",
            { class: `threshold ${kind}`, x, y: row, "text-anchor": anchor },
            threshold.label,
        );
        return x;
    }

    private thresholds(): [ThresholdView, ThresholdView] {
        const { setpoint, resetpoint } = this.view;
        if (setpoint === null || resetpoint === null) {
            throw new Error(`output ${this.view.output.number} has a rule but no thresholds`);
        }
        return [setpoint, resetpoint];
    }

    private line(kind: string, x1: number, y1: number, x2: number, y2: number): void {
        if (x1 === x2 && y1 === y2) return;
        this.add("line", { class: kind, x1, y1, x2, y2 });
    }

    // A filled arrowhead at (x, y) pointing along (dx, dy), a unit step.
    private arrow(kind: string, x: number, y: number, dx: number, dy: number): void {
        const back = { x: x - dx * 2 * kArrowSize, y: y - dy * 2 * kArrowSize };
        const side = { x: -dy * kArrowSize, y: dx * kArrowSize };
        const points = [
            [x, y],
            [back.x + side.x, back.y + side.y],
            [back.x - side.x, back.y - side.y],
        ];
        this.add("polygon", {
            class: `arrow ${kind}`,
            points: points.map((p) => p.join(",")).join(" "),
        });
    }

    // On from S, off up to R, the band between them kept: off along the off level up to S and
    // a step up there, on along the on level down to R and a step down there.
    private band(): void {
        const [setpoint, resetpoint] = this.thresholds();
        const xs = this.threshold("setpoint", setpoint);
        const xr = this.threshold("resetpoint", resetpoint);
        if (xs > xr) {
            this.add("rect", {
                class: "band",
                x: xr,
                y: kOnLevel,
                width: xs - xr,
                height: kOffLevel - kOnLevel,
            });
        }
        this.line("characteristic off", kLeft, kOffLevel, xs, kOffLevel);
        this.line("characteristic on", xr, kOnLevel, kRight, kOnLevel);
        if (setpoint.beyond === "within") {
            this.line("characteristic step-up", xs, kOffLevel, xs, kOnLevel);
            this.arrow("rising", xs, kOnLevel, 0, -1);
        }
        if (resetpoint.beyond === "within") {
            this.line("characteristic step-down", xr, kOnLevel, xr, kOffLevel);
            this.arrow("falling", xr, kOffLevel, 0, 1);
        }
        // Which way the band is run through: rightwards off, leftwards on.
        if (xs - xr >= kArrowRoom) {
            const middle = (xs + xr) / 2;
            this.arrow("rising", middle + kArrowSize, kOffLevel, 1, 0);
            this.arrow("falling", middle - kArrowSize, kOnLevel, -1, 0);
        }
    }

    // The row of the next note under the axis.
    private noteRow(): number {
        return kNotesRow + this.notes++ * kLine;
    }

    // Which way each step is taken, under the axis: the arrows as drawn, and their words, the
    // rising step's first.
    private legend(): void {
        const kinds = [
            ["rising", -1],
            ["falling", 1],
        ] as const;
        this.view.legend.forEach((words, index) => {
            const entry = kinds[index];
            if (entry === undefined) return;
            const [kind, dy] = entry;
            const row = this.noteRow();
            const tip = row - kArrowSize + (dy < 0 ? -kArrowSize : kArrowSize);
            this.arrow(`legend ${kind}`, kLeft + kArrowSize, tip, 0, dy);
            const attributes = { class: "legend", x: kLeft + 3 * kArrowSize, y: row };
            this.add("text", attributes, words);
        });
    }

    // Off up to R and on exactly above it: one step at R, both ways.
    private noBand(): void {
        const [setpoint, resetpoint] = this.thresholds();
        this.threshold("setpoint", setpoint);
        const xr = this.threshold("resetpoint", resetpoint);
        this.line("characteristic off", kLeft, kOffLevel, xr, kOffLevel);
        this.line("characteristic on", xr, kOnLevel, kRight, kOnLevel);
        if (resetpoint.beyond === "within") {
            this.line("characteristic step", xr, kOffLevel, xr, kOnLevel);
        }
    }

    // The measured value on the axis and the output's state above it, as its LED shows it; a
    // verdict that the LED does not show yet stands beside it, hollow.
    private marker(): void {
        const { value } = this.diagram;
        const { lit } = this.view.output;
        const { pending } = this.view;
        const x = this.scale.x(value.value);
        const y = lit ? kOnLevel : kOffLevel;
        this.add("line", { class: "marker-line", x1: x, x2: x, y1: kAxis, y2: y });
        if (pending !== null) {
            this.add("circle", {
                class: "pending",
                cx: x,
                cy: pending ? kOnLevel : kOffLevel,
                r: kMarkerRadius,
            });
        }
        this.add("circle", {
            class: lit ? "marker lit" : "marker",
            cx: x,
            cy: y,
            r: kMarkerRadius,
            "data-value": value.value,
        });
        this.add(
            "text",
            { class: "value", x, y: kValueRow, "text-anchor": "middle" },
            this.view.value,
        );
    }

    // What confuses, in a word or two each, one under the other below the axis.
    private status(): void {
        for (const note of this.view.notes) {
            const y = this.noteRow();
            const attributes = { class: "status", x: kWidth / 2, y, "text-anchor": "middle" };
            this.add("text", attributes, note);
        }
    }
}

// The section with both outputs' diagrams, output 1 first, each in its LED's colour.
export class Diagrams {
    private readonly heading: HTMLElement;
    private readonly figures: OutputFigure[];

    constructor(host: HTMLElement, ledColors: LedColors) {
        this.heading = document.createElement("h2");
        this.heading.id = "diagrams-heading";
        this.figures = [ledColors.LED1, ledColors.LED2].map(
            (colour, index) => new OutputFigure(index + 1, colour),
        );
        host.setAttribute("aria-labelledby", this.heading.id);
        host.replaceChildren(this.heading, ...this.figures.map((figure) => figure.element));
    }

    show(view: DiagramsView): void {
        if (this.heading.textContent !== view.heading) this.heading.textContent = view.heading;
        view.outputs.forEach((output, index) => {
            const figure = this.figures[index];
            if (figure === undefined) {
                throw new Error(`the page has no diagram for output ${output.output.number}`);
            }
            figure.show(view.diagram, output);
        });
    }
}
