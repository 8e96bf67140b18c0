#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "device_state.h"

namespace talmun {

// What each switch output does over the measuring range, read off the measurement step's own
// rules, for a picture of the outputs. Values are display counts; each text is the one the
// formatter writes to the display for that count with the current decimal point. Each enum
// ends in `count` for the tables that name its values (enum_table.h).

// How a person reads the text is the display's own rule (spokenReading in the front panel),
// so that every reading of a number agrees.
struct CountText {
    std::int32_t value = 0;
    std::string text;
    bool operator==(const CountText&) const = default;
};

enum class SwitchMode { hysteresis, comparison, count };

// How the step's two threshold tests divide the values between them.
enum class SwitchRule {
    band,    // R < S: on from S, off up to R, the values between keep the state
    noBand,  // S <= R: both tests hold up to R and the switch-off test wins: on exactly above R
    none,    // comparison mode: the step leaves the output alone, it keeps the state it had
    count,
};

// What the values within the measuring range can do to the output.
enum class SwitchReach {
    bothWays,  // some value switches it on, some other switches it off
    neverOn,   // no value in the range switches it on
    neverOff,  // no value in the range switches it off
    never,     // no value switches it: the whole range lies in the band, or comparison mode
    count,
};

// What the next run of the step does to the output at a value.
enum class SwitchVerdict { on, off, keeps, count };

// How the measured value moves as the slider goes up.
enum class SliderCourse { rising, falling, constant, count };

struct OutputDiagram {
    int number = 0;  // 1 or 2
    SwitchMode mode = SwitchMode::hysteresis;
    CountText setpoint;    // S, the switch-on threshold
    CountText resetpoint;  // R, the switch-off threshold
    SwitchRule rule = SwitchRule::none;
    // In hysteresis mode: a value at or above onFrom switches the output on, one at or below
    // offUpTo switches it off, and one strictly between keeps the state. Without a band
    // onFrom is offUpTo + 1. A rising value runs through the band off and switches on at
    // onFrom; a falling value runs through it on and switches off at offUpTo.
    std::int32_t onFrom = 0;
    std::int32_t offUpTo = 0;
    SwitchReach reach = SwitchReach::never;
    SwitchVerdict verdict = SwitchVerdict::keeps;  // at the current measured value
    bool lit = false;                              // as its LED shows it now
    bool operator==(const OutputDiagram&) const = default;
};

struct SwitchDiagram {
    CountText from;        // the value at slider 0, the zero point
    CountText to;          // the value at the full slider, the end point
    bool falling = false;  // the end point lies below the zero point
    SliderCourse course = SliderCourse::rising;
    std::int32_t slider = 0;
    CountText value;  // the measured value at the slider, where the marker stands
    std::array<OutputDiagram, 2> outputs;
    bool operator==(const SwitchDiagram&) const = default;
};

// The count `value` as the display shows it with the point after digit `decimalpoint` (1..4).
CountText counttext(std::int32_t value, std::int32_t decimalpoint);

// The diagram of both outputs for `state` with the slider at `slider` and the LEDs as `lit`
// (output 1 first).
SwitchDiagram switchdiagram(const DeviceState& state, std::int32_t slider,
                            const std::array<bool, 2>& lit);

}  // namespace talmun
