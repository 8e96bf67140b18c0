// The page module's interface: that a session's events reach the core and its view reports
// what the device shows, and that the tables come through whole. The behaviour itself is tested in the core.
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync } from "node:fs";
import { before, test } from "node:test";
import { loadModule } from "../../web/tools/load-module.mjs";
import { randomScript } from "./random_scripts.mjs";
import { cases } from "./replay_cases.mjs";

const modulePath = process.env.TALMUN_MODULE;
// talmun-texts, which lists every text for the page's fonts.
const textsProgram = process.env.TALMUN_TEXTS;
// The native replay driver, whose messages the module's script reader gives word for word.
const nativeReplay = process.env.TALMUN_REPLAY;
// Far more presses of a key than the menu has pages or the unit label has units.
const kPressesPastEveryText = 100;
let talmun;

before(async () => {
    assert.ok(
        modulePath && existsSync(modulePath),
        `missing ${modulePath}: build it with make web`,
    );
    talmun = await loadModule(modulePath);
});

// Runs `body` with a session, deleted after it.
function withSession(body) {
    const session = new talmun.Session();
    try {
        return body(session);
    } finally {
        session.delete();
    }
}

// What the session's device shows: the front of its view.
const panelOf = (session) => session.view().panel;

// `times` events `event` of the user's.
function press(session, event, times = 1) {
    for (let count = 0; count < times; ++count) session.event(event);
}

// The menu map's row of the position the menu stands at.
function currentRow(view) {
    const row = view.menuMap.rows.find((entry) => entry.current);
    assert.ok(row, "the menu map marks a row");
    return row;
}

const reading = (cells) => cells.map((c) => (c.pointBefore ? "." : "") + c.character).join("");

test("each event changes what the panel shows", () => {
    withSession((session) => {
        assert.equal(panelOf(session).value, "X9.99");
        const steps = [
            [
                () => session.create(50),
                { value: "12.00", leds: [true, false], unitCaption: "Einheit" },
            ],
            [() => session.event("slider", 75), { value: "16.00", leds: [true, true] }],
            [() => session.event("fwd"), { value: "PAOF" }],
            [() => session.event("back"), { value: "16.00" }],
            [() => session.event("unit"), { unitCaption: "  bar" }],
            [() => session.event("slider", 0), { value: " 4.00", leds: [false, false] }],
        ];
        for (const [event, expected] of steps) {
            event();
            const panel = panelOf(session);
            for (const [key, value] of Object.entries(expected))
                assert.deepEqual(panel[key], value, key);
        }
        assert.match(panelOf(session).description, /^Simulation des Messwertes\r\n\r\n/);
    });
});

// The names of the parts lit in each cell, in the geometry's order of parts.
function litNames(cells) {
    const { parts } = talmun.displayGeometry(201, 56);
    return cells.map((cell) => {
        assert.equal(cell.lit.length, parts.length);
        return parts
            .filter((_, index) => cell.lit[index])
            .map((part) => part.name)
            .join(" ");
    });
}

test("the cells carry characters, points and lit parts", () => {
    withSession((session) => {
        session.create(50);
        const { cells } = panelOf(session);
        assert.equal(reading(cells), "12.00");
        assert.deepEqual(
            cells.map((c) => c.pointBefore),
            [false, false, true, false],
        );
        assert.deepEqual(litNames(cells), ["b c", "a b d e g", "a b c d e f point", "a b c d e f"]);
        session.event("fwd");
        assert.deepEqual(litNames(panelOf(session).cells), [
            "a b e f g",
            "a b c e f g",
            "c d e g",
            "a e f g",
        ]);
    });
});

test("setting mode through both keys, and a text with letters", () => {
    withSession((session) => {
        session.create(50);
        press(session, "fwd", 2);
        assert.equal(panelOf(session).value, "DP  ");
        session.event("both");
        assert.notEqual(panelOf(session).value, "DP  ");
        session.event("both");
        assert.equal(panelOf(session).value, "DP  ");
    });
});

test("events out of order, positions out of range and a position where none belongs throw", () => {
    withSession((session) => {
        assert.throws(() => session.event("fwd"), {
            name: "Error",
            message: 'the device is not started: the first event must be "create" or "session"',
        });
        assert.throws(() => session.create(101), {
            name: "RangeError",
            message: /101 is out of range 0..100/,
        });
        session.create(0);
        assert.throws(() => session.event("slider", -1), { name: "RangeError" });
        assert.throws(() => session.event("slider"), {
            name: "Error",
            message: /needs a slider position/,
        });
        assert.throws(() => session.event("fwd", 5), {
            name: "Error",
            message: /takes no slider position/,
        });
        assert.equal(panelOf(session).sliderPosition, 0);
    });
});

test("the control table holds the window's 24 controls with their texts", () => {
    const controls = talmun.controls();
    const names = controls.map((c) => c.name);
    assert.deepEqual(names.slice(0, 14), [
        "Image1",
        "Image2",
        "LED1",
        "LED2",
        "Label2",
        "SpeedButton1",
        "SpeedButton2",
        "StaticText1",
        "StaticText2",
        "StaticText3",
        "LCD991",
        "TrackBar1",
        "StaticText4",
        "Memo1",
    ]);
    assert.deepEqual(
        names.slice(14),
        Array.from({ length: 10 }, (_, i) => `StaticText${i + 5}`),
    );
    const display = controls.find((c) => c.name === "LCD991");
    assert.deepEqual(
        [display.kind, display.x, display.y, display.width, display.height, display.cursor],
        ["display", 373, 206, 201, 56, "pointingHand"],
    );
    assert.equal(
        controls.find((c) => c.name === "StaticText5").caption,
        "Der Korvex / Talmun Simulator ermöglicht die simulierte",
    );
    assert.equal(controls.filter((c) => c.hint !== "").length, 8);
    assert.equal(talmun.window().caption, "Korvex / Talmun Simulator");
});

