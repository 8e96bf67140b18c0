/*
 * Tests switchdiagram, which takes a DeviceState, a slider position from 0 to 100 and the two
 * outputs' lit flags, and describes the measuring range, the value at that position and, for each
 * output, its thresholds, switching rule, which switchings the range can reach and what happens at
 * the value. Each table case configures one output and gives the other distinct thresholds and the
 * opposite mode, so reading the wrong output's fields shows up. counttext, the display text of a
 * count, is tested with its own rows. A randomized test drives a real Simulator through slider
 * moves and compares the LEDs after each move with the diagram's verdicts computed before it.
 */
#include "switch_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "front_panel.h"
#include "simulator.h"

namespace talmun {
namespace {

// Thresholds that no case below checks, for the output that a case does not look at: if the
// diagram read the wrong output's variables, its values would show it.
constexpr std::int32_t kOtherSetpoint = 4321;
constexpr std::int32_t kOtherResetpoint = -1234;

// One output's settings and the expected diagram. Counts are integers, and decimalpoint is the
// cell, 1 to 4, that the point follows, so 1200 with 2 reads "12.00".
struct Case {
    const char* name;
    int output;  // 1 or 2
    std::int32_t zeropoint, endpoint, decimalpoint;
    std::int32_t setpoint, resetpoint;
    bool hysteresis;
    // The slider's position in percent, from 0 to 100.
    std::int32_t slider;
    // Expected, worked out by hand from the step's rules and the display's texts.
    const char* from;
    const char* to;
    bool falling;
    SliderCourse course;
    std::int32_t value;
    const char* valueText;
    const char* setpointText;
    const char* resetpointText;
    SwitchRule rule;
    // onFrom is the lowest count that turns the output on, and offUpTo the highest that turns it
    // off. In the rows, offUpTo is always R, and onFrom is S, or R + 1 when S is not above R,
    // because off wins where both tests hold. S 700 with R 800 gives 801 and 800.
    std::int32_t onFrom, offUpTo;
    // Which switchings some value between zeropoint and endpoint can make. If onFrom lies above
    // the range it is neverOn, if offUpTo lies below it neverOff, if both never. With range 4.00
    // to 20.00 and S 25.00, the output is neverOn. Comparison mode is always never.
    SwitchReach reach;
    // What the output does at the slider's value: on, off, or keeps, which holds inside a band and
    // always in comparison mode.
    SwitchVerdict verdict;
};

// The value is interpolated from zeropoint to endpoint by the slider's percent. 400 + 50 × (2000 −
// 400) / 100 = 1200, and for the falling row 2000 + 25 × (400 − 2000) / 100 = 1600. A range that
// runs downward gives falling and SliderCourse::falling, and equal ends give constant.
const Case kCases[] = {
    {"start-up, output 1 on above its band",
     1,
     400,
     2000,
     2,
     800,
     700,
     true,
     50,
     " 4.00",
     "20.00",
     false,
     SliderCourse::rising,
     1200,
     "12.00",
     " 8.00",
     " 7.00",
     SwitchRule::band,
     800,
     700,
     SwitchReach::bothWays,
     SwitchVerdict::on},
    {"start-up, output 2 off below its band",
     2,
     400,
     2000,
     2,
     1400,
     1300,
     true,
     50,
     " 4.00",
     "20.00",
     false,
     SliderCourse::rising,
     1200,
     "12.00",
     "14.00",
     "13.00",
     SwitchRule::band,
     1400,
     1300,
     SwitchReach::bothWays,
     SwitchVerdict::off},
    {"in the band the output keeps its state",
     1,
     400,
     2000,
     2,
     800,
     700,
     true,
     19,
     " 4.00",
     "20.00",
     false,
     SliderCourse::rising,
     704,
     " 7.04",
     " 8.00",
     " 7.00",
     SwitchRule::band,
     800,
     700,
     SwitchReach::bothWays,
     SwitchVerdict::keeps},
    {"S below R: no band, both tests hold and off wins",
     1,
     0,
     1000,
     2,
     700,
     800,
     true,
     75,
     " 0.00",
     "10.00",
     false,
     SliderCourse::rising,
     750,
     " 7.50",
     " 7.00",
     " 8.00",
     SwitchRule::noBand,
     801,
     800,
     SwitchReach::bothWays,
     SwitchVerdict::off},
    {"S equal to R: off at R, on just above",
     2,
     0,
     1000,
     2,
     800,
     800,
     true,
     80,
     " 0.00",
     "10.00",
     false,
     SliderCourse::rising,
     800,
     " 8.00",
     " 8.00",
     " 8.00",
     SwitchRule::noBand,
     801,
     800,
     SwitchReach::bothWays,
     SwitchVerdict::off},
    {"S above the range: never on",
     1,
     400,
     2000,
     3,
     2500,
     700,
     true,
     100,
     " 40.0",
     "200.0",
     false,
     SliderCourse::rising,
     2000,
     "200.0",
     "250.0",
     " 70.0",
     SwitchRule::band,
     2500,
     700,
     SwitchReach::neverOn,
     SwitchVerdict::keeps},
    {"R below the range: never off",
     2,
     400,
     2000,
     1,
     800,
     300,
     true,
     0,
     "0.400",
     "2.000",
     false,
     SliderCourse::rising,
     400,
     "0.400",
     "0.800",
     "0.300",
     SwitchRule::band,
     800,
     300,
     SwitchReach::neverOff,
     SwitchVerdict::keeps},
    {"the whole range in the band: never switches",
     1,
     400,
     2000,
     2,
     3000,
     100,
     true,
     50,
     " 4.00",
     "20.00",
     false,
     SliderCourse::rising,
     1200,
     "12.00",
     "30.00",
     " 1.00",
     SwitchRule::band,
     3000,
     100,
     SwitchReach::never,
     SwitchVerdict::keeps},
    {"S in the range but R above it: never on",
     2,
     400,
     2000,
     2,
     500,
     2500,
     true,
     50,
     " 4.00",
     "20.00",
     false,
     SliderCourse::rising,
     1200,
     "12.00",
     " 5.00",
     "25.00",
     SwitchRule::noBand,
     2501,
     2500,
     SwitchReach::neverOn,
     SwitchVerdict::off},
    {"falling characteristic",
     2,
     2000,
     400,
     2,
     1400,
     1300,
     true,
     25,
     "20.00",
     " 4.00",
     true,
     SliderCourse::falling,
     1600,
     "16.00",
     "14.00",
     "13.00",
     SwitchRule::band,
     1400,
     1300,
     SwitchReach::bothWays,
     SwitchVerdict::on},
    {"falling to the lowest count, no point shown",
     1,
     9999,
     -1999,
     4,
     -1000,
     -1500,
     true,
     100,
     "9999.",
     "X999.",
     true,
     SliderCourse::falling,
     -1999,
     "X999.",
     "X000.",
     "X500.",
     SwitchRule::band,
     -1000,
     -1500,
     SwitchReach::bothWays,
     SwitchVerdict::off},
    {"constant value, only on",
     1,
     555,
     555,
     2,
     500,
     400,
     true,
     30,
     " 5.55",
     " 5.55",
     false,
     SliderCourse::constant,
     555,
     " 5.55",
     " 5.00",
     " 4.00",
     SwitchRule::band,
     500,
     400,
     SwitchReach::neverOff,
     SwitchVerdict::on},
    {"comparison mode: no rule, keeps its state",
     1,
     400,
     2000,
     2,
     800,
     700,
     false,
     0,
     " 4.00",
     "20.00",
     false,
     SliderCourse::rising,
     400,
     " 4.00",
     " 8.00",
     " 7.00",
     SwitchRule::none,
     800,
     700,
     SwitchReach::never,
     SwitchVerdict::keeps},
    {"comparison mode of output 2",
     2,
     0,
     1000,
     3,
     700,
     800,
     false,
     100,
     "  0.0",
     "100.0",
     false,
     SliderCourse::rising,
     1000,
     "100.0",
     " 70.0",
     " 80.0",
     SwitchRule::none,
     801,
     800,
     SwitchReach::never,
     SwitchVerdict::keeps},
};

// Starts from a default DeviceState and fills both outputs with the kOther thresholds and the
// opposite mode, then overwrites only the tested output with the case's values. Both outputs
// therefore differ in thresholds and mode.
DeviceState stateof(const Case& c) {
    DeviceState state;
    state.zeropoint = c.zeropoint;
    state.endpoint = c.endpoint;
    state.decimalpoint = c.decimalpoint;
    state.setpoint1 = state.setpoint2 = kOtherSetpoint;
    state.resetpoint1 = state.resetpoint2 = kOtherResetpoint;
    state.hymode1 = state.hymode2 = !c.hysteresis;
    if (c.output == 1) {
        state.setpoint1 = c.setpoint;
        state.resetpoint1 = c.resetpoint;
        state.hymode1 = c.hysteresis;
    } else {
        state.setpoint2 = c.setpoint;
        state.resetpoint2 = c.resetpoint;
        state.hymode2 = c.hysteresis;
    }
    return state;
}

TEST(SwitchDiagram, EachCaseOfEitherOutput) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::array<bool, 2> lit = {c.output == 1, c.output == 2};
        const SwitchDiagram diagram = switchdiagram(stateof(c), c.slider, lit);
        EXPECT_EQ(diagram.from.value, c.zeropoint);
        EXPECT_EQ(diagram.from.text, c.from);
        EXPECT_EQ(diagram.to.value, c.endpoint);
        EXPECT_EQ(diagram.to.text, c.to);
        EXPECT_EQ(diagram.falling, c.falling);
        EXPECT_EQ(diagram.course, c.course);
        EXPECT_EQ(diagram.slider, c.slider);
        EXPECT_EQ(diagram.value.value, c.value);
        EXPECT_EQ(diagram.value.text, c.valueText);

