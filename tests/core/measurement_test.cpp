#include <tuple>

#include "fixture.h"

namespace talmun {
namespace {

using Measurement = Started;

TEST_F(Measurement, StartUpRecordsTheValueAtHalfSlider) {
    EXPECT_EQ(state().shownvalue, 1200);
    EXPECT_EQ(state().minimum, 1200);
    EXPECT_EQ(state().maximum, 1200);
    EXPECT_TRUE(panel.led1);
    EXPECT_FALSE(panel.led2);
}

// Slider moved upward from 0 with the start-up values: the outputs' hysteresis bands.
TEST_F(Measurement, SliderUpwardSwitchesWithHysteresis) {
    struct Row {
        int slider;
        int value;
        bool led1;
        bool led2;
    };
    const Row rows[] = {{0, 400, false, false},  {18, 688, false, false}, {19, 704, false, false},
                        {25, 800, true, false},  {50, 1200, true, false}, {56, 1296, true, false},
                        {57, 1312, true, false}, {63, 1408, true, true},  {100, 2000, true, true}};
    for (const Row& row : rows) {
        slide(row.slider);
        EXPECT_EQ(state().shownvalue, row.value) << "slider " << row.slider;
        EXPECT_EQ(panel.led1, row.led1) << "slider " << row.slider;
        EXPECT_EQ(panel.led2, row.led2) << "slider " << row.slider;
    }
}

TEST_F(Measurement, BandKeepsTheOutputAsItWas) {
    slide(25);  // 800: on
    slide(19);  // 704: in the band, stays on
    EXPECT_TRUE(panel.led1);
    slide(18);  // 688: off
    slide(19);  // in the band, stays off
    EXPECT_FALSE(panel.led1);
}

TEST_F(Measurement, BothThresholdsAreInclusive) {
    state().zeropoint = 0;
    state().endpoint = 1000;
    slide(80);
    EXPECT_TRUE(panel.led1);
    slide(70);  // exactly resetpoint1 700
    EXPECT_FALSE(panel.led1);
    slide(80);  // exactly setpoint1 800
    EXPECT_TRUE(panel.led1);
}

TEST_F(Measurement, SwitchOffAboveSwitchOnLeavesNoBand) {
    state().setpoint1 = 700;
    state().resetpoint1 = 800;
    state().zeropoint = 750;
    state().endpoint = 750;
    slide(0);
    EXPECT_FALSE(panel.led1);  // 750: both tests hold, switch-off wins
    state().zeropoint = 801;
    state().endpoint = 801;
    slide(0);
    EXPECT_TRUE(panel.led1);
}

TEST_F(Measurement, ComparisonModeLeavesTheLedAlone) {
    state().hymode1 = false;
    slide(0);  // 400 would switch output 1 off in hysteresis mode
    EXPECT_TRUE(panel.led1);
}

// The measured value runs from the zero point at slider 0 to the end point at slider 100 for
// any span, multiplying before dividing and truncating toward zero.
TEST_F(Measurement, ValueFollowsTheRange) {
    const std::tuple<int, int, int, int> cases[] = {
        // zeropoint, endpoint, slider, value
        {400, 1999, 100, 1999},
        {400, 1999, 50, 1199},
        {0, -150, 50, -75},
        {0, -150, 100, -150},
        {-1999, 9999, 100, 9999},
        {9999, -1999, 0, 9999},
        {9999, -1999, 100, -1999},
        {0, 99, 50, 49},
        {0, 99, 1, 0},
        {2000, 400, 50, 1200},
        {2000, 400, 100, 400},
        {555, 555, 73, 555},
        {-5, 5, 50, 0},
        {0, -1, 99, 0},
    };
    for (const auto& [zero, end, slider, value] : cases) {
        state().zeropoint = zero;
        state().endpoint = end;
        slide(slider);
        EXPECT_EQ(state().shownvalue, value) << zero << ".." << end << " at " << slider;
    }
}

TEST_F(Measurement, ExtremesAreRecordedStrictly) {
    slide(25);
    slide(75);
    EXPECT_EQ(state().minimum, 800);
    EXPECT_EQ(state().maximum, 1600);
    state().minimum = kNothingRecordedMinimum;
    slide(75);  // equals the maximum: the cleared minimum takes it all the same
    EXPECT_EQ(state().minimum, 1600);
    EXPECT_EQ(state().maximum, 1600);
}

TEST_F(Measurement, StoredOnlyParametersChangeNothing) {
    slide(60);
    const int value = state().shownvalue;
    const bool led1 = panel.led1, led2 = panel.led2;
    state().filtervalue = 300;
    state().hilo = true;
    state().delay1on = state().delay1off = state().delay2on = state().delay2off = 100;
    slide(60);
    EXPECT_EQ(state().shownvalue, value);
    EXPECT_EQ(panel.led1, led1);
    EXPECT_EQ(panel.led2, led2);
}

}  // namespace
}  // namespace talmun
