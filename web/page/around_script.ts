// The script of what stands around the form, run by the page after the form's first frame
// (around_parts.ts).

import { Around } from "./around.js";
import { Diagrams } from "./diagram.js";
import { ExerciseControls } from "./exercise.js";
import { ScriptControls } from "./script.js";

window.talmunAroundParts = { Around, Diagrams, ExerciseControls, ScriptControls };
