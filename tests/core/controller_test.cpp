/*
 * Drives the simulator through its key events and checks both the device state and what the
 * recording panel received. In menu mode the back key (SpeedButton1Click) and the forward key
 * (SpeedButton2Click) step the position. In setting mode they change the page's parameter, and
 * both keys together (LCD991Click) switch between the two modes. Each test starts after the
 * fixture's FormCreate with the slider at 50.
 */
#include <string>

#include "fixture.h"
#include "texts.h"

namespace talmun {
namespace {

using Controller = Started;

// Every start-up value, from the device's documentation rather than from the code.
TEST_F(Controller, StartsFromTheFactorySettingsInMenuModeAtPositionZero) {
    // Pairs a pointer to a DeviceState member with its expected start value, so one loop checks
    // every field.
    struct Number {
        std::int32_t DeviceState::*variable;
        std::int32_t value;
    };
    const Number numbers[] = {
        {&DeviceState::menuposition, 0},   {&DeviceState::decimalpoint, 2},
        {&DeviceState::zeropoint, 400},    {&DeviceState::endpoint, 2000},
        {&DeviceState::filtervalue, 3},    {&DeviceState::setpoint1, 800},
        {&DeviceState::resetpoint1, 700},  {&DeviceState::setpoint2, 1400},
        {&DeviceState::resetpoint2, 1300}, {&DeviceState::delay1on, 0},
        {&DeviceState::delay1off, 0},      {&DeviceState::delay2on, 0},
        {&DeviceState::delay2off, 0},      {&DeviceState::unitindex, 0},
    };
    const std::pair<bool DeviceState::*, bool> flags[] = {
        {&DeviceState::menumode, true}, {&DeviceState::passwordoff, true},
        {&DeviceState::hilo, false},    {&DeviceState::hymode1, true},
        {&DeviceState::hymode2, true},
    };
    // A run that changed everything starts afresh all the same.
    for (int run = 0; run < 2; ++run) {
        for (const Number& n : numbers) EXPECT_EQ(state().*n.variable, n.value);
        for (const auto& [flag, value] : flags) EXPECT_EQ(state().*flag, value);
        // Moves every number and flips every flag off its start value, so the second run passes
        // only if FormCreate resets each one.
        for (const Number& n : numbers) state().*n.variable += 1;
        for (const auto& [flag, value] : flags) state().*flag = !value;
        simulator.FormCreate();
    }
}

// From position 0 the back key wraps to 18; forward from 18 returns to 0 and measures anew: slider
// 100 gives the end point 2000, which shows as "20.00" with decimal point 2.
TEST_F(Controller, MenuWrapsAtBothEnds) {
    simulator.SpeedButton1Click();
    EXPECT_EQ(state().menuposition, 18);
    EXPECT_EQ(panel.lcd, "HiPr");
    panel.slider = 100;
    simulator.SpeedButton2Click();
    EXPECT_EQ(state().menuposition, 0);
    EXPECT_EQ(panel.lcd, "20.00");  // computed and recorded anew
    EXPECT_EQ(state().maximum, 2000);
    for (int i = 0; i < kMenuPositions; ++i) simulator.SpeedButton2Click();
    EXPECT_EQ(state().menuposition, 0);
}

// Each parameter's step and wrap-around, with both keys: (position, variable, start, key, result).
TEST_F(Controller, SettingsStepAndWrap) {
    struct Row {
        int position;
        std::int32_t DeviceState::*variable;
        int start;
        int direction;
        int result;
        const char* shown;
    };
    const Row rows[] = {
        {2, &DeviceState::decimalpoint, 1, -1, 4, "----."},
        {2, &DeviceState::decimalpoint, 4, +1, 1, "-.---"},
        {3, &DeviceState::zeropoint, 9999, +1, -1999, "X9.99"},
        {3, &DeviceState::zeropoint, -1999, -1, 9999, "99.99"},
        {4, &DeviceState::endpoint, 2000, -1, 1999, "19.99"},
        {5, &DeviceState::filtervalue, 300, +1, 3, "0.3"},
        {5, &DeviceState::filtervalue, 3, -1, 300, "30.0"},
        {7, &DeviceState::setpoint1, 800, +1, 801, " 8.01"},
        {8, &DeviceState::resetpoint1, -1999, -1, 9999, "99.99"},
        {9, &DeviceState::setpoint2, 9999, +1, -1999, "X9.99"},
        {10, &DeviceState::resetpoint2, 0, -1, -1, "-0.01"},
        {13, &DeviceState::delay1on, 0, -1, 100, "100"},
        {14, &DeviceState::delay1off, 100, +1, 0, "0"},
        {15, &DeviceState::delay2on, 50, +1, 51, "51"},
        {16, &DeviceState::delay2off, 0, -1, 100, "100"},
    };
    for (const Row& row : rows) {
        simulator.FormCreate();
        setAt(row.position);
        // Written after entering setting mode, so the single key press steps from exactly this
        // value; zeropoint 9999 stepped forward wraps to -1999, shown as "X9.99".
        state().*row.variable = row.start;
        if (row.direction < 0) {
            simulator.SpeedButton1Click();
        } else {
            simulator.SpeedButton2Click();
        }
        EXPECT_EQ(state().*row.variable, row.result) << "position " << row.position;
        EXPECT_EQ(panel.lcd, row.shown) << "position " << row.position;
        EXPECT_FALSE(state().menumode);
    }
}

// At positions 6, 11 and 12 either key flips the flag, and the display shows the new state: a flag
// that started true reads "off" after the first press, and the second press restores it.
TEST_F(Controller, TogglesFlipWithEitherKey) {
    const std::pair<int, bool DeviceState::*> toggles[] = {
        {6, &DeviceState::hilo}, {11, &DeviceState::hymode1}, {12, &DeviceState::hymode2}};
    for (const auto& [position, flag] : toggles) {
        simulator.FormCreate();
        setAt(position);
        const bool start = state().*flag;
        simulator.SpeedButton1Click();
        EXPECT_EQ(state().*flag, !start);
        EXPECT_EQ(panel.lcd, start ? "off" : "on");
        simulator.SpeedButton2Click();
        EXPECT_EQ(state().*flag, start);
    }
}

// Entering at position 7 shows setpoint1 800 as " 8.00"; the description panel keeps page 7's text
// on entering and after a step.
TEST_F(Controller, EnteringSettingModeShowsTheValueButKeepsTheDescription) {
    setAt(7);
    EXPECT_EQ(panel.lcd, " 8.00");
    EXPECT_EQ(panel.memo, description(kPages[7]));
    simulator.SpeedButton2Click();
    EXPECT_EQ(panel.memo, description(kPages[7]));
}

// Positions 0, 1, 17 and 18 have nothing to set: in setting mode neither key writes to the panel,
// moves the position or touches the extremes.
TEST_F(Controller, KeysDoNothingWhereNothingCanBeSet) {
    for (int position : {0, 1, 17, 18}) {
        simulator.FormCreate();
        setAt(position);
        const DeviceState before = state();
        const long writes = panel.writes;
        simulator.SpeedButton1Click();
        simulator.SpeedButton2Click();
        EXPECT_EQ(panel.writes, writes) << "position " << position;
        EXPECT_EQ(state().minimum, before.minimum);
        EXPECT_EQ(state().maximum, before.maximum);
        EXPECT_EQ(state().menuposition, position);
    }
}

// At position 0 both keys enter setting mode silently. Pressed again, they show position 0 anew:
// slider 75 gives 400 + 75 * 1600 / 100 = 1600, "16.00", which reaches setpoint2 1400 and lights
// LED 2.
TEST_F(Controller, SettingModeAtZeroKeepsTheDisplayUntilBothKeysAgain) {
    const long writes = panel.writes;
    simulator.LCD991Click();
    EXPECT_FALSE(state().menumode);
    EXPECT_EQ(panel.writes, writes);  // nothing shown, nothing switched
    panel.slider = 75;
    simulator.LCD991Click();
    EXPECT_TRUE(state().menumode);
    EXPECT_EQ(panel.lcd, "16.00");
    EXPECT_TRUE(panel.led2);
}

// Leaving position 17 or 18 with both keys clears that extreme. With both cleared, the return to 0
// at slider 30 measures 880, which becomes minimum and maximum alike.
TEST_F(Controller, LeavingTheExtremesClearsThem) {
    setAt(17);
    EXPECT_EQ(panel.lcd, "12.00");
    simulator.LCD991Click();
    EXPECT_EQ(panel.lcd, "LoPr");
    EXPECT_EQ(state().minimum, kNothingRecordedMinimum);
    simulator.LCD991Click();
    EXPECT_EQ(panel.lcd, "----");
    simulator.LCD991Click();
    simulator.SpeedButton2Click();  // 18
    simulator.LCD991Click();
    simulator.LCD991Click();
    EXPECT_EQ(state().maximum, kNothingRecordedMaximum);
    panel.slider = 30;
    simulator.SpeedButton2Click();  // 0: records anew
    EXPECT_EQ(state().maximum, 880);
    EXPECT_EQ(state().minimum, 880);
}

// The slider ends setting mode at position 0 and keeps the value already stepped (800 - 1 = 799);
// at position 17 it keeps the minimum rather than clearing it.
TEST_F(Controller, SliderEndsASettingWithoutClearing) {
    setAt(7);
    simulator.SpeedButton1Click();
    slide(50);
    EXPECT_TRUE(state().menumode);
    EXPECT_EQ(state().menuposition, 0);
    EXPECT_EQ(state().setpoint1, 799);
    setAt(17);
    slide(50);
    EXPECT_EQ(state().minimum, 1200);
}

TEST_F(Controller, ModeChangeShowsOnTheMenuPageAndLedsWaitForPositionZero) {
    setAt(11);
    simulator.SpeedButton2Click();
    simulator.LCD991Click();
    EXPECT_EQ(panel.lcd, "CP 1");
    simulator.FormCreate();
    setAt(7);
    for (int i = 0; i < 500; ++i) simulator.SpeedButton2Click();  // setpoint1 1300 > 1200
    EXPECT_TRUE(panel.led1);
    simulator.LCD991Click();
    EXPECT_TRUE(panel.led1);  // not before position 0 is shown again
    slide(50);
    EXPECT_TRUE(panel.led1);  // 1200 lies in the band 700..1300
    // Slider 0 measures 400, at or below resetpoint1 700, and switches output 1 off; back at 1200
    // it is below the new setpoint1 1300, so it stays off.
    slide(0);
    slide(50);
    EXPECT_FALSE(panel.led1);
}

// Each press advances unitindex and shows its text, wrapping after ten: eleven presses from index
// 0 end at index 1, whose "  bar" also came first.
TEST_F(Controller, UnitLabelCyclesThroughTenTexts) {
    const char* expected[] = {"  bar", "  mbar", "  mWs", "  PSI",   "  Pa", "  kPa",
                              "  MPa", "  °C",   "  mWC", "Einheit", "  bar"};
    for (const char* text : expected) {
        simulator.Label2Click();
        EXPECT_EQ(panel.label, text);
    }
    EXPECT_EQ(state().unitindex, 1);
}

}  // namespace
}  // namespace talmun
