// What a learning package's page shows of the learning platform beside the exercise: whether
// the result goes to a platform, where the course stands (the exercise, the solved ones, the
// score the platform is told), the way on to the next exercise or back to the course's own,
// and each call the platform refused. Its words are the module's (`faceTexts`).

import type { CourseReport } from "../../module/talmun-module.js";
import { button, type Message, type SessionPart } from "../training/session.js";
import type { FaceTexts } from "../start/texts.js";

// Whether the page found a platform that took the learner's start.
export type Connection = "connected" | "none" | "refused";

const kConnectionTexts: Readonly<Record<Connection, string | undefined>> = {
    connected: "scorm.connected",
    none: "scorm.none",
    // The refusal says it.
    refused: undefined,
};

export interface ScormActions {
    // Runs what changes the device; the page follows what it changed.
    played(work: () => void): void;
    // Opens the course's exercise of that number, or its current one again.
    open(number?: number): void;
}

export class ScormSection implements SessionPart {
    readonly elements: HTMLElement[];
    private readonly heading: HTMLElement;
    private readonly connectionLine: HTMLElement;
    private readonly progress: HTMLElement;
    private readonly passed: HTMLElement;
    private readonly aside: HTMLElement;
    private readonly back: HTMLButtonElement;
    private readonly next: HTMLButtonElement;
    private readonly problems: HTMLElement;
    private texts: FaceTexts | undefined;
    private connection: Connection = "none";
    private report: CourseReport | undefined;
    private shownProblems: readonly Message[] = [];

    constructor(document: Document, actions: ScormActions) {
        this.heading = document.createElement("h3");
        this.heading.id = "scorm-heading";
        this.connectionLine = document.createElement("p");
        this.connectionLine.id = "scorm-connection";
        this.progress = document.createElement("p");
        this.progress.id = "scorm-progress";
        this.progress.setAttribute("role", "status");
        this.passed = document.createElement("p");
        this.passed.id = "scorm-passed";
        this.aside = document.createElement("p");
        this.aside.id = "scorm-aside";
        this.back = button(document, "scorm-back", () => actions.played(() => actions.open()));
        this.next = button(document, "scorm-next", () => {
            const next = this.report?.next;
            if (next !== null && next !== undefined) actions.played(() => actions.open(next));
        });
        this.problems = document.createElement("div");
        this.problems.id = "scorm-problems";
        this.problems.setAttribute("role", "alert");
        const group = document.createElement("div");
        group.id = "scorm";
        group.setAttribute("role", "group");
        group.setAttribute("aria-labelledby", this.heading.id);
        group.append(
            this.heading,
            this.connectionLine,
            this.progress,
            this.passed,
            this.aside,
            this.back,
            this.next,
            this.problems,
        );
        this.elements = [group];
        this.render();
    }

    setTexts(texts: FaceTexts): void {
        this.texts = texts;
        this.heading.textContent = texts.get("scorm.heading");
        this.back.textContent = texts.get("scorm.back");
        this.next.textContent = texts.get("scorm.next");
        this.aside.textContent = texts.get("scorm.aside");
        this.passed.textContent = texts.get("scorm.passed");
        this.render();
    }

    show(
        connection: Connection,
        report: CourseReport | undefined,
        problems: readonly Message[],
    ): void {
        this.connection = connection;
        this.report = report;
        this.shownProblems = problems;
        this.render();
    }

    private render(): void {
        const { texts, report } = this;
        const connectionText = kConnectionTexts[this.connection];
        this.connectionLine.hidden = connectionText === undefined;
        this.passed.hidden = report?.status !== "passed";
        this.aside.hidden = report === undefined || report.open;
        this.back.hidden = this.aside.hidden;
        this.next.hidden = report === undefined || !report.open || report.next === null;
        if (texts === undefined) return;
        setText(this.connectionLine, connectionText === undefined ? "" : texts.get(connectionText));
        setText(this.progress, report === undefined ? "" : progressText(texts, report));
        const lines = this.shownProblems.map((message) => texts.get(message.id, message.values));
        const shown = [...this.problems.children].map((line) => line.textContent);
        if (lines.length === shown.length && lines.every((line, at) => line === shown[at])) return;
        this.problems.replaceChildren(
            ...lines.map((line) => {
                const paragraph = this.problems.ownerDocument.createElement("p");
                paragraph.textContent = line;
                return paragraph;
            }),
        );
    }
}

function progressText(texts: FaceTexts, report: CourseReport): string {
    const score = { score: report.score.raw, max: report.score.max };
    if (report.exercises === 1) return texts.get("scorm.score", score);
    return texts.get("scorm.progress", {
        ...score,
        number: report.exercise + 1,
        count: report.exercises,
        solved: report.solved,
    });
}

function setText(element: HTMLElement, text: string): void {
    if (element.textContent !== text) element.textContent = text;
}
