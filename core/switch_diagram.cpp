/*
 * Derives, from the device state, the slider and the two LEDs, a description of what each switch
 * output does across the measuring range. switchdiagram computes the measured values at slider 0,
 * at full scale and at the current slider. For each output, outputdiagram turns the thresholds
 * into a rule, the band limits, a reach and the verdict at the current value, all through
 * switchedto, the same test the measurement step uses. Every count is paired with its display text
 * by counttext, using the state's decimal point.
 */
#include "switch_diagram.h"

#include "simulator.h"
#include "switch_rule.h"

namespace talmun {

CountText counttext(std::int32_t value, std::int32_t decimalpoint) {
    // The text goes through decimaltext and displaytext, the formatter's own steps, so it matches
    // what the display writes for that count.
    return {value, displaytext(decimaltext(value), value, decimalpoint)};
}

namespace {

CountText countof(const DeviceState& state, std::int32_t value) {
    return counttext(value, state.decimalpoint);
}

SwitchVerdict verdictof(std::int32_t value, std::int32_t setpoint, std::int32_t resetpoint) {
    // When neither test holds, switchedto returns nothing, which maps to keeps. With S 600 and R
    // 400, the value 500 keeps, 600 gives on and 400 gives off.
    const auto lit = switchedto(value, setpoint, resetpoint);
    if (!lit) return SwitchVerdict::keeps;
    return *lit ? SwitchVerdict::on : SwitchVerdict::off;
}

// Every value the slider can reach is tried, so the reach is what the step would do, not
// what the thresholds' places suggest.
SwitchReach reachof(const DeviceState& state, std::int32_t setpoint, std::int32_t resetpoint) {
    bool on = false;
    bool off = false;
    // All 101 slider positions, 0 through 100, are tried.
    for (std::int32_t position = 0; position <= kSliderFullScale; ++position) {
        const std::int32_t value = measuredvalue(state.zeropoint, state.endpoint, position);
        const SwitchVerdict verdict = verdictof(value, setpoint, resetpoint);
        on = on || verdict == SwitchVerdict::on;
        off = off || verdict == SwitchVerdict::off;
    }
    if (on && off) return SwitchReach::bothWays;
    if (on) return SwitchReach::neverOff;
    if (off) return SwitchReach::neverOn;
    return SwitchReach::never;
}

OutputDiagram outputdiagram(const DeviceState& state, const SwitchOutput& output,
                            std::int32_t value) {
    const std::int32_t setpoint = state.*output.setpoint;
    const std::int32_t resetpoint = state.*output.resetpoint;
    OutputDiagram diagram;
    diagram.setpoint = countof(state, setpoint);
    diagram.resetpoint = countof(state, resetpoint);
    // offUpTo is R. With a band, onFrom is S; without one it is R + 1, the first value where the
    // switch-off test stops holding. For example, S 300 and R 500 give onFrom 501, since at 500
    // both tests hold and the output ends off.
    diagram.offUpTo = resetpoint;
    diagram.onFrom = setpoint > resetpoint ? setpoint : resetpoint + 1;
    // In comparison mode the step leaves the output alone, so the rule, reach and verdict all say
    // that nothing switches. The thresholds and band limits are still filled in.
    if (!(state.*output.hymode)) {
        diagram.mode = SwitchMode::comparison;
        diagram.rule = SwitchRule::none;
        diagram.reach = SwitchReach::never;
        diagram.verdict = SwitchVerdict::keeps;
        return diagram;
    }
    diagram.mode = SwitchMode::hysteresis;
    // There is a band only when S lies strictly above R. With S equal to R, both tests hold at R
    // and the output ends off, so the no-band rule applies.
    diagram.rule = setpoint > resetpoint ? SwitchRule::band : SwitchRule::noBand;
    diagram.reach = reachof(state, setpoint, resetpoint);
    diagram.verdict = verdictof(value, setpoint, resetpoint);
    return diagram;
}

SliderCourse courseof(std::int32_t from, std::int32_t to) {
    if (to > from) return SliderCourse::rising;
    if (to < from) return SliderCourse::falling;
    return SliderCourse::constant;
}

}  // namespace

SwitchDiagram switchdiagram(const DeviceState& state, std::int32_t slider,
                            const std::array<bool, 2>& lit) {
    SwitchDiagram diagram;
    // At slider 0 the formula gives the zero point, and at full scale 100 * (end - zero) / 100
    // gives exactly the end point.
    const std::int32_t from = measuredvalue(state.zeropoint, state.endpoint, 0);
    const std::int32_t to = measuredvalue(state.zeropoint, state.endpoint, kSliderFullScale);
    const std::int32_t value = measuredvalue(state.zeropoint, state.endpoint, slider);
    diagram.from = countof(state, from);
    diagram.to = countof(state, to);
    diagram.falling = to < from;
    // falling and course come from the same comparison; course also distinguishes a constant
    // range, where zero and end point are equal.
    diagram.course = courseof(from, to);
    diagram.slider = slider;
    diagram.value = countof(state, value);
    for (std::size_t i = 0; i < kSwitchOutputs.size(); ++i) {
        diagram.outputs[i] = outputdiagram(state, kSwitchOutputs[i], value);
        // Outputs are numbered from 1, matching the device's names for them.
        diagram.outputs[i].number = static_cast<int>(i) + 1;
        // This is the LED as given, not the verdict: inside the band or in comparison mode, its
        // state comes from history.
        diagram.outputs[i].lit = lit[i];
    }
    return diagram;
}

}  // namespace talmun
