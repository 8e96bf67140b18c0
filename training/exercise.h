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
//
// A text given on several lines of its key is one text with a line break between them.
// A goal names a field of the replay driver's state (the members of "state", and led1, led2,
// unit, value and text) or slider; compares a number with ==, !=, <, <=, > or >=, a flag
// (true or false) or a text in double quotes (\" and \\ inside) with == or !=; the recorded
// extremes minimum and maximum also take "cleared" or "recorded" alone.

struct Bilingual {
    std::string de;
    std::string en;
};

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

struct Goal {
    std::string_view field;
    GoalOp op = GoalOp::equal;
    GoalValue value;
    long line = 0;
};

struct Exercise {
    Bilingual title;
    Bilingual task;
    std::optional<Bilingual> hint;
    std::vector<ScriptEvent> start;  // empty: the factory start
    std::vector<Goal> goals;
};

struct ExerciseReading {
    std::optional<Exercise> exercise;
    std::string fault;  // "exercise line 7: ..." or "exercise: ..." for what is missing
};

ExerciseReading readExercise(std::string_view text);

// The operator's text ("==", "cleared"...).
std::string_view opText(GoalOp op);

// A goal as its line writes it, the key left out: "setpoint1 == 1400", "unit == \"  bar\"".
std::string goalText(const Goal& goal);

// A value as a goal writes it: 1400, true, "  bar" in quotes.
std::string valueText(const GoalValue& value);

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
