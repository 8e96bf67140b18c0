// What a screen reader says of the device by itself: a polite live region, visually hidden,
// that gives the display's reading when it changes and each switch output that switched. A run
// of changes (the slider dragged, a key held on the slider) is said once, when it has settled,
// not queued change by change.

const kSettleMs = 300;
const kRegionClass = "announcer";

export class Announcer {
    private readonly region: HTMLElement;
    private timer: number | undefined;
    private reading: string | undefined;
    // The outputs' states as last said, and as they stand now, by the output's number.
    private readonly said = new Map<number, boolean>();
    private readonly now = new Map<number, boolean>();

    // `sayOutput` words an output's state in the language chosen.
    constructor(
        parent: HTMLElement,
        private readonly sayOutput: (output: number, lit: boolean) => string,
    ) {
        this.region = document.createElement("div");
        this.region.className = kRegionClass;
        this.region.setAttribute("aria-live", "polite");
        this.region.setAttribute("aria-atomic", "true");
        parent.append(this.region);
    }

    // The outputs' states that nothing needs to be said of (those at the start).
    known(output: number, lit: boolean): void {
        this.said.set(output, lit);
        this.now.set(output, lit);
    }

    reads(text: string): void {
        this.reading = text;
        this.settle();
    }

    switched(output: number, lit: boolean): void {
        this.now.set(output, lit);
        this.settle();
    }

    private settle(): void {
        window.clearTimeout(this.timer);
        this.timer = window.setTimeout(() => this.say(), kSettleMs);
    }

    private say(): void {
        const lines: string[] = [];
        if (this.reading !== undefined) lines.push(this.reading);
        this.reading = undefined;
        for (const [output, lit] of this.now) {
            if (this.said.get(output) === lit) continue;
            this.said.set(output, lit);
            lines.push(this.sayOutput(output, lit));
        }
        if (lines.length === 0) return;
        this.region.replaceChildren(
            ...lines.map((line) => {
                const element = document.createElement("div");
                element.textContent = line;
                return element;
            }),
        );
    }
}
