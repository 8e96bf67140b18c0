// The window's client area Form1, built from the module's control table: every control at its
// place and size with its font, cursor and hint, in creation order; what it shows and tells
// assistive technology comes from the session's view. Controls that the desktop
// gives a window of their own (static texts, display, slider, description panel) lie above the
// pictures, LEDs, unit label and keys.
//
// The controls that take input are buttons and a slider for the keyboard and for assistive
// technology, named by the view, and invisible as such until a user asks:
// the focus ring shows only for the keyboard's focus. The document holds the controls in the
// module's reading order (each keeps its place on the form, and those that overlap keep their
// order, so the form looks the same): a screen reader reads the heading, the introduction as
// one paragraph and the description panel, then the front plate from its top, then the
// footer; Tab reaches the controls in their order on the front plate.

import type {
    Announcement,
    Control,
    ControlEvent,
    ControlKind,
    ControlView,
    Cursor,
    LedColor,
    View,
    WindowSettings,
} from "../../module/talmun-module.js";
import { Announcer } from "./announcer.js";
import { DisplayView } from "./display.js";
import { shownForScreen, takePicture, type Picture } from "../start/embedded.js";
import { Hints } from "./hint.js";
import { HeldTogether } from "./held_together.js";
import { KeyView, type Glyph, type KeyHold } from "./key.js";
import { KeyboardFocus } from "./keyboard_focus.js";
import { LedView } from "./led.js";
import { onPixelRatioChange, pictureRatio } from "./pixel_ratio.js";
import {
    buttonKeysOf,
    hasCommandModifier,
    KeyboardPress,
    physicalKey,
    type ButtonKeys,
} from "./press.js";
import { SliderView } from "./slider.js";
import { TapPress } from "./tap.js";
import type { StartSource } from "../start/start_data.js";
import type { FaceTexts } from "../start/texts.js";

// What the user does, each forwarded to the simulator as the call the control table names.
export interface FormEvents {
    slider(position: number): void;
    back(): void;
    fwd(): void;
    both(): void;
    unit(): void;
}

// The user's choices for the form's keys: whether a key held with the mouse repeats, as one
// held by a finger or a pen does. Off, the page with the mouse is the desktop window.
export interface KeySettings {
    mouseRepeats: boolean;
}

// The LEDs by their control's name, in the order of the panel's LED states.
const kPanelLeds: readonly string[] = ["LED1", "LED2"];

const kCursorClass: Readonly<Record<Cursor, string>> = {
    arrow: "",
    pointingHand: "pointing-hand",
    forbidden: "forbidden",
};

const kShownDescription = "shown";

const kOwnWindow: ReadonlySet<ControlKind> = new Set(["staticText", "display", "slider", "memo"]);

// The controls that click, by the event they send.
type Clicking = Exclude<ControlEvent, "create" | "slider">;

// What the form shows of the session's view: the panel, and the names and descriptions of the
// controls that take input.
export type FormView = Pick<View, "panel" | "controls">;

// What may take the focus outside the device, for Tab at its first or last control.
const kTabbable =
    "a[href], area[href], button, input, select, textarea, iframe, summary, [tabindex], [contenteditable]";

// A key and the picture of its glyph, shown again for another screen.
interface ShownKey {
    view: KeyView;
    picture: Picture;
}

// The views the form updates, each made while its control is built.
interface Views {
    display: DisplayView;
    slider: SliderView;
    leds: readonly { view: LedView; lit: number; element: HTMLElement }[];
    // The unit label's text, in the language of the device's markings.
    label: HTMLElement;
    memo: HTMLElement;
    // The window's own texts by their control's name, in the page's language.
    captions: ReadonlyMap<string, HTMLElement>;
}

// A control the keyboard reaches: the element that takes the focus, what presses it from the
// keyboard (none for the slider, which takes its own keys) and its description for assistive
// technology: its hint and its shortcut.
interface Reachable {
    control: Control;
    element: HTMLElement;
    press: KeyboardPress | undefined;
    description: HTMLElement;
    // The description's lines as last written, so that the same lines are not written again.
    shown: { lines: string | undefined };
}

