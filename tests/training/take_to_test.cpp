#include "take_to.h"

#include <gtest/gtest.h>

#include "exercise.h"
#include "tutor.h"

namespace talmun {
namespace {

void startFactory(Session& session) {
    ASSERT_TRUE(session.create());
}

// What a typed text means at each kind of position, read as the display writes its value: a
// count with the device's decimal point, the filter in tenths, the decimal point's pattern, a
// delay, a flag or a mode.
TEST(TakeTo, ReadsATypedValueAsTheDisplayWritesIt) {
    struct Case {
        std::int32_t position;
        std::string_view typed;
        std::string_view field;
        GoalValue value;
    };
    const Case cases[] = {
        {2, "---.-", "decimalpoint", 3},   {2, "-.---", "decimalpoint", 1},
        {3, "-19.99", "zeropoint", -1999}, {4, " 14.00 ", "endpoint", 1400},
        {5, "1.0", "filtervalue", 10},     {5, "30.0", "filtervalue", 300},
        {6, "on", "hilo", true},           {7, "14.00", "setpoint1", 1400},
        {8, "0.00", "resetpoint1", 0},     {10, "99.99", "resetpoint2", 9999},
        {11, "OFF", "hymode1", false},     {12, "on", "hymode2", true},
        {13, "100", "delay1on", 100},      {16, "0", "delay2off", 0},
    };
    Session session;
    startFactory(session);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " " + std::string(c.typed));
        const TakeToGoal read = takeToGoal(session.device(), c.position, c.typed, Language::german);
        ASSERT_TRUE(read.goal) << read.fault;
        EXPECT_EQ(read.goal->field, c.field);
        EXPECT_EQ(read.goal->op, GoalOp::equal);
        EXPECT_EQ(read.goal->value, c.value);
    }
}

// Positions without a value of their own, and texts that no value of the position is written
// as, are refused with the reason, in each language.
TEST(TakeTo, RefusesWhatCannotBeSetWithTheReason) {
    struct Case {
        std::int32_t position;
        std::string_view typed;
        Language language;
        std::string_view fault;
    };
    const Case cases[] = {
        {0, "1.00", Language::german, "Menüposition 0 hat keinen Wert, den man einstellen kann."},
        {1, "on", Language::english, "Menu position 1 has no value that can be set."},
        {17, "1.00", Language::german, "Menüposition 17 hat keinen Wert, den man einstellen kann."},
        {18, "1.00", Language::english, "Menu position 18 has no value that can be set."},
        {7, "  ", Language::german, "Bitte einen Wert eingeben."},
        {7, "140.00", Language::german,
         "„140.00“ ist kein Wert von Menüposition 7: ihre Werte reichen von -19.99 bis 99.99 und "
         "sind so geschrieben wie 8.00."},
        {7, "14", Language::english,
         "\"14\" is not a value of menu position 7: its values run from -19.99 to 99.99 and are "
         "written as 8.00 is."},
        {5, "0.1", Language::english,
         "\"0.1\" is not a value of menu position 5: its values run from 0.3 to 30.0 and are "
         "written as 0.3 is."},
        {13, "abc", Language::german,
         "„abc“ ist kein Wert von Menüposition 13: ihre Werte reichen von 0 bis 100 und sind so "
         "geschrieben wie 0."},
    };
    Session session;
    startFactory(session);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " " + std::string(c.typed));
        const TakeToGoal read = takeToGoal(session.device(), c.position, c.typed, c.language);
        EXPECT_FALSE(read.goal);
        EXPECT_EQ(read.fault, c.fault);
    }
}

// The way played as the user's events leaves the parameter at the typed value, from wherever
// the device stands, and no shorter way exists than the one played.
TEST(TakeTo, PlayingTheWayLeavesTheParameterAtTheValue) {
    struct Case {
        std::int32_t position;
        std::string_view typed;
    };
    const Case cases[] = {{7, "14.00"}, {5, "1.0"}, {11, "OFF"}, {16, "100"}, {2, "---.-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " " + std::string(c.typed));
        Session session;
        startFactory(session);
        session.apply(Event::fwd);
        session.apply(Event::fwd);
        const TakeToWay way = takeToWay(session, c.position, c.typed);
        ASSERT_EQ(way.fault, "");
        ASSERT_FALSE(way.events.empty());
        for (const SolverEvent& event : way.events) ASSERT_TRUE(playTutorEvent(session, event));
        const TakeToGoal goal = takeToGoal(session.device(), c.position, c.typed, Language::german);
        ASSERT_TRUE(goal.goal);
        EXPECT_EQ(currentValue(*goal.goal, session.device()), goal.goal->value);
        EXPECT_TRUE(takeToWay(session, c.position, c.typed).events.empty());
        EXPECT_EQ(takeToDoneText(session.device(), c.position, way.events.size(), Language::german),
                  "Menüposition " + std::to_string(c.position) + " steht auf " +
                      std::string(c.typed) + ", in " + std::to_string(way.events.size()) +
                      (way.events.size() == 1 ? " Schritt." : " Schritten."));
    }
}

TEST(TakeTo, AsksForTheValueAsTheDisplayShowsIt) {
    Session session;
    startFactory(session);
    EXPECT_EQ(takeToPrompt(session.device(), 7, Language::german),
              "Wert für Menüposition 7 (S1on), wie die Anzeige ihn zeigt, z. B. 8.00:");
    EXPECT_EQ(takeToTitle(Language::english), "Take me there");
}

}  // namespace
}  // namespace talmun
