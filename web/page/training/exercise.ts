// Exercises beside the device: a built-in one chosen from the list or one opened from a file,
// its task in the page's language, its hint on request, its start played on the device, and
// after every event whether the device meets its goal, by the module's checker. Which built-in
// ones were solved is kept in the browser's storage; a built-in one goes into the address, so
// that a link hands it on.

import type {
    BuiltinExercise,
    Exercise,
    ScriptEvent,
    TalmunModule,
} from "../../module/talmun-module.js";
import { addressParameter, setAddressParameter } from "../start/address.js";
import { button, filePicker, type Message } from "./session.js";
import type { FaceTexts } from "../start/texts.js";

const kExerciseParameter = "x";
const kDoneKey = "talmun.exercises.done";

export interface ExerciseActions {
    // Plays one event on the device, as a click would.
    play(event: ScriptEvent): void;
    // What the device's checker says of an exercise's text: the goals not met.
    unmet(text: string): string[];
    // Where a create without a position puts the slider.
    startPosition(): number;
    // Throws what the device would make of the events, on a device of its own.
    tryOut(events: readonly ScriptEvent[]): void;
    report(kind: "problem" | "confirmation", message: Message): void;
}

interface Current {
    // The built-in one's id, or undefined for one from a file.
    id: string | undefined;
    text: string;
    exercise: Exercise;
    met: boolean;
}

export class ExerciseControls {
    readonly elements: HTMLElement[];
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
    private readonly builtins: readonly BuiltinExercise[];
    private texts: FaceTexts | undefined;
    private current: Current | undefined;
    // While the start plays, its steps are no solution.
    private starting = false;

    constructor(
        document: Document,
        private readonly talmun: TalmunModule,
        private readonly actions: ExerciseActions,
    ) {
        this.builtins = talmun.exercises();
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
            (file) => void file.text().then((text) => this.startText(text)),
        ));
        this.title = document.createElement("h4");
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
        this.shown = document.createElement("div");
        this.shown.id = "exercise";
        this.shown.hidden = true;
        this.shown.append(this.title, this.task, this.hintButton, this.hint, this.goal);
        const choose = document.createElement("div");
        choose.append(this.choiceLabel, this.choice, this.begin, this.open, this.picker);
        const group = document.createElement("div");
        group.setAttribute("role", "group");
        group.setAttribute("aria-labelledby", this.heading.id);
        group.append(this.heading, choose, this.shown);
        this.elements = [group];
    }

    // The built-in exercise the address names, if any; `fresh` plays its start, otherwise the
    // device the address brought stays.
    fromAddress(fresh: boolean): void {
        const id = addressParameter(kExerciseParameter);
        if (id === undefined) return;
        const found = this.builtins.find((builtin) => builtin.id === id);
        if (found === undefined) return setAddressParameter(kExerciseParameter, undefined);
        this.choice.value = id;
        if (fresh) this.startBuiltin(id);
        else if (this.take(id, found.text)) this.follow();
    }

    setTexts(texts: FaceTexts): void {
        this.texts = texts;
        this.heading.textContent = texts.get("exercise.heading");
        this.choiceLabel.textContent = texts.get("exercise.choose");
        this.begin.textContent = texts.get("exercise.start");
        this.open.textContent = texts.get("exercise.open");
        this.render();
    }

    // After every event: whether the goal is met now.
    follow(): void {
        const current = this.current;
        if (current === undefined || this.starting) return;
        const met = this.actions.unmet(current.text).length === 0;
        if (met === current.met && this.goal.textContent !== "") return;
        current.met = met;
        if (met && current.id !== undefined) remember(current.id);
        this.render();
    }

    private startBuiltin(id: string): void {
        const found = this.builtins.find((builtin) => builtin.id === id);
        if (found === undefined) return;
        if (this.take(id, found.text)) this.playStart();
    }

    private startText(text: string): void {
        if (this.take(undefined, text)) this.playStart();
    }

    private startEvents(exercise: Exercise): readonly ScriptEvent[] {
        return exercise.start.length === 0
            ? [{ word: "create", argument: this.actions.startPosition(), line: 0 }]
            : exercise.start;
    }

    // The exercise read; a bad one is reported and changes nothing.
    private take(id: string | undefined, text: string): boolean {
        let exercise: Exercise;
        try {
            exercise = this.talmun.exercise(text);
            this.actions.tryOut(this.startEvents(exercise));
        } catch (error) {
            const reason = error instanceof Error ? error.message : String(error);
            this.actions.report("problem", { id: "exercise.bad", values: { reason } });
            return false;
        }
        this.current = { id, text, exercise, met: false };
        this.hint.hidden = true;
        this.hintButton.setAttribute("aria-expanded", "false");
        setAddressParameter(kExerciseParameter, id);
        this.goal.textContent = "";
        this.render();
        return true;
    }

    private playStart(): void {
        const current = this.current;
        if (current === undefined) return;
        this.starting = true;
        try {
            for (const event of this.startEvents(current.exercise)) this.actions.play(event);
        } finally {
            this.starting = false;
        }
        this.follow();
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
            const title = this.talmun.exercise(builtin.text).title[texts.language];
            option.textContent = done.has(builtin.id)
                ? texts.get("exercise.solvedTitle", { title })
                : title;
        }
        this.shown.hidden = current === undefined;
        if (current === undefined) return;
        const { exercise } = current;
        this.title.textContent = exercise.title[texts.language];
        this.task.textContent = exercise.task[texts.language];
        this.hintButton.hidden = exercise.hint === null;
        this.hintButton.textContent = texts.get("exercise.hint");
        this.hint.textContent = exercise.hint?.[texts.language] ?? "";
        const goal = texts.get(current.met ? "exercise.met" : "exercise.notMet");
        if (this.goal.textContent !== goal) this.goal.textContent = goal;
    }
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
