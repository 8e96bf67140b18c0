// What a screen reader says of the device by itself, as the session words it after each event
// (`Session.announcements()`): two live regions, visually hidden, a polite and an assertive
// one. An item said at once is written at once and never replaced; a settled one waits until
// a run of changes (the slider dragged, a key held on the slider) has settled, a later item
// taking its place, so that a run is said once and not queued change by change, and never
// after what came later.

import type { Announcement, Politeness } from "../../module/talmun-module.js";

const kRegionClass = "announcer";

export class Announcer {
    private readonly regions: Readonly<Record<Politeness, HTMLElement>>;
    private timer: number | undefined;
    private settled: readonly Announcement[] = [];

    constructor(parent: HTMLElement) {
        const region = (politeness: Politeness): HTMLElement => {
            const element = document.createElement("div");
            element.className = kRegionClass;
            element.setAttribute("aria-live", politeness);
            element.setAttribute("aria-atomic", "true");
            parent.append(element);
            return element;
        };
        this.regions = { polite: region("polite"), assertive: region("assertive") };
    }

    announce(announcements: readonly Announcement[], settleMilliseconds: number): void {
        if (announcements.length === 0) return;
        // What waited to settle is older than what is said now.
        window.clearTimeout(this.timer);
        this.settled = [];
        this.say(announcements.filter(({ timing }) => timing === "atOnce"));
        const settled = announcements.filter(({ timing }) => timing === "settled");
        if (settled.length === 0) return;
        this.settled = settled;
        window.clearTimeout(this.timer);
        this.timer = window.setTimeout(() => {
            const due = this.settled;
            this.settled = [];
            this.say(due);
        }, settleMilliseconds);
    }

    // Each region given its items, one line each, in their order.
    private say(announcements: readonly Announcement[]): void {
        for (const [politeness, region] of Object.entries(this.regions)) {
            const lines = announcements.filter((item) => item.politeness === politeness);
            if (lines.length === 0) continue;
            region.replaceChildren(
                ...lines.map(({ text }) => {
                    const element = document.createElement("div");
                    element.textContent = text;
                    return element;
                }),
            );
        }
    }
}