// Collects the views while the controls are built; `complete()` then has every one of them or
// names the control that is missing.
class ViewsBeingBuilt {
    display: DisplayView | undefined;
    slider: SliderView | undefined;
    label: HTMLElement | undefined;
    memo: HTMLElement | undefined;
    readonly leds = new Map<string, { view: LedView; element: HTMLElement }>();
    readonly captions = new Map<string, HTMLElement>();

    complete(): Views {
        return {
            display: built(this.display, "the display"),
            slider: built(this.slider, "the slider"),
            leds: kPanelLeds.map((name, index) => ({
                ...built(this.leds.get(name), name),
                lit: index,
            })),
            label: built(this.label, "the unit label"),
            memo: built(this.memo, "the description panel"),
            captions: this.captions,
        };
    }
}

function built<T>(view: T | undefined, what: string): T {
    if (view === undefined) throw new Error(`the control table has no ${what}`);
    return view;
}

export class Form {
    // Every description shown so far, laid out once and kept: showing one again only switches
    // which is visible, so a click back to a page lays nothing out.
    private readonly descriptions = new Map<string, HTMLElement>();
    private description: HTMLElement | undefined;
    private shown: FormView | undefined;

    private constructor(
        private readonly views: Views,
        private readonly keys: readonly ShownKey[],
        // The front plate and the logo, shown in the size drawn for the screen.
        private readonly images: readonly Picture[],
        private readonly pictureScale: () => number,
        private readonly reachable: readonly Reachable[],
        private readonly hinted: ReadonlyMap<string, HTMLElement>,
        private readonly hints: Hints,
        private readonly announcer: Announcer,
        private readonly shortcuts: ReadonlyMap<string, Clicking>,
        // The display's reading, which its description gives first.
        private readonly displayReading: HTMLElement,
        private readonly keySettings: KeySettings,
    ) {}

    // The form with the hints of `texts`' language; the names and descriptions follow the
    // view at the first show().
    static async create(
        root: HTMLElement,
        talmun: StartSource,
        texts: FaceTexts,
        events: FormEvents,
        keys: KeySettings,
    ): Promise<Form> {
        const keyboardFocus = new KeyboardFocus(root);
        const hints = new Hints(document, (control) => keyboardFocus.shows(control));
        const keySettings = { ...keys };
        const builder = new FormBuilder(talmun, events, hints, keySettings);
        const controls = talmun.controls(texts.language);
        // Every picture has loaded before the first control is made, so that the whole area
        // then goes up at once, in the controls' creation order.
        const pictureScale = (): number => talmun.pictureScale(pictureRatio());
        const scale = pictureScale();
        const shown = await Promise.all(controls.map((control) => shownPicture(control, scale)));
        builder.build(root, controls, shown);
        const views = builder.views.complete();
        const announcer = new Announcer(root);
        const shortcuts = new Map(
            talmun.shortcuts().map(({ key, event }) => [key, clicking(event)] as const),
        );
        const form = new Form(
            views,
            builder.keys,
            builder.images,
            pictureScale,
            builder.reachable,
            builder.hinted,
            hints,
            announcer,
            shortcuts,
            builder.displayReading,
            keySettings,
        );
        form.listenForKeys(root);
        form.label(controls);
        onPixelRatioChange(() => form.redraw());
        return form;
    }

    get sliderPosition(): number {
        return this.views.slider.value;
    }

    focusSlider(): void {
        this.views.slider.focus();
    }

    // The name of the device's control that has the keyboard focus, "" for none of them: what
    // a screen reader says after an event depends on it.
    get focusedControl(): string {
        const focused = document.activeElement;
        if (focused === null) return "";
        return this.reachable.find(({ element }) => element.contains(focused))?.control.name ?? "";
    }

