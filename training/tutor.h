#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session.h"
#include "solver.h"

namespace talmun {

// The tutor of an open exercise: the fewest events from the device as it stands to the
// exercise's goals, and what each faces says of them. A face shows the next step, or plays the
// way a step at a time through the session, so that the device changes only by its keys.

struct TutorWay {
    std::vector<SolverEvent> events;  // none: every goal met, or no way (`problem`)
    std::string problem;              // why there is no way, worded; "" otherwise
};

// How long a face shows each step of the way it plays, so that the user can follow it.
inline constexpr int kTutorStepMilliseconds = 900;

// The way from the session's device to its open exercise's goals; none without an exercise.
TutorWay tutorWay(const Session& session);

// What the tutor says of the next step and of the steps left ("Noch 3 Schritte bis zum Ziel.").
std::string tutorStepText(const SolverEvent& event, Language language);
std::string tutorStepsLeftText(std::size_t steps, Language language);
// What it says when every goal is met.
std::string tutorDoneText(Language language);

// The events the user took to solve the open exercise against the fewest from its start:
// "Gelöst mit 21 Ereignissen; am wenigsten sind 19."; none before it is solved.
std::optional<std::string> tutorSolvedText(const Session& session);

// Plays one event of a way on the session, as the user's.
Outcome playTutorEvent(Session& session, const SolverEvent& event);

}  // namespace talmun
