// Exercises beside the device: a built-in one chosen from the list or one opened from a file,
// its task in the page's language, its hint on request; the session opens it, plays its start
// and says after every event where it stands. An exercise that starts from its own state asks
// first where the device differs from its factory state, as a reset does. Which built-in ones the user solved is kept in the
// browser's storage; a built-in one goes into the address, so that a link hands it on. The
// tutor says the next step on the way to the goals, or plays the way a step at a time as the
// user's own events; once solved, it says how many events the user took against the fewest.

import type {
    BuiltinExercise,
    ControlEvent,
    ExerciseState,
    Session,
    TutorStep,
} from "../../module/talmun-module.js";
import { Question } from "./question.js";
import { button, filePicker, type Message } from "./session.js";
import type { FaceTexts } from "../start/texts.js";

const kExerciseParameter = "x";
const kDoneKey = "talmun.exercises.done";
// The class that marks the control of the tutor's step while it is shown.
const kTutorMarkClass = "tutor-next";

export interface ExerciseActions {
    // Runs what changes the device; the page follows what it changed.
    played(work: () => void): void;
    // The session's reason for a refusal; anything else is thrown on, a failure.
    refusal(error: unknown): string;
    report(kind: "problem" | "confirmation", message: Message): void;
    // Whether the device differs from its factory state, which an exercise's start replaces.
    changed(): boolean;
    // Why the exercise in `bytes` cannot be opened, or undefined when it can.
    fault(bytes: Uint8Array): string | undefined;
    // The page's address, which the page's own script keeps (start/address.ts).
    addressParameter(name: string): string | undefined;
    setAddressParameter(name: string, value: string | undefined): void;
    // The tutor's step taken as an event of the user's, through the page's own path.
    take(event: ControlEvent, position: number | undefined): void;
    // What the tutor says, told to a screen reader.
    say(text: string): void;
    // How long each step of the tutor's way is shown.
    readonly stepMilliseconds: number;
}

export class ExerciseControls {
    readonly elements: HTMLElement[];
    // The open exercise, for the bar beside the device: its title, task, hint, goals and
    // whether they are met.
    readonly panel: HTMLElement;
    private readonly heading: HTMLElement;
    private readonly choice: HTMLSelectElement;
    private readonly choiceLabel: HTMLLabelElement;
    private readonly begin: HTMLButtonElement;
    private readonly open: HTMLButtonElement;
    private readonly picker: HTMLInputElement;
    private readonly shown: HTMLElement;
    private readonly title: HTMLElement;
    private readonly task: HTMLElement;
    private readonly hintButton: HTMLButtonElement;
    private readonly hint: HTMLElement;
    private readonly goal: HTMLElement;
    private readonly goalsHeading: HTMLElement;
    private readonly goals: HTMLUListElement;
    private readonly nextStepButton: HTMLButtonElement;
    private readonly showMeButton: HTMLButtonElement;
    private readonly tutor: HTMLElement;
    // The tutor playing its way, a step each tick; undefined while it does not.
    private showing: number | undefined;
    // The control marked as the tutor's step, and when the mark goes.
    private marked: { element: HTMLElement; timer: number } | undefined;
    // The solved exercise's text has been shown.
    private solvedShown = false;
    private readonly builtins: readonly BuiltinExercise[];
    private readonly question: Question;
    private texts: FaceTexts | undefined;
    private current: ExerciseState | undefined;
    // The goals as last shown, so that an event that changes none writes nothing.
    private shownGoals = "";

