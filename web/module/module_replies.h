/*
 * Describes every reply the page module writes as a Reply<T> specialization with a constexpr
 * shape. For an enum, enumeration builds the shape from a TypeScript name, a doc and a table of
 * words; for a struct, object builds it from a name, a doc and a list of fields. Each field pairs
 * a reply name with a member pointer or a lambda that derives the value at write time, plus an
 * optional doc. The EnumTable word tables above them are each checked by a static_assert. Several
 * reply structs are empty markers or thin wrappers around pointers, so their fields read global
 * constants or dereference what the module filled in before writing.
 */
#pragma once

// Every reply of the page module, each type with the table that writes it (reply_schema.h) and
// prints its TypeScript declaration: the device's own structures where a reply is one of them,
// the module's own below where a reply joins several. A new reply type is one more Reply<T>
// here, beside the struct it describes.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "announcements.h"
#include "builtin_exercises.h"
#include "control_layout.h"
#include "display_model.h"
#include "enum_table.h"
#include "exercise.h"
#include "face_texts.h"
#include "key_repeat.h"
#include "lcd_geometry.h"
#include "look.h"
#include "menu_map.h"
#include "panel_settings.h"
#include "reply_schema.h"
#include "scorm_course.h"
#include "script.h"
#include "session.h"
#include "shortcuts.h"
#include "slider_keys.h"
#include "switch_diagram.h"
#include "switch_rule.h"
#include "texts.h"
#include "tutor.h"
#include "view_model.h"

