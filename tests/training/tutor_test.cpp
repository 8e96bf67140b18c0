#include "tutor.h"

#include <gtest/gtest.h>

#include "builtin_exercises.h"

namespace talmun {
namespace {

// The tutor's way, played a step at a time as the user's events, solves every built-in
// exercise in the fewest events, and says so; before, each step is worded.
TEST(Tutor, ItsWayPlayedStepByStepSolvesEachExerciseInTheFewestEvents) {
    for (const BuiltinExercise& builtin : builtinExercises()) {
        SCOPED_TRACE(std::string(builtin.id));
        Session session;
        ASSERT_TRUE(session.openBuiltinExercise(builtin.id));
        std::size_t steps = 0;
        for (TutorWay way = tutorWay(session); !way.events.empty(); way = tutorWay(session)) {
            ASSERT_FALSE(tutorStepText(way.events.front(), Language::german).empty());
            ASSERT_TRUE(playTutorEvent(session, way.events.front()));
            ASSERT_LT(++steps, 10'000u);
        }
        EXPECT_EQ(tutorWay(session).problem, "");
        EXPECT_EQ(session.exercise()->verdict(), Verdict::solved);
        EXPECT_EQ(tutorSolvedText(session),
                  "Gelöst mit " + std::to_string(steps) + " Ereignissen, so wenigen wie möglich.");
    }
}

TEST(Tutor, WordsEachStepAndWhatIsLeft) {
    EXPECT_EQ(tutorStepText({Event::fwd, 0}, Language::german), "Als Nächstes: Taste vorwärts (▲)");
    EXPECT_EQ(tutorStepText({Event::slider, 63}, Language::english), "Next: the slider to 63 %");
    EXPECT_EQ(tutorStepsLeftText(1, Language::german), "Noch 1 Schritt bis zum Ziel.");
    EXPECT_EQ(tutorStepsLeftText(3, Language::english), "3 steps to the goal.");
}

// More events than the fewest are counted against them; no exercise has no way and no verdict.
TEST(Tutor, CountsASolutionAgainstTheFewest) {
    Session session;
    ASSERT_TRUE(session.openBuiltinExercise("01-decimal-point"));
    session.apply(Event::fwd);
    session.apply(Event::back);
    for (TutorWay way = tutorWay(session); !way.events.empty(); way = tutorWay(session)) {
        playTutorEvent(session, way.events.front());
    }
    const std::optional<std::string> said = tutorSolvedText(session);
    ASSERT_TRUE(said);
    EXPECT_NE(said->find("; am wenigsten sind "), std::string::npos) << *said;

    Session none;
    none.create();
    EXPECT_TRUE(tutorWay(none).events.empty());
    EXPECT_EQ(tutorSolvedText(none), std::nullopt);
}

}  // namespace
}  // namespace talmun
