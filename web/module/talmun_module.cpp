// The simulator for a web page: the core behind a headless panel, plus the window's tables,
// texts and the display's geometry.
//
// The boundary to JavaScript is a plain C interface: a handle per simulator, one call per
// event, and each table or panel state handed over as one JSON text that JavaScript parses
// into plain objects and arrays. A binding library such as embind would build those objects
// itself, but it registers every type and generates a JavaScript function per binding while
// the module starts, on the page's one thread before the first frame can be drawn, and its
// glue about triples the script that the browser compiles first. Here nothing runs at start, and
// JSON.parse builds a whole table in one go. The small wrapper in talmun_module_api.js gives the
// page its interface (talmun-module.d.ts) and turns a failed call into the JavaScript error it
// names, so that the page never reads the module's memory.
//
// Every call returns its Outcome; its reply (the JSON text, or a failure's message) is kept
// here and stays valid until the next call.

#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "builtin_exercises.h"
#include "control_layout.h"
#include "device_event.h"
#include "display_model.h"
#include "enum_table.h"
#include "exercise.h"
#include "face_texts.h"
#include "front_panel.h"
#include "json_writer.h"
#include "lcd_geometry.h"
#include "look.h"
#include "menu_map.h"
#include "panel_settings.h"
#include "script.h"
#include "session_code.h"
#include "shortcuts.h"
#include "simulator.h"
#include "slider_keys.h"
#include "switch_diagram.h"
#include "switch_rule.h"
#include "texts.h"
#include "view_model.h"