namespace talmun {

// The controller's two modes as a reply names them.
enum class MenuMode { menu, setting, count };

// The words View's mode field writes, chosen from View::menumode: true gives menu, false gives
// setting. count stands last and has no word.
inline constexpr EnumTable<MenuMode, std::string_view> kMenuModeNames = {{
    {MenuMode::menu, "menu"},
    {MenuMode::setting, "setting"},
}};
// The build stops here if the table fails coversEachInOrder. Every word table in this file carries
// the same check, so a changed enum must keep its table passing it.
static_assert(coversEachInOrder(kMenuModeNames));

// One control of the window with its texts in a language.
struct Control {
    // Every field of Reply<Control> reads through layout without checking it, so a Control must
    // point at a layout before it is written. language only chooses the caption and hint texts.
    const ControlLayout* layout = nullptr;
    Language language = Language::german;
};

// The replies that only hand over the window's constants.
struct WindowSettings {};
// Like WindowSettings, these are empty markers: their Reply fields ignore the object and read
// constants, so a default-constructed value writes the whole reply.
struct SliderKeys {};
struct Look {};
struct LedColors {};
struct KeyRepeat {};

// One entry of DisplayGeometry::parts. Its place in that list fixes where each cell's polygon and
// lit flag for this part stand.
struct DisplayPart {
    LcdPart name = LcdPart::a;
    bool drawnUnlit = false;
};

struct DisplayGeometry {
    std::vector<DisplayPart> parts;
    // Indexed by cell, then by part in the order of parts, then by corner. cells[0][1] is the
    // polygon of the leftmost cell's second listed part.
    std::vector<std::vector<std::vector<LcdPoint>>> cells;
};

// A script event's argument: the slider position, or a session's code.
using ScriptArgument = std::variant<int, std::string>;
// An empty result leaves the ScriptEvent's argument field out of the reply. Otherwise an int is a
// slider position and a string is a session code.
std::optional<ScriptArgument> scriptArgument(const ScriptEvent& event);

// Where a session's playback stands.
struct PlaybackState {
    // played counts towards total, and both are 0 when no script waits. paced tells a paced
    // playback from one played in slices on request.
    bool pending = false;
    std::size_t played = 0;
    std::size_t total = 0;
    bool paced = false;
};

// A face's first start (Session::open): the problem it reports, if any, by its text's id.
struct StartProblem {
    // id is a view, not a copy, so the text it points at must outlive the reply; reason is owned.
    std::string_view id;
    std::string reason;
};
struct SessionStart {
    // Empty when the device runs as asked.
    std::optional<StartProblem> problem;
};

// The part of a session's recording that a face's copy of it lacks.
struct RecordingTail {
    // Say a face's copy holds 120 bytes of a recording that is now 150 bytes long. It gets from
    // 120, the 30 missing bytes as text, and end 150. A new recording, told apart by recording,
    // comes with from 0 and replaces the copy.
    std::size_t recording = 0;
    std::size_t from = 0;
    std::string text;
    std::size_t end = 0;
};

// How a face plays a script: the paces it offers and the slice it plays between frames.
struct PlaybackSettings {};

// The open exercise of a session, with its goals as the device meets them now.
struct ExerciseState {
    // Every field of Reply<ExerciseState> except goals dereferences run, so run must be set before
    // the state is written. goals is filled separately, one entry per goal.
    const ExerciseRun* run = nullptr;
    std::vector<GoalState> goals;
};

// The tutor's next step towards the open exercise's goals (tutor.h): none when every goal is
// met or no way leads there, `text` saying which.
struct TutorStep {
    // Empty when the tutor offers no step. The event, sliderPosition and control fields of its
    // reply are all derived from it and are all null when it is empty.
    std::optional<SolverEvent> next;
    std::size_t stepsLeft = 0;
    std::string text;
};

// The title of a built-in exercise, read from its text.
Bilingual builtinTitle(const BuiltinExercise& builtin);

// The changes of a set, in their order.
std::vector<Change> changeList(Changes changes);

// The enums' words.

constexpr EnumTable<Change, std::string_view> kChangeNames = {{
    {Change::display, "display"},
    {Change::leds, "leds"},
    {Change::description, "description"},
    {Change::unit, "unit"},
    {Change::slider, "slider"},
    {Change::menu, "menu"},
    {Change::diagram, "diagram"},
    {Change::goals, "goals"},
    {Change::sessionCode, "sessionCode"},
}};
static_assert(coversEachInOrder(kChangeNames));

constexpr EnumTable<Verdict, std::string_view> kVerdictNames = {{
    {Verdict::open, "open"},
    {Verdict::solved, "solved"},
}};
static_assert(coversEachInOrder(kVerdictNames));

constexpr EnumTable<Beyond, std::string_view> kBeyondNames = {{
    {Beyond::within, "within"},
    {Beyond::below, "below"},
    {Beyond::above, "above"},
}};
static_assert(coversEachInOrder(kBeyondNames));

constexpr EnumTable<Politeness, std::string_view> kPolitenessNames = {{
    {Politeness::polite, "polite"},
    {Politeness::assertive, "assertive"},
}};
static_assert(coversEachInOrder(kPolitenessNames));

constexpr EnumTable<Timing, std::string_view> kTimingNames = {{
    {Timing::settled, "settled"},
    {Timing::atOnce, "atOnce"},
}};
static_assert(coversEachInOrder(kTimingNames));

// Eight kinds. Reply<Control> writes a control's kind with these words, and its
// doubleClickCountsOnce and repeatsWhenHeld flags are decided from the kind alone.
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

constexpr EnumTable<ClickAt, std::string_view> kClickAtNames = {{
    {ClickAt::press, "press"},
    {ClickAt::release, "release"},
}};
static_assert(coversEachInOrder(kClickAtNames));

// Besides naming pointer kinds, this table is walked by Reply<KeyRepeat> as the list of every
// kind, in this order.
constexpr EnumTable<PointerKind, std::string_view> kPointerKindNames = {{
    {PointerKind::mouse, "mouse"},
    {PointerKind::pen, "pen"},
    {PointerKind::touch, "touch"},
}};
static_assert(coversEachInOrder(kPointerKindNames));

constexpr EnumTable<LedColor, std::string_view> kLedColorNames = {{
    {LedColor::red, "red"},
    {LedColor::green, "green"},
    {LedColor::yellow, "yellow"},
}};
static_assert(coversEachInOrder(kLedColorNames));

// Ten parts: the seven bars a to g, the decimal point and the colon's two squares.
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

// The enums.

template <>
struct Reply<PluralForm> {
    // enumeration takes the TypeScript name, a doc and the word table. The name may differ from
    // the C++ type's, as Event is written ControlEvent and LcdPart is written DisplayPartName.
    // PluralForm, Language, GoalOp, Event and the lesson enums take word tables from the included
    // headers rather than from this file.
    static constexpr auto shape = enumeration(
        "PluralForm", "The forms of a text that counts: its ids end in \".one\" and \".other\".",
        kPluralFormNames);
};

template <>
struct Reply<Language> {
    // Uses kLanguageTags, so the written words are the tags "de" and "en", not the enumerators'
    // names.
    static constexpr auto shape = enumeration(
        "Language",
        "A language the simulator's texts come in, by its tag: \"de\" (German, the default and "
        "the\ndevice's own) or \"en\" (English); `TalmunModule.languages()` lists them in this "
        "order.",
        kLanguageTags);
};

template <>
struct Reply<MenuMode> {
    static constexpr auto shape = enumeration("MenuMode", "", kMenuModeNames);
};

template <>
struct Reply<SwitchMode> {
    static constexpr auto shape = enumeration(
        "SwitchMode",
        "\"hysteresis\" (HY): the output switches by its two thresholds; \"comparison\" (CP): "
        "the\nsimulator defines no switching rule for it.",
        kSwitchModeNames);
};

template <>
struct Reply<SwitchRule> {
    // A worked case with S = 8 and R = 3 (band): a value of 8 switches on, 3 switches off, and 5
    // keeps the state. With S = 3 and R = 8 (noBand), a value of 5 passes the on test and then the
    // off test, so it ends off; 9 passes only the on test and ends on.
    static constexpr auto shape = enumeration(
        "SwitchRule",
        "How the two threshold tests divide the values. Each run of the measuring step first\n"
        "switches the output on if the value is at or above S, then off if it is at or below R.\n"
        "- \"band\": R < S. On from S, off up to R; a value strictly between keeps the state it "
        "had\n  (the hysteresis band).\n"
        "- \"noBand\": S <= R. At and below R the switch-off test holds and, running last, "
        "wins:\n  the output is on exactly above R, off at and below it.\n"
        "- \"none\": comparison mode. The step leaves the output alone: it keeps the state it "
        "had when\n  the mode was changed, whatever the value. No rule is defined, so none is "
        "given.",
        kSwitchRuleNames);
};

template <>
struct Reply<SwitchReach> {
    // Take the measuring range 0 to 10. S = 12 gives neverOn and R = -1 gives neverOff. S = 12
    // with R = -1 gives never, because the whole range lies inside the band.
    static constexpr auto shape = enumeration(
        "SwitchReach",
        "What the values within the measuring range (every slider position) can do to the "
        "output.\n"
        "- \"bothWays\": some value switches it on and some value switches it off.\n"
        "- \"neverOn\": no value switches it on (S above the range, or R at or above its top "
        "end);\n  once off it stays off.\n"
        "- \"neverOff\": no value switches it off (R below the range); once on it stays on.\n"
        "- \"never\": no value switches it either way: the whole range lies inside the band, "
        "or\n  comparison mode.",
        kSwitchReachNames);
};

template <>
struct Reply<SwitchVerdict> {
    static constexpr auto shape = enumeration(
        "SwitchVerdict",
        "What the measuring step does to an output at a value: \"on\", \"off\", or \"keeps\" "
        "the state\nit had (in the band, or comparison mode).",
        kSwitchVerdictNames);
};

template <>
struct Reply<SliderCourse> {
    static constexpr auto shape = enumeration(
        "SliderCourse", "How the measured value moves as the slider goes up.", kCourseNames);
};

template <>
struct Reply<GoalOp> {
    static constexpr auto shape =
        enumeration("GoalOp",
                    "\"==\", \"!=\", \"<\", \"<=\", \">\", \">=\" compare the field with `value`; "
                    "\"cleared\" and \"recorded\"\n(minimum and maximum only) stand alone.",
                    kGoalOps);
};

template <>
struct Reply<ControlKind> {
    static constexpr auto shape = enumeration("ControlKind", "", kKindNames);
};

template <>
struct Reply<Cursor> {
    static constexpr auto shape = enumeration("Cursor", "", kCursorNames);
};

template <>
struct Reply<ClickAt> {
    static constexpr auto shape = enumeration("ClickAt", "", kClickAtNames);
};

template <>
struct Reply<Event> {
    // Written as ControlEvent. The words come from kEventWords, the same words a script and
    // Session.event use.
    static constexpr auto shape = enumeration(
        "ControlEvent",
        "What a user does to the device, by its word in a script and in `Session.event`. A\n"
        "control that sends nothing sends \"none\".",
        kEventWords);
};

template <>
struct Reply<Change> {
    static constexpr auto shape = enumeration(
        "Change",
        "What an event changed of what a face shows: the display, the LEDs, the description "
        "panel,\nthe unit label, the slider, the menu (its mode, position or a value), the "
        "outputs' diagram,\nthe open exercise's goals or verdict, the session code.",
        kChangeNames);
};

template <>
struct Reply<Verdict> {
    static constexpr auto shape = enumeration(
        "Verdict", "Where an exercise stands: \"open\", or \"solved\" by the user's own events.",
        kVerdictNames);
};

template <>
struct Reply<Beyond> {
    static constexpr auto shape = enumeration(
        "Beyond",
        "Where a threshold stands against the measuring range; one beyond it is drawn at the "
        "end it\nlies beyond.",
        kBeyondNames);
};

template <>
struct Reply<Politeness> {
    static constexpr auto shape = enumeration(
        "Politeness",
        "How a screen reader says an item: \"polite\" once the user is idle, \"assertive\" "
        "at once,\ninterrupting.",
        kPolitenessNames);
};

template <>
struct Reply<Timing> {
    static constexpr auto shape = enumeration(
        "Timing",
        "When a face delivers an item: \"settled\" once a run of changes has settled (a later "
        "settled\nitem takes its place), \"atOnce\" at once and never replaced.",
        kTimingNames);
};

template <>
struct Reply<PointerKind> {
    static constexpr auto shape =
        enumeration("PointerKind", "A pointer by its PointerEvent.pointerType.", kPointerKindNames);
};

template <>
struct Reply<LedColor> {
    static constexpr auto shape = enumeration("LedColor", "", kLedColorNames);
};

template <>
struct Reply<LcdPart> {
    // Written as DisplayPartName. kPartNames gives one-letter words for the bars and whole words
    // for the point and the colon's squares.
    static constexpr auto shape = enumeration(
        "DisplayPartName",
        "The parts of a display cell: the seven bars a top, b upper right, c lower right, d "
        "bottom,\ne lower left, f upper left, g middle; the decimal point in front of the cell; "
        "the colon's\nupper and lower square.",
        kPartNames);
};

// The switch outputs.

template <>
struct Reply<CountText> {
    // value and text are stored. reading is derived from text by readingOfText each time the reply
    // is written, so it follows the text, not value.
    static constexpr auto shape = object<CountText>(
        "CountText",
        "A display count (the display's digits without the point) and the text the display "
        "is\ngiven for it with the current decimal point: four digit characters and a \".\" "
        "(\"X\" in front\nstands for a minus joined to a one, so \"X9.99\" is -19.99; with the "
        "point after the last\ndigit, as in \" 400.\", the display shows no point).",
        field("value", &CountText::value), field("text", &CountText::text),
        field(
            "reading", [](const CountText& count) { return readingOfText(count.text); },
            "The value as a reader writes it: a minus sign, no dark digits, the point where "
            "the\ndisplay puts it and none after the last digit (\"-19.99\" for \"X9.99\", "
            "\"400\" for \" 400.\")."));
};

template <>
struct Reply<OutputDiagram> {
    // onFrom and offUpTo are stored, not computed here. By the docs' rule, S = 8 and R = 3 give
    // onFrom 8 and offUpTo 3, with the band 4 to 7 for whole counts. S = 3 and R = 8 give onFrom R
    // + 1 = 9 and offUpTo 8, with no band.
    static constexpr auto shape = object<OutputDiagram>(
        "OutputDiagram", "One switch output over the measuring range.",
        field("number", &OutputDiagram::number, "1 (LED1, green) or 2 (LED2, yellow)."),
        field("mode", &OutputDiagram::mode),
        field("setpoint", &OutputDiagram::setpoint,
              "S, the switch-on threshold (S1on or S2on), and R, the switch-off threshold (S1of "
              "or\nS2of), as set; in comparison mode stored but unused."),
        field("resetpoint", &OutputDiagram::resetpoint), field("rule", &OutputDiagram::rule),
        field("onFrom", &OutputDiagram::onFrom,
              "The lowest value that leaves the output on after the step (S with a band, R + 1 "
              "without\none), and the highest value that switches it off (R). The values "
              "strictly between are\nthe band. A rising value runs through the band with the "
              "output off and switches it on\nat `onFrom`; a falling value runs through it on "
              "and switches it off at `offUpTo`.\nMeaningless in comparison mode."),
        field("offUpTo", &OutputDiagram::offUpTo), field("reach", &OutputDiagram::reach),
        field("verdict", &OutputDiagram::verdict,
              "What the step made of the current value; after any slider move the LED shows "
              "it, or\nfor \"keeps\" the state it had before."),
        field("lit", &OutputDiagram::lit, "The output's state now, as its LED shows it."));
};

template <>
struct Reply<SwitchDiagram> {
    // from and to are the values at the slider's two ends, so a falling characteristic has from
    // above to. value marks where the slider stands between them.
    static constexpr auto shape = object<SwitchDiagram>(
        "SwitchDiagram",
        "Both switch outputs over the measuring range, from the zero point (slider 0) to the "
        "end\npoint (slider at its maximum). The LEDs change only when the measured value is "
        "shown\n(menu position 0), so while a changed setting is on the display `verdict` may "
        "differ from\n`lit` until the value is shown again.",
        field("from", &SwitchDiagram::from,
              "The measured value at slider 0 (ZP) and at the slider's maximum (EP)."),
        field("to", &SwitchDiagram::to),
        field("falling", &SwitchDiagram::falling,
              "The end point lies below the zero point: the value falls as the slider rises."),
        field("course", &SwitchDiagram::course),
        field("slider", &SwitchDiagram::slider, "The slider position the diagram was read at."),
        field("value", &SwitchDiagram::value,
              "The measured value at that position: where the marker stands."),
        field("outputs", &SwitchDiagram::outputs, "Output 1, then output 2."));
};

// Scripts and exercises.

template <>
struct Reply<ScriptEvent> {
    // word is read through event.syntax, which must be set, and line is narrowed to int for the
    // reply. The argument field is left out whenever scriptArgument returns nothing, as for a
    // create written without a position.
    static constexpr auto shape = object<ScriptEvent>(
        "ScriptEvent", "One event of a script as the replay driver reads it.",
        field(
            "word", [](const ScriptEvent& event) { return event.syntax->word; },
            "\"create\", \"session\", \"slider\", \"back\", \"fwd\", \"both\" or \"unit\"."),
        omittableField("argument", &scriptArgument,
                       "create and slider: the slider position, 0..100 (left out for a create "
                       "without one,\nwhich starts at 50); session: the session code, for "
                       "`Session.restore`."),
        field(
            "line", [](const ScriptEvent& event) { return static_cast<int>(event.line); },
            "Its line in the script, from 1."));
};

template <>
struct Reply<ScriptReading> {
    // The TypeScript name is Script, not ScriptReading; events nest the ScriptEvent shape.
    static constexpr auto shape =
        object<ScriptReading>("Script", "A script read without running it: every event in order.",
                              field("events", &ScriptReading::events));
};

template <>
struct Reply<Bilingual> {
    static constexpr auto shape =
        object<Bilingual>("Bilingual", "A text in both languages.", field("de", &Bilingual::de),
                          field("en", &Bilingual::en));
};

template <>
struct Reply<Goal> {
    // text is rebuilt from the goal by goalText on each write rather than kept from the exercise's
    // source; line is narrowed to int.
    static constexpr auto shape = object<Goal>(
        "Goal", "One goal of an exercise: a condition on a field of the replay driver's state.",
        field("field", &Goal::field,
              "A member of the driver's \"state\" (menuposition, menumode, decimalpoint, "
              "zeropoint,\nsetpoint1, minimum, unitindex...), or led1, led2, unit, value (the "
              "display's Value),\ntext (as written to the display) or slider."),
        field("op", &Goal::op),
        field("value", &Goal::value,
              "A number, a flag or a text; null for \"cleared\" and \"recorded\"."),
        field(
            "text", [](const Goal& goal) { return goalText(goal); },
            "The goal as the exercise writes it: \"setpoint1 == 1400\", \"unit == \\\"  "
            "bar\\\"\"."),
        field(
            "line", [](const Goal& goal) { return static_cast<int>(goal.line); },
            "Its line in the exercise."));
};

template <>
struct Reply<Exercise> {
    static constexpr auto shape = object<Exercise>(
        "Exercise", "An exercise read: its texts, where it starts and what it asks for.",
        field("title", &Exercise::title), field("task", &Exercise::task),
        field("hint", &Exercise::hint, "null when the exercise gives no hint."),
        field("start", &Exercise::start,
              "The events that start it (a create or a session first); empty for the factory "
              "start,\na plain create."),
        field("goals", &Exercise::goals));
};

template <>
struct Reply<BuiltinExercise> {
    // title is not stored: builtinTitle reads it out of text on every write.
    static constexpr auto shape = object<BuiltinExercise>(
        "BuiltinExercise", "An exercise that comes with the simulator.",
        field("id", &BuiltinExercise::id,
              "Its file name without \".txt\", e.g. \"01-decimal-point\"; stable, for "
              "remembering it."),
        field("text", &BuiltinExercise::text,
              "The exercise's text, for `TalmunModule.exercise` and `Session.openExercise`."),
        field(
            "title", [](const BuiltinExercise& builtin) { return builtinTitle(builtin); },
            "Its title in both languages, for the list to choose from."));
};

// The window and its controls.

template <>
struct Reply<Control> {
    // All fields read through control.layout. caption and hint look the name up with controlText
    // and pick the language asked for. ledColor and event are wrapped in OrNone, so a layout
    // without them writes "none". doubleClickCountsOnce and repeatsWhenHeld depend on kind only,
    // so every control of one kind agrees on them.
    static constexpr auto shape = object<Control>(
        "Control", "One of the window's 24 controls, in creation order, in client pixels.",
        field("name", [](const Control& control) { return control.layout->name; }),
        field("kind", [](const Control& control) { return control.layout->kind; }),
        field("x", [](const Control& control) { return control.layout->x; }),
        field("y", [](const Control& control) { return control.layout->y; }),
        field("width", [](const Control& control) { return control.layout->width; }),
        field("height", [](const Control& control) { return control.layout->height; }),
        field(
            "fontPixels", [](const Control& control) { return control.layout->fontPixels; },
            "Character height in pixels; 0 for the window's default font."),
        field("bold", [](const Control& control) { return control.layout->bold; }),
        field("cursor", [](const Control& control) { return control.layout->cursor; }),
        field(
            "caption",
            [](const Control& control) {
                return controlText(control.layout->name).caption.in(control.language);
            },
            "The fixed text it shows at creation in the language asked for (\"\" for none); "
            "the unit\nlabel's is the device's marking, the same in every language."),
        field(
            "hint",
            [](const Control& control) {
                return controlText(control.layout->name).hint.in(control.language);
            },
            "Its hint in the language asked for (\"\" for none)."),
        field(
            "picture", [](const Control& control) { return control.layout->picture; },
            "The artwork's file name of the picture it shows (\"\" for none)."),
        field(
            "ledColor",
            [](const Control& control) { return OrNone<LedColor>{control.layout->ledColor}; },
            "An LED's colour, the row of its cells in the LED sprite sheet; \"none\" for "
            "others."),
        field("event", [](const Control& control) { return OrNone<Event>{control.layout->event}; }),
        field(
            "doubleClickCountsOnce",
            [](const Control& control) { return doubleClickCountsOnce(control.layout->kind); },
            "A double click counts as one click (the second press clicks nothing); otherwise "
            "each\npress counts."),
        field(
            "repeatsWhenHeld",
            [](const Control& control) { return repeatsWhenHeld(control.layout->kind); },
            "Held, it repeats its event (`WindowSettings.keyRepeat`): a key held by a finger "
            "or a pen,\nor by its shortcut with the keyboard's own repeat."));
};

template <>
struct Reply<KeyRepeat> {
    // Both fields read constants only. waits turns each entry of kKeyRepeatWaitList into
    // milliseconds as a double, so a wait of half a second writes 500 and a part below a
    // millisecond keeps its fraction.
    static constexpr auto shape = object<KeyRepeat>(
        "KeyRepeat",
        "How a held key repeats its step, each repeat an event of its own like a press.",
        field(
            "waits",
            [](const KeyRepeat&) {
                std::vector<double> waits;
                for (const auto wait : kKeyRepeatWaitList) {
                    waits.push_back(std::chrono::duration<double, std::milli>(wait).count());
                }
                return waits;
            },
            "The milliseconds from the press to the first repeat, then from each repeat to the "
            "next;\nthe last wait holds for every later repeat."),
        field(
            "pointers",
            [](const KeyRepeat&) {
                std::vector<PointerKind> pointers;
                // Walks the name table to visit every pointer kind in enum order and keeps those
                // repeatsUnasked accepts. The list therefore comes out in the order mouse, pen,
                // touch, less any left out.
                for (const auto& [pointer, name] : kPointerKindNames) {
                    if (repeatsUnasked(pointer)) pointers.push_back(pointer);
                }
                return pointers;
            },
            "The pointers whose held press repeats; the mouse's does only where the user asks "
            "for it,\nso that with the mouse the page stays the desktop window."));
};

template <>
struct Reply<HeldTogether> {
    // controls is returned by reference, so the writer reads held's own vector instead of a copy.
    static constexpr auto shape = object<HeldTogether>(
        "HeldTogether",
        "Controls that, held at once (two fingers on both keys), are one event of their own: "
        "none\nof them sends its own event for those presses.",
        field(
            "controls", [](const HeldTogether& held) -> const auto& { return held.controls; },
            "By their names in the control table (`Control.name`)."),
        field("event", &HeldTogether::event));
};

template <>
struct Reply<ButtonKey> {
    static constexpr auto shape = object<ButtonKey>(
        "ButtonKey",
        "A key that presses the control with the focus, as a native button takes it, by its\n"
        "KeyboardEvent.key name, and whether it clicks at its press or at its release; while it "
        "is\nheld the control shows itself pressed.",
        field("key", &ButtonKey::key), field("clickAt", &ButtonKey::clickAt));
};

template <>
struct Reply<WindowSettings> {
    // Every field reads a constant and ignores the marker it is given. tabOrder, readingOrder,
    // introductionLines, buttonKeys and heldTogether hand out references to their tables.
    // keyRepeat writes a fresh KeyRepeat marker, nesting that reply's shape inside this one.
    static constexpr auto shape = object<WindowSettings>(
        "WindowSettings", "The window itself.",
        field("caption", [](const WindowSettings&) { return kWindowCaption; }),
        field("clientWidth", [](const WindowSettings&) { return kClientWidth; }),
        field("clientHeight", [](const WindowSettings&) { return kClientHeight; }),
        field(
            "fontFamily", [](const WindowSettings&) { return kPageFontFamily; },
            "The family of the page's embedded font, which stands in for Arial and the default "
            "dialog\nfont: Liberation Sans cut down to the page's characters and renamed."),
        field("defaultFontPixels", [](const WindowSettings&) { return kDefaultFontPixels; }),
        field(
            "tabOrder", [](const WindowSettings&) -> const auto& { return kTabOrder; },
            "The names of the controls the keyboard reaches, in the order Tab reaches them: by "
            "their\nplaces on the front plate, top to bottom and then left to right."),
        field(
            "readingOrder", [](const WindowSettings&) -> const auto& { return kReadingOrder; },
            "The names of every control in the order a person reads the window, and a screen "
            "reader\nwith it: the left column from the heading down, the front plate from its "
            "top, the footer;\nthe controls the keyboard reaches in their tab order."),
        field(
            "introductionLines",
            [](const WindowSettings&) -> const auto& { return kIntroductionLines; },
            "The static texts that break the introduction into lines, read as one paragraph."),
        field(
            "markingLanguage", [](const WindowSettings&) { return kMarkingLanguage; },
            "The language of the device's own markings, the unit label's texts among them, in "
            "every\nlanguage of the page."),
        field(
            "buttonKeys", [](const WindowSettings&) -> const auto& { return kButtonKeys; }),
        field("keyRepeat", [](const WindowSettings&) { return KeyRepeat{}; }),
        field(
            "heldTogether", [](const WindowSettings&) -> const auto& { return kBothKeysHeld; }));
};

template <>
struct Reply<Rgb> {
    static constexpr auto shape = object<Rgb>(
        "Rgb", "", field("red", &Rgb::red), field("green", &Rgb::green), field("blue", &Rgb::blue));
};

template <>
struct Reply<LcdSettings> {
    // Written under the TypeScript name DisplaySettings, in line with the DisplayGeometry and
    // DisplayPart replies rather than the C++ name LcdSettings.
    static constexpr auto shape = object<LcdSettings>(
        "DisplaySettings",
        "The display control's settings; its size is that of the LCD991 "
        "control.",
        field("digitNum", &LcdSettings::digitNum),
        field("digitSpacing", &LcdSettings::digitSpacing),
        field("segmentSize", &LcdSettings::segmentSize),
        field("dotSpacing", &LcdSettings::dotSpacing), field("gapX", &LcdSettings::gapX),
        field("gapY", &LcdSettings::gapY),
        field("onColor", &LcdSettings::onColor, "Lit segments and points."),
        field("offColor", &LcdSettings::offColor,
              "Unlit segments and points (the background colour, so they do not show)."),
        field("color", &LcdSettings::color, "The background of the whole display."));
};

template <>
struct Reply<SliderSettings> {
    static constexpr auto shape = object<SliderSettings>(
        "SliderSettings",
        "The measured-value slider: range, start position, key steps and tick marks.",
        field("minimum", &SliderSettings::minimum), field("maximum", &SliderSettings::maximum),
        field("start", &SliderSettings::start), field("lineSize", &SliderSettings::lineSize),
        field("pageSize", &SliderSettings::pageSize),
        field("tickInterval", &SliderSettings::tickInterval));
};

template <>
struct Reply<SliderKey> {
    // The C++ member name is written as key. step is not stored: sliderStep computes it from
    // kTrackBar1Settings and the key's move, so a change to the slider's settings changes every
    // key's step with it.
    static constexpr auto shape = object<SliderKey>(
        "SliderKey",
        "A key that moves the slider, by its KeyboardEvent.key name, and the signed step it "
        "moves\nby; the steps of Home and End span the whole range, so they end at its ends.",
        field("key", &SliderKey::name), field("step", [](const SliderKey& key) {
            return sliderStep(kTrackBar1Settings, key.move);
        }));
};

template <>
struct Reply<SliderKeys> {
    // keys hands out kSliderKeys by reference, each entry nesting the SliderKey shape. wheelNotch
    // is computed the same way from kSliderWheelNotch.
    static constexpr auto shape = object<SliderKeys>(
        "SliderKeys",
        "How the keys and the mouse wheel move the slider; every move stays within the range.",
        field(
            "keys", [](const SliderKeys&) -> const auto& { return kSliderKeys; }),
        field(
            "wheelNotch",
            [](const SliderKeys&) { return sliderStep(kTrackBar1Settings, kSliderWheelNotch); },
            "The step of one notch of the wheel turned away from the user or tilted to the "
            "right;\nthe other way moves by as much the other way."));
};

template <>
struct Reply<ControlShortcut> {
    static constexpr auto shape = object<ControlShortcut>(
        "ControlShortcut",
        "A key that works a control that clicks while the keyboard focus is within the "
        "device,\nby its KeyboardEvent.key name (one symbol character, the same on every layout "
        "that has it,\nnever one of the slider's keys), and the event that control sends.",
        field("key", &ControlShortcut::key), field("event", &ControlShortcut::event));
};

// Each builds one group of Look on every write. A Record writes keyed values: a name to a colour,
// a pixel count, a number or a font family.
Record<std::string_view, Rgb> lookColours();
Record<std::string_view, int> lookPixels();
Record<std::string_view, double> lookNumbers();
Record<std::string_view, std::string_view> lookFonts();

template <>
struct Reply<Look> {
    static constexpr auto shape = object<Look>(
        "Look",
        "The controls' look beyond their places and pictures, for the page's style sheet: "
        "each\ngroup by how its values are written there.",
        field("colours", [](const Look&) { return lookColours(); }),
        field("pixels", [](const Look&) { return lookPixels(); }),
        field("numbers", [](const Look&) { return lookNumbers(); }),
        field(
            "fonts", [](const Look&) { return lookFonts(); }, "Font families by name."));
};

template <>
struct Reply<LedColors> {
    // Both read constants; the marker carries nothing.
    static constexpr auto shape = object<LedColors>(
        "LedColors", "The LEDs' colours, each the row of its cells in the LED sprite sheet.",
        field("LED1", [](const LedColors&) { return kLED1Color; }),
        field("LED2", [](const LedColors&) { return kLED2Color; }));
};

// Builds the rows field of LedSheet, mapping each LED colour to its row in the sprite sheet.
Record<LedColor, int> ledSheetRows();

template <>
struct Reply<LedSheetLayout> {
    static constexpr auto shape = object<LedSheetLayout>(
        "LedSheet",
        "How the LED sprite sheet is laid out: a cell per look, a row per colour and one for "
        "the\ndisabled look, the unlit look in one column and the lit look in the other.",
        field("cellWidth", &LedSheetLayout::cellWidth),
        field("cellHeight", &LedSheetLayout::cellHeight),
        field("unlitColumn", &LedSheetLayout::unlitColumn),
        field("litColumn", &LedSheetLayout::litColumn),
        field("disabledRow", &LedSheetLayout::disabledRow),
        field("rows", [](const LedSheetLayout&) { return ledSheetRows(); }));
};

// The display's geometry.

template <>
struct Reply<LcdPoint> {
    static constexpr auto shape =
        object<LcdPoint>("Point", "", field("x", &LcdPoint::x), field("y", &LcdPoint::y));
};

template <>
struct Reply<DisplayPart> {
    static constexpr auto shape = object<DisplayPart>(
        "DisplayPart", "", field("name", &DisplayPart::name),
        field("drawnUnlit", &DisplayPart::drawnUnlit,
              "An unlit part is filled with `DisplaySettings.offColor`; one that is not drawn "
              "unlit\n(the colon) is left out until it is lit."));
};

template <>
struct Reply<DisplayGeometry> {
    static constexpr auto shape = object<DisplayGeometry>(
        "DisplayGeometry", "Where the display's parts lie, in the display's own logical pixels.",
        field("parts", &DisplayGeometry::parts,
              "The parts of every cell in drawing order; each cell's polygons and `Cell.lit` "
              "follow it."),
        field("cells", &DisplayGeometry::cells,
              "The digit cells left to right, each a polygon (its corners in order) per part."));
};

// A session's view.

template <>
struct Reply<CellView> {
    // character is a one-character view over view.cell.character, pointing into the CellView
    // itself, so it stays valid only while the view does. lit is stored per part in the order of
    // DisplayGeometry.parts.
    static constexpr auto shape = object<CellView>(
        "CellView", "One of the display's four cells, left to right.",
        field(
            "character",
            [](const CellView& view) { return std::string_view(&view.cell.character, 1); },
            "The character shown (upper case), \" \" for a dark cell."),
        field(
            "pointBefore", [](const CellView& view) { return view.cell.pointBefore; },
            "The decimal point in the gap on the cell's left is lit."),
        field("lit", &CellView::lit,
              "Whether each part of the cell is lit, in the order of `DisplayGeometry.parts`."));
};

template <>
struct Reply<PanelView> {
    // Every field is read as stored: the wording, readings and accessible names are worked out
    // before the reply is written.
    static constexpr auto shape = object<PanelView>(
        "PanelView", "The device's front in the session's language.",
        field("cells", &PanelView::cells),
        field("value", &PanelView::value, "The display's Value, after the display's rules."),
        field("reading", &PanelView::reading,
              "The display as a person reads it, for a screen reader: its characters with the lit\n"
              "points, an \"X\" read as the minus joined to a one it shows, the dark cells at "
              "either end\nleft out (\"X9.99\" reads \"-19.99\", \"dP  \" reads \"DP\", "
              "\"----\" stays \"----\"); \"\"\nwhile it is dark."),
        field("displayReading", &PanelView::displayReading,
              "The display's description for a screen reader: \"Anzeige: 12.00\", \"Anzeige "
              "dunkel\"."),
        field("leds", &PanelView::leds, "LED1 and LED2 lit, output 1 first."),
        field("ledStates", &PanelView::ledStates,
              "Each LED's accessible name: \"Schaltausgang 1 ein\"."),
        field("unitCaption", &PanelView::unitCaption, "As the unit label shows it."),
        field("description", &PanelView::description,
              "The description panel's text, \"\" before the device has written one; "
              "\"\\r\\n\" starts a\nnew line."),
        field("descriptionName", &PanelView::descriptionName,
              "The description panel's accessible name: \"Beschreibung der Menüfunktion\"."),
        field("sliderPosition", &PanelView::sliderPosition),
        field("measuredReading", &PanelView::measuredReading,
              "The measured value at the slider as position 0 would show it, as it reads."),
        field("sliderValueText", &PanelView::sliderValueText,
              "The slider's accessible value: \"50 % – 12.00\"."));
};

template <>
struct Reply<MenuRowView> {
    static constexpr auto shape = object<MenuRowView>(
        "MenuRowView", "One row of the menu map, its cells left to right.",
        field("position", &MenuRowView::position), field("number", &MenuRowView::number),
        field("label", &MenuRowView::label, "\"ZP  \", or \"(Messwert)\" at position 0."),
        field("title", &MenuRowView::title),
        field("value", &MenuRowView::value, "Its parameter's value as the display would show it."),
        field("reading", &MenuRowView::reading, "That value as it reads: the cell a face shows."),
        field("current", &MenuRowView::current));
};

template <>
struct Reply<MenuMapView> {
    static constexpr auto shape = object<MenuMapView>(
        "MenuMapView", "The menu map: a table of every position.",
        field("heading", &MenuMapView::heading), field("caption", &MenuMapView::caption),
        field("headings", &MenuMapView::headings,
              "The columns' headings: number, label, title, value."),
        field("rows", &MenuMapView::rows));
};

template <>
struct Reply<ControlView> {
    static constexpr auto shape = object<ControlView>(
        "ControlView", "A control that takes input, as assistive technology names it.",
        field("control", &ControlView::control, "Its name in the control table (`Control.name`)."),
        field("event", &ControlView::event),
        field("name", &ControlView::name,
              "Its accessible name: \"Taste vorwärts (▲)\", \"Einheit wechseln, jetzt bar\"."),
        field("description", &ControlView::description,
              "The lines of its description: its hint, then its shortcut."));
};

template <>
struct Reply<ThresholdView> {
    // value and beyond are stored. A threshold beyond the range is drawn at the end it lies
    // beyond, and its label then carries the arrow, as in the doc's "S 25.00 →".
    static constexpr auto shape = object<ThresholdView>(
        "ThresholdView", "A threshold's guide in a switching diagram.",
        field("value", &ThresholdView::value), field("beyond", &ThresholdView::beyond),
        field("label", &ThresholdView::label,
              "\"S 8.00\", \"R 3.99\", or with its arrow beyond the range: \"S 25.00 →\"."));
};

template <>
struct Reply<OutputDiagramView> {
    // Holds output, the unworded OutputDiagram, beside its worded texts. A face places marks from
    // output and prints the texts as they come.
    static constexpr auto shape = object<OutputDiagramView>(
        "OutputDiagramView",
        "One output's switching diagram with every text worded; the facts for placing them are "
        "in\n`output`.",
        field("output", &OutputDiagramView::output),
        field("summary", &OutputDiagramView::summary,
              "What a screen reader is told of the picture."),
        field("heading", &OutputDiagramView::heading), field("led", &OutputDiagramView::led),
        field("onLevel", &OutputDiagramView::onLevel),
        field("offLevel", &OutputDiagramView::offLevel),
        field("zeroPoint", &OutputDiagramView::zeroPoint),
        field("endPoint", &OutputDiagramView::endPoint),
        field("course", &OutputDiagramView::course,
              "Over the axis for a falling characteristic; null otherwise."),
        field("setpoint", &OutputDiagramView::setpoint,
              "The thresholds' guides; null in comparison mode."),
        field("resetpoint", &OutputDiagramView::resetpoint),
        field("legend", &OutputDiagramView::legend,
              "With a band, the rising step's words, then the falling's."),
        field("notes", &OutputDiagramView::notes, "What confuses, one under the other."),
        field("value", &OutputDiagramView::value, "The measured value's reading at the marker."),
        field("pending", &OutputDiagramView::pending,
              "The state a verdict the LED does not show yet will bring (a hollow marker); "
              "null when\nthe LED shows it."),
        field("sentences", &OutputDiagramView::sentences,
              "The figure's caption, a paragraph each."));
};

template <>
struct Reply<DiagramsView> {
    static constexpr auto shape =
        object<DiagramsView>("DiagramsView", "Both outputs' switching diagrams.",
                             field("heading", &DiagramsView::heading),
                             field("diagram", &DiagramsView::diagram,
                                   "The measuring range and the marker's value for the scale."),
                             field("outputs", &DiagramsView::outputs));
};

template <>
struct Reply<View> {
    // mode is the one derived field, turned from the menumode flag into a MenuMode word. position
    // is documented as 0..18 but written as stored.
    static constexpr auto shape = object<View>(
        "View",
        "Everything a face shows of the device and around it, in the session's language, "
        "worded\nand decided by the trainer: the face only places and draws it.",
        field("language", &View::language),
        field("mode",
              [](const View& view) { return view.menumode ? MenuMode::menu : MenuMode::setting; }),
        field("position", &View::position, "The menu position, 0..18."),
        field("panel", &View::panel), field("statusHeading", &View::statusHeading),
        field("status", &View::status, "The status line."), field("menuMap", &View::menuMap),
        field("diagrams", &View::diagrams),
        field("controls", &View::controls, "In the control table's order."));
};

template <>
struct Reply<Announcement> {
    static constexpr auto shape = object<Announcement>(
        "Announcement", "What a screen reader is told of the device by itself, and how.",
        field("text", &Announcement::text), field("politeness", &Announcement::politeness),
        field("timing", &Announcement::timing));
};

// A session's playback and exercise.

template <>
struct Reply<PlayedSlice> {
    // changes is kept as a Changes set and written as the list changeList makes of it, one word
    // per change.
    static constexpr auto shape = object<PlayedSlice>(
        "PlayedSlice", "What a slice of playback did.",
        field("played", &PlayedSlice::played, "The events it played."),
        field(
            "changes", [](const PlayedSlice& slice) { return changeList(slice.changes); },
            "What they changed."),
        field("finished", &PlayedSlice::finished, "The script has played to its end."));
};

template <>
struct Reply<PlaybackState> {
    static constexpr auto shape = object<PlaybackState>(
        "Playback", "Where the session's playback stands.",
        field("pending", &PlaybackState::pending, "A script waits to be played."),
        field("played", &PlaybackState::played,
              "Its events played so far, of `total`; 0 of 0 with none waiting."),
        field("total", &PlaybackState::total),
        field("paced", &PlaybackState::paced, "It plays at a pace (`Session.startPace`)."));
};

template <>
struct Reply<GoalState> {
    static constexpr auto shape = object<GoalState>(
        "GoalState", "One goal of the open exercise as the device meets it now.",
        field("met", &GoalState::met),
        field("wording", &GoalState::wording, "The goal: \"Schaltpunkt 1 (ON) ist 14.00\"."),
        field("now", &GoalState::now, "What its field holds: \"jetzt 10.00\"."));
};

template <>
struct Reply<ExerciseState> {
    // Only goals is stored; every other field asks run. title, task and hint are handed out by
    // reference to run's exercise. solved is verdict compared with Verdict::solved, so the reply
    // carries the same fact as a word and as a flag.
    static constexpr auto shape = object<ExerciseState>(
        "ExerciseState", "The session's open exercise and where it stands.",
        field(
            "id", [](const ExerciseState& state) { return state.run->id(); },
            "The built-in exercise's id (`BuiltinExercise.id`); null for one from a text."),
        field(
            "title",
            [](const ExerciseState& state) -> const auto& { return state.run->exercise().title; }),
        field(
            "task",
            [](const ExerciseState& state) -> const auto& { return state.run->exercise().task; }),
        field(
            "hint",
            [](const ExerciseState& state) -> const auto& { return state.run->exercise().hint; },
            "null when the exercise gives no hint."),
        field("goals", &ExerciseState::goals),
        field(
            "allMet", [](const ExerciseState& state) { return state.run->allMet(); },
            "The device meets every goal now."),
        field("verdict", [](const ExerciseState& state) { return state.run->verdict(); }),
        field(
            "solved",
            [](const ExerciseState& state) { return state.run->verdict() == Verdict::solved; },
            "Solved by the user: every goal met by an event of the user's since it was opened."));
};

template <>
struct Reply<TutorStep> {
    // A step that moves the slider to 70 writes event "slider", sliderPosition 70 and the name of
    // the control that sends it. A key step writes its event and control with sliderPosition null.
    static constexpr auto shape = object<TutorStep>(
        "TutorStep", "The tutor's next step towards the open exercise's goals.",
        field(
            "event",
            [](const TutorStep& step) -> std::optional<Event> {
                if (!step.next) return std::nullopt;
                return step.next->event;
            },
            "The event to take next; null when every goal is met or no way leads there."),
        field(
            "sliderPosition",
            [](const TutorStep& step) -> std::optional<int> {
                // Only a slider event carries a position; any other event writes null even though
                // next is set.
                if (!step.next || step.next->event != Event::slider) return std::nullopt;
                return step.next->slider;
            },
            "Where a slider event moves the slider to; null for any other."),
        field(
            "control",
            [](const TutorStep& step) -> std::optional<std::string_view> {
                // controlLayoutSending may find no control for the event. Then control writes null
                // while event is still given.
                const ControlLayout* control =
                    step.next ? controlLayoutSending(step.next->event) : nullptr;
                if (control == nullptr) return std::nullopt;
                return control->name;
            },
            "The name of the control that sends the event (`Control.name`), to be shown."),
        field("stepsLeft", &TutorStep::stepsLeft,
              "The steps of the way to the goals, this one included; 0 with none."),
        field("text", &TutorStep::text,
              "What the tutor says: the step and the steps left (\"Als Nächstes: ... Noch 3 "
              "Schritte bis\nzum Ziel.\"), that every goal is met, or why no way leads there."));
};

// What a learning platform is told (SCORM 1.2).

template <>
struct Reply<LessonStatus> {
    static constexpr auto shape = enumeration(
        "LessonStatus",
        "cmi.core.lesson_status: \"incomplete\" while an exercise of the course is unsolved, "
        "\"passed\"\nonce every one is.",
        kLessonStatusWords);
};

template <>
struct Reply<LessonExit> {
    static constexpr auto shape = enumeration(
        "LessonExit",
        "cmi.core.exit: \"suspend\" while the course is unfinished, so that the platform "
        "resumes it;\n\"\" (a normal exit) once it is passed.",
        kLessonExitWords);
};

template <>
struct Reply<ScormScore> {
    // The fields are stored; the doc gives the rule behind raw. On a scale of 0 to 100, an
    // exercise solved in 20 events, where 10 are the fewest known, gets 50 + 50 × 10 / 20 = 75.
    static constexpr auto shape = object<ScormScore>(
        "ScormScore",
        "cmi.core.score: `raw` on the scale from `min` to `max`. Unsolved, up to half the scale "
        "for the\ngoals met; solved, the whole scale, or with the fewest events known and more "
        "used, half\nthe scale plus the other half times fewest / used.",
        field("raw", &ScormScore::raw), field("min", &ScormScore::min),
        field("max", &ScormScore::max));
};

template <>
struct Reply<CourseReport> {
    // score nests ScormScore, while status and exit use the lesson enums' words. exercise counts
    // from 0, so exercise + 1 of exercises is the learner's place in the course.
    static constexpr auto shape = object<CourseReport>(
        "CourseReport",
        "Where the course a package carries stands: what a learning platform is told, and what "
        "the\nlearner sees of it.",
        field("status", &CourseReport::status),
        field("score", &CourseReport::score,
              "The mean of the exercises' scores, each the best the learner reached in it."),
        field("sessionTime", &CourseReport::sessionTime,
              "cmi.core.session_time, HHHH:MM:SS.SS: the time given."),
        field("suspendData", &CourseReport::suspendData,
              "cmi.suspend_data: the device as a session code, the exercise the learner is at "
              "and what\nwas reached in each; at most 4096 characters. `Session.startCourse` "
              "resumes from it."),
        field("exit", &CourseReport::exit),
        field("exercise", &CourseReport::exercise, "The current exercise, from 0."),
        field("exercises", &CourseReport::exercises, "How many the course holds."),
        field("solved", &CourseReport::solved, "How many of them the learner has solved."),
        field("open", &CourseReport::open,
              "The session's open exercise is the current one; false once another was opened "
              "or it was\nclosed (`Session.openCourseExercise` opens it again)."),
        field("next", &CourseReport::next,
              "The next unsolved exercise after the current one; null when there is none."),
        field("saves", &CourseReport::saves,
              "Counts up whenever the status, the score or the exercise changed since the last "
              "report:\nthe moments for the platform to store the data at once."));
};

template <>
struct Reply<StartProblem> {
    static constexpr auto shape = object<StartProblem>(
        "StartProblem", "What a start reports: its text's id (`faceTexts`) and its {reason}.",
        field("id", &StartProblem::id), field("reason", &StartProblem::reason));
};

template <>
struct Reply<SessionStart> {
    static constexpr auto shape = object<SessionStart>(
        "SessionStart", "How the session started.",
        field("problem", &SessionStart::problem,
              "null when the device runs as asked; a code that held no device reports why."));
};

template <>
struct Reply<RecordingTail> {
    static constexpr auto shape = object<RecordingTail>(
        "RecordingTail", "What a copy of the recording lacks.",
        field("recording", &RecordingTail::recording,
              "Which recording it is: another after each start."),
        field("from", &RecordingTail::from,
              "The byte where `text` goes: 0 for a new recording, which replaces the copy."),
        field("text", &RecordingTail::text),
        field("end", &RecordingTail::end, "The recording's length in bytes."));
};

template <>
struct Reply<PlaybackSettings> {
    // Both fields read constants. sliceMilliseconds converts kPlaybackSlice to milliseconds as a
    // double, so a slice that is not a whole number of milliseconds keeps its fraction instead of
    // being cut.
    static constexpr auto shape = object<PlaybackSettings>(
        "PlaybackSettings", "How a face plays a script.",
        field(
            "paces", [](const PlaybackSettings&) { return kPlaybackPaces; },
            "The paces offered, in steps a second; the first is chosen at the start."),
        field(
            "sliceMilliseconds",
            [](const PlaybackSettings&) {
                return std::chrono::duration<double, std::milli>(kPlaybackSlice).count();
            },
            "The most a slice of playback (`Session.playFor`) holds the page."));
};

}  // namespace talmun