    // The slider back at `position` for a device switched on anew; the device reads it there.
    moveSlider(position: number): void {
        this.views.slider.moveTo(position);
    }

    // Whether a key held with the mouse repeats, from its next press on.
    setMouseRepeats(on: boolean): void {
        this.keySettings.mouseRepeats = on;
    }

    // The hints and the window's own captions in the language of `controls`, at once; the names
    // and descriptions follow the view in that language at the next show().
    setLanguage(controls: readonly Control[]): void {
        this.label(controls);
        for (const { name, caption } of controls) {
            const shown = this.views.captions.get(name);
            if (shown !== undefined) setText(shown, caption);
        }
    }

    // Shows the view's panel; only what changed is drawn again. The names of the controls that
    // a user may be operating follow at once, so that a screen reader speaks the new ones.
    show(view: FormView): void {
        const state = view.panel;
        const before = this.shown?.panel;
        const { display, leds, label, memo, slider } = this.views;
        if (before === undefined || before.value !== state.value) display.show(state.cells);
        leds.forEach(({ view: led, lit, element }) => {
            led.setLit(state.leds[lit] === true);
            setAttribute(element, "aria-label", state.ledStates[lit] ?? "");
        });
        if (before === undefined || before.description !== state.description) {
            this.showDescription(state.description);
        }
        if (before === undefined || before.unitCaption !== state.unitCaption) {
            setText(label, state.unitCaption);
        }
        setText(this.displayReading, state.displayReading);
        setAttribute(memo, "aria-label", state.descriptionName);
        slider.setValueText(state.sliderValueText);
        for (const reachable of this.reachable) {
            const named = view.controls.find(({ control }) => control === reachable.control.name);
            if (named !== undefined) this.name(reachable, named);
        }
        this.shown = view;
    }

    // What a screen reader is told of the device by itself after an event, as the session
    // words it: each item delivered as its timing asks, a settled one after `settleMilliseconds`
    // without another.
    announce(announcements: readonly Announcement[], settleMilliseconds: number): void {
        this.announcer.announce(announcements, settleMilliseconds);
    }

    // Hints of the controls in the language of `controls`.
    private label(controls: readonly Control[]): void {
        for (const control of controls) {
            const element = this.hinted.get(control.name);
            if (element !== undefined) this.hints.relabel(element, control.hint);
        }
        for (const reachable of this.reachable) {
            const { name } = reachable.control;
            reachable.control =
                controls.find((control) => control.name === name) ?? reachable.control;
        }
    }

    // A control's name, and its description: its hint and its shortcut, each a line of its own.
    private name({ element, description, shown }: Reachable, view: ControlView): void {
        setAttribute(element, "aria-label", view.name);
        const lines = view.description.join("\n");
        if (shown.lines === lines) return;
        shown.lines = lines;
        description.replaceChildren(...view.description.map((line) => textElement("div", line)));
    }

    // The shortcuts while the focus is within the device, and Tab at its ends.
    private listenForKeys(root: HTMLElement): void {
        root.addEventListener("keydown", (event) => {
            if (event.key === "Tab") return this.tab(event, root);
            const code = physicalKey(event);
            // The key's auto-repeat goes on the press it holds, whatever it types by now.
            const held = event.repeat ? this.heldBy(code) : undefined;
            if (held !== undefined) {
                event.preventDefault();
                return held.repeat(code);
            }
            const shortcut = this.shortcutOf(event);
            if (shortcut?.press === undefined) return;
            event.preventDefault();
            if (!event.repeat)
                shortcut.press.press(code, "press", shortcut.control.repeatsWhenHeld);
        });
        root.addEventListener("keyup", (event) => {
            const code = physicalKey(event);
            const held = this.heldBy(code);
            if (held === undefined) return;
            event.preventDefault();
            held.release(code);
        });
    }

    // The control a shortcut presses, by the character typed.
    private shortcutOf(event: KeyboardEvent): Reachable | undefined {
        const shortcut = this.shortcuts.get(event.key);
        if (shortcut === undefined || hasCommandModifier(event)) return undefined;
        return this.reachable.find(({ control }) => control.event === shortcut);
    }

