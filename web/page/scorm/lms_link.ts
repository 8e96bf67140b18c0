// The page of a learning package (SCORM 1.2): the exercises the package carries, in data blocks
// of the page, worked through as the session's course, and what the course reports handed to
// the learning platform that shows the page. Without a platform the page works as it always
// does, with the course's exercises. The session decides everything the platform is told
// (`Session.courseReport`); this only carries it over, writes each value when it changed, has
// the platform store them when the course says so and when the learner leaves, and shows
// every call the platform refuses.

import type { CourseReport, Session } from "../../module/talmun-module.js";
import type { Message } from "../training/session.js";
import { findLmsApi, type LmsApi } from "./lms_api.js";
import { ScormSection, type Connection, type ScormActions } from "./scorm_section.js";

// The exercises' data blocks, each with the exercise's id in data-id (web/tools/scorm-package.mjs
// writes them).
const kCourseSelector = "script.talmun-course-exercise";

// The data model's elements the page reads and writes.
const kEntry = "cmi.core.entry";
const kSuspendData = "cmi.suspend_data";
const kLessonStatus = "cmi.core.lesson_status";
const kScoreMin = "cmi.core.score.min";
const kScoreMax = "cmi.core.score.max";
const kScoreRaw = "cmi.core.score.raw";
const kSessionTime = "cmi.core.session_time";
const kExit = "cmi.core.exit";
// SCORM 1.2's code for no error.
const kNoError = 0;

interface CourseExercise {
    id: string;
    text: string;
}

function courseOf(document: Document): CourseExercise[] {
    return [...document.querySelectorAll<HTMLElement>(kCourseSelector)].map((block) => ({
        id: block.dataset["id"] ?? "",
        text: block.textContent ?? "",
    }));
}

function reasonOf(error: unknown): string {
    return error instanceof Error ? error.message : String(error);
}

export class LmsLink {
    private api: LmsApi | undefined;
    private connection: Connection = "none";
    private session: Session | undefined;
    private readonly started = performance.now();
    // What was last written to each element, so that only a change is written again.
    private readonly written = new Map<string, string>();
    private committedSaves: number | undefined;
    private finished = false;
    private report: CourseReport | undefined;
    // Each call the platform refused, once, and why the saved state could not be resumed.
    private readonly problems = new Map<string, Message>();
    private section: ScormSection | undefined;

    private constructor(
        private readonly window: Window,
        private readonly course: readonly CourseExercise[],
    ) {}

    // The link of a page that carries a course; none for the plain page.
    static fromPage(window: Window): LmsLink | undefined {
        const course = courseOf(window.document);
        return course.length === 0 ? undefined : new LmsLink(window, course);
    }

    // Once the session runs: its course, the platform found and told that the learner is
    // here, and the course started, resumed from what the platform kept. The page follows it
    // as it follows every event.
    begin(session: Session): void {
        this.session = session;
        for (const { id, text } of this.course) session.addCourseExercise(id, text);
        this.api = findLmsApi(this.window);
        if (this.api !== undefined) {
            const initialized = this.call("LMSInitialize", (api) => api.LMSInitialize(""));
            this.connection = initialized === "true" ? "connected" : "refused";
            // A platform that refuses the start takes nothing more.
            if (this.connection === "refused") this.api = undefined;
        }
        const entry = this.get(kEntry);
        const suspendData = this.get(kSuspendData);
        const { problem } = session.startCourse(entry, suspendData);
        if (problem !== null)
            this.problems.set(problem.id, { id: problem.id, values: { reason: problem.reason } });
        // The learner leaves: the page goes (pagehide, which every current browser sends
        // where it would send unload, also for a page it keeps for going back), or is hidden,
        // after which a browser on a phone may end it without a word: what stands is stored.
        this.window.addEventListener("pagehide", () => this.finish());
        this.window.document.addEventListener("visibilitychange", () => {
            if (this.window.document.visibilityState === "hidden") this.store(true);
        });
    }

    // After anything the session did.
    follow(): void {
        this.store(false);
    }

    // The part of the page that shows the platform and the course.
    part(document: Document, actions: Omit<ScormActions, "open">): ScormSection {
        this.section = new ScormSection(document, {
            ...actions,
            open: (number) => this.session?.openCourseExercise(number),
        });
        this.show();
        return this.section;
    }

    // The course's values written where they changed; committed when the course says that
    // something the platform should keep at once changed, or when `always`.
    private store(always: boolean): void {
        const { session } = this;
        if (session === undefined || this.finished) return;
        const report = session.courseReport(performance.now() - this.started);
        this.report = report;
        this.set(kLessonStatus, report.status);
        this.set(kScoreMin, String(report.score.min));
        this.set(kScoreMax, String(report.score.max));
        this.set(kScoreRaw, String(report.score.raw));
        this.set(kSuspendData, report.suspendData);
        this.set(kExit, report.exit);
        if (always || report.saves !== this.committedSaves) {
            this.set(kSessionTime, report.sessionTime);
            this.call("LMSCommit", (api) => api.LMSCommit(""));
            this.committedSaves = report.saves;
        }
        this.show();
    }

    private finish(): void {
        if (this.finished || this.session === undefined) return;
        this.store(true);
        this.call("LMSFinish", (api) => api.LMSFinish(""));
        this.finished = true;
    }

    private get(element: string): string | undefined {
        return this.call(`LMSGetValue("${element}")`, (api) => api.LMSGetValue(element));
    }

    private set(element: string, value: string): void {
        if (this.api === undefined || this.written.get(element) === value) return;
        this.written.set(element, value);
        this.call(`LMSSetValue("${element}")`, (api) => api.LMSSetValue(element, value));
    }

    // A call of the platform's API; one it refuses (its last error is not 0) or that throws
    // is shown to the learner.
    private call(name: string, invoke: (api: LmsApi) => string): string | undefined {
        const { api } = this;
        if (api === undefined) return undefined;
        try {
            const result = String(invoke(api));
            const code = Number(api.LMSGetLastError());
            if (code !== kNoError) {
                const reason = api.LMSGetErrorString(String(code));
                this.refused(name, String(code), String(reason));
            }
            return result;
        } catch (error) {
            this.refused(name, "–", reasonOf(error));
            return undefined;
        }
    }

    private refused(call: string, code: string, reason: string): void {
        this.problems.set(`${call} ${code}`, {
            id: "scorm.refused",
            values: { call, code, reason },
        });
        this.show();
    }

    private show(): void {
        this.section?.show(this.connection, this.report, [...this.problems.values()]);
    }
}