        // Output n sits at index n − 1, so 2 − n is the index of the other output.
        const OutputDiagram& output = diagram.outputs[static_cast<std::size_t>(c.output - 1)];
        EXPECT_EQ(output.number, c.output);
        EXPECT_EQ(output.mode, c.hysteresis ? SwitchMode::hysteresis : SwitchMode::comparison);
        EXPECT_EQ(output.setpoint.value, c.setpoint);
        EXPECT_EQ(output.setpoint.text, c.setpointText);
        EXPECT_EQ(output.resetpoint.value, c.resetpoint);
        EXPECT_EQ(output.resetpoint.text, c.resetpointText);
        EXPECT_EQ(output.rule, c.rule);
        EXPECT_EQ(output.onFrom, c.onFrom);
        EXPECT_EQ(output.offUpTo, c.offUpTo);
        EXPECT_EQ(output.reach, c.reach);
        EXPECT_EQ(output.verdict, c.verdict);
        EXPECT_TRUE(output.lit);

        const OutputDiagram& other = diagram.outputs[static_cast<std::size_t>(2 - c.output)];
        EXPECT_EQ(other.setpoint.value, kOtherSetpoint);
        EXPECT_EQ(other.resetpoint.value, kOtherResetpoint);
        EXPECT_FALSE(other.lit);
    }
}

