/*
 * Checks how the simulator turns a number into the five-character LCD text, and what each display
 * operation writes. The format helper sets decimalpoint and shownvalue, puts the decimal text of
 * the value in workstring, calls formatdisplaystring and returns displaystring. On the way it
 * checks that the formatter leaves the same result in workstring and keeps shownvalue. The display
 * operations are called directly on a freshly started simulator and judged by the panel's recorded
 * writes.
 */
#include <string>

#include "fixture.h"

namespace talmun {
namespace {

class Formatter : public Started {
  protected:
    std::string format(int value, int decimalpoint) {
        state().decimalpoint = decimalpoint;
        state().shownvalue = value;
        // The formatter reads its digits from workstring, so this must be set before the call.
        state().workstring = decimaltext(value);
        simulator.formatdisplaystring();
        EXPECT_EQ(state().workstring, state().displaystring);
        EXPECT_EQ(state().shownvalue, value);
        return state().displaystring;
    }
};

// Decimal points 1 to 4 put the point after the first to fourth place. Zero digits before the
// point are blanked, except the one right before it: 400 with dP 2 gives " 4.00". A minus takes
// the first place, and -1000 to -1999 show X there with the last three digits, as -1999 gives
// "X9.99".
TEST_F(Formatter, TenValuesByFourDecimalPoints) {
    struct Row {
        int value;
        const char* text[4];
    };
    const Row rows[] = {
        {1200, {"1.200", "12.00", "120.0", "1200."}},
        {400, {"0.400", " 4.00", " 40.0", " 400."}},
        {5, {"0.005", " 0.05", "  0.5", "   5."}},
        {0, {"0.000", " 0.00", "  0.0", "   0."}},
        {-5, {"-.005", "-0.05", "- 0.5", "-  5."}},
        {-50, {"-.050", "-0.50", "- 5.0", "- 50."}},
        {-999, {"-.999", "-9.99", "-99.9", "-999."}},
        {-1000, {"X.000", "X0.00", "X00.0", "X000."}},
        {-1999, {"X.999", "X9.99", "X99.9", "X999."}},
        {9999, {"9.999", "99.99", "999.9", "9999."}},
    };
    for (const Row& row : rows) {
        for (int point = 1; point <= 4; ++point) {
            // text holds decimal points 1 to 4 at indexes 0 to 3.
            EXPECT_EQ(format(row.value, point), row.text[point - 1])
                << row.value << " with decimalpoint " << point;
        }
    }
}

// 10000 has five digits for four places; the last one drops, so with dP 2 it reads "10.00".
TEST_F(Formatter, FiveDigitFieldLosesItsLastDigit) {
    EXPECT_EQ(format(10000, 2), "10.00");
}

// The display operations, each writing exactly one text.
TEST_F(Formatter, DisplayOperationTexts) {
    // set prepares the state, operation is the display operation under test, and text is its
    // expected display.
    struct Row {
        const char* what;
        void (*set)(DeviceState&);
        void (Simulator::*operation)();
        const char* text;
    };
    // Filter values show one decimal whatever the decimal point, 10 as "1.0" even with dP 4.
    // Delays show as plain integers, and a minimum of 10000 or a maximum of -2000 shows "----".
    const Row rows[] = {
        {"minimum nothing recorded", [](DeviceState& s) { s.minimum = 10000; },
         &Simulator::aktminimum, "----"},
        {"maximum nothing recorded", [](DeviceState& s) { s.maximum = -2000; },
         &Simulator::aktmaximum, "----"},
        {"minimum 9999", [](DeviceState& s) { s.minimum = 9999; }, &Simulator::aktminimum, "99.99"},
        {"maximum -1999", [](DeviceState& s) { s.maximum = -1999; }, &Simulator::aktmaximum,
         "X9.99"},
        {"dP 1", [](DeviceState& s) { s.decimalpoint = 1; }, &Simulator::aktdecimalpoint, "-.---"},
        {"dP 2", [](DeviceState& s) { s.decimalpoint = 2; }, &Simulator::aktdecimalpoint, "--.--"},
        {"dP 3", [](DeviceState& s) { s.decimalpoint = 3; }, &Simulator::aktdecimalpoint, "---.-"},
        {"dP 4", [](DeviceState& s) { s.decimalpoint = 4; }, &Simulator::aktdecimalpoint, "----."},
        {"filter 3", [](DeviceState& s) { s.filtervalue = 3; }, &Simulator::aktfiltervalue, "0.3"},
        {"filter 9", [](DeviceState& s) { s.filtervalue = 9; }, &Simulator::aktfiltervalue, "0.9"},
        {"filter 10 with dP 4",
         [](DeviceState& s) {
             s.filtervalue = 10;
             s.decimalpoint = 4;
         },
         &Simulator::aktfiltervalue, "1.0"},
        {"filter 55", [](DeviceState& s) { s.filtervalue = 55; }, &Simulator::aktfiltervalue,
         "5.5"},
        {"filter 100", [](DeviceState& s) { s.filtervalue = 100; }, &Simulator::aktfiltervalue,
         "10.0"},
        {"filter 300", [](DeviceState& s) { s.filtervalue = 300; }, &Simulator::aktfiltervalue,
         "30.0"},
        {"delay1on 0", [](DeviceState& s) { s.delay1on = 0; }, &Simulator::aktdelay1on, "0"},
        {"delay1off 7", [](DeviceState& s) { s.delay1off = 7; }, &Simulator::aktdelay1off, "7"},
        {"delay2on 42 with dP 1",
         [](DeviceState& s) {
             s.delay2on = 42;
             s.decimalpoint = 1;
         },
         &Simulator::aktdelay2on, "42"},
        {"delay2off 100", [](DeviceState& s) { s.delay2off = 100; }, &Simulator::aktdelay2off,
         "100"},
        {"hilo on", [](DeviceState& s) { s.hilo = true; }, &Simulator::akthilo, "on"},
        {"hilo off", [](DeviceState& s) { s.hilo = false; }, &Simulator::akthilo, "off"},
        {"hymode1 off", [](DeviceState& s) { s.hymode1 = false; }, &Simulator::akthymode1, "off"},
        {"hymode2 on", [](DeviceState& s) { s.hymode2 = true; }, &Simulator::akthymode2, "on"},
        {"zeropoint -5 dP 3",
         [](DeviceState& s) {
             s.zeropoint = -5;
             s.decimalpoint = 3;
         },
         &Simulator::aktzeropoint, "- 0.5"},
        {"endpoint 9999", [](DeviceState& s) { s.endpoint = 9999; }, &Simulator::aktendpoint,
         "99.99"},
        {"setpoint1 800 dP 1",
         [](DeviceState& s) {
             s.setpoint1 = 800;
             s.decimalpoint = 1;
         },
         &Simulator::aktsetpoint1, "0.800"},
        {"resetpoint1 800 dP 4",
         [](DeviceState& s) {
             s.resetpoint1 = 800;
             s.decimalpoint = 4;
         },
         &Simulator::aktresetpoint1, " 800."},
        {"setpoint2 -1000", [](DeviceState& s) { s.setpoint2 = -1000; }, &Simulator::aktsetpoint2,
         "X0.00"},
        {"resetpoint2 0", [](DeviceState& s) { s.resetpoint2 = 0; }, &Simulator::aktresetpoint2,
         " 0.00"},
    };
    for (const Row& row : rows) {
        // Restarts for each row, so each row's changes start from the factory settings.
        simulator.FormCreate();
        row.set(state());
        const long before = panel.writes;
        const bool led1 = panel.led1;
        const std::string memo = panel.memo;
        (simulator.*row.operation)();
        EXPECT_EQ(panel.lcd, row.text) << row.what;
        EXPECT_EQ(panel.writes, before + 1) << row.what << ": one write, to the display only";
        // A display operation must leave LED 1 and the description panel as they were.
        EXPECT_EQ(panel.led1, led1);
        EXPECT_EQ(panel.memo, memo);
    }
}

TEST_F(Formatter, TextOperationsLeaveTheFormatterAlone) {
    state().shownvalue = 1234;
    // Moved in whole: g++ 12 at -O3 reports a false -Wrestrict for a short literal assigned
    // into a string that already holds text.
    state().workstring = std::string("w");
    state().displaystring = std::string("d");
    for (auto operation :
         {&Simulator::aktdecimalpoint, &Simulator::aktfiltervalue, &Simulator::akthilo,
          &Simulator::akthymode1, &Simulator::akthymode2, &Simulator::aktdelay1on,
          &Simulator::aktdelay1off, &Simulator::aktdelay2on, &Simulator::aktdelay2off}) {
        (simulator.*operation)();
        EXPECT_EQ(state().shownvalue, 1234);
        EXPECT_EQ(state().workstring, "w");
        EXPECT_EQ(state().displaystring, "d");
    }
}

// Numeric operations leave the parameter they showed in shownvalue, even the 10000 that shows as
// "----".
TEST_F(Formatter, NumericOperationLeavesItsParameterInShownValue) {
    state().setpoint2 = -321;
    simulator.aktsetpoint2();
    EXPECT_EQ(state().shownvalue, -321);
    state().minimum = 10000;
    simulator.aktminimum();
    EXPECT_EQ(state().shownvalue, 10000);
}

}  // namespace
}  // namespace talmun
