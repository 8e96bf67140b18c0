// The open exercise: each goal's state worded in both languages, solved only by the user, and
// every built-in exercise solved by its solution played through the session.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "builtin_exercises.h"
#include "session.h"

namespace talmun {
namespace {

constexpr std::string_view kExercise =
    "title.de: Probe\n"
    "title.en: Trial\n"
    "task.de: Schaltpunkt 1 auf 14.00.\n"
    "task.en: Switch point 1 to 14.00.\n"
    "goal: setpoint1 == 1400\n"
    "goal: menumode == true\n"
    "goal: unit != \"  bar\"\n"
    "goal: minimum cleared\n";

TEST(ExerciseRun, EachGoalWithItsStateWordedInBothLanguages) {
    Session session;
    ASSERT_TRUE(session.openExercise(kExercise));
    ASSERT_NE(session.exercise(), nullptr);
    const std::vector<GoalState> goals = session.goals();
    ASSERT_EQ(goals.size(), 4u);

    EXPECT_FALSE(goals[0].met);
    EXPECT_EQ(goals[0].current.de, "8.00");
    EXPECT_EQ(goals[0].target.en, "14.00");
    EXPECT_EQ(goals[0].wording.de, "Schaltpunkt 1 (ON) ist 14.00");
    EXPECT_EQ(goals[0].wording.en, "Switch point 1 (ON) is 14.00");
    EXPECT_EQ(goals[0].now.de, "jetzt 8.00");
    EXPECT_EQ(goals[0].now.en, "now 8.00");

    EXPECT_TRUE(goals[1].met);
    EXPECT_EQ(goals[1].current.de, "ja");
    EXPECT_EQ(goals[1].current.en, "yes");

    EXPECT_TRUE(goals[2].met);
    EXPECT_EQ(goals[2].wording.en, "Unit is not   bar");

    EXPECT_FALSE(goals[3].met);
    EXPECT_EQ(goals[3].wording.de, "Messwertminimum gelöscht");
    EXPECT_EQ(goals[3].target.de, "");
    EXPECT_FALSE(session.exercise()->allMet());
    EXPECT_EQ(session.exercise()->verdict(), Verdict::open);
}

TEST(ExerciseRun, ACountReadsWithTheCurrentDecimalPoint) {
    Session session;
    ASSERT_TRUE(session.openExercise(kExercise));
    // Decimal point one place on: 800 reads 80.0.
    for (const Event event : {Event::fwd, Event::fwd, Event::both, Event::fwd, Event::both}) {
        ASSERT_TRUE(session.apply(event));
    }
    EXPECT_EQ(session.goals()[0].current.de, "80.0");
    EXPECT_EQ(session.goals()[0].target.en, "140.0");
}

TEST(ExerciseRun, TheGoalsChangeWithTheEventsThatMoveThem) {
    Session session;
    ASSERT_TRUE(session.openExercise(kExercise));
    EXPECT_FALSE(session.apply(Event::slider, 50).changes.has(Change::goals));
    EXPECT_TRUE(session.apply(Event::unit).changes.has(Change::goals));
}

TEST(ExerciseRun, ABadExerciseChangesNothing) {
    Session session;
    session.create(20);
    const Outcome outcome = session.openExercise("title.de: x\n");
    EXPECT_FALSE(outcome);
    EXPECT_TRUE(outcome.fault.starts_with("exercise")) << outcome.fault;
    EXPECT_EQ(session.exercise(), nullptr);
    EXPECT_EQ(session.recording(), "create 20\n");
    EXPECT_FALSE(session.openBuiltinExercise("no-such-one"));
}

std::string solutionOf(std::string_view id) {
    std::ifstream file(std::string(TALMUN_SOURCE_DIR) + "/tests/exercises/" + std::string(id) +
                       ".solution.txt");
    EXPECT_TRUE(file) << id;
    return {std::istreambuf_iterator<char>(file), {}};
}

// A link brings an exercise and a session code of a device in its goal state: that is no
// solution until the user does something there.
TEST(ExerciseRun, SolvedOnlyByAnEventOfTheUsers) {
    const std::string_view id = builtinExercises().front().id;
    Session solver;
    ASSERT_TRUE(solver.openBuiltinExercise(id));
    ASSERT_TRUE(solver.openScript(solutionOf(id)));
    solver.playAll();
    ASSERT_EQ(solver.exercise()->verdict(), Verdict::solved);

    Session linked;
    ASSERT_TRUE(linked.restore(solver.sessionCode()));
    ASSERT_TRUE(linked.openBuiltinExercise(id, ExerciseStart::keepDevice));
    EXPECT_EQ(linked.sessionCode(), solver.sessionCode());
    EXPECT_TRUE(linked.exercise()->allMet());
    EXPECT_EQ(linked.exercise()->verdict(), Verdict::open);

    const Outcome touch = linked.apply(Event::slider, linked.panel().slider);
    EXPECT_TRUE(touch.changes.has(Change::goals));
    EXPECT_EQ(linked.exercise()->verdict(), Verdict::solved);
}

// The exercise's own start is no solution either, even where it reaches the goal.
TEST(ExerciseRun, TheStartIsNoSolution) {
    Session session;
    ASSERT_TRUE(session.openExercise(
        "title.de: a\ntitle.en: a\ntask.de: a\ntask.en: a\nstart: create\ngoal: slider == 50\n"));
    EXPECT_TRUE(session.exercise()->allMet());
    EXPECT_EQ(session.exercise()->verdict(), Verdict::open);
}

// A varied exercise opens in the variant of its seed: its goal and its task name the same drawn
// switch point, and the solution of the first variant solves no other.
TEST(ExerciseRun, AVariedExerciseOpensInTheVariantOfItsSeed) {
    constexpr std::string_view kVaried = "09-switch-point-as-given";
    const std::pair<std::uint64_t, const char*> variants[] = {{0, "15.80"}, {1, "15.10"}};
    for (const auto& [seed, target] : variants) {
        Session session;
        ASSERT_TRUE(session.openBuiltinExercise(kVaried, ExerciseStart::play, seed));
        EXPECT_EQ(session.exercise()->exercise().seed, seed);
        EXPECT_EQ(session.goals()[0].target.de, target);
        EXPECT_NE(session.exercise()->exercise().task.en.find(std::string("at ") + target + ";"),
                  std::string::npos)
            << session.exercise()->exercise().task.en;
        ASSERT_TRUE(session.openScript(solutionOf(kVaried)));
        session.playAll();
        EXPECT_EQ(session.exercise()->allMet(), seed == 0) << seed;
    }
}

TEST(ExerciseRun, EachBuiltInIsSolvedByItsSolution) {
    for (const BuiltinExercise& builtin : builtinExercises()) {
        SCOPED_TRACE(std::string(builtin.id));
        Session session;
        ASSERT_TRUE(session.openBuiltinExercise(builtin.id));
        EXPECT_EQ(session.exercise()->verdict(), Verdict::open);
        const Outcome opened = session.openScript(solutionOf(builtin.id));
        ASSERT_TRUE(opened) << opened.fault;
        EXPECT_TRUE(session.playAll().finished);
        EXPECT_EQ(session.exercise()->verdict(), Verdict::solved);
        EXPECT_EQ(session.exercise()->id(), std::string(builtin.id));
    }
}

// The user's events since the exercise opened, a drag of the slider as one move; the most goals
// met at once, and the events it had taken when it was first solved, stay when the device
// leaves the goal again.
TEST(ExerciseRun, CountsTheUsersEventsAndKeepsWhatTheyReached) {
    Session session;
    ASSERT_TRUE(
        session.openExercise("title.de: a\ntitle.en: a\ntask.de: a\ntask.en: a\nstart: create 10\n"
                             "goal: slider >= 40\ngoal: menuposition == 1\n"));
    const ExerciseRun& run = *session.exercise();
    EXPECT_EQ(run.eventsUsed(), 0u);
    EXPECT_EQ(run.mostGoalsMet(), 0u);
    for (const int position : {20, 30, 40}) ASSERT_TRUE(session.apply(Event::slider, position));
    EXPECT_EQ(run.eventsUsed(), 1u);
    EXPECT_EQ(run.mostGoalsMet(), 1u);
    ASSERT_TRUE(session.apply(Event::fwd));
    EXPECT_EQ(run.solvedAfter(), 2u);
    ASSERT_TRUE(session.apply(Event::slider, 41));
    ASSERT_TRUE(session.apply(Event::fwd));
    ASSERT_TRUE(session.apply(Event::slider, 10));
    EXPECT_EQ(run.eventsUsed(), 5u);
    EXPECT_EQ(run.verdict(), Verdict::open);
    EXPECT_EQ(run.mostGoalsMet(), 2u);
    EXPECT_EQ(run.solvedAfter(), 2u);
}

}  // namespace
}  // namespace talmun