namespace talmun {

namespace {

// How a call ended. JavaScript throws the error of that name with the reply as its message
// (talmun_module_api.js lists them in this order).
enum class Outcome { ok, error, rangeError };

std::string& reply() {
    static std::string text;
    return text;
}

// A text that JavaScript hands over for the next call, which may be long (a whole script) and
// may hold any character: written here rather than on the stack.
std::string& input() {
    static std::string text;
    return text;
}

// Writes the reply with `write(JsonWriter&)`.
template <typename Write>
int answer(const Write& write) {
    JsonWriter json(reply());
    write(json);
    return static_cast<int>(Outcome::ok);
}

int fail(Outcome outcome, std::string message) {
    reply() = std::move(message);
    return static_cast<int>(outcome);
}

constexpr EnumTable<ControlKind, std::string_view> kKindNames = {{
    {ControlKind::image, "image"},
    {ControlKind::led, "led"},
    {ControlKind::unitLabel, "unitLabel"},
    {ControlKind::key, "key"},
    {ControlKind::staticText, "staticText"},
    {ControlKind::display, "display"},
    {ControlKind::slider, "slider"},
    {ControlKind::memo, "memo"},
}};
static_assert(coversEachInOrder(kKindNames));

constexpr EnumTable<Cursor, std::string_view> kCursorNames = {{
    {Cursor::arrow, "arrow"},
    {Cursor::pointingHand, "pointingHand"},
    {Cursor::forbidden, "forbidden"},
}};
static_assert(coversEachInOrder(kCursorNames));

constexpr EnumTable<LedColor, std::string_view> kLedColorNames = {{
    {LedColor::red, "red"},
    {LedColor::green, "green"},
    {LedColor::yellow, "yellow"},
}};
static_assert(coversEachInOrder(kLedColorNames));

// What a control that sends no event sends, beside the events' own words.
constexpr std::string_view kNoEventName = "none";

std::string_view eventName(std::optional<Event> event) {
    return event ? wordOf(*event) : kNoEventName;
}

constexpr EnumTable<LcdPart, std::string_view> kPartNames = {{
    {LcdPart::a, "a"},
    {LcdPart::b, "b"},
    {LcdPart::c, "c"},
    {LcdPart::d, "d"},
    {LcdPart::e, "e"},
    {LcdPart::f, "f"},
    {LcdPart::g, "g"},
    {LcdPart::point, "point"},
    {LcdPart::colonUpper, "colonUpper"},
    {LcdPart::colonLower, "colonLower"},
}};
static_assert(coversEachInOrder(kPartNames));

constexpr EnumTable<SliderCourse, std::string_view> kCourseNames = {{
    {SliderCourse::rising, "rising"},
    {SliderCourse::falling, "falling"},
    {SliderCourse::constant, "constant"},
}};
static_assert(coversEachInOrder(kCourseNames));

constexpr EnumTable<SwitchMode, std::string_view> kSwitchModeNames = {{
    {SwitchMode::hysteresis, "hysteresis"},
    {SwitchMode::comparison, "comparison"},
}};
static_assert(coversEachInOrder(kSwitchModeNames));

constexpr EnumTable<SwitchRule, std::string_view> kSwitchRuleNames = {{
    {SwitchRule::band, "band"},
    {SwitchRule::noBand, "noBand"},
    {SwitchRule::none, "none"},
}};
static_assert(coversEachInOrder(kSwitchRuleNames));

constexpr EnumTable<SwitchReach, std::string_view> kSwitchReachNames = {{
    {SwitchReach::bothWays, "bothWays"},
    {SwitchReach::neverOn, "neverOn"},
    {SwitchReach::neverOff, "neverOff"},
    {SwitchReach::never, "never"},
}};
static_assert(coversEachInOrder(kSwitchReachNames));

constexpr EnumTable<SwitchVerdict, std::string_view> kSwitchVerdictNames = {{
    {SwitchVerdict::on, "on"},
    {SwitchVerdict::off, "off"},
    {SwitchVerdict::keeps, "keeps"},
}};
static_assert(coversEachInOrder(kSwitchVerdictNames));

template <CountedEnum Enum>
std::string_view nameOf(const EnumTable<Enum, std::string_view>& names, Enum value) {
    return entryOf(names, value);
}

void writeRgb(JsonWriter& json, std::string_view name, Rgb colour) {
    json.key(name).beginObject();
    json.member("red", colour.red).member("green", colour.green).member("blue", colour.blue);
    json.end();
}

void writePoint(JsonWriter& json, LcdPoint p) {
    json.beginObject().member("x", p.x).member("y", p.y).end();
}

void writeCells(JsonWriter& json, const LcdCells& cells) {
    json.beginArray();
    for (const LcdCell& cell : cells) {
        json.beginObject();
        json.member("character", std::string_view(&cell.character, 1));
        json.member("pointBefore", cell.pointBefore);
        json.key("lit").beginArray();
        for (const bool lit : litParts(cell)) json.value(lit);
        json.end();
        json.end();
    }
    json.end();
}

void writeCount(JsonWriter& json, std::string_view name, const CountText& count) {
    json.key(name).beginObject();
    json.member("value", count.value).member("text", count.text);
    json.member("reading", readingOfText(count.text));
    json.end();
}

void writeOutput(JsonWriter& json, const OutputDiagram& output) {
    json.beginObject();
    json.member("number", output.number);
    json.member("mode", nameOf(kSwitchModeNames, output.mode));
    writeCount(json, "setpoint", output.setpoint);
    writeCount(json, "resetpoint", output.resetpoint);
    json.member("rule", nameOf(kSwitchRuleNames, output.rule));
    json.member("onFrom", output.onFrom).member("offUpTo", output.offUpTo);
    json.member("reach", nameOf(kSwitchReachNames, output.reach));
    json.member("verdict", nameOf(kSwitchVerdictNames, output.verdict));
    json.member("lit", output.lit);
    json.end();
}

void writeSwitchDiagram(JsonWriter& json, const SwitchDiagram& diagram) {
    json.beginObject();
    writeCount(json, "from", diagram.from);
    writeCount(json, "to", diagram.to);
    json.member("falling", diagram.falling);
    json.member("course", nameOf(kCourseNames, diagram.course));
    json.member("slider", diagram.slider);
    writeCount(json, "value", diagram.value);
    json.key("outputs").beginArray();
    for (const OutputDiagram& output : diagram.outputs) writeOutput(json, output);
    json.end();
    json.end();
}

// JavaScript hands over any number. A position is one within the slider's range; a fraction
// is dropped, as the slider would.
bool isSliderPosition(double position) {
    return position >= kTrackBar1Settings.minimum && position <= kTrackBar1Settings.maximum;
}

std::string sliderRangeMessage(double position) {
    return "slider position " + numberText(position) + " is out of range " +
           std::to_string(kTrackBar1Settings.minimum) + ".." +
           std::to_string(kTrackBar1Settings.maximum);
}

// The language of a tag that JavaScript hands over; a null pointer stands for the default.
std::optional<Language> languageOf(const char* tag) {
    return tag == nullptr ? Language::german : languageOfTag(tag);
}

std::string languageMessage(const char* tag) {
    std::string message = "language \"" + std::string(tag) + "\" is not one of ";
    for (const auto& [language, name] : kLanguageTags) {
        if (language != Language::german) message += ", ";
        message += "\"" + std::string(name) + "\"";
    }
    return message;
}

// What the controller's two modes are called in a reply.
constexpr std::string_view kMenuModeName = "menu";
constexpr std::string_view kSettingModeName = "setting";

// A text for the display as the display shows it (by its own rules, in upper case and
// without a final point, as the panel's value), and its reading.
void writeShownValue(JsonWriter& json, std::string_view text) {
    json.member("value", acceptedValue(text)).member("reading", readingOfText(text));
}

// One menu position with its value.
void writeMenuEntry(JsonWriter& json, const MenuEntry& entry) {
    json.member("position", int{entry.position}).member("label", entry.label);
    json.member("title", entry.title);
    writeShownValue(json, entry.value);
}

constexpr std::string_view kNotCreated = "the first event must be create";

// One event of a script: its word, its argument as a number for a slider position, as the
// code for a session, left out when there is none; and its line.
void writeScriptEvent(JsonWriter& json, const ScriptEvent& event) {
    json.beginObject().member("word", event.syntax->word);
    if (event.syntax->argument == Argument::sessionCode) {
        json.member("argument", event.argument);
    } else if (!event.argument.empty()) {
        json.member("argument", *event.slider);
    }
    json.member("line", static_cast<int>(event.line)).end();
}

void writeScriptEvents(JsonWriter& json, const std::vector<ScriptEvent>& events) {
    json.beginArray();
    for (const ScriptEvent& event : events) writeScriptEvent(json, event);
    json.end();
}

void writeBilingual(JsonWriter& json, std::string_view name, const Bilingual& texts) {
    json.key(name).beginObject().member("de", texts.de).member("en", texts.en).end();
}

void writeExercise(JsonWriter& json, const Exercise& exercise) {
    json.beginObject();
    writeBilingual(json, "title", exercise.title);
    writeBilingual(json, "task", exercise.task);
    if (exercise.hint) {
        writeBilingual(json, "hint", *exercise.hint);
    } else {
        json.key("hint").null();
    }
    json.key("start");
    writeScriptEvents(json, exercise.start);
    json.key("goals").beginArray();
    for (const Goal& goal : exercise.goals) {
        json.beginObject().member("field", goal.field).member("op", opText(goal.op));
        json.key("value");
        std::visit(
            [&json](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) {
                    json.null();
                } else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::int32_t>) {
                    json.value(int{value});
                } else {
                    json.value(value);
                }
            },
            goal.value);
        json.member("text", goalText(goal)).member("line", static_cast<int>(goal.line));
        json.end();
    }
    json.end();
    json.end();
}

}  // namespace