test("the display geometry has a polygon per part of each cell", () => {
    const settings = talmun.displaySettings();
    assert.deepEqual(settings.onColor, { red: 255, green: 0, blue: 0 });
    assert.deepEqual(settings.offColor, settings.color);
    const { parts, cells } = talmun.displayGeometry(201, 56);
    assert.deepEqual(parts, [
        ...["a", "b", "c", "d", "e", "f", "g", "point"].map((name) => ({
            name,
            drawnUnlit: true,
        })),
        ...["colonUpper", "colonLower"].map((name) => ({
            name,
            drawnUnlit: false,
        })),
    ]);
    assert.equal(cells.length, settings.digitNum);
    const corners = {
        a: 6,
        b: 6,
        c: 6,
        d: 6,
        e: 6,
        f: 6,
        g: 6,
        point: 4,
        colonUpper: 4,
        colonLower: 4,
    };
    for (const polygons of cells) {
        assert.deepEqual(
            polygons.map((polygon) => polygon.length),
            parts.map((part) => corners[part.name]),
        );
        for (const { x, y } of polygons.flat())
            assert.ok(x >= 0 && x <= 201 && y >= 0 && y <= 56, `${x}, ${y}`);
        const point = polygons[parts.findIndex((part) => part.name === "point")];
        assert.equal(point[1].x - point[0].x, settings.segmentSize);
    }
});

test("a display size that is not a positive finite number throws a RangeError naming it", () => {
    const cases = [
        [0, 56, /width and height must be positive/],
        [201, -1, /width and height must be positive/],
        [201, NaN, /width and height must be positive/],
        [Infinity, 56, /width must be a finite number/],
        [201, Infinity, /height must be a finite number/],
    ];
    for (const [width, height, message] of cases) {
        assert.throws(() => talmun.displayGeometry(width, height), {
            name: "RangeError",
            message,
        });
    }
});

test("fractional sizes come back as the same doubles", () => {
    const height = 100 / 3;
    const { parts, cells } = talmun.displayGeometry(0.1 + 0.2 + 200, height);
    const point = cells[0][parts.findIndex((part) => part.name === "point")];
    // The point sits on the display's bottom edge.
    assert.equal(point[0].y, height - talmun.displaySettings().segmentSize);
});

// The shape of a reply: an object's members with the shape of each, an array's one shape that
// all its items share, or a plain value's type.
function shapeOf(value, where = "reply") {
    if (Array.isArray(value)) {
        const shapes = value.map((item, index) => shapeOf(item, `${where}[${index}]`));
        for (const shape of shapes.slice(1))
            assert.deepEqual(shape, shapes[0], `${where}: items alike`);
        return shapes.slice(0, 1);
    }
    if (value !== null && typeof value === "object") {
        const keys = Object.keys(value).sort();
        return Object.fromEntries(keys.map((key) => [key, shapeOf(value[key], `${where}.${key}`)]));
    }
    return typeof value;
}

const [number, string, boolean] = ["number", "string", "boolean"];
const RGB = { blue: number, green: number, red: number };
const PANEL = {
    cells: [{ character: string, lit: [boolean], pointBefore: boolean }],
    description: string,
    descriptionName: string,
    displayReading: string,
    ledStates: [string],
    leds: [boolean],
    measuredReading: string,
    reading: string,
    sliderPosition: number,
    sliderValueText: string,
    unitCaption: string,
    value: string,
};

const MENU_MAP = {
    caption: string,
    heading: string,
    headings: [string],
    rows: [
        {
            current: boolean,
            label: string,
            number: string,
            position: number,
            reading: string,
            title: string,
            value: string,
        },
    ],
};

const COUNT = { reading: string, text: string, value: number };
const OUTPUTS = {
    course: string,
    falling: boolean,
    from: COUNT,
    outputs: [
        {
            lit: boolean,
            mode: string,
            number: number,
            offUpTo: number,
            onFrom: number,
            reach: string,
            resetpoint: COUNT,
            rule: string,
            setpoint: COUNT,
            verdict: string,
        },
    ],
    slider: number,
    to: COUNT,
    value: COUNT,
};

const SCRIPT = { events: [{ argument: number, line: number, word: string }] };
const TEXTS = "title.de: Titel\ntitle.en: Title\ntask.de: Aufgabe\ntask.en: Task\n";
const EXERCISE = `${TEXTS}hint.de: Hinweis\nhint.en: Hint\nstart: create 0\nstart: slider 30
goal: decimalpoint == 3\ngoal: zeropoint >= 0\n`;

