// The window's client area Form1, built from the module's control table: every control at its
// place and size with its font, cursor and hint, in creation order. Controls that the desktop
// gives a window of their own (static texts, display, slider, description panel) lie above the
// pictures, LEDs, unit label and keys.

import type {
    Control,
    ControlKind,
    Cursor,
    LedColor,
    PanelState,
    TalmunModule,
} from "../module/talmun-module.js";
import { DisplayView } from "./display.js";
import { shownForScreen, takePicture, type Picture } from "./embedded.js";
import { Hints } from "./hint.js";
import { KeyView, type Glyph } from "./key.js";
import { LedView } from "./led.js";
import { devicePixelRatio, onPixelRatioChange } from "./pixel_ratio.js";
import { SliderView } from "./slider.js";
import type { FaceTexts } from "./texts.js";

// What the user does, each forwarded to the simulator as the call the control table names.
export interface FormEvents {
    slider(position: number): void;
    back(): void;
    fwd(): void;
    both(): void;
    unit(): void;
}

// The panel's LED states by the LED that shows each.
type PanelLed = "led1" | "led2";
const kPanelLeds: readonly (readonly [string, PanelLed])[] = [
    ["LED1", "led1"],
    ["LED2", "led2"],
];

const kCursorClass: Readonly<Record<Cursor, string>> = {
    arrow: "",
    pointingHand: "pointing-hand",
    forbidden: "forbidden",
};

const kShownDescription = "shown";

const kOwnWindow: ReadonlySet<ControlKind> = new Set(["staticText", "display", "slider", "memo"]);

// A key and the picture of its glyph, shown again for another screen.
interface ShownKey {
    view: KeyView;
    picture: Picture;
}

// The views the form updates, each made while its control is built.
interface Views {
    display: DisplayView;
    slider: SliderView;
    leds: readonly { view: LedView; lit: PanelLed }[];
    label: HTMLElement;
    memo: HTMLElement;
}

// Collects the views while the controls are built; `complete()` then has every one of them or
// names the control that is missing.
class ViewsBeingBuilt {
    display: DisplayView | undefined;
    slider: SliderView | undefined;
    label: HTMLElement | undefined;
    memo: HTMLElement | undefined;
    readonly leds = new Map<string, LedView>();

    complete(): Views {
        return {
            display: built(this.display, "the display"),
            slider: built(this.slider, "the slider"),
            leds: kPanelLeds.map(([name, lit]) => ({
                view: built(this.leds.get(name), name),
                lit,
            })),
            label: built(this.label, "the unit label"),
            memo: built(this.memo, "the description panel"),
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
    private shown: PanelState | undefined;

    private constructor(
        private readonly views: Views,
        private readonly keys: readonly ShownKey[],
        // The front plate and the logo, shown in the size drawn for the screen.
        private readonly images: readonly Picture[],
        private readonly pictureScale: () => number,
        private readonly hints: Hints,
    ) {}

    static async create(
        root: HTMLElement,
        talmun: TalmunModule,
        events: FormEvents,
    ): Promise<Form> {
        const hints = new Hints(document);
        const builder = new FormBuilder(talmun, events, hints);
        const controls = talmun.controls();
        // Every picture has loaded before the first control is made, so that the whole area
        // then goes up at once, in the controls' creation order.
        const pictureScale = (): number => talmun.pictureScale(devicePixelRatio());
        const scale = pictureScale();
        const shown = await Promise.all(controls.map((control) => shownPicture(control, scale)));
        builder.build(root, controls, shown);
        const views = builder.views.complete();
        const form = new Form(views, builder.keys, builder.images, pictureScale, hints);
        onPixelRatioChange(() => form.redraw());
        return form;
    }

    get sliderPosition(): number {
        return this.views.slider.value;
    }

    focusSlider(): void {
        this.views.slider.focus();
    }

    // The slider back at `position` for a device switched on anew; the device reads it there.
    moveSlider(position: number): void {
        this.views.slider.moveTo(position);
    }

    // The hints in the language of `controls`; the device's own captions stay as they are.
    setLanguage(_texts: FaceTexts, controls: readonly Control[]): void {
        for (const control of controls) {
            const element = document.getElementById(control.name);
            if (element !== null && control.hint !== "") this.hints.attach(element, control.hint);
        }
    }

    // Shows what the core wrote; only what changed is drawn again.
    show(state: PanelState): void {
        const before = this.shown;
        const { display, leds, label } = this.views;
        if (before === undefined || before.value !== state.value) display.show(state.cells);
        for (const { view, lit } of leds) view.setLit(state[lit]);
        if (before === undefined || before.description !== state.description) {
            this.showDescription(state.description);
        }
        if (before === undefined || before.unitCaption !== state.unitCaption) {
            label.textContent = state.unitCaption;
        }
        this.shown = state;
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

// The picture a control shows, if any, as the control table names it.
function shownPicture(control: Control, scale: number): Promise<Picture> | undefined {
    return control.picture === "" ? undefined : takePicture(control.picture, scale);
}

// Makes each control of the table with its view.
class FormBuilder {
    readonly views = new ViewsBeingBuilt();
    readonly keys: ShownKey[] = [];
    readonly images: Picture[] = [];

    constructor(
        private readonly talmun: TalmunModule,
        private readonly events: FormEvents,
        private readonly hints: Hints,
    ) {}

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
            this.placedControl(control, shown[index]),
        );
        root.replaceChildren(...elements);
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

    private placedControl(control: Control, picture: Picture | undefined): HTMLElement {
        const element = this.createControl(control, picture);
        element.id = control.name;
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
        if (control.hint !== "") this.hints.attach(element, control.hint);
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
                return sized(textElement("div", control.caption), control);
            case "display":
                return this.createDisplay(control);
            case "slider":
                return this.createSlider(control);
            case "memo":
                return this.createMemo(control);
        }
    }

    // The simulator's call that a click on the control sends.
    private clickOf(control: Control): () => void {
        const { event } = control;
        if (event === "none" || event === "slider") {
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
        const view = new LedView(element, sheet, this.talmun.ledSheet(), ledColourOf(control));
        this.views.leds.set(control.name, view);
        return element;
    }

    private createUnitLabel(control: Control): HTMLElement {
        // It sizes itself to its text; the left edge stays.
        const label = textElement("div", control.caption);
        label.style.height = `${control.height}px`;
        label.style.lineHeight = `${control.height}px`;
        const click = this.clickOf(control);
        label.addEventListener("click", (event) => {
            if (countsAsClick(event, control)) click();
        });
        this.views.label = label;
        return label;
    }

    private createKey(control: Control, picture: Picture): HTMLElement {
        // A key clicks at each release over it, each press of a double click too.
        if (control.doubleClickCountsOnce) {
            throw new Error(`the key ${control.name} cannot count a double click once`);
        }
        const element = document.createElement("div");
        const click = this.clickOf(control);
        const glyph = glyphOf(picture);
        const view = new KeyView(element, control.width, control.height, glyph, click);
        this.keys.push({ view, picture });
        return element;
    }

    private createDisplay(control: Control): HTMLElement {
        const canvas = document.createElement("canvas");
        this.views.display = new DisplayView(
            canvas,
            control.width,
            control.height,
            this.talmun.displayGeometry(control.width, control.height),
            this.talmun.displaySettings(),
        );
        const click = this.clickOf(control);
        canvas.addEventListener("click", (event) => {
            if (countsAsClick(event, control)) click();
        });
        return canvas;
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
        const memo = sized(document.createElement("div"), control);
        memo.setAttribute("aria-disabled", "true");
        this.views.memo = memo;
        return memo;
    }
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
