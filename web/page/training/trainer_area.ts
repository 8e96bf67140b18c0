// The trainer's area, everything the page shows around the device: the toolbar with the help
// and the preferences (each a dialog, the latter with whether a key held with the mouse repeats), the bar beside the device with the status line and the
// open exercise, and beside or below it the session with its scripts, exercises and reset, the
// slot for the switching diagrams and the menu map. It holds no state of the device: it shows
// what the simulator reports and hands the user's choices on.

import type { TalmunModule, View } from "../../module/talmun-module.js";
import { PageDialog } from "./dialog.js";
import { Help } from "./help.js";
import type { FormSize } from "../face/scale.js";
import { MenuMap } from "./menu_map.js";
import { MouseRepeatSetting } from "./mouse_repeat.js";
import { Preferences, type PreferenceActions, type PreferencePart } from "./preferences.js";
import { ResetControl, type ResetActions } from "./reset.js";
import { SessionSection, type Message, type SessionActions } from "./session.js";
import { StatusLine } from "./status.js";
import type { FaceTexts } from "../start/texts.js";

export interface TrainerAreaActions extends ResetActions, SessionActions, PreferenceActions {
    mouseRepeat(on: boolean): void;
}

// The user's settings as the page starts.
export interface TrainerAreaSettings {
    mouseRepeat: boolean;
}

// Where the trainer's parts go on the page.
export interface TrainerPlaces {
    // Beside or below the device.
    aside: HTMLElement;
    // The page's toolbar, after its heading.
    toolbar: HTMLElement;
    // The bar right beside the device.
    feedback: HTMLElement;
}

const kSvg = "http://www.w3.org/2000/svg";

// The preferences' mark: a cog wheel of eight teeth round a hole, in the drawing's 24 units.
const kCogTeeth = 8;
const kCogOuter = 11;
const kCogInner = 8;
const kCogHole = 3.5;
const kCogCentre = 12;

function cogPath(): string {
    const corners: string[] = [];
    const step = (2 * Math.PI) / kCogTeeth;
    for (let tooth = 0; tooth < kCogTeeth; ++tooth) {
        // Each tooth's flanks and top, then the gap to the next one at the inner radius.
        const angles = [0, 0.2, 0.5, 0.7].map((part) => (tooth + part) * step);
        const radii = [kCogInner, kCogOuter, kCogOuter, kCogInner];
        angles.forEach((angle, index) => {
            const radius = radii[index] ?? kCogInner;
            const x = kCogCentre + radius * Math.cos(angle);
            const y = kCogCentre + radius * Math.sin(angle);
            corners.push(`${x.toFixed(2)} ${y.toFixed(2)}`);
        });
    }
    const hole = `M ${kCogCentre + kCogHole} ${kCogCentre} a ${kCogHole} ${kCogHole} 0 1 0 ${-2 * kCogHole} 0 a ${kCogHole} ${kCogHole} 0 1 0 ${2 * kCogHole} 0 Z`;
    return `M ${corners.join(" L ")} Z ${hole}`;
}

function cogMark(document: Document): SVGSVGElement {
    const svg = document.createElementNS(kSvg, "svg");
    svg.setAttribute("viewBox", "0 0 24 24");
    svg.setAttribute("width", "20");
    svg.setAttribute("height", "20");
    svg.setAttribute("aria-hidden", "true");
    svg.setAttribute("focusable", "false");
    const path = document.createElementNS(kSvg, "path");
    path.setAttribute("d", cogPath());
    path.setAttribute("fill", "currentColor");
    path.setAttribute("fill-rule", "evenodd");
    svg.append(path);
    return svg;
}

// A toolbar button: its text, and a mark before it (the help's "?", the preferences' cog),
// which alone shows where the toolbar is narrow; the text then still names the button.
class ToolbarButton {
    readonly element: HTMLButtonElement;
    private readonly mark: HTMLElement;
    private readonly label: HTMLElement;

    constructor(
        document: Document,
        id: string,
        private readonly textId: string,
        private readonly markId?: string,
    ) {
        this.element = document.createElement("button");
        this.element.type = "button";
        this.element.id = id;
        this.element.className = "tool";
        this.mark = document.createElement("span");
        this.mark.className = "mark";
        this.mark.setAttribute("aria-hidden", "true");
        if (markId === undefined) this.mark.append(cogMark(document));
        this.label = document.createElement("span");
        this.label.className = "label";
        this.element.append(this.mark, this.label);
    }