// The simulated device behind one page, with the panel that the page draws from.
class WebSimulator {
  public:
    // The language of the description and of the menu's titles; the device goes on in German.
    int setLanguage(const char* tag) {
        const std::optional<Language> language = languageOf(tag);
        if (!language) return fail(Outcome::rangeError, languageMessage(tag));
        language_ = *language;
        return static_cast<int>(Outcome::ok);
    }

    // Where the menu stands and every position with its value, read without moving anything;
    // only once the device has started, since before that it has no settings.
    int menu() const {
        if (!created_) return fail(Outcome::error, std::string(kNotCreated));
        const MenuMap map = menuMap(simulator_.state(), panel_.slider, language_);
        return answer([&map](JsonWriter& json) {
            const MenuEntry& current = map.entries[static_cast<std::size_t>(map.position)];
            json.beginObject();
            json.member("mode", map.menumode ? kMenuModeName : kSettingModeName);
            json.member("position", int{map.position}).member("label", current.label);
            json.member("title", current.title);
            writeShownValue(json, map.setting);
            json.key("positions").beginArray();
            for (const MenuEntry& entry : map.entries) {
                json.beginObject();
                writeMenuEntry(json, entry);
                json.end();
            }
            json.end();
            json.end();
        });
    }

    // The session code of the device as it stands.
    int session() const {
        if (!created_) return fail(Outcome::error, std::string(kNotCreated));
        const std::string code = encodeSession(snapshotOf(simulator_, panel_));
        return answer([&code](JsonWriter& json) { json.value(code); });
    }