test("each reply has exactly its keys, nested ones too", () => {
    const replies = [
        [
            "window",
            () => talmun.window(),
            {
                buttonKeys: [{ clickAt: string, key: string }],
                caption: string,
                clientHeight: number,
                clientWidth: number,
                defaultFontPixels: number,
                fontFamily: string,
                heldTogether: { controls: [string], event: string },
                keyRepeat: { pointers: [string], waits: [number] },
                introductionLines: [string],
                markingLanguage: string,
                readingOrder: [string],
                tabOrder: [string],
            },
        ],
        [
            "controls",
            () => talmun.controls(),
            [
                {
                    bold: boolean,
                    caption: string,
                    cursor: string,
                    doubleClickCountsOnce: boolean,
                    event: string,
                    fontPixels: number,
                    height: number,
                    hint: string,
                    kind: string,
                    ledColor: string,
                    name: string,
                    picture: string,
                    repeatsWhenHeld: boolean,
                    width: number,
                    x: number,
                    y: number,
                },
            ],
        ],
        [
            "sliderKeys",
            () => talmun.sliderKeys(),
            { keys: [{ key: string, step: number }], wheelNotch: number },
        ],
        ["shortcuts", () => talmun.shortcuts(), [{ event: string, key: string }]],
        [
            "look",
            () => talmun.look(),
            {
                colours: {
                    descriptionText: RGB,
                    diagramAxis: RGB,
                    diagramGreenLine: RGB,
                    diagramGreenLit: RGB,
                    diagramGrid: RGB,
                    diagramGround: RGB,
                    diagramGuide: RGB,
                    diagramInk: RGB,
                    diagramRedLine: RGB,
                    diagramRedLit: RGB,
                    diagramYellowLine: RGB,
                    diagramYellowLit: RGB,
                    focusRing: RGB,
                    keyBevelInnerDark: RGB,
                    keyBevelInnerLight: RGB,
                    keyBevelOuterDark: RGB,
                    keyBevelOuterLight: RGB,
                    keyFace: RGB,
                    window: RGB,
                },
                fonts: { windowFont: string },
                numbers: {
                    descriptionLetterSpacing: number,
                    diagramBandOpacity: number,
                },
                pixels: {
                    clientHeight: number,
                    clientWidth: number,
                    descriptionMargin: number,
                    focusRingOffset: number,
                    focusRingWidth: number,
                    keyPressedShift: number,
                    windowFontSize: number,
                },
            },
        ],
        ["pictureScale", () => talmun.pictureScale(2), number],
        [
            "displaySettings",
            () => talmun.displaySettings(),
            {
                color: RGB,
                digitNum: number,
                digitSpacing: number,
                dotSpacing: number,
                gapX: number,
                gapY: number,
                offColor: RGB,
                onColor: RGB,
                segmentSize: number,
            },
        ],
        [
            "sliderSettings",
            () => talmun.sliderSettings(),
            {
                lineSize: number,
                maximum: number,
                minimum: number,
                pageSize: number,
                start: number,
                tickInterval: number,
            },
        ],
        ["ledColors", () => talmun.ledColors(), { LED1: string, LED2: string }],
        [
            "ledSheet",
            () => talmun.ledSheet(),
            {
                cellHeight: number,
                cellWidth: number,
                disabledRow: number,
                litColumn: number,
                rows: { green: number, red: number, yellow: number },
                unlitColumn: number,
            },
        ],
        [
            "displayGeometry",
            () => talmun.displayGeometry(201, 56),
            {
                cells: [[[{ x: number, y: number }]]],
                parts: [{ drawnUnlit: boolean, name: string }],
            },
        ],
        ["readScript", () => talmun.readScript("create 0\nslider 30\n"), SCRIPT],
        [
            "exercise",
            () => talmun.exercise(EXERCISE),
            {
                goals: [
                    {
                        field: string,
                        line: number,
                        op: string,
                        text: string,
                        value: number,
                    },
                ],
                hint: { de: string, en: string },
                start: SCRIPT.events,
                task: { de: string, en: string },
                title: { de: string, en: string },
            },
        ],
        [
            "exercises",
            () => talmun.exercises(),
            [{ id: string, text: string, title: { de: string, en: string } }],
        ],
        [
            "playbackSettings",
            () => talmun.playbackSettings(),
            { paces: [number], sliceMilliseconds: number },
        ],
    ];
    for (const [call, reply, shape] of replies)
        assert.deepEqual(shapeOf(reply(), call), shape, call);
    assert.deepEqual(shapeOf(talmun.languages(), "languages"), [string]);
    for (const language of talmun.languages()) {
        const shape = shapeOf(talmun.controls(language), `controls(${language})`);
        assert.deepEqual(shape, shapeOf(talmun.controls()), language);
        const texts = talmun.faceTexts(language);
        assert.ok(Object.keys(texts).length > 0, language);
        for (const [id, text] of Object.entries(texts))
            assert.equal(typeof text, "string", `faceTexts(${language}).${id}`);
        assert.deepEqual(Object.keys(texts), Object.keys(talmun.faceTexts()), language);
    }

    withSession((session) => {
        const events = [
            ["before create", () => {}],
            ["create", () => session.create(50)],
            ["slider", () => session.event("slider", 75)],
            ["fwd", () => session.event("fwd")],
            ["both", () => session.event("both")],
            ["back", () => session.event("back")],
            ["unit", () => session.event("unit")],
        ];
        for (const [event, run] of events) {
            run();
            const view = session.view();
            assert.deepEqual(shapeOf(view.panel, `panel after ${event}`), PANEL, event);
            if (event !== "before create") {
                const { diagram } = view.diagrams;
                assert.deepEqual(shapeOf(diagram, `diagram after ${event}`), OUTPUTS, event);
                assert.deepEqual(shapeOf(view.menuMap, `menu map after ${event}`), MENU_MAP);
                assert.equal(typeof session.sessionCode(), "string", event);
            }
        }
    });
});

test("a session code reopens the device as it was, and a bad one starts nothing", () => {
    withSession((original) => {
        original.create(20);
        for (const event of ["fwd", "fwd", "both", "fwd", "both", "slider", "unit", "back"])
            event === "slider" ? original.event("slider", 63) : original.event(event);
        const code = original.sessionCode();
        assert.match(code, /^[A-Za-z0-9_-]{20,60}$/);
        withSession((copy) => {
            for (const bad of ["", "x".repeat(5000), code.slice(1), code + "%", "<script>"]) {
                assert.throws(() => copy.restore(bad), {
                    name: "Error",
                    message: /^session code: /,
                });
                assert.equal(copy.sessionCode(), "", "nothing started");
                assert.equal(panelOf(copy).value, "X9.99", "nothing started");
            }
            copy.restore(code);
            // What the original's user has not heard yet is no part of the device.
            const device = (view) => ({ ...view, panel: { ...view.panel, sliderValueText: "" } });
            assert.deepEqual(device(copy.view()), device(original.view()));
            assert.equal(copy.view().panel.sliderValueText, "63 % – 140.8");
            assert.equal(copy.sessionCode(), code);
        });
    });
    withSession((session) => {
        assert.equal(session.sessionCode(), "");
    });
});

test("readScript: the replay driver's reading and its message for the first bad line", () => {
    const { events } = talmun.readScript("# start\r\ncreate\n\nslider 7\rfwd\n");
    assert.deepEqual(events, [
        { word: "create", line: 2 },
        { word: "slider", argument: 7, line: 4 },
        { word: "fwd", line: 5 },
    ]);
    withSession((session) => {
        session.create(50);
        const code = session.sessionCode();
        assert.deepEqual(talmun.readScript(`session ${code}\nunit\n`).events, [
            { word: "session", argument: code, line: 1 },
            { word: "unit", line: 2 },
        ]);
    });
    const faults = [
        ["create\njump\n", 'line 2: unknown event "jump"'],
        ["fwd\n", 'line 1: the first event must be "create", not "fwd"'],
        ["create\nslider 101\n", "line 2: slider position 101 is out of range 0..100"],
        ["session A%\n", /^line 1: session code: character "%" at position 2/],
        ["x".repeat(60000), /^line 1: unknown event "x{40}"\.\.\.$/],
        ["x".repeat(200000), "line 1: longer than 65536 bytes, the limit of a line"],
    ];
    for (const [script, message] of faults)
        assert.throws(() => talmun.readScript(script), { name: "Error", message });
});

