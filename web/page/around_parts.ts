// What stands around the form (the status line, the menu map, help, language, size, reset,
// sessions, scripts, exercises and the switching diagrams) is a script of its own: the page
// keeps it as text in a data block and runs it only after the form's first frame, so that
// the browser neither compiles nor runs it while the device starts (around_script.ts). Running,
// it hands its parts to the page under this name.

import type { Around } from "./around.js";
import { embeddedText } from "./embedded.js";
import type { Diagrams } from "./diagram.js";
import type { ExerciseControls } from "./exercise.js";
import type { ScriptControls } from "./script.js";

export interface AroundParts {
    Around: typeof Around;
    Diagrams: typeof Diagrams;
    ExerciseControls: typeof ExerciseControls;
    ScriptControls: typeof ScriptControls;
}

declare global {
    interface Window {
        talmunAroundParts?: AroundParts;
    }
}

// The data block that holds the script's text.
const kAroundScriptId = "talmun-around-script";

// Runs the script (at once, as a script element added to the document runs) and takes its
// parts; the data block and the element go again, their work done. A strict content security
// policy allows the element by the hash of its text, which the build puts into the policy it
// writes (web/tools/build-page.mjs).
export function aroundParts(): AroundParts {
    if (window.talmunAroundParts === undefined) {
        const block = document.getElementById(kAroundScriptId);
        const script = document.createElement("script");
        script.textContent = embeddedText(block, kAroundScriptId);
        document.body.append(script);
        script.remove();
        block?.remove();
    }
    const parts = window.talmunAroundParts;
    if (parts === undefined)
        throw new Error("the script of what stands around the form did not run");
    return parts;
}