    // The press that the physical key holds down, if any.
    private heldBy(code: string): KeyboardPress | undefined {
        return this.reachable.find(({ press }) => press?.isHeldBy(code) === true)?.press;
    }

    // Past the device's last control Tab goes on to what follows it on the page, and before
    // its first Shift+Tab to what comes before; where nothing does, it goes round to the
    // other end, never to the page's body.
    private tab(event: KeyboardEvent, root: HTMLElement): void {
        const first = this.reachable[0]?.element;
        const last = this.reachable[this.reachable.length - 1]?.element;
        if (first === undefined || last === undefined) return;
        const backward = event.shiftKey;
        if (event.target !== (backward ? first : last)) return;
        if (tabbableBeyond(root, backward)) return;
        event.preventDefault();
        (backward ? last : first).focus();
    }

    private showDescription(text: string): void {
        let shown = this.descriptions.get(text);
        if (shown === undefined) {
            shown = textElement("div", text.replace(/\r\n/g, "\n"));
            shown.className = "memo-text";
            this.views.memo.append(shown);
            this.descriptions.set(text, shown);
        }
        if (shown === this.description) return;
        if (this.description !== undefined) this.description.classList.remove(kShownDescription);
        shown.classList.add(kShownDescription);
        this.description = shown;
    }

    private redraw(): void {
        const scale = this.pictureScale();
        for (const picture of this.images) {
            void shownForScreen(picture, scale).then(sizePicture, () => undefined);
        }
        this.views.display.draw();
        this.views.slider.draw();
        for (const { view, picture } of this.keys) {
            // Centred for the new ratio at once, and again once the glyph for it has come.
            view.draw();
            void shownForScreen(picture, scale).then(
                (shown) => view.showGlyph(glyphOf(shown)),
                () => undefined,
            );
        }
    }
}

function clicking(event: ControlEvent, what = "a shortcut"): Clicking {
    if (event === "create" || event === "slider") throw new Error(`${what} sends "${event}"`);
    return event;
}

// Whether something outside the device after it (or before it) can take the focus.
function tabbableBeyond(root: HTMLElement, before: boolean): boolean {
    const side = before ? Node.DOCUMENT_POSITION_PRECEDING : Node.DOCUMENT_POSITION_FOLLOWING;
    return [...document.querySelectorAll<HTMLElement>(kTabbable)].some(
        (element) =>
            !root.contains(element) &&
            !element.contains(root) &&
            (root.compareDocumentPosition(element) & side) !== 0 &&
            element.tabIndex >= 0 &&
            !element.matches(":disabled") &&
            element.getClientRects().length > 0,
    );
}

// The picture a control shows, if any, as the control table names it.
function shownPicture(control: Control, scale: number): Promise<Picture> | undefined {
    return control.picture === "" ? undefined : takePicture(control.picture, scale);
}

// Makes each control of the table with its view.
class FormBuilder {
    readonly views = new ViewsBeingBuilt();
    readonly keys: ShownKey[] = [];
    readonly images: Picture[] = [];
    // In the order Tab reaches them, once built.
    reachable: Reachable[] = [];
    readonly hinted = new Map<string, HTMLElement>();
    readonly displayReading = document.createElement("div");
    private readonly presses = new Map<string, KeyboardPress>();
    private readonly buttonKeys: ButtonKeys;
    // What a key does while held, and the keys held together that it belongs to.
    private readonly hold: Omit<KeyHold, "together">;
    private readonly heldTogether: { names: readonly string[]; keys: HeldTogether };
    private readonly joinedKeys = new Set<string>();