    // The window's creation in the state of a session code, in place of create. A bad code
    // creates nothing.
    int restore(std::string_view code) {
        if (created_) return fail(Outcome::error, "the simulator is created only once");
        const DecodedSession decoded = decodeSession(code);
        if (!decoded.snapshot) return fail(Outcome::error, decoded.error);
        panel_.slider = decoded.snapshot->slider;
        simulator_.FormRestore(*decoded.snapshot);
        created_ = true;
        return static_cast<int>(Outcome::ok);
    }

    // Which goals of the exercise `text` the device meets now.
    int check(std::string_view text) const {
        if (!created_) return fail(Outcome::error, std::string(kNotCreated));
        const ExerciseReading reading = readExercise(text);
        if (!reading.exercise) return fail(Outcome::error, reading.fault);
        const std::vector<std::string> unmet = unmetGoals(*reading.exercise, device_);
        return answer([&unmet](JsonWriter& json) {
            json.beginObject().member("met", unmet.empty()).key("unmet").beginArray();
            for (const std::string& goal : unmet) json.value(goal);
            json.end().end();
        });
    }

    // Runs `event`; create and slider first move the slider to `position`.
    int run(Event event, double position) {
        if (event == Event::create && created_) {
            return fail(Outcome::error, "the simulator is created only once");
        }
        if (event != Event::create && !created_) {
            return fail(Outcome::error, std::string(kNotCreated));
        }
        if (movesSlider(event)) {
            if (!isSliderPosition(position)) {
                return fail(Outcome::rangeError, sliderRangeMessage(position));
            }
            panel_.slider = static_cast<int>(position);
        }
        created_ = true;
        apply(simulator_, event);
        return static_cast<int>(Outcome::ok);
    }

    void writePanel(JsonWriter& json) const {
        json.beginObject();
        json.member("value", panel_.display.Value());
        json.key("cells");
        writeCells(json, panel_.display.cells());
        json.member("led1", panel_.led1).member("led2", panel_.led2);
        json.member("description", description()).member("unitCaption", panel_.label);
        json.member("sliderPosition", panel_.slider);
        json.member("reading", spokenReading(panel_.display.cells()));
        json.member("measuredReading", measuredReading());
        json.end();
    }

    // What each switch output does over the measuring range; only once the device has
    // started, since before that it has no settings.
    int outputs() const {
        if (!created_) return fail(Outcome::error, std::string(kNotCreated));
        const SwitchDiagram diagram =
            switchdiagram(simulator_.state(), panel_.slider, {panel_.led1, panel_.led2});
        return answer([&diagram](JsonWriter& json) { writeSwitchDiagram(json, diagram); });
    }

  private:
    // Before the start the display's own text.
    std::string measuredReading() const {
        if (!created_) return spokenReading(panel_.display.cells());
        return measuredReadingOf(device_);
    }

    std::string description() const { return descriptionIn(device_, language_); }

    Device device_;
    FrontPanel& panel_ = device_.panel;
    Simulator& simulator_ = device_.simulator;
    bool created_ = false;
    Language language_ = Language::german;
};

