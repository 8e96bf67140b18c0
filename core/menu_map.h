#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "device_state.h"
#include "texts.h"

namespace talmun {

// The menu as a face shows it beside the device: where the controller stands and, for every
// position, what its page is called and what its parameter's value would look like on the
// display. The device itself has no such view; reading it changes nothing, since every value
// comes from the core's own display operations run on a copy of the state.

// One position of the menu.
struct MenuEntry {
    std::int32_t position = 0;
    // The label the position shows now (at 11 and 12 the one of the output's mode); "" at 0,
    // which shows the measured value instead.
    std::string_view label;
    std::string_view title;  // its description's title
    // The text the display shows for its parameter in setting mode, before the display's own
    // rules; at 0 the measured value as position 0 would show it now; "" at 1, which has no
    // value of its own.
    std::string value;
};

struct MenuMap {
    bool menumode = true;
    std::int32_t position = 0;
    // In setting mode at a position whose value the display shows (2 to 18): that value, the
    // one being set; "" otherwise.
    std::string setting;
    std::array<MenuEntry, kMenuPositions> entries;
};

// What the display would show of `position`'s value in setting mode with the device in
// `state`, before the display's own rules: the setting's own display operation, run on a copy;
// at 0 the measured value; "" at 1.
std::string valueShownAt(const DeviceState& state, int sliderPosition, std::int32_t position);

// What the keys of a position set in setting mode: a number within its range, or a flag
// (lowest 0, highest 1); none at the positions that set nothing (0, 1 and the recorded
// extremes).
struct SettableAt {
    std::int32_t DeviceState::*number = nullptr;
    bool DeviceState::*flag = nullptr;
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
};
std::optional<SettableAt> settableAt(std::int32_t position);

// The map of `state` with the slider at `sliderPosition`, its titles in `language`.
MenuMap menuMap(const DeviceState& state, int sliderPosition, Language language);

}  // namespace talmun
