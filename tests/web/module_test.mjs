// The page module's interface: that events reach the core and the panel reports what it
// wrote, and that the tables come through whole. The behaviour itself is tested in the core.
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { before, test } from "node:test";

const modulePath = process.env.TALMUN_MODULE;
let talmun;

before(async () => {
    assert.ok(modulePath && existsSync(modulePath), `missing ${modulePath}: build it with make web`);
    const { default: createTalmunModule } = await import(modulePath);
    talmun = await createTalmunModule();
});

function withSimulator(body) {
    const simulator = new talmun.Simulator();
    try {
        body(simulator);
    } finally {
        simulator.delete();
    }
}

const reading = (cells) => cells.map((c) => (c.pointBefore ? "." : "") + c.character).join("");

test("each event changes what the panel shows", () => {
    withSimulator((simulator) => {
        assert.equal(simulator.panel().value, "X9.99");
        const steps = [
            [() => simulator.create(50), { value: "12.00", led1: true, led2: false, unitCaption: "Einheit" }],
            [() => simulator.slider(75), { value: "16.00", led1: true, led2: true }],
            [() => simulator.fwd(), { value: "PAOF" }],
            [() => simulator.back(), { value: "16.00" }],
            [() => simulator.unit(), { unitCaption: "  bar" }],
            [() => simulator.slider(0), { value: " 4.00", led1: false, led2: false }],
        ];
        for (const [event, expected] of steps) {
            event();
            const panel = simulator.panel();
            for (const [key, value] of Object.entries(expected)) assert.equal(panel[key], value, key);
        }
        assert.match(simulator.panel().description, /^Simulation des Messwertes\r\n\r\n/);
    });
});

test("the cells carry characters, points and lit segments", () => {
    withSimulator((simulator) => {
        simulator.create(50);
        const { cells } = simulator.panel();
        assert.equal(reading(cells), "12.00");
        assert.deepEqual(cells.map((c) => c.pointBefore), [false, false, true, false]);
        const bits = talmun.segmentBits();
        assert.equal(cells[0].segments, bits.b | bits.c);
        assert.equal(cells[2].segments, bits.a | bits.b | bits.c | bits.d | bits.e | bits.f);
    });
});

test("setting mode through both keys, and a text with letters", () => {
    withSimulator((simulator) => {
        simulator.create(50);
        simulator.fwd();
        simulator.fwd();
        assert.equal(simulator.panel().value, "DP  ");
        simulator.both();
        assert.notEqual(simulator.panel().value, "DP  ");
        simulator.both();
        assert.equal(simulator.panel().value, "DP  ");
    });
});

test("events out of order and positions out of range throw", () => {
    withSimulator((simulator) => {
        assert.throws(() => simulator.fwd(), { name: "Error", message: /first event must be create/ });
        assert.throws(() => simulator.create(101), { name: "RangeError", message: /101 is out of range 0..100/ });
        simulator.create(0);
        assert.throws(() => simulator.create(0), { name: "Error" });
        assert.throws(() => simulator.slider(-1), { name: "RangeError" });
        assert.equal(simulator.panel().sliderPosition, 0);
    });
});

test("the control table holds the window's 24 controls with their texts", () => {
    const controls = talmun.controls();
    const names = controls.map((c) => c.name);
    assert.deepEqual(names.slice(0, 14), ["Image1", "Image2", "LED1", "LED2", "Label2", "SpeedButton1",
        "SpeedButton2", "StaticText1", "StaticText2", "StaticText3", "LCD991", "TrackBar1", "StaticText4", "Memo1"]);
    assert.deepEqual(names.slice(14), Array.from({ length: 10 }, (_, i) => `StaticText${i + 5}`));
    const display = controls.find((c) => c.name === "LCD991");
    assert.deepEqual([display.kind, display.x, display.y, display.width, display.height, display.cursor],
        ["display", 373, 206, 201, 56, "pointingHand"]);
    assert.equal(controls.find((c) => c.name === "StaticText5").caption,
        "Der Korvex / Talmun Simulator ermöglicht die simulierte");
    assert.equal(controls.filter((c) => c.hint !== "").length, 8);
    assert.equal(talmun.window().caption, "Korvex / Talmun Simulator");
});

test("the display geometry follows the settings", () => {
    const settings = talmun.displaySettings();
    assert.deepEqual(settings.onColor, { red: 255, green: 0, blue: 0 });
    assert.deepEqual(settings.offColor, settings.color);
    const geometry = talmun.displayGeometry(talmun.displayMetrics(201, 56));
    assert.equal(geometry.length, settings.digitNum);
    for (const cell of geometry) {
        assert.equal(cell.segments.length, 7);
        for (const polygon of cell.segments) assert.equal(polygon.length, 6);
        assert.equal(cell.point.width, settings.segmentSize);
        assert.equal(cell.colon.length, 2);
        assert.ok(cell.rect.x >= 0 && cell.rect.x + cell.rect.width <= 201);
    }
    assert.throws(() => talmun.displayGeometry({ ...talmun.displayMetrics(201, 56), digits: 0 }), RangeError);
});

