// The module's tutor calls: the next step worded without taking it, the way taken step by step
// as the page takes it (each an event of the user's) up to the fewest events, and what is said
// once the exercise is solved.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "web_module.h"

namespace talmun {
namespace {

bool replyHas(std::string_view part) {
    return moduleReply().find(part) != std::string::npos;
}

// The value of the reply's member `name`, as the JSON text writes it.
std::string member(std::string_view name) {
    const std::string& reply = moduleReply();
    // Piece by piece: g++ 12 at -O3 warns of an overlap that is none in "x" + std::string.
    std::string key = "\"";
    key += name;
    key += "\":";
    const std::size_t at = reply.find(key);
    if (at == std::string::npos) return {};
    const std::size_t from = at + key.size();
    const std::size_t end =
        reply[from] == '"' ? reply.find('"', from + 1) + 1 : reply.find_first_of(",}", from);
    return reply.substr(from, end - from);
}

// Takes the tutor's steps as the page does until it has none; returns how many it took.
int followTutor(WebSession& session) {
    int taken = 0;
    for (;;) {
        EXPECT_EQ(session.tutorStep(), CallOutcome::ok) << moduleReply();
        const std::string event = member("event");
        if (event == "null") return taken;
        const std::string position = member("sliderPosition");
        const std::string word = event.substr(1, event.size() - 2);
        const double slider = position == "null" ? NAN : std::stod(position);
        EXPECT_EQ(session.event(word.c_str(), slider), CallOutcome::ok) << moduleReply();
        ++taken;
        if (taken > 200) {
            ADD_FAILURE() << "the tutor's way does not end";
            return taken;
        }
    }
}

TEST(TutorCalls, RefusedWithNoExerciseOpen) {
    WebSession session;
    session.create(NAN);
    EXPECT_EQ(session.tutorStep(), CallOutcome::error);
    EXPECT_EQ(moduleReply(), "no exercise is open");
    EXPECT_EQ(session.tutorSolved(), CallOutcome::ok);
    EXPECT_EQ(moduleReply(), "null");
}

TEST(TutorCalls, TheNextStepIsSaidAndLeavesTheDevice) {
    WebSession session;
    ASSERT_EQ(session.openBuiltinExercise("01-decimal-point", false), CallOutcome::ok);
    ASSERT_EQ(session.sessionCode(), CallOutcome::ok);
    const std::string before = moduleReply();
    ASSERT_EQ(session.tutorStep(), CallOutcome::ok);
    EXPECT_TRUE(replyHas("\"text\":\"Als Nächstes: ")) << moduleReply();
    EXPECT_TRUE(replyHas("bis zum Ziel.\"")) << moduleReply();
    EXPECT_NE(member("control"), "null") << moduleReply();
    EXPECT_EQ(session.tutorSolved(), CallOutcome::ok);
    EXPECT_EQ(moduleReply(), "null");
    ASSERT_EQ(session.sessionCode(), CallOutcome::ok);
    EXPECT_EQ(moduleReply(), before);
    session.setLanguage("en");
    ASSERT_EQ(session.tutorStep(), CallOutcome::ok);
    EXPECT_TRUE(replyHas("\"text\":\"Next: ")) << moduleReply();
}

TEST(TutorCalls, TheWayTakenSolvesInTheFewestEvents) {
    WebSession session;
    ASSERT_EQ(session.openBuiltinExercise("01-decimal-point", false), CallOutcome::ok);
    ASSERT_EQ(session.tutorStep(), CallOutcome::ok);
    const std::string steps = member("stepsLeft");
    EXPECT_EQ(std::to_string(followTutor(session)), steps);
    EXPECT_EQ(member("stepsLeft"), "0");
    EXPECT_EQ(member("control"), "null");
    EXPECT_EQ(member("text"), "\"Alle Ziele sind erreicht.\"");
    ASSERT_EQ(session.tutorSolved(), CallOutcome::ok);
    EXPECT_TRUE(replyHas("so wenigen wie möglich.")) << moduleReply();
}

TEST(TutorCalls, MoreEventsThanTheFewestAreCounted) {
    WebSession session;
    ASSERT_EQ(session.openBuiltinExercise("01-decimal-point", false), CallOutcome::ok);
    ASSERT_EQ(session.event("unit", NAN), CallOutcome::ok);
    ASSERT_EQ(session.event("unit", NAN), CallOutcome::ok);
    followTutor(session);
    ASSERT_EQ(session.tutorSolved(), CallOutcome::ok);
    EXPECT_TRUE(replyHas("; am wenigsten sind ")) << moduleReply();
}

}  // namespace
}  // namespace talmun