    constructor(
        private readonly talmun: StartSource,
        private readonly events: FormEvents,
        private readonly hints: Hints,
        keySettings: KeySettings,
    ) {
        const { buttonKeys, keyRepeat, heldTogether } = talmun.window();
        this.buttonKeys = buttonKeysOf(buttonKeys);
        const pointers: ReadonlySet<string> = new Set(keyRepeat.pointers);
        this.hold = {
            repeatsFor: (pointerType) =>
                pointers.has(pointerType) || (pointerType === "mouse" && keySettings.mouseRepeats),
            waits: keyRepeat.waits,
        };
        const together = clicking(heldTogether.event, "keys held together");
        this.heldTogether = {
            names: heldTogether.controls,
            keys: new HeldTogether(heldTogether.controls.length, () => this.events[together]()),
        };
    }

    build(
        root: HTMLElement,
        controls: readonly Control[],
        shown: readonly (Picture | undefined)[],
    ): void {
        const settings = this.talmun.window();
        document.title = settings.caption;
        root.style.width = `${settings.clientWidth}px`;
        root.style.height = `${settings.clientHeight}px`;
        root.style.fontFamily = `"${settings.fontFamily}"`;
        root.style.fontSize = `${settings.defaultFontPixels}px`;
        const elements = controls.map((control, index) =>
            this.placedControl(control, shown[index], settings.introductionLines),
        );
        const byPlace = settings.tabOrder.map((name) => {
            const index = controls.findIndex((control) => control.name === name);
            if (index < 0) throw new Error(`the tab order names ${name}, which the form lacks`);
            return index;
        });
        const apart = this.heldTogether.names.filter((name) => !this.joinedKeys.has(name));
        if (apart.length > 0) throw new Error(`the keys held together lack ${apart.join(", ")}`);
        const ordered = readingOrder(controls, elements, settings);
        const descriptions = document.createElement("div");
        descriptions.hidden = true;
        descriptions.append(this.displayReading);
        this.reachable = byPlace.map((index) => {
            const control = at(controls, index);
            const element = at(elements, index);
            const description = document.createElement("div");
            description.id = `${control.name}-description`;
            descriptions.append(description);
            const described = [description.id];
            if (control.kind === "display") {
                this.displayReading.id = `${control.name}-reading`;
                described.unshift(this.displayReading.id);
            }
            element.setAttribute("aria-describedby", described.join(" "));
            const press = this.presses.get(control.name);
            return { control, element, press, description, shown: { lines: undefined } };
        });
        root.replaceChildren(...ordered, descriptions);
        // The desktop window has no menu on the right button.
        root.addEventListener("contextmenu", (event) => event.preventDefault());
        // Only the slider takes the keyboard focus; a press anywhere else leaves it there.
        const slider = built(this.views.slider, "the slider");
        root.addEventListener("mousedown", (event) => {
            if (!(event.target instanceof Node) || !slider.contains(event.target)) {
                event.preventDefault();
            }
        });
    }

    private placedControl(
        control: Control,
        picture: Picture | undefined,
        introductionLines: readonly string[],
    ): HTMLElement {
        // A line of the introduction is a piece of its paragraph.
        const element = introductionLines.includes(control.name)
            ? this.createCaption(control, "span")
            : this.createControl(control, picture);
        // The display's canvas bears its name.
        if (control.kind !== "display") element.id = control.name;
        element.classList.add("control", control.kind);
        if (kOwnWindow.has(control.kind)) element.classList.add("own-window");
        const cursor = kCursorClass[control.cursor];
        if (cursor !== "") element.classList.add(cursor);
        element.style.left = `${control.x}px`;
        element.style.top = `${control.y}px`;
        if (control.fontPixels > 0) {
            element.style.fontSize = `${control.fontPixels}px`;
            element.style.fontWeight = control.bold ? "bold" : "normal";
        }
        if (control.hint !== "") {
            // A long press on a control that takes one is that press, never its hint.
            this.hints.attach(element, control.hint, control.event === "none");
            this.hinted.set(control.name, element);
        }
        return element;
    }