namespace {

void writeWindow(JsonWriter& json) {
    json.beginObject();
    json.member("caption", kWindowCaption);
    json.member("clientWidth", kClientWidth).member("clientHeight", kClientHeight);
    json.member("fontFamily", kPageFontFamily).member("defaultFontPixels", kDefaultFontPixels);
    json.end();
}

void writeControls(JsonWriter& json, Language language) {
    json.beginArray();
    for (const ControlLayout& layout : kControlLayout) {
        const ControlText& texts = controlText(layout.name);
        json.beginObject();
        json.member("name", layout.name).member("kind", nameOf(kKindNames, layout.kind));
        json.member("x", layout.x).member("y", layout.y);
        json.member("width", layout.width).member("height", layout.height);
        json.member("fontPixels", layout.fontPixels).member("bold", layout.bold);
        json.member("cursor", nameOf(kCursorNames, layout.cursor));
        json.member("caption", texts.caption).member("hint", texts.hint.in(language));
        json.member("picture", layout.picture);
        json.member("ledColor", layout.ledColor.has_value()
                                    ? nameOf(kLedColorNames, *layout.ledColor)
                                    : std::string_view("none"));
        json.member("event", eventName(layout.event));
        json.member("doubleClickCountsOnce", doubleClickCountsOnce(layout.kind));
        json.end();
    }
    json.end();
}

void writeDisplaySettings(JsonWriter& json) {
    const LcdSettings& settings = kLCD991Settings;
    json.beginObject();
    json.member("digitNum", settings.digitNum).member("digitSpacing", settings.digitSpacing);
    json.member("segmentSize", settings.segmentSize).member("dotSpacing", settings.dotSpacing);
    json.member("gapX", settings.gapX).member("gapY", settings.gapY);
    writeRgb(json, "onColor", settings.onColor);
    writeRgb(json, "offColor", settings.offColor);
    writeRgb(json, "color", settings.color);
    json.end();
}

void writeSliderSettings(JsonWriter& json) {
    const SliderSettings& settings = kTrackBar1Settings;
    json.beginObject();
    json.member("minimum", settings.minimum).member("maximum", settings.maximum);
    json.member("start", settings.start);
    json.member("lineSize", settings.lineSize).member("pageSize", settings.pageSize);
    json.member("tickInterval", settings.tickInterval);
    json.end();
}

// Each key with the signed step it moves the slider by, the ends' keys by the whole range, and
// the step of a wheel notch away from the user.
void writeSliderKeys(JsonWriter& json) {
    json.beginObject();
    json.key("keys").beginArray();
    for (const SliderKey& key : kSliderKeys) {
        json.beginObject();
        json.member("key", key.name).member("step", sliderStep(kTrackBar1Settings, key.move));
        json.end();
    }
    json.end();
    json.member("wheelNotch", sliderStep(kTrackBar1Settings, kSliderWheelNotch));
    json.end();
}

// Each shortcut's key by its KeyboardEvent.key name and the event it sends.
void writeShortcuts(JsonWriter& json) {
    json.beginArray();
    for (const ControlShortcut& shortcut : kControlShortcuts) {
        json.beginObject();
        json.member("key", shortcut.key);
        json.member("event", eventName(shortcut.event));
        json.end();
    }
    json.end();
}

// The look that the page's style sheet takes at build time, in groups by how each is written
// there: colours, lengths in pixels, plain numbers and font families.
void writeLook(JsonWriter& json) {
    json.beginObject();
    json.key("colours").beginObject();
    writeRgb(json, "window", kWindowColour);
    writeRgb(json, "keyFace", kKeyFace);
    writeRgb(json, "keyBevelOuterLight", kKeyBevel.outerLight);
    writeRgb(json, "keyBevelInnerLight", kKeyBevel.innerLight);
    writeRgb(json, "keyBevelInnerDark", kKeyBevel.innerDark);
    writeRgb(json, "keyBevelOuterDark", kKeyBevel.outerDark);
    writeRgb(json, "descriptionText", kDescriptionText);
    writeRgb(json, "focusRing", kFocusRing);
    json.end();
    json.key("pixels").beginObject();
    json.member("clientWidth", kClientWidth).member("clientHeight", kClientHeight);
    json.member("keyPressedShift", kKeyPressedShift);
    json.member("descriptionMargin", kDescriptionMargin);
    json.member("windowFontSize", kDefaultFontPixels);
    json.end();
    json.key("numbers").beginObject();
    json.member("descriptionLetterSpacing", kDescriptionLetterSpacing / 100.0);
    json.end();
    json.key("fonts").beginObject();
    json.member("windowFont", kPageFontFamily);
    json.end();
    json.end();
}

void writeLedColors(JsonWriter& json) {
    json.beginObject();
    json.member("LED1", nameOf(kLedColorNames, kLED1Color));
    json.member("LED2", nameOf(kLedColorNames, kLED2Color));
    json.end();
}

void writeLedSheet(JsonWriter& json) {
    json.beginObject();
    json.member("cellWidth", kLedSheet.cellWidth).member("cellHeight", kLedSheet.cellHeight);
    json.member("unlitColumn", kLedSheet.unlitColumn).member("litColumn", kLedSheet.litColumn);
    json.member("disabledRow", kLedSheet.disabledRow);
    json.key("rows").beginObject();
    for (const auto& [color, name] : kLedColorNames) json.member(name, ledSheetRow(color));
    json.end();
    json.end();
}

struct DisplaySize {
    std::string_view name;
    double size;
};

// What keeps a display of this size from being drawn, or "" when nothing does. JSON has no
// infinite numbers, and a display of such a size could not be drawn anyway.
std::string sizeProblem(double width, double height) {
    if (!(width > 0) || !(height > 0)) return "display size: width and height must be positive";
    for (const DisplaySize& size : {DisplaySize{"width", width}, DisplaySize{"height", height}}) {
        if (!std::isfinite(size.size)) {
            return "display size: " + std::string(size.name) + " must be a finite number";
        }
    }
    return "";
}

void writeGeometry(JsonWriter& json, const LcdMetrics& metrics) {
    const LcdGeometry geometry(metrics);
    json.beginObject();
    json.key("parts").beginArray();
    const LcdParts drawn = drawnUnlit();
    for (const auto& [part, name] : kPartNames) {
        json.beginObject().member("name", name);
        json.member("drawnUnlit", drawn[static_cast<std::size_t>(part)]).end();
    }
    json.end();
    json.key("cells").beginArray();
    for (int cell = 0; cell < metrics.digits; ++cell) {
        json.beginArray();
        for (const LcdPolygon& polygon : geometry.partShapes(cell)) {
            json.beginArray();
            for (int i = 0; i < polygon.count; ++i) writePoint(json, polygon.corners[i]);
            json.end();
        }
        json.end();
    }
    json.end();
    json.end();
}

}  // namespace

