#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device_event.h"
#include "exercise.h"
#include "texts.h"

namespace talmun {

// One goal of the open exercise as it stands: whether the device meets it, what its field
// holds and what it should hold, both as the device shows them (a count with the current
// decimal point as the display reads it, a flag as yes or no, a text as it is).
// Each text comes in both languages.
struct GoalState {
    const Goal* goal = nullptr;
    bool met = false;
    Bilingual current;  // "10.00", "ja" / "yes", "  bar"
    Bilingual target;   // empty for cleared and recorded, which take no value
    Bilingual wording;  // the goal: "Schaltpunkt 1 (ON) ist 14.00"
    Bilingual now;      // the field's value: "jetzt 10.00"
};

// Where the exercise stands: open, or solved by the user.
enum class Verdict { open, solved, count };

// An exercise opened in a session: read once when it is opened, then followed after each
// event. Its goals are met only by the device, and it is solved only by the user: an event of
// the user's after it was opened must have brought the device there, since a device opened
// from a link may be in the goal state already.
class ExerciseRun {
  public:
    // `id` names a built-in exercise, none for one from a text.
    ExerciseRun(Exercise exercise, std::optional<std::string> id);

    const Exercise& exercise() const { return exercise_; }
    const std::optional<std::string>& id() const { return id_; }

    // After an event; `byUser` tells one of the user's from the exercise's own start. Returns
    // whether what the goals show, or the verdict, changed.
    bool follow(const Device& device, bool byUser);

    // Each goal's state now, in the exercise's order.
    std::vector<GoalState> goals(const Device& device) const;
    bool allMet() const { return unmet_ == 0; }
    Verdict verdict() const { return solved_ ? Verdict::solved : Verdict::open; }

    // One of the user's events on the device since it was opened, before it is followed. The
    // steps of a slider's drag count as one move, as a script writes it ("slider 75"): a
    // mouse sends one event a position on its way.
    void count(Event event);
    // The user's events counted so far.
    std::size_t eventsUsed() const { return eventsUsed_; }
    // What the user reached since it was opened: the most goals met at once after an event of
    // theirs, and the events counted when it was first solved (none while it never was).
    std::size_t mostGoalsMet() const { return mostGoalsMet_; }
    std::optional<std::size_t> solvedAfter() const { return solvedAfter_; }

  private:
    Exercise exercise_;
    std::optional<std::string> id_;
    // What each goal's field held after the last event, and whether it held the goal then.
    std::vector<GoalValue> values_;
    std::vector<bool> met_;
    std::size_t unmet_ = 0;
    bool userActed_ = false;
    bool solved_ = false;
    std::size_t eventsUsed_ = 0;
    std::optional<Event> lastCounted_;
    std::size_t mostGoalsMet_ = 0;
    std::optional<std::size_t> solvedAfter_;
};

}  // namespace talmun
