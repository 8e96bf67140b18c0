#pragma once

#include <optional>
#include <string>

#include "device_state.h"
#include "factory_state.h"

namespace talmun {

// What it takes to show the device again exactly as it was: its state, and what the front
// panel holds that the core does not, the slider and the two LEDs. The LEDs are the switch
// outputs' memory, which in the hysteresis band and in comparison mode depends on history.
// The formatter's working values are left out: each is written before it is read, and
// Simulator::FormRestore regenerates them by the display routine of the current position.
struct Snapshot {
    DeviceState state;
    int slider = kFactorySliderPosition;
    bool led1 = false;
    bool led2 = false;
};

// Why the device could never be in `snapshot`, or nothing when it can: a field out of its
// range, password protection switched on (no event does that), a recorded minimum above the
// recorded maximum, and while the measured value is on the display (position 0, in either
// mode) an extreme that it lies outside of or an output in hysteresis mode whose LED
// contradicts it. What a state cannot tell of its own past is not checked.
std::optional<std::string> impossibleBecause(const Snapshot& snapshot);

}  // namespace talmun
