#pragma once

#include <string_view>

#include "device_state.h"

namespace talmun {

// The device as every run starts: the parameters' start-up values, menu mode at the measured
// value, password protection off, nothing recorded, the first unit text. FormCreate puts it
// in place; the formatter's working values in it are empty, as they are written before use.
extern const DeviceState kFactoryState;

// The front panel before the first event: where the slider stands, and what the display holds
// until FormCreate shows the measured value (a face never shows it).
inline constexpr int kFactorySliderPosition = 50;
inline constexpr std::string_view kFactoryDisplayText = "X9.99";

}  // namespace talmun
