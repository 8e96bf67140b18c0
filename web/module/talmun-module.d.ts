// The simulator for a web page: the device core, the display's rules and geometry, the
// window's control table and texts, compiled from the same C++ as the desktop program.
// The page only draws what this module reports and forwards the user's events to it.
//
//   import createTalmunModule from "./talmun-module.mjs";
//   const talmun = await createTalmunModule();
//   const simulator = new talmun.Simulator();
//   simulator.create(talmun.sliderSettings().start);
//   draw(simulator.panel());

/** One of the display's four cells, left to right. */
export interface Cell {
    /** The character shown (upper case), " " for a dark cell. */
    character: string;
    /** The decimal point in the gap on the cell's left (read after the cell before) is lit. */
    pointBefore: boolean;
    /** Whether each part of the cell is lit, in the order of `DisplayGeometry.parts`. */
    lit: boolean[];
}

/** Everything the front panel shows after an event. */
export interface PanelState {
    /** The display's Value: the text the core wrote, after the display's rules. */
    value: string;
    /** The four cells of the value, left to right. */
    cells: Cell[];
    /** Switch point 1 (LED1) and switch point 2 (LED2) lit. */
    led1: boolean;
    led2: boolean;
    /** The description panel's text in the simulator's language (`Simulator.setLanguage`);
     *  "\r\n" starts a new line. */
    description: string;
    /** The unit label's caption (leading blanks included). */
    unitCaption: string;
    /** The slider position the core last read, 0..100. */
    sliderPosition: number;
    /** The display as a person reads it, for a screen reader: its characters with the lit
     *  points, an "X" read as the minus joined to a one it shows, the dark cells at either end
     *  left out ("X9.99" reads "-19.99", "dP  " reads "DP", "----" stays "----"). */
    reading: string;
    /** The measured value at the slider's position, read the same way, as position 0 shows
     *  it: what the slider stands for, whatever the display shows now. */
    measuredReading: string;
}

/** A display count (the display's digits without the point) and the text the display is
 *  given for it with the current decimal point: four digit characters and a "." ("X" in front
 *  stands for a minus joined to a one, so "X9.99" is -19.99; with the point after the last
 *  digit, as in " 400.", the display shows no point). */
export interface CountText {
    value: number;
    text: string;
    /** The value as a reader writes it: a minus sign, no dark digits, the point where the
     *  display puts it and none after the last digit ("-19.99" for "X9.99", "400" for " 400."). */
    reading: string;
}

/** "hysteresis" (HY): the output switches by its two thresholds; "comparison" (CP): the
 *  simulator defines no switching rule for it. */
export type SwitchMode = "hysteresis" | "comparison";

/** How the two threshold tests divide the values. Each run of the measuring step first
 *  switches the output on if the value is at or above S, then off if it is at or below R.
 *  - "band": R < S. On from S, off up to R; a value strictly between keeps the state it had
 *    (the hysteresis band).
 *  - "noBand": S <= R. At and below R the switch-off test holds and, running last, wins:
 *    the output is on exactly above R, off at and below it.
 *  - "none": comparison mode. The step leaves the output alone: it keeps the state it had when
 *    the mode was changed, whatever the value. No rule is defined, so none is given. */
export type SwitchRule = "band" | "noBand" | "none";

/** What the values within the measuring range (every slider position) can do to the output.
 *  - "bothWays": some value switches it on and some value switches it off.
 *  - "neverOn": no value switches it on (S above the range, or R at or above its top end);
 *    once off it stays off.
 *  - "neverOff": no value switches it off (R below the range); once on it stays on.
 *  - "never": no value switches it either way: the whole range lies inside the band, or
 *    comparison mode. */
export type SwitchReach = "bothWays" | "neverOn" | "neverOff" | "never";

/** What the measuring step does to an output at a value: "on", "off", or "keeps" the state
 *  it had (in the band, or comparison mode). */
export type SwitchVerdict = "on" | "off" | "keeps";

/** How the measured value moves as the slider goes up. */
export type SliderCourse = "rising" | "falling" | "constant";