test("bad display metrics throw a RangeError naming what is wrong", () => {
    const metrics = talmun.displayMetrics(201, 56);
    const cases = [
        [() => talmun.displayGeometry({ ...metrics, digits: 65 }), /digits must be 1..64/],
        [() => talmun.displayGeometry({ ...metrics, height: 0 }), /width and height must be positive/],
        [() => talmun.displayGeometry({ ...metrics, gapX: Infinity }), /gapX must be a finite number/],
        [() => talmun.displayMetrics(201, NaN), /height must be a finite number/],
    ];
    for (const [call, message] of cases) assert.throws(call, { name: "RangeError", message });
});

test("fractional sizes come back as the same doubles", () => {
    const metrics = talmun.displayMetrics(0.1 + 0.2, 100 / 3);
    assert.deepEqual([metrics.width, metrics.height], [0.1 + 0.2, 100 / 3]);
});

test("a deleted simulator refuses every call", () => {
    const simulator = new talmun.Simulator();
    simulator.create(50);
    simulator.delete();
    for (const call of [() => simulator.panel(), () => simulator.fwd(), () => simulator.delete()]) {
        assert.throws(call, { name: "Error", message: /simulator is deleted/ });
    }
});

test("the slider's keys and wheel: each key's signed step, the ends' keys over the whole range", () => {
    const { minimum, maximum, lineSize, pageSize } = talmun.sliderSettings();
    const range = maximum - minimum;
    const { keys, wheelNotch } = talmun.sliderKeys();
    assert.deepEqual(Object.fromEntries(keys.map(({ key, step }) => [key, step])), {
        ArrowLeft: -lineSize, ArrowUp: -lineSize, ArrowRight: lineSize, ArrowDown: lineSize,
        PageUp: -pageSize, PageDown: pageSize, Home: -range, End: range,
    });
    assert.equal(wheelNotch, lineSize);
});

test("each control's picture, LED colour and event", () => {
    const shown = Object.fromEntries(talmun.controls()
        .filter((c) => c.picture !== "" || c.ledColor !== "none" || c.event !== "none")
        .map((c) => [c.name, [c.picture, c.ledColor, c.event]]));
    assert.deepEqual(shown, {
        Image1: ["frontplate", "none", "none"],
        Image2: ["logo", "none", "none"],
        LED1: ["led_pics", "green", "none"],
        LED2: ["led_pics", "yellow", "none"],
        Label2: ["", "none", "unit"],
        SpeedButton1: ["key_down", "none", "back"],
        SpeedButton2: ["key_up", "none", "fwd"],
        LCD991: ["", "none", "both"],
        TrackBar1: ["", "none", "slider"],
    });
    const colours = talmun.ledColors();
    for (const led of ["LED1", "LED2"]) {
        assert.equal(talmun.controls().find((c) => c.name === led).ledColor, colours[led]);
    }
});

test("the look for the style sheet: colours, pixels and numbers, and the pictures' scale", () => {
    const look = talmun.look();
    assert.deepEqual(Object.keys(look), ["colours", "pixels", "numbers", "fonts"]);
    assert.equal(look.fonts.windowFont, talmun.window().fontFamily);
    assert.equal(look.pixels.windowFontSize, talmun.window().defaultFontPixels);
    for (const colour of Object.values(look.colours)) {
        assert.deepEqual(Object.keys(colour), ["red", "green", "blue"]);
    }
    assert.equal(look.pixels.clientWidth, talmun.window().clientWidth);
    assert.equal(look.pixels.clientHeight, talmun.window().clientHeight);
    assert.equal(look.numbers.descriptionLetterSpacing, 0.99);
    const scales = [[0.5, 1], [1, 1], [1.25, 1], [1.99, 1], [2, 2], [3, 2], [NaN, 1]];
    for (const [ratio, scale] of scales) assert.equal(talmun.pictureScale(ratio), scale, `ratio ${ratio}`);
});

test("a double click counts once on the display and the unit label, each press on a key", () => {
    const counting = Object.fromEntries(talmun.controls()
        .filter((c) => c.event !== "none" && c.event !== "slider")
        .map((c) => [c.name, c.doubleClickCountsOnce]));
    assert.deepEqual(counting, { Label2: true, SpeedButton1: false, SpeedButton2: false, LCD991: true });
});
