// The module's calls for a learning package's course: refused before its start and for
// numbers of nothing, and the course's exercise left when the page opens another, which a
// refused opening does not do.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

#include "web_module.h"

namespace talmun {
namespace {

// Infinity and NaN are passed where the calls expect a finite number or a whole count.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

constexpr std::string_view kTwoSteps =
    "title.de: Zwei\ntitle.en: Two\ntask.de: a\ntask.en: a\ngoal: menuposition == 2\n";

// Looks for part anywhere in the last reply, for JSON whose member order the test does not fix.
bool replyHas(std::string_view part) {
    return moduleReply().find(part) != std::string::npos;
}

TEST(CourseCalls, RefusedBeforeTheStartAndForNumbersOfNothing) {
    WebSession session;
    EXPECT_EQ(session.courseReport(0), CallOutcome::error);
    EXPECT_EQ(moduleReply(), "the course has not started");
    // NaN asks for no particular exercise, but before the start it is still refused.
    EXPECT_EQ(session.openCourseExercise(NAN), CallOutcome::error);
    EXPECT_EQ(session.startCourse(nullptr, std::nullopt), CallOutcome::error);
    EXPECT_EQ(moduleReply(), "the course holds no exercise");
    // A name with a space is refused while a plain name is accepted.
    EXPECT_EQ(session.addCourseExercise("a b", kTwoSteps), CallOutcome::error);
    ASSERT_EQ(session.addCourseExercise("two", kTwoSteps), CallOutcome::ok);
    ASSERT_EQ(session.startCourse("ab-initio", "talmun-course 1"), CallOutcome::ok);
    EXPECT_TRUE(replyHas("\"problem\":null")) << moduleReply();
    // Once the course has started, no more exercises can be added.
    EXPECT_EQ(session.addCourseExercise("more", kTwoSteps), CallOutcome::error);
    // With one exercise added, 1.0 is refused as well as a fraction, a negative and infinity.
    for (const double number : std::initializer_list<double>{1.0, 0.5, -1.0, kInfinity}) {
        EXPECT_EQ(session.openCourseExercise(number), CallOutcome::rangeError) << number;
    }
    for (const double milliseconds : std::initializer_list<double>{-1.0, kNaN, kInfinity}) {
        EXPECT_EQ(session.courseReport(milliseconds), CallOutcome::rangeError) << milliseconds;
    }
    // A huge but finite time is accepted and shown at the largest value the report can show.
    EXPECT_EQ(session.courseReport(1e300), CallOutcome::ok);
    EXPECT_TRUE(replyHas("\"sessionTime\":\"9999:59:59.99\"")) << moduleReply();
}

TEST(CourseCalls, AnotherExerciseLeavesTheCoursesUntilItIsOpenedAgain) {
    WebSession session;
    ASSERT_EQ(session.addCourseExercise("two", kTwoSteps), CallOutcome::ok);
    ASSERT_EQ(session.startCourse(nullptr, std::nullopt), CallOutcome::ok);
    // This event goes to the course's open exercise.
    ASSERT_EQ(session.event("fwd", NAN), CallOutcome::ok);

    // The refused opening leaves the course exercise open, as the report's "open" shows.
    EXPECT_EQ(session.openExercise("title.de: x\n", false), CallOutcome::error);
    ASSERT_EQ(session.courseReport(0), CallOutcome::ok);
    EXPECT_TRUE(replyHas("\"open\":true")) << moduleReply();

    // A successful opening of another exercise leaves the course exercise, and the report then
    // records it as open with its result so far.
    ASSERT_EQ(session.openBuiltinExercise("01-decimal-point", false), CallOutcome::ok);
    ASSERT_EQ(session.event("fwd", NAN), CallOutcome::ok);
    ASSERT_EQ(session.courseReport(0), CallOutcome::ok);
    EXPECT_TRUE(replyHas("\"open\":false")) << moduleReply();
    EXPECT_TRUE(replyHas("|result two 0 1 open")) << moduleReply();

    ASSERT_EQ(session.closeExercise(), CallOutcome::ok);
    // NaN opens the course's exercise again, and the two events that follow solve it.
    ASSERT_EQ(session.openCourseExercise(NAN), CallOutcome::ok);
    ASSERT_EQ(session.event("fwd", NAN), CallOutcome::ok);
    ASSERT_EQ(session.event("fwd", NAN), CallOutcome::ok);
    ASSERT_EQ(session.courseReport(0), CallOutcome::ok);
    EXPECT_TRUE(replyHas("\"status\":\"passed\"")) << moduleReply();
    // Three events where two would do: 50 + 50 × 2 / 3, rounded up.
    EXPECT_TRUE(replyHas("|result two 84 3 solved")) << moduleReply();
}

// The first argument is goals met and the second goals in all; the last is the fewest events,
// where NaN is accepted.
TEST(CourseCalls, TheScoreRuleTakesWholeCountsOnly) {
    EXPECT_EQ(web_module::scormScore(1, 2, 3, NAN), CallOutcome::ok);
    EXPECT_EQ(moduleReply(), "{\"raw\":25,\"min\":0,\"max\":100}");
    // The expected 75 fits 50 + 50 × 4 / 8, the same rule as the course's 84.
    EXPECT_EQ(web_module::scormScore(2, 2, 8, 4), CallOutcome::ok);
    EXPECT_TRUE(replyHas("\"raw\":75")) << moduleReply();
    EXPECT_EQ(web_module::scormScore(3, 2, 1, NAN), CallOutcome::rangeError);
    EXPECT_EQ(moduleReply(), "goals met 3 are more than the 2 goals in all");
    EXPECT_EQ(web_module::scormScore(-1, 2, 1, NAN), CallOutcome::rangeError);
    // A fractional count of goals is refused like a negative one.
    EXPECT_EQ(web_module::scormScore(1, 2.5, 1, NAN), CallOutcome::rangeError);
    EXPECT_EQ(web_module::scormScore(1, 2, 1, -3), CallOutcome::rangeError);
    EXPECT_EQ(moduleReply(), "fewest events -3 is no whole number at or above 0");
}

}  // namespace
}  // namespace talmun