/** One switch output over the measuring range. */
export interface OutputDiagram {
    /** 1 (LED1, green) or 2 (LED2, yellow). */
    number: number;
    mode: SwitchMode;
    /** S, the switch-on threshold (S1on or S2on), and R, the switch-off threshold (S1of or
     *  S2of), as set; in comparison mode stored but unused. */
    setpoint: CountText;
    resetpoint: CountText;
    rule: SwitchRule;
    /** The lowest value that leaves the output on after the step (S with a band, R + 1 without
     *  one), and the highest value that switches it off (R). The values strictly between are
     *  the band. A rising value runs through the band with the output off and switches it on
     *  at `onFrom`; a falling value runs through it on and switches it off at `offUpTo`.
     *  Meaningless in comparison mode. */
    onFrom: number;
    offUpTo: number;
    reach: SwitchReach;
    /** What the step made of the current value; after any slider move the LED shows it, or
     *  for "keeps" the state it had before. */
    verdict: SwitchVerdict;
    /** The output's state now, as its LED shows it. */
    lit: boolean;
}

/** Both switch outputs over the measuring range, from the zero point (slider 0) to the end
 *  point (slider at its maximum). The LEDs change only when the measured value is shown
 *  (menu position 0), so while a changed setting is on the display `verdict` may differ from
 *  `lit` until the value is shown again. */
export interface SwitchDiagram {
    /** The measured value at slider 0 (ZP) and at the slider's maximum (EP). */
    from: CountText;
    to: CountText;
    /** The end point lies below the zero point: the value falls as the slider rises. */
    falling: boolean;
    course: SliderCourse;
    /** The slider position the diagram was read at. */
    slider: number;
    /** The measured value at that position: where the marker stands. */
    value: CountText;
    /** Output 1, then output 2. */
    outputs: OutputDiagram[];
}

/** A language the simulator's texts come in, by its tag: "de" (German, the default and the
 *  device's own) or "en" (English); `TalmunModule.languages()` lists them in this order. */
export type Language = "de" | "en";

/** The forms of a text that counts: its ids end in ".one" and ".other". */
export type PluralForm = "one" | "other";

export type MenuMode = "menu" | "setting";

/** One menu position as a face shows it beside the device. */
export interface MenuPosition {
    /** 0..18. */
    position: number;
    /** The four characters the position shows on the display, as the device sends them (the
     *  display upper-cases them); at 11 and 12 the one of the output's mode ("HY 1" or
     *  "CP 1"); "" at 0, which shows the measured value. */
    label: string;
    /** The title of its description, in the simulator's language. */
    title: string;
    /** Its parameter's value as the display shows it in setting mode (the display's rules as in
     *  `PanelState.value`: an "X" in front is a minus joined to a one, "----" for an extreme
     *  not recorded); at 0 the measured value that position 0 would show now; "" at 1, which
     *  has no value of its own. */
    value: string;
    /** `value` as a person reads it off the display, by the rule of `PanelState.reading`
     *  ("X9.99" reads "-19.99", " 8.00" reads "8.00", "----" stays "----"); "" where `value`
     *  is "". */
    reading: string;
}

/** Where the menu stands and what each position holds. Reading it changes nothing. */
export interface MenuState {
    /** "menu": the keys step through the positions; "setting": they set the position's value. */
    mode: MenuMode;
    /** The current position, its label and title, as in `positions`. */
    position: number;
    label: string;
    title: string;
    /** In setting mode at positions 2 to 18 the value being set, as the display shows it; ""
     *  in menu mode and at positions 0 and 1, where nothing is set. */
    value: string;
    /** `value` as a person reads it off the display, as in `MenuPosition.reading`. */
    reading: string;
    /** The nineteen positions in order. */
    positions: MenuPosition[];
}

/** One event of a script as the replay driver reads it. */
export interface ScriptEvent {
    /** "create", "session", "slider", "back", "fwd", "both" or "unit". */
    word: string;
    /** create and slider: the slider position, 0..100 (left out for a create without one,
     *  which starts at 50); session: the session code, for `Simulator.restore`. */
    argument?: number | string;
    /** Its line in the script, from 1. */
    line: number;
}

