#pragma once

#include <string>
#include <string_view>

#include "front_panel.h"
#include "simulator.h"

namespace talmun {

// One line of the replay driver's output (without the line end).
std::string jsonState(std::string_view event, const FrontPanel& panel, const DeviceState& state);

}  // namespace talmun
