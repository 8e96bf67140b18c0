/*
 * Follows an opened exercise against the device. After each event `follow` works out every goal's
 * field value and whether the goal holds, keeping the last values and flags so that it can report
 * whether anything shown changed, and it derives the verdict from them. `count` tallies the user's
 * events and treats a run of slider events as one move. `follow` records that tally as
 * `solvedAfter` the first time the run is solved, so an event counted before it is followed is
 * included. `goals` builds each goal's displayed state in both languages from face texts.
 */
#include "exercise_run.h"

#include <algorithm>
#include <array>

#include "enum_table.h"
#include "face_text_fill.h"
#include "face_texts.h"
#include "switch_diagram.h"

namespace talmun {

namespace {

// The face texts that word each comparison.
constexpr EnumTable<GoalOp, std::string_view> kOpTexts = {{
    {GoalOp::equal, "goal.equal"},
    {GoalOp::notEqual, "goal.notEqual"},
    {GoalOp::less, "goal.less"},
    {GoalOp::lessOrEqual, "goal.lessOrEqual"},
    {GoalOp::greater, "goal.greater"},
    {GoalOp::greaterOrEqual, "goal.greaterOrEqual"},
    {GoalOp::cleared, "goal.cleared"},
    {GoalOp::recorded, "goal.recorded"},
}};
static_assert(coversEachInOrder(kOpTexts));

constexpr std::string_view kFieldTextPrefix = "goal.field.";

}  // namespace

// values_ start empty and met_ false for every goal, so the first follow reports a change as soon
// as a field holds a value or a goal already holds. unmet_ starts at the goal count, so allMet is
// false until then unless there are no goals.
ExerciseRun::ExerciseRun(Exercise exercise, std::optional<std::string> id)
    : exercise_(std::move(exercise)),
      id_(std::move(id)),
      values_(exercise_.goals.size()),
      met_(exercise_.goals.size(), false),
      unmet_(exercise_.goals.size()) {}

bool ExerciseRun::follow(const Device& device, bool byUser) {
    // Taken before the loop so that a change of verdict alone still makes follow return true.
    const Verdict before = verdict();
    bool changed = false;
    std::size_t unmet = 0;
    for (std::size_t i = 0; i < exercise_.goals.size(); ++i) {
        GoalValue value = currentValue(exercise_.goals[i], device);
        const bool met = holds(exercise_.goals[i], value);
        if (value != values_[i] || met != met_[i]) {
            changed = true;
            values_[i] = std::move(value);
            met_[i] = met;
        }
        unmet += met ? 0 : 1;
    }
    unmet_ = unmet;
    // userActed_ never resets. A start whose events already reach the goal state, followed with
    // byUser false, leaves unmet_ at 0 but the run unsolved until the first user event.
    userActed_ = userActed_ || byUser;
    solved_ = userActed_ && unmet_ == 0;
    // Counted only after a user event: with 3 goals and 1 unmet, mostGoalsMet rises to 2 if it was
    // lower.
    if (userActed_) mostGoalsMet_ = std::max(mostGoalsMet_, exercise_.goals.size() - unmet_);
    // Set only the first time; later re-solving after goals went unmet again keeps the earlier
    // count.
    if (solved_ && !solvedAfter_) solvedAfter_ = eventsUsed_;
    return changed || verdict() != before;
}

void ExerciseRun::count(Event event) {
    // A slider event right after a counted slider event is not counted: slider, slider, slider,
    // fwd counts 2, while slider, fwd, slider counts 3.
    if (!(event == Event::slider && lastCounted_ == Event::slider)) ++eventsUsed_;
    lastCounted_ = event;
}

std::vector<GoalState> ExerciseRun::goals(const Device& device) const {
    // Both the current value and the target are shown with the device's decimal point as it is
    // now.
    const std::int32_t decimalpoint = device.simulator.state().decimalpoint;
    std::vector<GoalState> states;
    states.reserve(exercise_.goals.size());
    for (const Goal& goal : exercise_.goals) {
        const GoalValue value = currentValue(goal, device);
        GoalState state{&goal,
                        holds(goal, value),
                        shownValue(goal.field, value, decimalpoint),
                        shownValue(goal.field, goal.value, decimalpoint),
                        {},
                        {}};
        const std::string fieldId = std::string(kFieldTextPrefix) + std::string(goal.field);
        // Each language fills the operator's wording with the field's own face text and the
        // target. faceTextIn throws if a wording asks for a placeholder other than field or
        // target.
        for (const auto& [language, tag] : kLanguageTags) {
            const bool english = language == Language::english;
            const std::string field = faceTextIn(fieldId, language);
            (english ? state.wording.en : state.wording.de) =
                faceTextIn(entryOf(kOpTexts, goal.op), language,
                           {{"field", field}, {"target", inLanguage(state.target, language)}});
            (english ? state.now.en : state.now.de) = faceTextIn(
                "goal.now", language, {{"current", inLanguage(state.current, language)}});
        }
        states.push_back(std::move(state));
    }
    return states;
}

}  // namespace talmun