    constructor(
        document: Document,
        builtins: readonly BuiltinExercise[],
        private readonly session: Session,
        private readonly actions: ExerciseActions,
    ) {
        this.builtins = builtins;
        this.heading = document.createElement("h3");
        this.heading.id = "exercise-heading";
        this.choice = document.createElement("select");
        this.choice.id = "exercise-choice";
        for (const { id } of this.builtins) {
            const option = document.createElement("option");
            option.value = id;
            this.choice.append(option);
        }
        this.choiceLabel = document.createElement("label");
        this.choiceLabel.htmlFor = this.choice.id;
        this.begin = button(document, "exercise-start", () => this.startBuiltin(this.choice.value));
        ({ button: this.open, input: this.picker } = filePicker(
            document,
            "exercise-open",
            (file) =>
                void file.arrayBuffer().then((bytes) => this.startFile(new Uint8Array(bytes))),
        ));
        this.question = new Question(document, "exercise", {
            title: "exercise.start",
            question: "exercise.keep",
            confirm: "exercise.start",
            cancel: "reset.cancel",
        });
        this.title = document.createElement("h2");
        this.title.id = "exercise-title";
        this.task = document.createElement("p");
        this.task.id = "exercise-task";
        this.hintButton = button(document, "exercise-hint-button", () => this.toggleHint());
        this.hint = document.createElement("p");
        this.hint.id = "exercise-hint";
        this.hint.hidden = true;
        this.hintButton.setAttribute("aria-controls", this.hint.id);
        this.hintButton.setAttribute("aria-expanded", "false");
        this.goal = document.createElement("p");
        this.goal.id = "exercise-goal";
        this.goal.setAttribute("role", "status");
        this.goalsHeading = document.createElement("h3");
        this.goalsHeading.id = "exercise-goals-heading";
        this.goals = document.createElement("ul");
        this.goals.id = "exercise-goals";
        this.goals.setAttribute("aria-labelledby", this.goalsHeading.id);
        this.nextStepButton = button(document, "exercise-next-step", () => this.nextStep());
        this.showMeButton = button(document, "exercise-show-me", () => this.showMeHow());
        this.showMeButton.setAttribute("aria-pressed", "false");
        const tutorButtons = document.createElement("div");
        tutorButtons.id = "exercise-tutor-buttons";
        tutorButtons.append(this.nextStepButton, this.showMeButton);
        this.tutor = document.createElement("p");
        this.tutor.id = "exercise-tutor";
        this.shown = document.createElement("section");
        this.shown.id = "exercise";
        this.shown.setAttribute("aria-labelledby", this.title.id);
        this.shown.hidden = true;
        this.shown.append(
            this.title,
            this.task,
            this.goalsHeading,
            this.goals,
            this.goal,
            tutorButtons,
            this.tutor,
            this.hintButton,
            this.hint,
        );
        this.panel = this.shown;
        const choose = document.createElement("div");
        choose.append(this.choiceLabel, this.choice, this.begin, this.open, this.picker);
        const group = document.createElement("div");
        group.setAttribute("role", "group");
        group.setAttribute("aria-labelledby", this.heading.id);
        group.append(this.heading, choose, this.question.dialog);
        this.elements = [group];
    }

    // The built-in exercise the address names, if any; `fresh` plays its start, otherwise the
    // device the address brought stays.
    fromAddress(fresh: boolean): void {
        const id = this.actions.addressParameter(kExerciseParameter);
        if (id === undefined) return;
        const found = this.builtins.find((builtin) => builtin.id === id);
        if (found === undefined)
            return this.actions.setAddressParameter(kExerciseParameter, undefined);
        this.choice.value = id;
        this.take(id, undefined, !fresh);
    }

    setTexts(texts: FaceTexts): void {
        this.texts = texts;
        this.heading.textContent = texts.get("exercise.heading");
        this.choiceLabel.textContent = texts.get("exercise.choose");
        this.begin.textContent = texts.get("exercise.start");
        this.open.textContent = texts.get("exercise.open");
        this.nextStepButton.textContent = texts.get("tutor.nextStep");
        this.showMeButton.textContent = texts.get("tutor.showMe");
        this.question.show(texts);
        this.render();
    }

