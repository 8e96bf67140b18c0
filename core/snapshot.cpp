/*
 * Decides whether a snapshot is a state the device can reach, and returns the first reason it
 * cannot as text. impossibleBecause checks each state field against its range from rangeOf, then
 * the slider, the password flag and the order of the recorded extremes. Only at the measured-value
 * position does it recompute the measurement, through measuredValueFault, and test it against the
 * extremes and the hysteresis LEDs. The checks stop at the first fault, so a snapshot with several
 * faults reports only the earliest one in this order.
 */
#include "snapshot.h"

#include "menu_positions.h"
#include "panel.h"
#include "state_fields.h"
#include "switch_rule.h"

namespace talmun {

namespace {

// The slider's low end. Its high end is kSliderFullScale, which gives the range 0..100.
constexpr int kSliderLowest = 0;

// Produces a message such as "decimalpoint 5 is out of range 1..4".
std::string rangeFault(std::string_view name, std::int32_t value, FieldRange range) {
    return std::string(name) + " " + std::to_string(value) + " is out of range " +
           std::to_string(range.lowest) + ".." + std::to_string(range.highest);
}

// The ordering check below runs only when both extremes hold counts inside the count range, not
// the values that mean nothing has been recorded.
bool recorded(std::int32_t extreme) {
    return extreme >= kLowestCount && extreme <= kHighestCount;
}

// The LEDs by their outputs, in the order of kSwitchOutputs.
struct OutputLed {
    std::string_view name;
    bool Snapshot::*lit;
};
// Indexed like kSwitchOutputs, so entry i names the LED of output i and reads it from the
// snapshot.
constexpr std::array<OutputLed, kSwitchOutputs.size()> kOutputLeds = {{
    {"led1", &Snapshot::led1},
    {"led2", &Snapshot::led2},
}};

// What position 0 shows now it showed when it last measured: nothing it depends on can change
// without leaving it, so the measurement it made then must agree with the state.
std::optional<std::string> measuredValueFault(const Snapshot& snapshot) {
    const DeviceState& s = snapshot.state;
    // This is the formula the measurement step uses. For example, zero point 0, end point 1000 and
    // slider 50 give 0 + 50 * 1000 / 100 = 500.
    const std::int32_t value = measuredvalue(s.zeropoint, s.endpoint, snapshot.slider);
    // The extremes include the value that position 0 last measured, so that value must lie between
    // them.
    if (!(s.minimum <= value && value <= s.maximum)) {
        return "the measured value " + std::to_string(value) + " lies outside the recorded " +
               "minimum " + std::to_string(s.minimum) + " and maximum " + std::to_string(s.maximum);
    }
    for (std::size_t i = 0; i < kSwitchOutputs.size(); ++i) {
        const SwitchOutput& output = kSwitchOutputs[i];
        // In comparison mode the LED depends on history alone, so only outputs in hysteresis mode
        // can be checked.
        if (!(s.*output.hymode)) continue;
        const std::optional<bool> lit = switchedto(value, s.*output.setpoint, s.*output.resetpoint);
        // Only a definite verdict is compared. A value inside the band keeps whatever the LED
        // held, so either LED state passes there.
        if (lit && *lit != snapshot.*kOutputLeds[i].lit) {
            return std::string(kOutputLeds[i].name) + " is " + (*lit ? "unlit" : "lit") +
                   " although the measured value " + std::to_string(value) + " switches it " +
                   (*lit ? "on" : "off");
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> impossibleBecause(const Snapshot& snapshot) {
    const DeviceState& s = snapshot.state;
    // The fields are checked in kStateFields order, so when several are out of range the first of
    // them in that order is reported.
    for (const StateField& field : kStateFields) {
        const FieldRange range = rangeOf(field);
        const std::int32_t value = valueOf(s, field);
        if (value < range.lowest || value > range.highest) {
            return rangeFault(field.name, value, range);
        }
    }
    if (snapshot.slider < kSliderLowest || snapshot.slider > kSliderFullScale) {
        return rangeFault("slider", snapshot.slider, {kSliderLowest, kSliderFullScale});
    }
    if (!s.passwordoff) return "password protection is on, which no event switches on";
    if (recorded(s.minimum) && recorded(s.maximum) && s.minimum > s.maximum) {
        return "the recorded minimum " + std::to_string(s.minimum) + " lies above the maximum " +
               std::to_string(s.maximum);
    }
    // Only at position 0 is the last measurement known to match the current state and slider, so
    // other positions end the checks here.
    if (s.menuposition == kMeasuredValuePosition) return measuredValueFault(snapshot);
    return std::nullopt;
}

}  // namespace talmun
