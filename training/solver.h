#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "device_event.h"
#include "exercise.h"
#include "texts.h"

namespace talmun {

// The solver: the fewest events that take a device, as it stands, to a set of goals (an
// exercise's), by the way an operator takes on the device:
//
// - The keys (fwd, back, both) always: round the menu's ring of positions either way, into and
//   out of setting mode, and each setting stepped either way round its range, so that a delay
//   goes from 0 to 100 in one step backward.
// - Only the settings that a goal names change. Each takes, of the values its goals allow, the
//   one nearest to where it stands; where more than one kind of value could serve, the nearest
//   of each kind: of a switch threshold whose output a goal names, the nearest between each
//   two measured values the slider can reach; of a setting whose value the display may show
//   for a goal on the display, the nearest that the goal accepts and the nearest that it does
//   not; of the zero and end point, which move every measured value, the nearest either way
//   round; of the decimal point and the flags, every value.
// - The slider stands for the process: it moves only where a goal names it or what it measures
//   (an LED, the recorded extremes, the display), and never to where it stands, which would
//   only be a way back to the measured value. Of all ways, those that move it least come
//   first, and of those the one with the fewest events.
// - The unit label is clicked only where a goal names the unit, as often as it takes.
//
// A search over the device's states (the device's own code runs every event) finds the way;
// playing it on a copy of the device then proves that every goal holds. Where no way exists,
// the answer says why.

// One event of a way: a key, the slider moved to `slider`, or a click on the unit label.
struct SolverEvent {
    Event event = Event::fwd;
    int slider = 0;  // Event::slider: where it moves to
    bool operator==(const SolverEvent&) const = default;
};

// Why no events meet the goals: a field that nothing changes, goals of one field that no value
// meets together, goals on a recorded extreme that no measured value meets, display goals
// that nothing the display can show meets, goals that no way meets together, a search that
// grew beyond its limits, or a way found that did not meet the goals when it was played (a
// fault of the solver).
enum class Unsolvable {
    unchangeable,
    noValue,
    unmeasurable,
    neverShown,
    noWay,
    tooLarge,
    unverified,
    count
};

struct UnsolvableReason {
    Unsolvable why = Unsolvable::noWay;
    std::string_view field;          // all but noWay, tooLarge, unverified: the field
    std::vector<std::string> goals;  // and its goals as an exercise writes them
    std::size_t states = 0;          // tooLarge: how many states were searched
};

// The way, or why there is none.
struct Solution {
    std::vector<SolverEvent> events;
    std::optional<UnsolvableReason> unsolvable;
    std::size_t states = 0;  // how many states the search held
    explicit operator bool() const { return !unsolvable; }
};

// How far the search goes before it gives up: the states it holds (some tens of megabytes at
// most) and the moves it tries (a third of a second natively, twice that in the page). The
// built-in exercises take some hundreds to a few thousand of each.
struct SolverLimits {
    std::size_t states = 300'000;
    std::size_t moves = 1'000'000;
};

// The fewest events from `device` as it stands, started, to every goal of `goals`.
Solution solve(const Device& device, std::span<const Goal> goals, const SolverLimits& limits = {});

// The fewest events from the exercise's start to its goals.
Solution solveExercise(const Exercise& exercise);

// The events as the lines of a script that goes on from the device as it stood ("fwd\n").
std::string scriptOf(std::span<const SolverEvent> events);

// Why there is no way, in `language`.
std::string unsolvableText(const UnsolvableReason& reason, Language language);

// `to` made the same device as `from`: its state and everything its front panel holds.
void copyDevice(const Device& from, Device& to);

}  // namespace talmun