    // After every event: where the open exercise stands now.
    follow(): void {
        const exercise = this.session.exercise();
        if (exercise === null) {
            if (this.current === undefined) return;
            this.current = undefined;
            this.stopShowing();
            return this.render();
        }
        this.followSolved(exercise);
        if (exercise.solved && exercise.id !== null) remember(exercise.id);
        const before = this.current;
        this.current = exercise;
        // Another exercise opened in the session's own way (a learning package's course) is
        // shown anew, as one taken here is.
        const same = before?.title.de === exercise.title.de && before.task.de === exercise.task.de;
        if (same && before.allMet === exercise.allMet && this.goal.textContent !== "") {
            return this.showGoals(exercise);
        }
        this.render();
    }

    private startBuiltin(id: string): void {
        this.whenAllowed(() => this.take(id, undefined));
    }

    // A bad file is refused before anything is asked: the device stays.
    private startFile(bytes: Uint8Array): void {
        const reason = this.actions.fault(bytes);
        if (reason !== undefined) {
            return this.actions.report("problem", { id: "exercise.bad", values: { reason } });
        }
        this.whenAllowed(() => this.take(undefined, bytes));
    }

    // Its start replaces the device: asked first where that drops what the user changed.
    private whenAllowed(start: () => void): void {
        if (this.actions.changed()) this.question.ask(start);
        else start();
    }

    // A built-in exercise by its id or one from a file's bytes, opened by the session; a bad
    // one is reported and changes nothing.
    // The page follows what it played, and with it the exercise.
    private take(id: string | undefined, bytes: Uint8Array | undefined, keepDevice = false): void {
        let opened = false;
        this.actions.played(() => {
            try {
                if (id !== undefined) this.session.openBuiltinExercise(id, keepDevice);
                else if (bytes !== undefined) this.session.openExercise(bytes, keepDevice);
            } catch (error) {
                const reason = this.actions.refusal(error);
                this.actions.report("problem", { id: "exercise.bad", values: { reason } });
                return;
            }
            this.hint.hidden = true;
            this.hintButton.setAttribute("aria-expanded", "false");
            this.actions.setAddressParameter(kExerciseParameter, id);
            this.goal.textContent = "";
            this.stopShowing();
            this.tutor.textContent = "";
            this.solvedShown = false;
            opened = true;
        });
        if (opened) withDevice(this.panel);
    }

    // Once the exercise is solved, the events the user took against the fewest, said once.
    private followSolved(exercise: ExerciseState): void {
        if (!exercise.solved) {
            this.solvedShown = false;
            return;
        }
        if (this.solvedShown) return;
        this.solvedShown = true;
        const solved = this.session.tutorSolved();
        if (solved !== null) this.tutor.textContent = solved;
    }

    private nextStep(): void {
        this.stopShowing();
        this.tutorStep(false);
    }

    // Plays the way a step at a time; pressed again, stops.
    private showMeHow(): void {
        if (this.showing !== undefined) return this.stopShowing();
        if (!this.tutorStep(true)) return;
        this.showing = window.setInterval(() => {
            if (!this.tutorStep(true)) this.stopShowing();
        }, this.actions.stepMilliseconds);
        this.showMeButton.setAttribute("aria-pressed", "true");
    }

    private stopShowing(): void {
        if (this.showing === undefined) return;
        window.clearInterval(this.showing);
        this.showing = undefined;
        this.showMeButton.setAttribute("aria-pressed", "false");
    }

    // Says the tutor's next step and marks its control a moment; with `play`, takes it too
    // and goes on while steps are left. Returns whether there was one to go on with.
    private tutorStep(play: boolean): boolean {
        const step = this.session.tutorStep();
        this.tutor.textContent = step.text;
        this.actions.say(step.text);
        if (step.event === null) return false;
        this.mark(step);
        if (!play) return true;
        this.actions.take(step.event, step.sliderPosition ?? undefined);
        // The last step met the goals: what the solved exercise says stays.
        return step.stepsLeft > 1;
    }

