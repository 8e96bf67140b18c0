#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "device_state.h"
#include "panel.h"

namespace talmun {

// The slider position that stands for the whole measuring range (slider 0 is the zero point).
inline constexpr std::int32_t kSliderFullScale = 100;

// The measured value at slider `position`. Multiplying before dividing lets the full scale
// reach the end point for any span; |position * span| <= 100 * 11998, far inside 32 bits, and
// the division truncates toward zero.
constexpr std::int32_t measuredvalue(std::int32_t zeropoint, std::int32_t endpoint,
                                     std::int32_t position) {
    return zeropoint + (position * (endpoint - zeropoint)) / kSliderFullScale;
}

// One switch output's variables in the device state and the LED that holds its state.
struct SwitchOutput {
    bool DeviceState::*hymode;
    std::int32_t DeviceState::*setpoint;
    std::int32_t DeviceState::*resetpoint;
    void (Panel::*setlit)(bool);
};

inline constexpr std::array<SwitchOutput, 2> kSwitchOutputs = {{
    {&DeviceState::hymode1, &DeviceState::setpoint1, &DeviceState::resetpoint1, &Panel::setLED1Lit},
    {&DeviceState::hymode2, &DeviceState::setpoint2, &DeviceState::resetpoint2, &Panel::setLED2Lit},
}};

// A threshold test of hysteresis mode: when it holds, the LED is written `lit`.
struct SwitchTest {
    bool lit;
    bool (*holds)(std::int32_t value, std::int32_t setpoint, std::int32_t resetpoint);
};

// In the order the step runs them: the switch-off test comes last, so where both hold (the
// switch-off threshold at or above the switch-on one) the output ends off.
inline constexpr std::array<SwitchTest, 2> kSwitchTests = {{
    {true,
     [](std::int32_t value, std::int32_t setpoint, std::int32_t) { return value >= setpoint; }},
    {false,
     [](std::int32_t value, std::int32_t, std::int32_t resetpoint) { return value <= resetpoint; }},
}};

// What one run of the step leaves an output in hysteresis mode at `value`: the state of the
// last test that holds, or nothing when none holds and the LED keeps what it had.
constexpr std::optional<bool> switchedto(std::int32_t value, std::int32_t setpoint,
                                         std::int32_t resetpoint) {
    std::optional<bool> lit;
    for (const SwitchTest& test : kSwitchTests) {
        if (test.holds(value, setpoint, resetpoint)) lit = test.lit;
    }
    return lit;
}

}  // namespace talmun