/** A script read without running it: every event in order. */
export interface Script {
    events: ScriptEvent[];
}

/** A text in both languages. */
export interface Bilingual {
    de: string;
    en: string;
}

/** "==", "!=", "<", "<=", ">", ">=" compare the field with `value`; "cleared" and "recorded"
 *  (minimum and maximum only) stand alone. */
export type GoalOp = "==" | "!=" | "<" | "<=" | ">" | ">=" | "cleared" | "recorded";

/** One goal of an exercise: a condition on a field of the replay driver's state. */
export interface Goal {
    /** A member of the driver's "state" (menuposition, menumode, decimalpoint, zeropoint,
     *  setpoint1, minimum, unitindex...), or led1, led2, unit, value (the display's Value),
     *  text (as written to the display) or slider. */
    field: string;
    op: GoalOp;
    /** A number, a flag or a text; null for "cleared" and "recorded". */
    value: number | boolean | string | null;
    /** The goal as the exercise writes it: "setpoint1 == 1400", "unit == \"  bar\"". */
    text: string;
    /** Its line in the exercise. */
    line: number;
}

/** An exercise read: its texts, where it starts and what it asks for. */
export interface Exercise {
    title: Bilingual;
    task: Bilingual;
    /** null when the exercise gives no hint. */
    hint: Bilingual | null;
    /** The events that start it (a create or a session first); empty for the factory start,
     *  a plain create. */
    start: ScriptEvent[];
    goals: Goal[];
}

/** Whether the device meets an exercise's goals. */
export interface CheckResult {
    met: boolean;
    /** Each goal not met, with what its field holds: "setpoint1 == 1400 (is 1000)"; the lines
     *  talmun-replay --check writes after "unmet: ". */
    unmet: string[];
}

/** An exercise that comes with the simulator. */
export interface BuiltinExercise {
    /** Its file name without ".txt", e.g. "01-decimal-point"; stable, for remembering it. */
    id: string;
    /** The exercise's text, for `TalmunModule.exercise` and `Simulator.check`. */
    text: string;
}

/** The simulated device behind one window. Each event runs to completion and the panel then
 *  holds what the window shows. Events throw an Error when they come out of order (anything
 *  before `create`, or `create` twice) and a RangeError for a slider position out of range.
 *  Call `delete()` when the page drops it; any call after that throws an Error. */
export interface Simulator {
    /** The window's creation (FormCreate) with the slider standing at `sliderPosition`. */
    create(sliderPosition: number): void;
    /** The window's creation in the state of a session code (`session()`), in place of
     *  `create`: the panel shows what it showed when the code was taken, the slider included.
     *  Throws an Error with the decoder's message ("session code: ...") for a code that is
     *  damaged, foreign or too long, and then creates nothing: `create` or `restore` may
     *  follow. Throws an Error after `create` or `restore`. */
    restore(code: string): void;
    /** The device as it stands as a session code: a short text of the characters A-Z a-z 0-9
     *  - _, safe in an address and in a script (`session CODE`). Throws an Error before
     *  `create`. */
    session(): string;
    /** Which goals of the exercise text the device meets now, by the same C++ as
     *  talmun-replay --check. Throws an Error with the exercise's message for a bad exercise
     *  and before `create`. */
    check(exercise: string | Uint8Array): CheckResult;
    /** The slider moved to `position` or its movement ended there (TrackBar1Change). */
    slider(position: number): void;
    /** The backward key, down arrow (SpeedButton1Click). */
    back(): void;
    /** The forward key, up arrow (SpeedButton2Click). */
    fwd(): void;
    /** A click on the display: both keys at once (LCD991Click). */
    both(): void;
    /** A click on the unit label: the next unit text (Label2Click). */
    unit(): void;
    /** The language of the description and of the menu's titles from now on, German until
     *  then; throws a RangeError naming a tag that is none of `TalmunModule.languages()`. The
     *  device itself moves not at all. */
    setLanguage(language: Language): void;
    /** The menu's mode, the current position and every position with its value. Throws an
     *  Error before `create`. */
    menu(): MenuState;
    /** What the front panel shows now. */
    panel(): PanelState;
    /** What each switch output does over the measuring range, and where the value and the
     *  outputs stand now. Throws an Error before `create`. */
    outputs(): SwitchDiagram;
    delete(): void;
}

