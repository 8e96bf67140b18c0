#pragma once

#include <string>
#include <string_view>

#include "headless_panel.h"
#include "simulator.h"

namespace talmun {

// One line of the replay driver's output (without the line end).
std::string jsonState(std::string_view event, const HeadlessPanel& panel, const DeviceState& state);

}  // namespace talmun