// The display's text of a count; how it reads is the display's rule, tested with the view.
TEST(SwitchDiagram, CountAsTheDisplayShowsIt) {
    struct Shown {
        std::int32_t value, decimalpoint;
        const char* text;
    };
    // Leading zeros are blanked up to the digit before the point, so 0 with the point after cell 3
    // reads "  0.0". A minus sign takes the first cell, so −50 with the point after cell 1 reads
    // "-.050". −1999 is one digit too wide and shows its leading "-1" as "X", which the display
    // model speaks as "-1".
    const Shown kShown[] = {
        {1200, 2, "12.00"}, {400, 2, " 4.00"},  {-1999, 2, "X9.99"}, {-5, 2, "-0.05"},
        {-50, 1, "-.050"},  {5, 1, "0.005"},    {9999, 1, "9.999"},  {-999, 3, "-99.9"},
        {0, 3, "  0.0"},    {1200, 4, "1200."}, {-1999, 4, "X999."}, {-5, 4, "-  5."},
    };
    for (const Shown& want : kShown) {
        const CountText count = counttext(want.value, want.decimalpoint);
        EXPECT_EQ(count.value, want.value);
        EXPECT_EQ(count.text, want.text)
            << want.value << " with the point after " << want.decimalpoint;
    }
}

// For many settings and slider moves, the diagram's verdict for the slider's new position is
// what the real simulator's LEDs do when the slider gets there.
TEST(SwitchDiagram, VerdictAgreesWithTheLedsAfterEachSliderMove) {
    // 200 settings of 40 moves each. The fixed seed makes a failure repeatable with the same
    // setting and slider numbers.
    constexpr int kSettings = 200;
    constexpr int kMovesPerSetting = 40;
    std::mt19937 random(20261215);
    // Half the time a span or a threshold pair only a few counts wide, so that no band, a
    // constant value and values right at a threshold come up often.
    std::uniform_int_distribution<std::int32_t> count(kLowestCount, kHighestCount);
    std::uniform_int_distribution<std::int32_t> nudge(-3, 3);
    std::uniform_int_distribution<std::int32_t> slider(0, 100);
    std::bernoulli_distribution coin;

    for (int setting = 0; setting < kSettings; ++setting) {
        FrontPanel panel;
        Simulator simulator(panel);
        // FormCreate sets up the start-up state. The random settings below overwrite the range,
        // thresholds and modes, but the LEDs keep their start-up states until the first move.
        simulator.FormCreate();
        DeviceState& state = simulator.mutableState();
        state.zeropoint = count(random);
        // Half the time the value is drawn independently. Otherwise it lies within 3 counts of the
        // given value, clamped to the count range, so that equal or adjacent thresholds and
        // constant ranges come up often.
        const auto near = [&](std::int32_t to) {
            if (coin(random)) return count(random);
            return std::clamp(to + nudge(random), kLowestCount, kHighestCount);
        };
        state.endpoint = near(state.zeropoint);
        state.setpoint1 = count(random);
        state.resetpoint1 = near(state.setpoint1);
        state.setpoint2 = count(random);
        state.resetpoint2 = near(state.setpoint2);
        state.hymode1 = coin(random);
        state.hymode2 = coin(random);

        for (int move = 0; move < kMovesPerSetting; ++move) {
            const std::array<bool, 2> before = {panel.led1, panel.led2};
            const std::int32_t position = slider(random);
            // The diagram is computed from the state before the move, with the new position, just
            // as the simulator sees it when TrackBar1Change runs.
            const SwitchDiagram diagram = switchdiagram(simulator.state(), position, before);
            panel.slider = position;
            simulator.TrackBar1Change();
            const std::array<bool, 2> after = {panel.led1, panel.led2};
            EXPECT_EQ(diagram.value.value, simulator.state().shownvalue);
            for (std::size_t i = 0; i < after.size(); ++i) {
                const SwitchVerdict verdict = diagram.outputs[i].verdict;
                // keeps means the LED stays as it was before the move; otherwise it must match on
                // or off.
                const bool expected =
                    verdict == SwitchVerdict::keeps ? before[i] : verdict == SwitchVerdict::on;
                // ASSERT ends the test at the first disagreement, so one fault does not repeat
                // across thousands of moves.
                ASSERT_EQ(after[i], expected)
                    << "output " << i + 1 << ", setting " << setting << ", slider " << position;
                const SwitchReach reach = diagram.outputs[i].reach;
                if (verdict == SwitchVerdict::on) {
                    EXPECT_TRUE(reach == SwitchReach::bothWays || reach == SwitchReach::neverOff);
                }
                if (verdict == SwitchVerdict::off) {
                    EXPECT_TRUE(reach == SwitchReach::bothWays || reach == SwitchReach::neverOn);
                }
            }
        }
    }
}

}  // namespace
}  // namespace talmun