export type ControlKind =
    "image" | "led" | "unitLabel" | "key" | "staticText" | "display" | "slider" | "memo";
export type Cursor = "arrow" | "pointingHand" | "forbidden";
/** What a control sends to the simulator when used: the `Simulator` call of that name, or
 *  nothing. */
export type ControlEvent = "none" | "back" | "fwd" | "both" | "unit" | "slider";

/** One of the window's 24 controls, in creation order, in client pixels. */
export interface Control {
    name: string;
    kind: ControlKind;
    x: number;
    y: number;
    width: number;
    height: number;
    /** Character height in pixels; 0 for the window's default font. */
    fontPixels: number;
    bold: boolean;
    cursor: Cursor;
    /** The fixed text it shows at creation ("" for none). */
    caption: string;
    /** Its hint in the language asked for ("" for none). */
    hint: string;
    /** The artwork's file name of the picture it shows ("" for none). */
    picture: string;
    /** An LED's colour, the row of its cells in the LED sprite sheet; "none" for others. */
    ledColor: LedColor | "none";
    event: ControlEvent;
    /** A double click counts as one click (the second press clicks nothing); otherwise each
     *  press counts. */
    doubleClickCountsOnce: boolean;
}

/** The window itself. */
export interface WindowSettings {
    caption: string;
    clientWidth: number;
    clientHeight: number;
    /** The family of the page's embedded font, which stands in for Arial and the default dialog
     *  font: Liberation Sans cut down to the page's characters and renamed. */
    fontFamily: string;
    defaultFontPixels: number;
}

export interface Rgb {
    red: number;
    green: number;
    blue: number;
}

/** The display control's settings; its size is that of the LCD991 control. */
export interface DisplaySettings {
    digitNum: number;
    digitSpacing: number;
    segmentSize: number;
    dotSpacing: number;
    gapX: number;
    gapY: number;
    /** Lit segments and points. */
    onColor: Rgb;
    /** Unlit segments and points (the background colour, so they do not show). */
    offColor: Rgb;
    /** The background of the whole display. */
    color: Rgb;
}

/** The measured-value slider: range, start position, key steps and tick marks. */
export interface SliderSettings {
    minimum: number;
    maximum: number;
    start: number;
    lineSize: number;
    pageSize: number;
    tickInterval: number;
}

/** A key that moves the slider, by its KeyboardEvent.key name, and the signed step it moves
 *  by; the steps of Home and End span the whole range, so they end at its ends. */
export interface SliderKey {
    key: string;
    step: number;
}

/** How the keys and the mouse wheel move the slider; every move stays within the range. */
export interface SliderKeys {
    keys: SliderKey[];
    /** The step of one notch of the wheel turned away from the user or tilted to the right;
     *  the other way moves by as much the other way. */
    wheelNotch: number;
}

/** A key that works a control that clicks while the keyboard focus is within the device,
 *  by its KeyboardEvent.key name (one symbol character, the same on every layout that has it,
 *  never one of the slider's keys), and the event that control sends. */
export interface ControlShortcut {
    key: string;
    event: ControlEvent;
}

/** The controls' look beyond their places and pictures, for the page's style sheet: each
 *  group by how its values are written there. */
export interface Look {
    colours: Record<string, Rgb>;
    pixels: Record<string, number>;
    numbers: Record<string, number>;
    /** Font families by name. */
    fonts: Record<string, string>;
}

export type LedColor = "red" | "green" | "yellow";

/** The LEDs' colours, each the row of its cells in the LED sprite sheet. */
export interface LedColors {
    LED1: LedColor;
    LED2: LedColor;
}

