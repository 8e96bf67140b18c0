#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "device_state.h"

namespace talmun {

// Every variable of the device state that is not the formatter's work, by the name the faces
// and tools know it by, in the order they list them. A variable is a number or a flag.
struct StateField {
    std::string_view name;
    std::int32_t DeviceState::*number;
    bool DeviceState::*flag;
};

inline constexpr std::array<StateField, 21> kStateFields = {{
    {"menuposition", &DeviceState::menuposition, nullptr},
    {"menumode", nullptr, &DeviceState::menumode},
    {"passwordoff", nullptr, &DeviceState::passwordoff},
    {"decimalpoint", &DeviceState::decimalpoint, nullptr},
    {"zeropoint", &DeviceState::zeropoint, nullptr},
    {"endpoint", &DeviceState::endpoint, nullptr},
    {"filtervalue", &DeviceState::filtervalue, nullptr},
    {"hilo", nullptr, &DeviceState::hilo},
    {"setpoint1", &DeviceState::setpoint1, nullptr},
    {"resetpoint1", &DeviceState::resetpoint1, nullptr},
    {"setpoint2", &DeviceState::setpoint2, nullptr},
    {"resetpoint2", &DeviceState::resetpoint2, nullptr},
    {"hymode1", nullptr, &DeviceState::hymode1},
    {"hymode2", nullptr, &DeviceState::hymode2},
    {"delay1on", &DeviceState::delay1on, nullptr},
    {"delay1off", &DeviceState::delay1off, nullptr},
    {"delay2on", &DeviceState::delay2on, nullptr},
    {"delay2off", &DeviceState::delay2off, nullptr},
    {"minimum", &DeviceState::minimum, nullptr},
    {"maximum", &DeviceState::maximum, nullptr},
    {"unitindex", &DeviceState::unitindex, nullptr},
}};

// The values a field can hold while the device runs, both ends included: a flag 0..1, a
// parameter its setting's range, the recorded extremes their range with the value that means
// nothing recorded.
struct FieldRange {
    std::int32_t lowest;
    std::int32_t highest;
};
FieldRange rangeOf(const StateField& field);

// A field's value as a number (a flag as 0 or 1), and the field set from one in its range.
std::int32_t valueOf(const DeviceState& state, const StateField& field);
void setValue(DeviceState& state, const StateField& field, std::int32_t value);

}  // namespace talmun