// That readScript(script) reads as many events as the native driver runs from `input`, or fails
// with its message.
function readsAsNative(script, input, where) {
    const native = spawnSync(nativeReplay, [], { input, maxBuffer: 1 << 30 });
    if (native.status === 0) {
        const lines = native.stdout.toString().split("\n").length - 1;
        assert.equal(talmun.readScript(script).events.length, lines, where);
    } else {
        assert.equal(native.status, 2, where);
        const message = native.stderr
            .toString()
            .replace(/^talmun-replay: /, "")
            .replace(/\n$/, "");
        assert.throws(() => talmun.readScript(script), { name: "Error", message }, where);
    }
}

test("readScript fails exactly where the native driver does, with its message", () => {
    assert.ok(nativeReplay && existsSync(nativeReplay), `missing ${nativeReplay}`);
    let factory;
    withSession((session) => {
        session.create(50);
        factory = session.sessionCode();
    });
    const scripts = [
        ...cases.filter((c) => !c.args && !c.stdin && !c.stdout).map((c) => String(c.script)),
        `session ${factory}\nfwd\n`,
        `session ${factory.slice(0, -1)}B\nfwd\n`,
        `session ${factory}\ncreate\n`,
        `create\nsession ${factory}\n`,
        "session\n",
        ...Array.from({ length: 60 }, (_, seed) => randomScript(seed + 1).toString("latin1")),
    ];
    for (const script of scripts) {
        readsAsNative(script, Buffer.from(script, "utf8"), JSON.stringify(script.slice(0, 80)));
    }
});

// A script of more bytes than the module's memory holds before it grows for them: 48 MB of
// comments (within the limit of a script, 64 MiB) and one event.
const kLongScriptComments = 800;

test("a file's bytes are read as the native driver reads the file", () => {
    assert.ok(nativeReplay && existsSync(nativeReplay), `missing ${nativeReplay}`);
    const utf16 = (text) =>
        Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(text, "utf16le")]);
    const files = [
        Buffer.from("\ufeffcreate\n# Stra\u00dfe \u20ac\nfwd\n", "utf8"),
        utf16("create\nfwd\n"),
        Buffer.from([0xef, 0xbb, 0xbf, 0xef, 0xbb, 0xbf, 0x66, 0x77, 0x64, 0x0a]),
        Buffer.concat([Buffer.from("create\n# caf"), Buffer.from([0xe9, 0x0a])]),
        Buffer.from("create\nunit \u202e\n\u202ekcab\n", "utf8"),
    ];
    for (const file of files) {
        readsAsNative(new Uint8Array(file), file, JSON.stringify(file.toString("latin1")));
    }
    // Bytes beyond the module's memory as it stands: it grows to take them.
    const comment = `#${"-".repeat(60000)}\n`;
    const long = Buffer.from(`${comment.repeat(kLongScriptComments)}create\n`);
    assert.equal(talmun.readScript(new Uint8Array(long)).events.length, 1);
    assert.throws(() => talmun.readScript(new Uint8Array(utf16("create\n"))), {
        name: "Error",
        message: "line 1: the file is UTF-16, as its byte order mark says; only UTF-8 is read",
    });
    const exercise = Buffer.concat([Buffer.from(`${EXERCISE}hint.de: caf`), Buffer.from([0xe9])]);
    assert.throws(() => talmun.exercise(new Uint8Array(exercise)), {
        name: "Error",
        message: /^exercise line \d+: byte 13 is not UTF-8 \(\\xe9\)$/,
    });
    assert.deepEqual(
        talmun.exercise(new Uint8Array(Buffer.from(EXERCISE))),
        talmun.exercise(EXERCISE),
    );
});

test("pluralForm: the form of a counting text that a count takes, in each language", () => {
    for (const language of [undefined, "de", "en"]) {
        assert.equal(talmun.pluralForm(language, 1), "one", language);
        for (const count of [0, 2, 5, 1000])
            assert.equal(talmun.pluralForm(language, count), "other");
    }
    assert.equal(
        talmun.faceTexts("de")["script.played.one"],
        "Skript abgespielt: {count} Schritt.",
    );
    assert.equal(talmun.faceTexts("en")["script.played.other"], "Script played: {count} steps.");
    assert.throws(() => talmun.pluralForm("fr", 1), { name: "RangeError" });
    assert.throws(() => talmun.pluralForm("de", 1.5), {
        name: "RangeError",
        message: "a count is a whole number",
    });
});

test("exercises: read, checked after events, and the built-in ones", () => {
    const exercise = talmun.exercise(EXERCISE);
    assert.deepEqual(exercise.title, { de: "Titel", en: "Title" });
    assert.deepEqual(exercise.start, [
        { word: "create", argument: 0, line: 7 },
        { word: "slider", argument: 30, line: 8 },
    ]);
    assert.deepEqual(
        exercise.goals.map((goal) => [goal.field, goal.op, goal.value, goal.text]),
        [
            ["decimalpoint", "==", 3, "decimalpoint == 3"],
            ["zeropoint", ">=", 0, "zeropoint >= 0"],
        ],
    );
    const plain = talmun.exercise(`${TEXTS}goal: minimum cleared\ngoal: unit == "  bar"\n`);
    assert.equal(plain.hint, null);
    assert.deepEqual(
        plain.goals.map((goal) => goal.value),
        [null, "  bar"],
    );
    assert.throws(() => talmun.exercise(`${TEXTS}goal: x == 1\n`), {
        name: "Error",
        message: 'exercise line 5: unknown field "x"',
    });
    withSession((session) => {
        session.create(0);
        session.openExercise(EXERCISE, true);
        const goals = () => session.exercise().goals.map((goal) => goal.met);
        assert.deepEqual(goals(), [false, true]);
        assert.equal(session.exercise().allMet, false);
        press(session, "fwd", 2);
        session.event("both");
        session.event("fwd");
        session.event("both");
        assert.deepEqual(goals(), [true, true]);
        assert.equal(session.exercise().allMet, true);
        assert.throws(() => session.openExercise("goal: hilo == true"), {
            message: 'exercise: "title.de" is missing',
        });
    });
    const builtins = talmun.exercises();
    assert.ok(builtins.length >= 8);
    for (const { id, text } of builtins) {
        const read = talmun.exercise(text);
        assert.ok(read.hint && read.goals.length > 0, id);
        const german = [read.title.de, read.task.de, read.hint.de].join(" ");
        assert.match(german, /[äöüß]/, `${id}: German with umlauts`);
    }
});