// The calls of talmun_module_api.js. Each returns an Outcome; talmun_reply() then holds its
// JSON text or its failure's message.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* talmun_reply() {
    return reply().c_str();
}

// Room for a text of `size` bytes and its terminator, which the next call reads.
EMSCRIPTEN_KEEPALIVE char* talmun_input(int size) {
    input().assign(static_cast<std::size_t>(size), '\0');
    return input().data();
}

EMSCRIPTEN_KEEPALIVE int talmun_session(const WebSimulator* simulator) {
    return simulator->session();
}

EMSCRIPTEN_KEEPALIVE int talmun_restore(WebSimulator* simulator) {
    return simulator->restore(input());
}

EMSCRIPTEN_KEEPALIVE int talmun_check(const WebSimulator* simulator) {
    return simulator->check(input());
}

// The script in the input read as the replay driver reads it, without running it.
EMSCRIPTEN_KEEPALIVE int talmun_read_script() {
    const ScriptReading reading = readScript(input());
    if (!reading.fault.empty()) return fail(Outcome::error, reading.fault);
    return answer([&reading](JsonWriter& json) {
        json.beginObject().key("events");
        writeScriptEvents(json, reading.events);
        json.end();
    });
}

// The exercise in the input, read.
EMSCRIPTEN_KEEPALIVE int talmun_exercise() {
    const ExerciseReading reading = readExercise(input());
    if (!reading.exercise) return fail(Outcome::error, reading.fault);
    return answer([&reading](JsonWriter& json) { writeExercise(json, *reading.exercise); });
}

EMSCRIPTEN_KEEPALIVE int talmun_exercises() {
    return answer([](JsonWriter& json) {
        json.beginArray();
        for (const BuiltinExercise& exercise : builtinExercises()) {
            json.beginObject().member("id", exercise.id).member("text", exercise.text).end();
        }
        json.end();
    });
}

EMSCRIPTEN_KEEPALIVE WebSimulator* talmun_simulator_new() {
    return new WebSimulator;
}

EMSCRIPTEN_KEEPALIVE void talmun_simulator_delete(WebSimulator* simulator) {
    delete simulator;
}

EMSCRIPTEN_KEEPALIVE int talmun_create(WebSimulator* simulator, double position) {
    return simulator->run(Event::create, position);
}

EMSCRIPTEN_KEEPALIVE int talmun_slider(WebSimulator* simulator, double position) {
    return simulator->run(Event::slider, position);
}

EMSCRIPTEN_KEEPALIVE int talmun_back(WebSimulator* simulator) {
    return simulator->run(Event::back, 0);
}

EMSCRIPTEN_KEEPALIVE int talmun_fwd(WebSimulator* simulator) {
    return simulator->run(Event::fwd, 0);
}

