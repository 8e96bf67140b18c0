// The window's client area Form1, built from the module's control table: every control at its
// place and size with its font, cursor and hint, in creation order. Controls that the desktop
// gives a window of their own (static texts, display, slider, description panel) lie above the
// pictures, LEDs, unit label and keys.

import type {
    Control,
    ControlKind,
    Cursor,
    PanelState,
    TalmunModule,
} from "../module/talmun-module.js";
import { DisplayView } from "./display.js";
import { shownForScreen, takePicture, type Picture } from "./embedded.js";
import { Hints } from "./hint.js";
import { KeyView } from "./key.js";
import { LedView } from "./led.js";
import { onPixelRatioChange } from "./pixel_ratio.js";
import { SliderView } from "./slider.js";

// What the user does, each forwarded to the simulator as the event of the same name.
export interface FormEvents {
    TrackBar1Change(position: number): void;
    SpeedButton1Click(): void;
    SpeedButton2Click(): void;
    LCD991Click(): void;
    Label2Click(): void;
}

// The pictures the window shows, by control name: the file names of the artwork.
const kControlPicture: Readonly<Record<string, string>> = {
    Image1: "frontplate",
    Image2: "logo",
    SpeedButton1: "key_down",
    SpeedButton2: "key_up",
};
const kLedSheet = "led_pics";

const kCursorClass: Readonly<Record<Cursor, string>> = {
    arrow: "",
    pointingHand: "pointing-hand",
    forbidden: "forbidden",
};

const kShownDescription = "shown";

const kOwnWindow: ReadonlySet<ControlKind> = new Set(["staticText", "display", "slider", "memo"]);

export class Form {
    private display: DisplayView | undefined;
    private slider: SliderView | undefined;
    private led1: LedView | undefined;
    private led2: LedView | undefined;
    private label: HTMLElement | undefined;
    private memo: HTMLElement | undefined;
    // Every description shown so far, laid out once and kept: showing one again only switches
    // which is visible, so a click back to a page lays nothing out.
    private readonly descriptions = new Map<string, HTMLElement>();
    private description: HTMLElement | undefined;
    private readonly keys: KeyView[] = [];
    // The front plate and the logo, shown in the size drawn for the screen.
    private readonly images: Picture[] = [];
    private shown: PanelState | undefined;

    private constructor(
        private readonly root: HTMLElement,
        private readonly talmun: TalmunModule,
        private readonly events: FormEvents,
        private readonly hints: Hints,
    ) {}

    static async create(
        root: HTMLElement,
        talmun: TalmunModule,
        events: FormEvents,
    ): Promise<Form> {
        const form = new Form(root, talmun, events, new Hints(document));
        const controls = talmun.controls();
        // Every picture has loaded before the first control is made, so that the whole area
        // then goes up at once, in the controls' creation order.
        const shown = await Promise.all(controls.map((control) => form.shownPicture(control)));
        form.build(controls, shown);
        onPixelRatioChange(() => form.redraw());
        return form;
    }

    // The picture a control shows, if any: the LEDs each show the sprite sheet.
    private shownPicture(control: Control): Promise<Picture> | undefined {
        switch (control.kind) {
            case "image":
            case "key":
                return takePicture(pictureName(control));
            case "led":
                return takePicture(kLedSheet);
            default:
                return undefined;
        }
    }