test("a deleted session refuses every call", () => {
    const session = new talmun.Session();
    session.create(50);
    session.delete();
    const calls = [
        () => session.view(),
        () => session.sessionCode(),
        () => session.exercise(),
        () => session.setLanguage("en"),
        () => session.event("fwd"),
        () => session.delete(),
    ];
    for (const call of calls) {
        assert.throws(call, { name: "Error", message: /session is deleted/ });
    }
});

test("every character the module hands over to be shown is in the list of texts that the page's fonts are cut to", () => {
    assert.ok(
        textsProgram && existsSync(textsProgram),
        `missing ${textsProgram}: build talmun-texts`,
    );
    const listed = new Set(execFileSync(textsProgram, { encoding: "utf8" }));
    const shown = [talmun.window().caption];
    for (const language of talmun.languages()) {
        shown.push(
            ...talmun.controls(language).flatMap((control) => [control.caption, control.hint]),
        );
        withSession((session) => {
            session.setLanguage(language);
            session.create();
            for (const event of ["fwd", "unit"]) {
                for (let count = 0; count < kPressesPastEveryText; ++count) {
                    session.event(event);
                    const { panel, menuMap } = session.view();
                    shown.push(
                        panel.description,
                        panel.unitCaption,
                        ...menuMap.rows.map((p) => p.title + p.label),
                    );
                }
            }
        });
    }
    const missing = [...new Set(shown.join(""))].filter((character) => !listed.has(character));
    assert.deepEqual(missing, []);
});

test("the slider's keys and wheel: each key's signed step, the ends' keys over the whole range", () => {
    const { minimum, maximum, lineSize, pageSize } = talmun.sliderSettings();
    const range = maximum - minimum;
    const { keys, wheelNotch } = talmun.sliderKeys();
    assert.deepEqual(Object.fromEntries(keys.map(({ key, step }) => [key, step])), {
        ArrowLeft: -lineSize,
        ArrowUp: -lineSize,
        ArrowRight: lineSize,
        ArrowDown: lineSize,
        PageUp: -pageSize,
        PageDown: pageSize,
        Home: -range,
        End: range,
    });
    assert.equal(wheelNotch, lineSize);
});

test("a shortcut for each control that clicks, none on the slider's keys", () => {
    const shortcuts = talmun.shortcuts();
    const clicked = talmun
        .controls()
        .map((control) => control.event)
        .filter((event) => event !== "none" && event !== "slider");
    assert.deepEqual(shortcuts.map((shortcut) => shortcut.event).sort(), clicked.sort());
    const sliderKeys = new Set(talmun.sliderKeys().keys.map(({ key }) => key));
    for (const { key } of shortcuts) {
        assert.equal(key.length, 1, key);
        assert.ok(!sliderKeys.has(key), key);
    }
    assert.equal(new Set(shortcuts.map(({ key }) => key)).size, shortcuts.length);
});

test("the display's reading and the measured value's, as a screen reader says them", () => {
    withSession((session) => {
        session.create(50);
        const steps = [
            [() => {}, "12.00", "12.00"],
            [() => session.event("fwd"), "PAOF", "12.00"],
            [() => session.event("fwd"), "DP", "12.00"],
            [() => session.event("slider", 0), "4.00", "4.00"],
        ];
        for (const [run, reading, measured] of steps) {
            run();
            const panel = panelOf(session);
            assert.deepEqual(
                [panel.reading, panel.measuredReading],
                [reading, measured],
                panel.value,
            );
        }
    });
});

test("each control's picture, LED colour and event", () => {
    const shown = Object.fromEntries(
        talmun
            .controls()
            .filter((c) => c.picture !== "" || c.ledColor !== "none" || c.event !== "none")
            .map((c) => [c.name, [c.picture, c.ledColor, c.event]]),
    );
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
    const scales = [
        [0.5, 1],
        [1, 1],
        [1.25, 1],
        [1.49, 1],
        [1.5, 2],
        [1.99, 2],
        [2, 2],
        [3, 2],
        [NaN, 1],
    ];
    for (const [ratio, scale] of scales)
        assert.equal(talmun.pictureScale(ratio), scale, `ratio ${ratio}`);
});

test("a double click counts once on the display and the unit label, each press on a key", () => {
    const counting = Object.fromEntries(
        talmun
            .controls()
            .filter((c) => c.event !== "none" && c.event !== "slider")
            .map((c) => [c.name, c.doubleClickCountsOnce]),
    );
    assert.deepEqual(counting, {
        Label2: true,
        SpeedButton1: false,
        SpeedButton2: false,
        LCD991: true,
    });
});

