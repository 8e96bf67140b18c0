/*
 * Guides the user through an open exercise using the solver: the way from the device as it now
 * stands, the words for the next step and for the steps left, and a comparison of the user's count
 * with the fewest possible. A way is played one event at a time through the session, like the
 * user's own events.
 */
#include "tutor.h"

#include "face_text_fill.h"
#include "face_texts.h"

namespace talmun {

TutorWay tutorWay(const Session& session) {
    const ExerciseRun* run = session.exercise();
    // Without an exercise, or before the session has started, the way is empty with no problem,
    // which looks the same as every goal being met.
    if (run == nullptr || !session.started()) return {};
    // Solved from the device as it stands, not from the exercise's start, so the way grows shorter
    // as the user gets closer.
    const Solution way = solve(session.device(), run->exercise().goals);
    if (!way)
        return {{},
                faceTextIn("tutor.noWay", session.language(),
                           {{"reason", unsolvableText(*way.unsolvable, session.language())}})};
    return {way.events, {}};
}

std::string tutorStepText(const SolverEvent& event, Language language) {
    std::string id = "tutor.step.";
    // The text id ends with the event's word; the slider position is passed for every event, and
    // it is 0 where a key sets none.
    id += wordOf(event.event);
    return faceTextIn(id, language, {{"position", std::to_string(event.slider)}});
}

std::string tutorStepsLeftText(std::size_t steps, Language language) {
    const FaceText* entry = faceText("tutor.stepsLeft", static_cast<long>(steps), language);
    if (entry == nullptr) return {};
    return faceTextIn(entry->id, language, {{"count", std::to_string(steps)}});
}

std::string tutorDoneText(Language language) {
    return faceTextIn("tutor.done", language);
}

std::optional<std::string> tutorSolvedText(const Session& session) {
    const ExerciseRun* run = session.exercise();
    if (run == nullptr || !run->solvedAfter()) return std::nullopt;
    const std::size_t used = *run->solvedAfter();
    // Solved from the exercise's start, so the user's count is weighed against the best whole run.
    const Solution fewest = solveExercise(run->exercise());
    const std::string usedText = std::to_string(used);
    // With 19 used and 19 fewest, or where no fewest is found, the fewest text is used; with 21
    // used against 19, both counts are given.
    if (!fewest || used <= fewest.events.size()) {
        return faceTextIn("tutor.solvedInFewest", session.language(), {{"used", usedText}});
    }
    return faceTextIn("tutor.solvedIn", session.language(),
                      {{"used", usedText}, {"fewest", std::to_string(fewest.events.size())}});
}

Outcome playTutorEvent(Session& session, const SolverEvent& event) {
    // Only a slider event carries a position; keys and the unit label go through the one-argument
    // apply.
    if (event.event == Event::slider) return session.apply(Event::slider, event.slider);
    return session.apply(event.event);
}

}  // namespace talmun