    // The step's control marked for as long as a step is shown, then as it was.
    private mark(step: TutorStep): void {
        if (this.marked !== undefined) {
            window.clearTimeout(this.marked.timer);
            this.marked.element.classList.remove(kTutorMarkClass);
            this.marked = undefined;
        }
        const element = step.control === null ? null : document.getElementById(step.control);
        if (element === null) return;
        element.classList.add(kTutorMarkClass);
        const timer = window.setTimeout(() => {
            element.classList.remove(kTutorMarkClass);
            this.marked = undefined;
        }, this.actions.stepMilliseconds);
        this.marked = { element, timer };
    }

    private toggleHint(): void {
        this.hint.hidden = !this.hint.hidden;
        this.hintButton.setAttribute("aria-expanded", String(!this.hint.hidden));
    }

    private render(): void {
        const { texts, current } = this;
        if (texts === undefined) return;
        const done = solved();
        for (const option of this.choice.options) {
            const builtin = this.builtins.find((each) => each.id === option.value);
            if (builtin === undefined) continue;
            const title = builtin.title[texts.language];
            option.textContent = done.has(builtin.id)
                ? texts.get("exercise.solvedTitle", { title })
                : title;
        }
        this.shown.hidden = current === undefined;
        if (current === undefined) return;
        const exercise = current;
        this.title.textContent = exercise.title[texts.language];
        this.task.textContent = exercise.task[texts.language];
        this.hintButton.hidden = exercise.hint === null;
        this.hintButton.textContent = texts.get("exercise.hint");
        this.hint.textContent = exercise.hint?.[texts.language] ?? "";
        const goal = texts.get(exercise.allMet ? "exercise.met" : "exercise.notMet");
        if (this.goal.textContent !== goal) this.goal.textContent = goal;
        this.goal.classList.toggle("met", exercise.allMet);
        this.goalsHeading.textContent = texts.get("exercise.goals");
        this.shownGoals = "";
        this.showGoals(exercise);
    }

    // Each goal as the device meets it now: its wording, what its field holds, met or open,
    // said in words and not by the mark alone.
    private showGoals(exercise: ExerciseState): void {
        const { texts } = this;
        if (texts === undefined) return;
        const shown = JSON.stringify(exercise.goals);
        if (shown === this.shownGoals) return;
        this.shownGoals = shown;
        this.goals.replaceChildren(
            ...exercise.goals.map(({ met, wording, now }) => {
                const item = document.createElement("li");
                item.className = met ? "met" : "open";
                const what = document.createElement("span");
                what.className = "wording";
                what.textContent = wording[texts.language];
                const held = document.createElement("span");
                held.className = "now";
                held.textContent = now[texts.language];
                const state = document.createElement("span");
                state.className = "state";
                state.textContent = texts.get(met ? "exercise.goalMet" : "exercise.goalOpen");
                item.append(what, " ", held, " ", state);
                return item;
            }),
        );
    }
}

// An exercise just opened must be seen with the device it is done on: where its panel lies
// off the screen (it was chosen further down the page), the page goes back to its top, where
// the device and the bar beside it stand together in every layout.
function withDevice(panel: HTMLElement): void {
    const { top } = panel.getBoundingClientRect();
    if (top >= 0 && top < window.innerHeight) return;
    window.scrollTo({ top: 0, behavior: "instant" });
}

// The built-in exercises solved in this browser, by id.
function solved(): Set<string> {
    try {
        const kept: unknown = JSON.parse(window.localStorage.getItem(kDoneKey) ?? "[]");
        return new Set(Array.isArray(kept) ? kept.filter((id) => typeof id === "string") : []);
    } catch {
        return new Set();
    }
}

function remember(id: string): void {
    const done = solved();
    if (done.has(id)) return;
    done.add(id);
    try {
        window.localStorage.setItem(kDoneKey, JSON.stringify([...done]));
    } catch {
        // A browser that keeps nothing forgets it: the exercise still says it is solved.
    }
}