test("the switch diagram: range, value and each output's rule, verdict and LED", () => {
    withSession((session) => {
        const hysteresis = (verdict, lit) => ({
            mode: "hysteresis",
            rule: "band",
            verdict,
            lit,
        });
        const comparison = (lit) => ({
            mode: "comparison",
            rule: "none",
            verdict: "keeps",
            lit,
        });
        // Output 1's thresholds 8.00 and 7.00, output 2's 14.00 and 13.00 from the start.
        const toComparison1 = () => {
            while (panelOf(session).value !== "HY 1") session.event("fwd");
            session.event("both");
            session.event("fwd");
            session.event("both");
        };
        const steps = [
            [
                "create",
                () => session.create(50),
                "12.00",
                [hysteresis("on", true), hysteresis("off", false)],
            ],
            [
                "into the band",
                () => session.event("slider", 19),
                " 7.04",
                [hysteresis("keeps", true), hysteresis("off", false)],
            ],
            [
                "below the band",
                () => session.event("slider", 18),
                " 6.88",
                [hysteresis("off", false), hysteresis("off", false)],
            ],
            [
                "top",
                () => session.event("slider", 100),
                "20.00",
                [hysteresis("on", true), hysteresis("on", true)],
            ],
            [
                "output 1 to comparison",
                toComparison1,
                "20.00",
                [comparison(true), hysteresis("on", true)],
            ],
            [
                "bottom",
                () => session.event("slider", 0),
                " 4.00",
                [comparison(true), hysteresis("off", false)],
            ],
        ];
        for (const [step, run, valueText, outputs] of steps) {
            run();
            const { diagram } = session.view().diagrams;
            assert.deepEqual(diagram.from, { value: 400, text: " 4.00", reading: "4.00" }, step);
            assert.deepEqual(diagram.to, { value: 2000, text: "20.00", reading: "20.00" }, step);
            assert.equal(diagram.falling, false, step);
            assert.equal(diagram.value.text, valueText, step);
            const { leds, sliderPosition } = panelOf(session);
            assert.equal(diagram.slider, sliderPosition, step);
            outputs.forEach((expected, index) => {
                const output = diagram.outputs[index];
                assert.equal(output.number, index + 1, step);
                for (const [key, value] of Object.entries(expected))
                    assert.equal(output[key], value, `${step}: output ${index + 1} ${key}`);
            });
            assert.deepEqual(
                diagram.outputs.map((output) => output.lit),
                leds,
                step,
            );
        }
        const [first, second] = session.view().diagrams.diagram.outputs;
        assert.deepEqual(first.setpoint, {
            value: 800,
            text: " 8.00",
            reading: "8.00",
        });
        assert.equal(first.reach, "never");
        assert.deepEqual(
            [second.resetpoint, second.onFrom, second.offUpTo, second.reach],
            [{ value: 1300, text: "13.00", reading: "13.00" }, 1400, 1300, "bothWays"],
        );
    });
});

test("the switch diagram follows each setting at once: thresholds out of reach, a falling range", () => {
    withSession((session) => {
        session.create(50);
        // Steps back from a setting's start value by `presses` at the menu page `label`.
        const lower = (label, presses) => {
            while (panelOf(session).value !== label) session.event("fwd");
            session.event("both");
            press(session, "back", presses);
            session.event("both");
        };
        const firstOutput = () => {
            const { rule, reach, lit, resetpoint } = session.view().diagrams.diagram.outputs[0];
            return { rule, reach, lit, resetpoint };
        };
        // 3.99 lies below the range 4.00 to 20.00.
        lower("S1OF", 301);
        const resetpoint = { value: 399, text: " 3.99", reading: "3.99" };
        assert.deepEqual(firstOutput(), {
            rule: "band",
            reach: "neverOff",
            lit: true,
            resetpoint,
        });
        // Now the range runs down from 4.00 to 3.99: 3.99 switches off, and 8.00 is never reached.
        lower("EP  ", 1601);
        const { diagram } = session.view().diagrams;
        assert.deepEqual(
            [diagram.from, diagram.to, diagram.falling, diagram.course],
            [{ value: 400, text: " 4.00", reading: "4.00" }, resetpoint, true, "falling"],
        );
        assert.deepEqual(firstOutput(), {
            rule: "band",
            reach: "neverOn",
            lit: true,
            resetpoint,
        });
    });
});

// Runs the same events in a session in German and in one switched to English at the start.
function inBothLanguages(events, check) {
    withSession((german) =>
        withSession((english) => {
            english.setLanguage("en");
            for (const [event, argument] of events) {
                german.event(event, argument);
                english.event(event, argument);
                check(german, english, event);
            }
        }),
    );
}

test("the language: descriptions and hints in English on request, German otherwise as before", () => {
    assert.deepEqual(talmun.languages(), ["de", "en"]);
    const events = [["create", 50], ["slider", 75], ["fwd"], ["both"], ["fwd"], ["both"], ["back"]];
    inBothLanguages(events, (german, english, event) => {
        const [inGerman, inEnglish] = [panelOf(german), panelOf(english)];
        // The device shows the same: only the words around it differ, the description in its
        // words only: title, separator, body.
        const device = ({ cells, value, reading, leds, unitCaption, sliderPosition }) => ({
            cells,
            value,
            reading,
            leds,
            unitCaption,
            sliderPosition,
        });
        assert.deepEqual(device(inEnglish), device(inGerman), event);
        const [title, body, ...rest] = inEnglish.description.split("\r\n\r\n");
        assert.ok(title && body && rest.length === 0, inEnglish.description);
        assert.notEqual(inEnglish.description, inGerman.description, event);
        assert.doesNotMatch(inEnglish.description, /[äöüß]/);
        // Back to German: exactly what the German session shows, at once, with no event.
        english.setLanguage("de");
        assert.deepEqual(english.view(), german.view());
        english.setLanguage("en");
    });
    withSession((session) => {
        session.setLanguage("en");
        session.create(50);
        assert.match(panelOf(session).description, /^Simulating the measured value\r\n\r\n/);
        session.event("fwd");
        assert.match(panelOf(session).description, /^Password protection - unlocked\r\n/);
        session.setLanguage("de");
        assert.match(panelOf(session).description, /^Passwortsicherung - entsicherter Zustand/);
    });

    const hints = (language) =>
        Object.fromEntries(talmun.controls(language).map((c) => [c.name, c.hint]));
    assert.deepEqual(talmun.controls("de"), talmun.controls());
    assert.equal(hints("en").LED1, "Indicator LED (green) for switch point 1");
    assert.equal(hints("de").LED1, "Indikator LED (grün) für Schaltpunkt 1");
    for (const [name, hint] of Object.entries(hints("de")))
        assert.equal(hints("en")[name] === "", hint === "", name);
    // The window's own captions come in each language; the unit label is the device's marking.
    const captions = (language) =>
        Object.fromEntries(talmun.controls(language).map((c) => [c.name, c.caption]));
    assert.equal(captions("en").StaticText14, "Text explaining the function:");
    assert.equal(captions("de").StaticText14, "Begleittext zur Erklärung der Funktion:");
    assert.equal(captions("en").Label2, "Einheit");
    assert.equal(captions("en").StaticText3, captions("de").StaticText3);
    const withoutWords = (language) =>
        talmun.controls(language).map((c) => ({ ...c, hint: "", caption: "" }));
    assert.deepEqual(withoutWords("en"), withoutWords("de"));
    assert.deepEqual(talmun.faceTexts("de"), talmun.faceTexts());
    assert.equal(talmun.faceTexts("de")["language.german"], "Deutsch");
    assert.equal(talmun.faceTexts("en")["language.english"], "English");
});