    setTexts(texts: FaceTexts): void {
        this.label.textContent = texts.get(this.textId);
        if (this.markId !== undefined) this.mark.textContent = texts.get(this.markId);
    }
}

export class TrainerArea {
    private readonly mouseRepeat: MouseRepeatSetting;
    private readonly reset: ResetControl;
    private readonly status: StatusLine;
    private readonly map: MenuMap;
    private readonly help: Help;
    private readonly helpDialog: PageDialog;
    private readonly helpButton: ToolbarButton;
    private readonly preferences: Preferences;
    private readonly preferencesButton: ToolbarButton;
    readonly session: SessionSection;
    // The headings the view words.
    private readonly statusHeading: HTMLElement;
    private readonly mapHeading: HTMLElement;
    private readonly feedback: HTMLElement;

    constructor(
        private readonly places: TrainerPlaces,
        talmun: TalmunModule,
        actions: TrainerAreaActions,
        settings: TrainerAreaSettings,
        // What went wrong with the session the page was opened with, if anything.
        sessionProblem?: Message,
    ) {
        const { aside, toolbar, feedback } = places;
        const document = aside.ownerDocument;
        this.feedback = feedback;
        this.mouseRepeat = new MouseRepeatSetting(document, settings.mouseRepeat, (on) =>
            actions.mouseRepeat(on),
        );
        this.reset = new ResetControl(document, actions);
        this.status = new StatusLine(document);
        this.map = new MenuMap(document);
        this.helpDialog = new PageDialog(document, "help");
        this.help = new Help(this.helpDialog.body, talmun);
        this.helpButton = new ToolbarButton(
            document,
            "help-button",
            "toolbar.help",
            "toolbar.helpMark",
        );
        this.helpDialog.opens(this.helpButton.element);
        this.preferences = new Preferences(document, talmun.languages(), actions);
        this.preferencesButton = new ToolbarButton(
            document,
            "preferences-button",
            "toolbar.preferences",
        );
        this.preferences.dialog.opens(this.preferencesButton.element);
        this.preferences.add(this.mouseRepeat);
        this.session = new SessionSection(document, actions, sessionProblem);
        this.session.section.append(this.reset.button);

        const tools = document.createElement("div");
        tools.className = "tools";
        tools.append(this.helpButton.element, this.preferencesButton.element);
        toolbar.append(tools);
        const status = section(document, "state");
        status.append(this.status.element);
        feedback.append(status);
        // The switching diagrams go here.
        const outputs = document.createElement("section");
        outputs.id = "outputs";
        const map = section(document, "map");
        map.append(this.map.table);
        this.statusHeading = heading(status);
        this.mapHeading = heading(map);
        aside.append(
            this.session.section,
            outputs,
            map,
            this.reset.dialog,
            this.helpDialog.dialog,
            this.preferences.dialog.dialog,
        );
    }

    // A further setting of the page, in the preferences.
    addPreference(part: PreferencePart): void {
        this.preferences.add(part);
    }

    // A further part of the bar beside the device, after the status.
    addFeedback(element: HTMLElement): void {
        this.feedback.append(element);
    }

    setTexts(texts: FaceTexts, size: FormSize): void {
        this.places.aside.setAttribute("aria-label", texts.get("page.around"));
        this.helpButton.setTexts(texts);
        this.preferencesButton.setTexts(texts);
        this.preferences.setTexts(texts, size);
        this.helpDialog.setTexts(texts, texts.get("help.heading"));
        this.reset.show(texts);
        this.help.show(texts);
        this.session.setTexts(texts);
    }

    show(view: View): void {
        setText(this.statusHeading, view.statusHeading);
        this.status.show(view.status);
        setText(this.mapHeading, view.menuMap.heading);
        this.map.show(view.menuMap);
    }
}

// A section named by its heading, which comes first in it.
function section(document: Document, name: string): HTMLElement {
    const shown = document.createElement("section");
    shown.id = name;
    const title = document.createElement("h2");
    title.id = `${name}-heading`;
    shown.setAttribute("aria-labelledby", title.id);
    shown.append(title);
    return shown;
}

function heading(section: HTMLElement): HTMLElement {
    const found = section.querySelector("h2");
    if (found === null) throw new Error(`the section ${section.id} has no heading`);
    return found;
}

function setText(element: HTMLElement, text: string): void {
    if (element.textContent !== text) element.textContent = text;
}
