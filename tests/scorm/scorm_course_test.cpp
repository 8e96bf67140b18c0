// The exercises of a learning package as a course: what a learning platform is told while the
// learner works through them, the suspend data it keeps, and the resumption from them.
#include "scorm_course.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "builtin_exercises.h"
#include "solver.h"

namespace talmun {
namespace {

using std::chrono::milliseconds;

std::string solutionOf(std::string_view id) {
    std::ifstream file(std::string(TALMUN_SOURCE_DIR) + "/tests/exercises/" + std::string(id) +
                       ".solution.txt");
    EXPECT_TRUE(file) << id;
    return {std::istreambuf_iterator<char>(file), {}};
}

// A fwd from the start meets both goals: position 1 in menu mode.
constexpr std::string_view kOneStep =
    "title.de: Schritt\ntitle.en: Step\ntask.de: a\ntask.en: a\n"
    "goal: menuposition == 1\ngoal: menumode == true\n";
// Two fwd: position 2.
constexpr std::string_view kTwoSteps =
    "title.de: Zwei\ntitle.en: Two\ntask.de: a\ntask.en: a\ngoal: menuposition == 2\n";

struct Learner {
    Session session;
    Course course;

    void add(std::string_view id, std::string_view text) {
        const Outcome added = course.add(id, text);
        ASSERT_TRUE(added) << added.fault;
    }
    void press(Event event, int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(session.apply(event));
    }
    void slide(int position) { ASSERT_TRUE(session.apply(Event::slider, position)); }
    CourseReport report() { return course.report(session, milliseconds(1000)); }
};

TEST(Course, RefusesWhatItCannotCarry) {
    Course course;
    ASSERT_TRUE(course.add("one", kOneStep));
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "an exercise's id is empty"},
        {"a b", "the id \"a b\" holds a character other than letters"},
        {"a|b", "holds a character other than"},
        {std::string(65, 'x'), "is longer than 64 characters"},
        {"one", "the course holds the id \"one\" twice"},
    };
    for (const auto& [id, fault] : cases) {
        const Outcome outcome = course.add(id, kTwoSteps);
        EXPECT_FALSE(outcome) << id;
        EXPECT_NE(outcome.fault.find(fault), std::string::npos) << outcome.fault;
    }
    const Outcome bad = course.add("bad", "title.de: a\nnonsense\n");
    EXPECT_EQ(bad.fault.rfind("bad: exercise line 2: ", 0), 0u) << bad.fault;
    EXPECT_EQ(course.exercises().size(), 1u);
}

// However long the ids and the counts, the suspend data fit into SCORM 1.2's 4096
// characters: the course refuses the exercise that could overflow them.
TEST(Course, KeepsItsSuspendDataWithinTheLimit) {
    Learner learner;
    std::size_t added = 0;
    Outcome outcome;
    while ((outcome = learner.course.add(
                std::string(kCourseIdBytes - 3, 'x') + std::to_string(100 + added), kOneStep))) {
        ++added;
    }
    EXPECT_NE(outcome.fault.find("the course is full"), std::string::npos) << outcome.fault;
    EXPECT_GT(added, 30u);
    EXPECT_FALSE(learner.course.start(learner.session, std::nullopt, std::nullopt));
    for (std::size_t i = 0; i < added; ++i) {
        ASSERT_TRUE(learner.course.open(learner.session, i));
        learner.press(Event::fwd);
    }
    const CourseReport report = learner.report();
    EXPECT_EQ(report.status, LessonStatus::passed);
    EXPECT_LE(report.suspendData.size(), kSuspendDataLimit);
    EXPECT_GT(report.suspendData.size(), kSuspendDataLimit / 2);
}