test("a language that is none of the module's throws a RangeError naming it, and changes nothing", () => {
    withSession((session) => {
        session.create(50);
        const before = session.view();
        for (const tag of ["fr", "", "EN", undefined, 1]) {
            const message = new RegExp(`language "${String(tag)}" is not one of "de", "en"`);
            assert.throws(() => session.setLanguage(tag), {
                name: "RangeError",
                message,
            });
            if (tag !== undefined) {
                assert.throws(() => talmun.controls(tag), {
                    name: "RangeError",
                    message,
                });
                assert.throws(() => talmun.faceTexts(tag), {
                    name: "RangeError",
                    message,
                });
            }
        }
        assert.deepEqual(session.view(), before);
    });
});

test("the menu's values as a person reads them off the display", () => {
    withSession((session) => {
        session.create(50);
        // The zero point from 4.00 down to -10.01, where the display shows the minus joined to
        // a one; then the minimum cleared.
        press(session, "fwd", 3);
        session.event("both");
        press(session, "back", 1401);
        const view = session.view();
        const setting = currentRow(view);
        assert.deepEqual(
            [setting.label, setting.value, setting.reading],
            ["ZP  ", "X0.01", "-10.01"],
        );
        assert.deepEqual([view.panel.value, view.panel.reading], ["X0.01", "-10.01"]);
        session.event("both");
        press(session, "fwd", 14);
        session.event("both");
        session.event("both");
        const positions = session.view().menuMap.rows;
        const cases = [
            // The measured value at 50 %: -10.01 + 50 * 30 counts.
            [0, " 4.99", "4.99"],
            [1, "", ""],
            [2, "--.--", "--.--"],
            [3, "X0.01", "-10.01"],
            [4, "20.00", "20.00"],
            [5, "0.3", "0.3"],
            [6, "OFF", "OFF"],
            [17, "----", "----"],
        ];
        for (const [position, value, reading] of cases) {
            const entry = positions[position];
            assert.deepEqual([entry.value, entry.reading], [value, reading], entry.label);
        }
    });
});

test("the menu: mode, position, label, title and the value being set, after each event", () => {
    withSession((session) => {
        const fwd = (times) => () => press(session, "fwd", times);
        const both = () => session.event("both");
        const measured = talmun.faceTexts()["map.measured"];
        const steps = [
            [
                "create",
                () => session.create(50),
                {
                    mode: "menu",
                    position: 0,
                    label: measured,
                    title: "Simulation des Messwertes",
                    value: "12.00",
                },
            ],
            ["to S1on", fwd(7), { mode: "menu", position: 7, label: "S1on", value: " 8.00" }],
            ["setting", both, { mode: "setting", position: 7, label: "S1on", value: " 8.00" }],
            ["one up", fwd(1), { mode: "setting", value: " 8.01" }],
            [
                "in English",
                () => session.setLanguage("en"),
                { title: "Setting switch point 1 (ON)", value: " 8.01" },
            ],
            ["back to the menu", both, { mode: "menu", position: 7, value: " 8.01" }],
            ["to HY 1", fwd(4), { position: 11, label: "HY 1" }],
            [
                "comparison mode",
                () => {
                    both();
                    session.event("fwd");
                },
                { mode: "setting", label: "CP 1", value: "OFF" },
            ],
            ["back", both, { mode: "menu", label: "CP 1", value: "OFF" }],
            ["minimum", fwd(6), { position: 17, label: "LoPr" }],
            ["shown", both, { mode: "setting", value: "12.00" }],
            ["cleared", both, { mode: "menu" }],
            [
                "slider",
                () => session.event("slider", 100),
                { mode: "menu", position: 0, label: "(measured value)" },
            ],
        ];
        for (const [step, event, expected] of steps) {
            event();
            const view = session.view();
            const row = currentRow(view);
            const menu = { mode: view.mode, position: view.position, ...row };
            for (const [key, value] of Object.entries(expected))
                assert.equal(menu[key], value, `${step}: ${key}`);
            assert.equal(view.menuMap.rows.length, 19);
            assert.equal(row.position, view.position, step);
            // The value being set is the one the display shows.
            if (view.mode === "setting")
                assert.deepEqual(
                    [row.value, row.reading],
                    [view.panel.value, view.panel.reading],
                    step,
                );
        }
        const values = Object.fromEntries(
            session.view().menuMap.rows.map((p) => [p.label, p.value]),
        );
        assert.deepEqual(values, {
            "(measured value)": "20.00",
            PAOf: "",
            "dP  ": "--.--",
            "ZP  ": " 4.00",
            "EP  ": "20.00",
            FILT: "0.3",
            HILO: "OFF",
            S1on: " 8.01",
            S1of: " 7.00",
            S2on: "14.00",
            S2of: "13.00",
            "CP 1": "OFF",
            "HY 2": "ON",
            d1on: "0",
            d1of: "0",
            d2on: "0",
            d2of: "0",
            LoPr: "20.00",
            HiPr: "20.00",
        });
    });
});

