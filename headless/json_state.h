#pragma once

#include <string>
#include <string_view>

#include "headless_panel.h"
#include "simulator.h"

namespace talmun {

// A JSON string literal: quotes, backslashes and control characters escaped; UTF-8 kept.
std::string jsonString(std::string_view text);

// One line of the replay driver's output (without the line end).
std::string jsonState(std::string_view event, const HeadlessPanel& panel, const DeviceState& state);

}  // namespace talmun