TEST(Course, IncompleteUntilEveryExerciseIsSolved) {
    Learner learner;
    learner.add("one", kOneStep);
    learner.add("two", kTwoSteps);
    EXPECT_FALSE(learner.course.start(learner.session, std::nullopt, std::nullopt));
    CourseReport report = learner.report();
    EXPECT_EQ(report.status, LessonStatus::incomplete);
    EXPECT_EQ(report.exit, LessonExit::suspend);
    EXPECT_EQ(report.score.raw, 0);
    EXPECT_EQ(report.score.max, 100);
    EXPECT_EQ(report.exercise, 0u);
    EXPECT_EQ(report.exercises, 2u);
    EXPECT_TRUE(report.open);
    EXPECT_EQ(report.next, 1u);
    EXPECT_EQ(report.sessionTime, "0000:00:01.00");

    learner.press(Event::fwd);  // one: solved, 100 of 100; two: 0
    report = learner.report();
    EXPECT_EQ(report.solved, 1u);
    EXPECT_EQ(report.score.raw, 50);
    EXPECT_EQ(report.status, LessonStatus::incomplete);
    // Leaving the goal again keeps what was reached.
    learner.press(Event::fwd);
    EXPECT_EQ(learner.report().score.raw, 50);

    ASSERT_TRUE(learner.course.open(learner.session, 1));
    EXPECT_EQ(learner.session.state().menuposition, 0);  // its own start
    learner.press(Event::fwd, 2);
    report = learner.report();
    EXPECT_EQ(report.status, LessonStatus::passed);
    EXPECT_EQ(report.exit, LessonExit::normal);
    EXPECT_EQ(report.score.raw, 100);
    EXPECT_EQ(report.next, std::nullopt);
    EXPECT_EQ(report.exercise, 1u);
}

TEST(Course, EachBuiltInPassesWithItsSolution) {
    for (const BuiltinExercise& builtin : builtinExercises()) {
        SCOPED_TRACE(std::string(builtin.id));
        Learner learner;
        learner.add(builtin.id, builtin.text);
        EXPECT_FALSE(learner.course.start(learner.session, std::nullopt, std::nullopt));
        EXPECT_EQ(learner.report().status, LessonStatus::incomplete);
        ASSERT_TRUE(learner.session.openScript(solutionOf(builtin.id)));
        learner.session.playAll();
        const CourseReport report = learner.report();
        EXPECT_EQ(report.status, LessonStatus::passed);
        // A solution scores above every unsolved attempt, and full marks in the fewest events.
        const Solution fewest = solveExercise(*readExercise(builtin.text).exercise);
        ASSERT_TRUE(fewest);
        const std::size_t used = learner.session.exercise()->solvedAfter().value_or(0);
        EXPECT_GT(report.score.raw, 50);
        EXPECT_EQ(report.score.raw == 100, used <= fewest.events.size()) << used;
    }
}

// Only the status, the score, the exercise and whether it is open call for the platform to
// store at once.
TEST(Course, SavesCountsTheChangesThatMatter) {
    Learner learner;
    learner.add("two", kTwoSteps);
    learner.course.start(learner.session, std::nullopt, std::nullopt);
    const std::size_t first = learner.report().saves;
    learner.slide(70);
    EXPECT_EQ(learner.report().saves, first);
    learner.press(Event::fwd);
    EXPECT_EQ(learner.report().saves, first);
    learner.press(Event::fwd);
    EXPECT_EQ(learner.report().saves, first + 1);
}

TEST(Course, ResumesFromItsSuspendData) {
    Learner before;
    before.add("one", kOneStep);
    before.add("two", kTwoSteps);
    before.course.start(before.session, std::nullopt, std::nullopt);
    before.press(Event::fwd);
    ASSERT_TRUE(before.course.open(before.session, 1));
    before.press(Event::unit);
    before.slide(70);
    const CourseReport left = before.report();

    Learner after;
    after.add("one", kOneStep);
    after.add("two", kTwoSteps);
    EXPECT_FALSE(after.course.start(after.session, "resume", left.suspendData));
    EXPECT_EQ(after.session.sessionCode(), before.session.sessionCode());
    CourseReport resumed = after.report();
    EXPECT_EQ(resumed.suspendData, left.suspendData);
    EXPECT_EQ(resumed.exercise, 1u);
    EXPECT_EQ(resumed.solved, 1u);
    EXPECT_EQ(resumed.score.raw, 50);
    // The device as it was is no solution; the learner's next events are.
    after.press(Event::fwd, 2);
    resumed = after.report();
    EXPECT_EQ(resumed.status, LessonStatus::passed);
    // Four events where two would do: 50 + 50 × 2 / 4.
    EXPECT_NE(resumed.suspendData.find("result two 75 4 solved"), std::string::npos)
        << resumed.suspendData;

    // A first attempt resumes nothing.
    Learner fresh;
    fresh.add("one", kOneStep);
    fresh.add("two", kTwoSteps);
    EXPECT_FALSE(fresh.course.start(fresh.session, kEntryFromTheStart, left.suspendData));
    EXPECT_EQ(fresh.report().solved, 0u);
    EXPECT_EQ(fresh.report().exercise, 0u);
}