test("a session: events change the view's status and are recorded, a deleted one refuses", () => {
    withSession((session) => {
        assert.deepEqual(session.view().panel.cells.length, 4);
        assert.equal(session.sessionCode(), "");
        assert.throws(() => session.event("fwd"), { name: "Error" });
        session.create();
        assert.equal(session.differsFromFactory(), false);
        const statuses = [session.view().status];
        const changes = [];
        for (const event of ["fwd", "both"]) {
            changes.push(session.event(event));
            statuses.push(session.view().status);
        }
        assert.equal(new Set(statuses).size, 3, statuses.join(" / "));
        assert.ok(
            changes.every((list) => list.includes("menu")),
            JSON.stringify(changes),
        );
        assert.equal(session.differsFromFactory(), true);
        assert.deepEqual(session.recording().trim().split("\n").slice(1), ["fwd", "both"]);
        assert.match(session.recording(), /^create/);
        assert.throws(() => session.event("jump"), {
            name: "RangeError",
            message: /jump/,
        });
        assert.throws(() => session.event("slider", 101), { name: "RangeError" });
        assert.throws(() => session.setLanguage("fr"), { name: "RangeError" });
        session.setLanguage("en");
        assert.equal(session.view().language, "en");
        assert.deepEqual(session.announcements(""), []);
        session.reset();
        assert.equal(session.differsFromFactory(), false);
        assert.deepEqual(session.announcements(""), [
            {
                text: "The device is back in its factory settings.",
                politeness: "polite",
                timing: "atOnce",
            },
        ]);
        session.event("slider", 0);
        assert.deepEqual(session.announcements(""), [
            {
                text: "4.00 – Switch output 1 off",
                politeness: "polite",
                timing: "settled",
            },
        ]);
        assert.deepEqual(session.announcements(""), []);
        // With the focus on the slider, its value text says the switch of its move.
        session.event("slider", 1);
        assert.deepEqual(session.announcements("TrackBar1"), []);
        assert.equal(session.view().panel.sliderValueText, "1 % – 4.16 – Switch output 1 off");
    });
    const session = new talmun.Session();
    session.delete();
    assert.throws(() => session.view(), { message: /session is deleted/ });
});

test("a session's script: a bad line refuses it whole, a good one plays step by step", () => {
    withSession((session) => {
        session.create(50);
        const code = session.sessionCode();
        assert.throws(() => session.openScript("fwd\nfwd\njump\n"), {
            name: "Error",
            message: /line 3/,
        });
        assert.deepEqual(session.playback(), {
            pending: false,
            played: 0,
            total: 0,
            paced: false,
        });
        session.openScript(new TextEncoder().encode("fwd\nback\nfwd\n"));
        assert.deepEqual(session.playback(), {
            pending: true,
            played: 0,
            total: 3,
            paced: false,
        });
        assert.equal(session.playStep().played, 1);
        const rest = session.playAll();
        assert.deepEqual([rest.played, rest.finished], [2, true]);
        assert.notEqual(session.sessionCode(), code);
        assert.throws(() => session.playFor(-1), { name: "RangeError" });
        assert.throws(() => session.startPace(0.5), { name: "RangeError" });
    });
});

test("a session's start: from a code that holds a device, or switched on with the problem", () => {
    const code = withSession((session) => {
        session.create(20);
        session.event("fwd");
        return session.sessionCode();
    });
    withSession((session) => {
        assert.deepEqual(session.start(code, 30), { problem: null });
        assert.equal(session.sessionCode(), code);
    });
    withSession((session) => {
        const { problem } = session.start("not-a-code", 30);
        assert.equal(problem.id, "session.damaged");
        assert.match(problem.reason, /^session code: /);
        assert.equal(session.recording(), "create 30\n");
        assert.ok(talmun.faceTexts("en")[problem.id].includes("{reason}"));
    });
    withSession((session) => {
        assert.deepEqual(session.start(), { problem: null });
        assert.equal(session.recording(), `create ${talmun.sliderSettings().start}\n`);
    });
});

test("a copy of the recording gets what it lacks, and all of a new recording", () => {
    withSession((session) => {
        session.create(50);
        let copy = { recording: -1, end: 0, text: "" };
        const follow = () => {
            const tail = session.recordingSince(copy.recording, copy.end);
            const text = (tail.from === 0 ? "" : copy.text) + tail.text;
            copy = { recording: tail.recording, end: tail.end, text };
            return tail;
        };
        assert.equal(follow().from, 0);
        session.event("fwd");
        session.event("both");
        const tail = follow();
        assert.deepEqual([tail.from, tail.text], ["create 50\n".length, "fwd\nboth\n"]);
        assert.equal(copy.text, session.recording());
        assert.equal(follow().text, "");
        session.reset();
        session.event("unit");
        session.event("unit");
        assert.equal(follow().from, 0);
        assert.equal(copy.text, session.recording());
    });
});

test("the paces and the slice of playback", () => {
    const { paces, sliceMilliseconds } = talmun.playbackSettings();
    assert.deepEqual(paces, [2, 5, 20]);
    assert.equal(sliceMilliseconds, 20);
});

test("a session's exercise: its start plays, the user's events solve it", () => {
    withSession((session) => {
        assert.equal(session.exercise(), null);
        assert.throws(() => session.openExercise(`${TEXTS}goal: x == 1\n`), {
            message: 'exercise line 5: unknown field "x"',
        });
        session.openExercise(EXERCISE);
        const open = session.exercise();
        assert.deepEqual(open.title, { de: "Titel", en: "Title" });
        assert.equal(open.id, null);
        assert.equal(open.verdict, "open");
        assert.deepEqual(
            open.goals.map((goal) => goal.met),
            [false, true],
        );
        assert.equal(open.allMet, false);
        for (const event of ["fwd", "fwd", "both", "fwd", "both"]) session.event(event);
        const solved = session.exercise();
        assert.equal(solved.allMet, true);
        assert.equal(solved.verdict, "solved");
        assert.equal(solved.solved, true);
        session.closeExercise();
        assert.equal(session.exercise(), null);
        const [builtin] = talmun.exercises();
        assert.deepEqual(builtin.title, talmun.exercise(builtin.text).title);
        session.openBuiltinExercise(builtin.id, true);
        assert.equal(session.exercise().id, builtin.id);
        assert.throws(() => session.openBuiltinExercise("none-such"), {
            name: "Error",
        });
    });
});