    private build(controls: readonly Control[], shown: readonly (Picture | undefined)[]) {
        const settings = this.talmun.window();
        document.title = settings.caption;
        this.root.style.width = `${settings.clientWidth}px`;
        this.root.style.height = `${settings.clientHeight}px`;
        this.root.style.fontFamily = `"${settings.fontFamily}"`;
        this.root.style.fontSize = `${settings.defaultFontPixels}px`;
        const elements = controls.map((control, index) =>
            this.placedControl(control, shown[index]),
        );
        this.root.replaceChildren(...elements);
        // Only the slider takes the keyboard focus; a press anywhere else leaves it there.
        this.root.addEventListener("mousedown", (event) => {
            if (!(event.target instanceof Node) || this.slider?.contains(event.target) !== true) {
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
        const colours = this.talmun.ledColors();
        const colour = control.name === "LED1" ? colours.LED1 : colours.LED2;
        const view = new LedView(element, sheet, this.talmun.ledSheet(), colour);
        if (control.name === "LED1") this.led1 = view;
        else this.led2 = view;
        return element;
    }

    private createUnitLabel(control: Control): HTMLElement {
        // It sizes itself to its text; the left edge stays.
        this.label = textElement("div", control.caption);
        this.label.style.height = `${control.height}px`;
        this.label.style.lineHeight = `${control.height}px`;
        this.label.addEventListener("click", (event) => {
            if (isSingleClick(event)) this.events.Label2Click();
        });
        return this.label;
    }

    private createKey(control: Control, { image, scale }: Picture): HTMLElement {
        const element = document.createElement("div");
        const width = image.naturalWidth / scale;
        const glyph = { image, width, height: image.naturalHeight / scale };
        const onClick =
            control.name === "SpeedButton1"
                ? () => this.events.SpeedButton1Click()
                : () => this.events.SpeedButton2Click();
        this.keys.push(new KeyView(element, control.width, control.height, glyph, onClick));
        return element;
    }

    private createDisplay(control: Control): HTMLElement {
        const canvas = document.createElement("canvas");
        this.display = new DisplayView(
            canvas,
            control.width,
            control.height,
            this.talmun.displayGeometry(control.width, control.height),
            this.talmun.displaySettings(),
        );
        canvas.addEventListener("click", (event) => {
            if (isSingleClick(event)) this.events.LCD991Click();
        });
        return canvas;
    }

    private createSlider(control: Control): HTMLElement {
        const element = sized(document.createElement("div"), control);
        const canvas = document.createElement("canvas");
        element.append(canvas);
        this.slider = new SliderView(
            element,
            canvas,
            control.width,
            control.height,
            this.talmun.sliderSettings(),
            (position) => this.events.TrackBar1Change(position),
        );
        return element;
    }

    private createMemo(control: Control): HTMLElement {
        this.memo = sized(document.createElement("div"), control);
        this.memo.setAttribute("aria-disabled", "true");
        return this.memo;
    }

    private showDescription(text: string): void {
        if (this.memo === undefined) return;
        let shown = this.descriptions.get(text);
        if (shown === undefined) {
            shown = textElement("div", text.replace(/\r\n/g, "\n"));
            shown.className = "memo-text";
            this.memo.append(shown);
            this.descriptions.set(text, shown);
        }
        if (shown === this.description) return;
        this.description?.classList.remove(kShownDescription);
        shown.classList.add(kShownDescription);
        this.description = shown;
    }

    get sliderPosition(): number {
        return this.slider?.value ?? this.talmun.sliderSettings().start;
    }

    focusSlider(): void {
        const slider = document.getElementById("TrackBar1");
        slider?.focus({ preventScroll: true });
    }

    // Shows what the core wrote; only what changed is drawn again.
    show(state: PanelState): void {
        const before = this.shown;
        if (before?.value !== state.value) this.display?.show(state.cells);
        this.led1?.setLit(state.led1);
        this.led2?.setLit(state.led2);
        if (before?.description !== state.description) this.showDescription(state.description);
        if (before?.unitCaption !== state.unitCaption && this.label !== undefined) {
            this.label.textContent = state.unitCaption;
        }
        this.shown = state;
    }

    private redraw(): void {
        for (const picture of this.images) {
            void shownForScreen(picture).then(sizePicture, () => undefined);
        }
        this.display?.draw();
        this.slider?.draw();
        for (const key of this.keys) key.draw();
    }
}

// Shows the picture at its natural size in CSS pixels, from the top-left corner of its box.
function sizePicture({ image, scale }: Picture): void {
    image.style.width = `${image.naturalWidth / scale}px`;
    image.style.height = `${image.naturalHeight / scale}px`;
}

function pictureName(control: Control): string {
    const name = kControlPicture[control.name];
    if (name === undefined) throw new Error(`no picture for the control ${control.name}`);
    return name;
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

// The second press of a double click is the double click itself, which clicks nothing; a
// third press starts a new click.
function isSingleClick(event: MouseEvent): boolean {
    return event.button === 0 && event.detail % 2 === 1;
}
