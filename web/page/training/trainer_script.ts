// The trainer's script: what stands around the form, run by the page after the form's first
// frame (trainer_parts.ts).

import { TrainerArea } from "./trainer_area.js";
import { Diagrams } from "./diagram.js";
import { ExerciseControls } from "./exercise.js";
import { ScriptControls } from "./script.js";

window.talmunTrainerParts = { TrainerArea, Diagrams, ExerciseControls, ScriptControls };
