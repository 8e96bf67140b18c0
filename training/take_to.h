#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercise.h"
#include "session.h"
#include "solver.h"

namespace talmun {

// "Take me there": the user names a menu position and the value its parameter is to have, as
// the display shows it ("14.00", "on", "1.0"), and the device goes there by its own keys, the
// fewest events from where it stands. What a typed text means is read off the device's own
// display operation for the position, so that it is written exactly as the display writes it.

// Whether the position has a value that its keys set (2 to 16): not the measured value, the
// password state or the recorded extremes.
bool takesValue(std::int32_t position);

// The goal that the position's parameter holds the typed value, or why there is none, worded.
struct TakeToGoal {
    std::optional<Goal> goal;
    std::string fault;
};
TakeToGoal takeToGoal(const Device& device, std::int32_t position, std::string_view typed,
                      Language language);

// The way there from the session's device, or why there is none, worded.
struct TakeToWay {
    std::vector<SolverEvent> events;
    std::string fault;
};
TakeToWay takeToWay(const Session& session, std::int32_t position, std::string_view typed);

// What the face asks and its title: "Wert für Menüposition 7 (S1on), wie die Anzeige ihn
// zeigt, z. B. 10.00:".
std::string takeToPrompt(const Device& device, std::int32_t position, Language language);
std::string takeToTitle(Language language);

// What the face says when the way is played: "Menüposition 7 steht auf 14.00, in 9 Schritten."
std::string takeToDoneText(const Device& device, std::int32_t position, std::size_t steps,
                           Language language);

}  // namespace talmun