    private createControl(control: Control, picture: Picture | undefined): HTMLElement {
        const shown = (): Picture => {
            if (picture === undefined) throw new Error(`${control.name} has no picture`);
            return picture;
        };
        switch (control.kind) {
            case "image":
                return this.createImage(control, shown());
            case "led":
                return this.createLed(control, shown());
            case "unitLabel":
                return this.createUnitLabel(control);
            case "key":
                return this.createKey(control, shown());
            case "staticText":
                return this.createCaption(control, "div");
            case "display":
                return this.createDisplay(control);
            case "slider":
                return this.createSlider(control);
            case "memo":
                return this.createMemo(control);
        }
    }

    // One of the window's own texts. Its place was made for the German text: one in another
    // language takes the room it needs.
    private createCaption(control: Control, tag: string): HTMLElement {
        const caption = textElement(tag, control.caption);
        caption.style.minWidth = `${control.width}px`;
        caption.style.height = `${control.height}px`;
        this.views.captions.set(control.name, caption);
        return caption;
    }

    // The simulator's call that a click on the control sends.
    private clickOf(control: Control): () => void {
        const { event } = control;
        if (event === "none" || event === "create" || event === "slider") {
            throw new Error(`${control.name} sends no click: its event is "${event}"`);
        }
        return () => this.events[event]();
    }

    private createImage(control: Control, picture: Picture): HTMLElement {
        const box = sized(document.createElement("div"), control);
        picture.image.alt = "";
        picture.image.draggable = false;
        sizePicture(picture);
        this.images.push(picture);
        box.append(picture.image);
        return box;
    }

    private createLed(control: Control, { image: sheet }: Picture): HTMLElement {
        const element = document.createElement("div");
        element.setAttribute("role", "img");
        const view = new LedView(element, sheet, this.talmun.ledSheet(), ledColourOf(control));
        this.views.leds.set(control.name, { view, element });
        return element;
    }

    private createUnitLabel(control: Control): HTMLElement {
        // It sizes itself to its text; the left edge stays. Its text is the device's marking,
        // in the markings' language whatever the page's.
        const label = button();
        const text = textElement("span", control.caption);
        text.lang = this.talmun.window().markingLanguage;
        label.append(text);
        label.style.height = `${control.height}px`;
        label.style.lineHeight = `${control.height}px`;
        const click = this.clickOf(control);
        const tap = new TapPress(label, click);
        label.addEventListener("click", (event) => {
            if (countsAsClick(event, control) && !tap.tookClick(event)) click();
        });
        this.presses.set(control.name, new KeyboardPress(label, this.buttonKeys, click));
        this.views.label = text;
        return label;
    }

    private createKey(control: Control, picture: Picture): HTMLElement {
        // A key clicks at each release over it, each press of a double click too.
        if (control.doubleClickCountsOnce) {
            throw new Error(`the key ${control.name} cannot count a double click once`);
        }
        const element = button();
        const click = this.clickOf(control);
        const glyph = glyphOf(picture);
        const joined = this.heldTogether.names.includes(control.name);
        if (joined) this.joinedKeys.add(control.name);
        const hold = {
            ...this.hold,
            repeatsFor: (pointerType: string) =>
                control.repeatsWhenHeld && this.hold.repeatsFor(pointerType),
            together: joined ? this.heldTogether.keys : undefined,
        };
        const view = new KeyView(element, control.width, control.height, glyph, click, hold);
        this.presses.set(
            control.name,
            new KeyboardPress(element, this.buttonKeys, click, (down) => view.hold(down)),
        );
        this.keys.push({ view, picture });
        return element;
    }

    private createDisplay(control: Control): HTMLElement {
        const element = sized(button(), control);
        const canvas = document.createElement("canvas");
        canvas.id = control.name;
        element.append(canvas);
        this.views.display = new DisplayView(
            canvas,
            control.width,
            control.height,
            this.talmun.displayGeometry(control.width, control.height),
            this.talmun.displaySettings(),
        );
        const click = this.clickOf(control);
        const tap = new TapPress(element, click);
        element.addEventListener("click", (event) => {
            if (countsAsClick(event, control) && !tap.tookClick(event)) click();
        });
        this.presses.set(control.name, new KeyboardPress(element, this.buttonKeys, click));
        return element;
    }