EMSCRIPTEN_KEEPALIVE int talmun_both(WebSimulator* simulator) {
    return simulator->run(Event::both, 0);
}

EMSCRIPTEN_KEEPALIVE int talmun_unit(WebSimulator* simulator) {
    return simulator->run(Event::unit, 0);
}

EMSCRIPTEN_KEEPALIVE int talmun_set_language(WebSimulator* simulator, const char* tag) {
    return simulator->setLanguage(tag);
}

EMSCRIPTEN_KEEPALIVE int talmun_menu(const WebSimulator* simulator) {
    return simulator->menu();
}

EMSCRIPTEN_KEEPALIVE int talmun_panel(const WebSimulator* simulator) {
    return answer([simulator](JsonWriter& json) { simulator->writePanel(json); });
}

EMSCRIPTEN_KEEPALIVE int talmun_outputs(const WebSimulator* simulator) {
    return simulator->outputs();
}

EMSCRIPTEN_KEEPALIVE int talmun_window() {
    return answer(writeWindow);
}

// The hints in the language of `tag`, German for a null pointer.
EMSCRIPTEN_KEEPALIVE int talmun_controls(const char* tag) {
    const std::optional<Language> language = languageOf(tag);
    if (!language) return fail(Outcome::rangeError, languageMessage(tag));
    return answer([&language](JsonWriter& json) { writeControls(json, *language); });
}

// The texts around the device in the language of `tag`, German for a null pointer: an object
// from each text's id to the text.
EMSCRIPTEN_KEEPALIVE int talmun_face_texts(const char* tag) {
    const std::optional<Language> language = languageOf(tag);
    if (!language) return fail(Outcome::rangeError, languageMessage(tag));
    return answer([&language](JsonWriter& json) {
        json.beginObject();
        for (const FaceText& face : faceTexts()) json.member(face.id, face.text.in(*language));
        json.end();
    });
}

// Which form of a counting text (FaceText "ID.one", "ID.other") `count` takes in the language
// of `tag`, German for a null pointer: its name as a JSON text.
EMSCRIPTEN_KEEPALIVE int talmun_plural_form(const char* tag, double count) {
    const std::optional<Language> language = languageOf(tag);
    if (!language) return fail(Outcome::rangeError, languageMessage(tag));
    if (!std::isfinite(count) || count != std::trunc(count)) {
        return fail(Outcome::rangeError, "a count is a whole number");
    }
    const PluralForm form = pluralForm(*language, static_cast<long>(count));
    return answer([form](JsonWriter& json) { json.value(entryOf(kPluralFormNames, form)); });
}

EMSCRIPTEN_KEEPALIVE int talmun_languages() {
    return answer([](JsonWriter& json) {
        json.beginArray();
        for (const auto& [language, tag] : kLanguageTags) json.value(tag);
        json.end();
    });
}

EMSCRIPTEN_KEEPALIVE int talmun_display_settings() {
    return answer(writeDisplaySettings);
}

EMSCRIPTEN_KEEPALIVE int talmun_shortcuts() {
    return answer(writeShortcuts);
}

EMSCRIPTEN_KEEPALIVE int talmun_slider_settings() {
    return answer(writeSliderSettings);
}

EMSCRIPTEN_KEEPALIVE int talmun_slider_keys() {
    return answer(writeSliderKeys);
}

EMSCRIPTEN_KEEPALIVE int talmun_look() {
    return answer(writeLook);
}

// The scale of the pictures for a screen of that device pixel ratio (a plain number, no
// reply).
EMSCRIPTEN_KEEPALIVE int talmun_picture_scale(double devicePixelRatio) {
    return pictureScale(devicePixelRatio);
}

EMSCRIPTEN_KEEPALIVE int talmun_led_colors() {
    return answer(writeLedColors);
}

EMSCRIPTEN_KEEPALIVE int talmun_led_sheet() {
    return answer(writeLedSheet);
}

EMSCRIPTEN_KEEPALIVE int talmun_display_geometry(double width, double height) {
    const std::string problem = sizeProblem(width, height);
    if (!problem.empty()) return fail(Outcome::rangeError, problem);
    return answer([width, height](JsonWriter& json) {
        writeGeometry(json, lcdMetrics(kLCD991Settings, width, height));
    });
}

}  // extern "C"

}  // namespace talmun