// Data that hold no course are reported and the course starts anew; data of an exercise no
// longer in the course start its first one.
TEST(Course, StartsAnewFromDataItCannotResume) {
    Learner source;
    source.add("one", kOneStep);
    source.course.start(source.session, std::nullopt, std::nullopt);
    const std::string code = source.session.sessionCode();
    const std::pair<std::string, std::string_view> cases[] = {
        {"viewed=1,2,3", "saved state: no course of the simulator's"},
        {"talmun-course 2|exercise one", "saved state: written by another version (\"2\")"},
        {"talmun-course 1|exercise one", "saved state: the exercise or the device is missing"},
        {"talmun-course 1|exercise one|session ZZZ", "saved state: session code: "},
        {"talmun-course 1|exercise one|session " + code + "|result one 101 1 solved",
         "saved state: the result \"result one 101 1 solved\" is unreadable"},
        {"talmun-course 1|exercise one|session " + code + "|result one 50 x open", "is unreadable"},
        {"talmun-course 1|exercise one|session " + code + "|colour red",
         "saved state: the field \"colour red\" is unreadable"},
    };
    for (const auto& [data, fault] : cases) {
        Learner learner;
        learner.add("one", kOneStep);
        learner.add("two", kTwoSteps);
        const std::optional<std::string> problem =
            learner.course.start(learner.session, "resume", data);
        ASSERT_TRUE(problem) << data;
        EXPECT_NE(problem->find(fault), std::string::npos) << *problem;
        const CourseReport report = learner.report();
        EXPECT_EQ(report.exercise, 0u);
        EXPECT_EQ(report.solved, 0u);
        EXPECT_TRUE(report.open);
    }

    Learner moved;
    moved.add("two", kTwoSteps);
    EXPECT_FALSE(moved.course.start(
        moved.session, "resume",
        "talmun-course 1|exercise gone|session " + code + "|result gone 100 1 solved"));
    EXPECT_EQ(moved.report().solved, 0u);
    EXPECT_EQ(moved.session.state().menuposition, 0);
}

// Another exercise opened in the session leaves the course's: what was reached there stays,
// and the events go on counting when it is opened again.
TEST(Course, KeepsWhatWasReachedWhenLeft) {
    Learner learner;
    learner.add("two", kTwoSteps);
    learner.course.start(learner.session, std::nullopt, std::nullopt);
    learner.press(Event::back);
    learner.course.leave(learner.session);
    ASSERT_TRUE(learner.session.openExercise(kTwoSteps));
    learner.press(Event::fwd, 2);
    CourseReport report = learner.report();
    EXPECT_FALSE(report.open);
    EXPECT_EQ(report.solved, 0u);
    EXPECT_NE(report.suspendData.find("result two 0 1 open"), std::string::npos)
        << report.suspendData;

    ASSERT_TRUE(learner.course.open(learner.session, 0));
    learner.press(Event::fwd, 2);
    report = learner.report();
    EXPECT_TRUE(report.open);
    EXPECT_EQ(report.status, LessonStatus::passed);
    // Three events where two would do: 50 + 50 × 2 / 3, rounded up.
    EXPECT_NE(report.suspendData.find("result two 84 3 solved"), std::string::npos)
        << report.suspendData;
}

}  // namespace
}  // namespace talmun
