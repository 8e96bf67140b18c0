// The page module's interface: that events reach the core and the panel reports what it
// wrote, and that the tables come through whole. The behaviour itself is tested in the core.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { before, test } from "node:test";
import { loadModule } from "../../web/tools/load-module.mjs";

const modulePath = process.env.TALMUN_MODULE;
// talmun-texts, which lists every text for the page's fonts.
const textsProgram = process.env.TALMUN_TEXTS;
// Far more presses of a key than the menu has pages or the unit label has units.
const kPressesPastEveryText = 100;
let talmun;

before(async () => {
    assert.ok(modulePath && existsSync(modulePath), `missing ${modulePath}: build it with make web`);
    talmun = await loadModule(modulePath);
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

test("every character the module hands over to be shown is in the list of texts that the page's fonts are cut to", () => {
    assert.ok(textsProgram && existsSync(textsProgram), `missing ${textsProgram}: build talmun-texts`);
    const listed = new Set(execFileSync(textsProgram, { encoding: "utf8" }));
    const shown = [talmun.window().caption, ...talmun.controls().flatMap((control) => [control.caption, control.hint])];
    withSimulator((simulator) => {
        simulator.create(talmun.sliderSettings().start);
        for (const event of ["fwd", "unit"]) {
            for (let press = 0; press < kPressesPastEveryText; ++press) {
                simulator[event]();
                const { description, unitCaption } = simulator.panel();
                shown.push(description, unitCaption);
            }
        }
    });
    const missing = [...new Set(shown.join(""))].filter((character) => !listed.has(character));
    assert.deepEqual(missing, []);
});
