// What stands around the form (the status line, the menu map, help, language, size, reset,
// sessions, scripts, exercises and the switching diagrams) is the trainer's script: the page
// keeps it as text in a data block and runs it only after the form's first frame, so that
// the browser neither compiles nor runs it while the device starts (trainer_script.ts). Running,
// it hands its parts to the page under this name.

import type { TrainerArea } from "./trainer_area.js";
import { embeddedText } from "../start/embedded.js";
import type { Diagrams } from "./diagram.js";
import type { ExerciseControls } from "./exercise.js";
import type { ScriptControls } from "./script.js";

export interface TrainerParts {
    TrainerArea: typeof TrainerArea;
    Diagrams: typeof Diagrams;
    ExerciseControls: typeof ExerciseControls;
    ScriptControls: typeof ScriptControls;
}

declare global {
    interface Window {
        talmunTrainerParts?: TrainerParts;
    }
}

// The data block that holds the script's text.
const kTrainerScriptId = "talmun-trainer-script";

// Runs the script (at once, as a script element added to the document runs) and takes its
// parts; the data block and the element go again, their work done. A strict content security
// policy allows the element by the hash of its text, which the build puts into the policy it
// writes (web/tools/build-page.mjs).
export function trainerParts(): TrainerParts {
    if (window.talmunTrainerParts === undefined) {
        const block = document.getElementById(kTrainerScriptId);
        const script = document.createElement("script");
        script.textContent = embeddedText(block, kTrainerScriptId);
        document.body.append(script);
        script.remove();
        block?.remove();
    }
    const parts = window.talmunTrainerParts;
    if (parts === undefined) throw new Error("the trainer's script did not run");
    return parts;
}