    private createSlider(control: Control): HTMLElement {
        if (control.event !== "slider") {
            throw new Error(`${control.name} is a slider but sends "${control.event}"`);
        }
        const element = sized(document.createElement("div"), control);
        const canvas = document.createElement("canvas");
        element.append(canvas);
        this.views.slider = new SliderView(
            element,
            canvas,
            control.width,
            control.height,
            this.talmun.sliderSettings(),
            this.talmun.sliderKeys(),
            (position) => this.events.slider(position),
        );
        return element;
    }

    private createMemo(control: Control): HTMLElement {
        // Readable text in a region of its own, named by the page's texts.
        const memo = sized(document.createElement("div"), control);
        memo.setAttribute("role", "region");
        this.views.memo = memo;
        return memo;
    }
}

// The controls' elements in the module's reading order, the introduction's lines together in
// one paragraph where its first line is read.
function readingOrder(
    controls: readonly Control[],
    elements: readonly HTMLElement[],
    settings: WindowSettings,
): HTMLElement[] {
    const lines = new Set(settings.introductionLines);
    // The paragraph itself takes no room: its lines stand at their places on the form.
    const introduction = document.createElement("p");
    introduction.className = "introduction";
    introduction.style.margin = "0";
    const ordered: HTMLElement[] = [];
    for (const name of settings.readingOrder) {
        const index = controls.findIndex((control) => control.name === name);
        if (index < 0) throw new Error(`the reading order names ${name}, which the form lacks`);
        const element = at(elements, index);
        if (!lines.has(name)) {
            ordered.push(element);
            continue;
        }
        if (introduction.childElementCount === 0) ordered.push(introduction);
        // A blank between the lines, so that their words stay apart when read as one text.
        else introduction.append(" ");
        introduction.append(element);
    }
    return ordered;
}

function at<T>(items: readonly T[], index: number): T {
    const item = items[index];
    if (item === undefined) throw new Error(`no item ${index} of ${items.length}`);
    return item;
}

// A button of the device: the style sheet takes every look of a browser's own away.
function button(): HTMLButtonElement {
    const element = document.createElement("button");
    element.type = "button";
    return element;
}

function ledColourOf(control: Control): LedColor {
    if (control.ledColor === "none") throw new Error(`the LED ${control.name} has no colour`);
    return control.ledColor;
}

// A key's glyph as the picture shows it, in CSS pixels.
function glyphOf({ image, scale }: Picture): Glyph {
    return { image, width: image.naturalWidth / scale, height: image.naturalHeight / scale };
}

// Shows the picture at its natural size in CSS pixels, from the top-left corner of its box.
function sizePicture({ image, scale }: Picture): void {
    image.style.width = `${image.naturalWidth / scale}px`;
    image.style.height = `${image.naturalHeight / scale}px`;
}

function sized<T extends HTMLElement>(element: T, control: Control): T {
    element.style.width = `${control.width}px`;
    element.style.height = `${control.height}px`;
    return element;
}

function textElement(tag: string, text: string): HTMLElement {
    const element = document.createElement(tag);
    element.textContent = text;
    return element;
}

// The browser counts the presses of a quick run in the click's detail. Where a double click
// counts once, its second press is the double click itself, which clicks nothing, and a third
// press starts a new click.
function countsAsClick(event: MouseEvent, control: Control): boolean {
    if (event.button !== 0) return false;
    return !control.doubleClickCountsOnce || event.detail % 2 === 1;
}

// Each event writes the names and texts that follow the panel; one that stays as it was is not
// written again, which would have the browser renew its accessibility tree for nothing.
function setText(element: HTMLElement, text: string): void {
    if (element.textContent !== text) element.textContent = text;
}

function setAttribute(element: Element, name: string, value: string): void {
    if (element.getAttribute(name) !== value) element.setAttribute(name, value);
}
