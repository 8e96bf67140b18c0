#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "enum_table.h"
#include "script.h"
#include "texts.h"

namespace talmun {

// An exercise: a task on the device that checks itself. Its text is a line a setting:
//
//   # a comment; blank lines are skipped
//   title.de: Der Dezimalpunkt          title.en: The decimal point
//   task.de: ...                        task.en: ...
//   hint.de: ...                        hint.en: ...       (both or neither)
//   start: create 0                     (any number, a script that starts the device; none:
//   start: slider 30                     the factory start, "create")
//   goal: decimalpoint == 3             (one or more, every one must hold)
//   goal: minimum cleared
//   goal: setpoint1 == random 810..990 step 10
//
// A text given on several lines of its key is one text with a line break between them.
// A goal names a field of the replay driver's state (the members of "state", and led1, led2,
// unit, value and text) or slider; compares a number with ==, !=, <, <=, > or >=, a flag
// (true or false) or a text in double quotes (\" and \\ inside) with == or !=; the recorded
// extremes minimum and maximum also take "cleared" or "recorded" alone.
//
// A varied exercise: a number a goal compares with may be drawn, "random LOW..HIGH" or
// "random LOW..HIGH step STEP" (STEP 1 when left out): one of LOW, LOW + STEP, LOW + 2 STEP...
// up to HIGH, chosen by the exercise's seed, so that every learner's variant is the same
// wherever it is read. The k-th drawn goal of the file (k = 1, 2... in the order of the lines)
// takes the k-th number x of splitmix64 started from the seed (the generator as Steele, Lea
// and Flood published it: add 0x9E3779B97F4A7C15, then mix) and becomes
// LOW + (x mod COUNT) * STEP, where COUNT = (HIGH - LOW) / STEP + 1. A title, task or hint
// names the drawn number of the first drawn goal of FIELD as {FIELD} ("{setpoint1}"), shown
// as the device would show it after the exercise's start (a count with its decimal point:
// 8.70); braces around any other word stay as they are. An exercise without a drawn goal
// reads exactly as before, whatever the seed.

struct Bilingual {
    std::string de;
    std::string en;
};

// The text of `texts` in `language`.
const std::string& inLanguage(const Bilingual& texts, Language language);

enum class GoalOp {
    equal,
    notEqual,
    less,
    lessOrEqual,
    greater,
    greaterOrEqual,
    cleared,
    recorded,
    count
};

// Each operator's text in a goal.
inline constexpr EnumTable<GoalOp, std::string_view> kGoalOps = {{
    {GoalOp::equal, "=="},
    {GoalOp::notEqual, "!="},
    {GoalOp::less, "<"},
    {GoalOp::lessOrEqual, "<="},
    {GoalOp::greater, ">"},
    {GoalOp::greaterOrEqual, ">="},
    {GoalOp::cleared, "cleared"},
    {GoalOp::recorded, "recorded"},
}};
static_assert(coversEachInOrder(kGoalOps));

// What a goal compares with, or what a field holds: a number, a flag or a text; nothing for
// cleared and recorded.
using GoalValue = std::variant<std::monostate, std::int32_t, bool, std::string>;

// The names of the goal fields that are not the device state's (state_fields.h): what the
// front panel holds, by the replay driver's names.
inline constexpr std::string_view kLed1Field = "led1";
inline constexpr std::string_view kLed2Field = "led2";
inline constexpr std::string_view kSliderField = "slider";
inline constexpr std::string_view kUnitField = "unit";
inline constexpr std::string_view kValueField = "value";
inline constexpr std::string_view kTextField = "text";

// Where a drawn goal's number came from: "random LOW..HIGH step STEP".
struct GoalDraw {
    std::int32_t low = 0;
    std::int32_t high = 0;
    std::int32_t step = 1;
    bool operator==(const GoalDraw&) const = default;
};

struct Goal {
    std::string_view field;
    GoalOp op = GoalOp::equal;
    GoalValue value;  // a drawn goal's drawn number
    long line = 0;
    std::optional<GoalDraw> draw;
};

// The seed of an exercise read without one: every varied exercise has this variant first.
inline constexpr std::uint64_t kDefaultExerciseSeed = 0;

struct Exercise {
    Bilingual title;
    Bilingual task;
    std::optional<Bilingual> hint;
    std::vector<ScriptEvent> start;  // empty: the factory start
    std::vector<Goal> goals;
    std::uint64_t seed = kDefaultExerciseSeed;  // the variant of its drawn goals
};

// Whether some goal of `exercise` is drawn, so that its seed chooses a variant.
bool isVaried(const Exercise& exercise);

struct ExerciseReading {
    std::optional<Exercise> exercise;
    std::string fault;  // "exercise line 7: ..." or "exercise: ..." for what is missing
};

// Reads an exercise; `seed` draws the numbers of its drawn goals.
ExerciseReading readExercise(std::string_view text, std::uint64_t seed = kDefaultExerciseSeed);

// The operator's text ("==", "cleared"...).
std::string_view opText(GoalOp op);

// A goal as its line writes it, the key left out: "setpoint1 == 1400", "unit == \"  bar\"".
std::string goalText(const Goal& goal);

// A value as a goal writes it: 1400, true, "  bar" in quotes.
std::string valueText(const GoalValue& value);

// A value of `field` as the device shows it with the decimal point `decimalpoint`: a count
// with the point as the display reads it ("8.70"), the values that mean nothing recorded as
// such, a flag as yes or no, a text as it is; in each language.
Bilingual shownValue(std::string_view field, const GoalValue& value, std::int32_t decimalpoint);

// What the field of `goal` holds on `device` now.
GoalValue currentValue(const Goal& goal, const Device& device);

// Whether `goal` holds for a field that holds `is`.
bool holds(const Goal& goal, const GoalValue& is);

// Starts `device` as the exercise does.
void playStart(const Exercise& exercise, Device& device);

// Each goal that the device does not meet, with what its field holds:
// "setpoint1 == 1400 (is 1000)". Empty when every goal holds.
std::vector<std::string> unmetGoals(const Exercise& exercise, const Device& device);

}  // namespace talmun