/** How the LED sprite sheet is laid out: a cell per look, a row per colour and one for the
 *  disabled look, the unlit look in one column and the lit look in the other. */
export interface LedSheet {
    cellWidth: number;
    cellHeight: number;
    unlitColumn: number;
    litColumn: number;
    disabledRow: number;
    rows: Record<LedColor, number>;
}

export interface Point {
    x: number;
    y: number;
}

/** The parts of a display cell: the seven bars a top, b upper right, c lower right, d bottom,
 *  e lower left, f upper left, g middle; the decimal point in front of the cell; the colon's
 *  upper and lower square. */
export type DisplayPartName =
    "a" | "b" | "c" | "d" | "e" | "f" | "g" | "point" | "colonUpper" | "colonLower";

export interface DisplayPart {
    name: DisplayPartName;
    /** An unlit part is filled with `DisplaySettings.offColor`; one that is not drawn unlit
     *  (the colon) is left out until it is lit. */
    drawnUnlit: boolean;
}

/** Where the display's parts lie, in the display's own logical pixels. */
export interface DisplayGeometry {
    /** The parts of every cell in drawing order; each cell's polygons and `Cell.lit` follow it. */
    parts: DisplayPart[];
    /** The digit cells left to right, each a polygon (its corners in order) per part. */
    cells: Point[][][];
}

export interface TalmunModule {
    Simulator: { new (): Simulator };
    /** A script read by the replay driver's own reader, without running it. Throws an Error
     *  whose message is the driver's for the first bad line, as talmun-replay writes it after
     *  "talmun-replay: ": "line 3: unknown event \"jump\"". A file's bytes (a Uint8Array) are
     *  read as the driver reads the file: UTF-8 only, within the limits of a script. */
    readScript(text: string | Uint8Array): Script;
    /** An exercise read. Throws an Error naming the line: "exercise line 7: unknown field
     *  \"x\"", or "exercise: \"goal\" is missing" for what it lacks. A file's bytes (a
     *  Uint8Array) are read as the driver reads the file. */
    exercise(text: string | Uint8Array): Exercise;
    /** The built-in exercises in their order. */
    exercises(): BuiltinExercise[];
    window(): WindowSettings;
    /** The controls with their hints in `language`, German when left out; throws a RangeError
     *  naming a tag that is none of `languages()`. Captions are the device's and stay German. */
    controls(language?: Language): Control[];
    /** The texts a page shows around the device and gives to assistive technology, in
     *  `language` (German when left out), by id; a text may hold placeholders in braces
     *  ("{unit}") that the page fills in. Throws a RangeError naming a tag that is none of
     *  `languages()`. */
    faceTexts(language?: Language): Record<string, string>;
    /** Which form of a counting text `count` takes in `language` (German when left out): the
     *  text "ID.one" or "ID.other" of `faceTexts`. Throws a RangeError naming a tag that is
     *  none of `languages()`, or for a count that is no whole number. */
    pluralForm(language: Language | undefined, count: number): PluralForm;
    /** The tags of the languages the texts come in, the default first. */
    languages(): Language[];
    displaySettings(): DisplaySettings;
    sliderSettings(): SliderSettings;
    sliderKeys(): SliderKeys;
    /** One shortcut per control that clicks (the two keys, the display, the unit label). */
    shortcuts(): ControlShortcut[];
    look(): Look;
    /** The scale of the pictures shown on a screen of that device pixel ratio: 1 or 2, a
     *  whole scale they were drawn at. */
    pictureScale(devicePixelRatio: number): number;
    ledColors(): LedColors;
    ledSheet(): LedSheet;
    /** The geometry of a display of width x height drawn with `displaySettings()`. Throws a
     *  RangeError for a width or height that is not a positive finite number. */
    displayGeometry(width: number, height: number): DisplayGeometry;
}

/** Instantiates the embedded WebAssembly; resolves when the module is ready. */
declare function createTalmunModule(options?: Record<string, unknown>): Promise<TalmunModule>;
export default createTalmunModule;
