#pragma once

#include <array>
#include <cstdint>

#include "device_state.h"
#include "simulator.h"
#include "texts.h"

namespace talmun {

// What each menu position does in setting mode: which variable the keys change, how, within
// which range, and which display operation shows it. Positions 0 and 1 change nothing and
// show nothing; 17 and 18 only show the recorded extremes.
enum class Change { none, step, toggle };

struct Setting {
    Change change = Change::none;
    std::int32_t DeviceState::*number = nullptr;  // for Change::step
    bool DeviceState::*flag = nullptr;            // for Change::toggle
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
    void (Simulator::*show)() = nullptr;
};

extern const std::array<Setting, kMenuPositions> kSettings;

// One step of `direction` (+1 or -1); past either end the value wraps to the other end.
constexpr std::int32_t stepped(std::int32_t value, int direction, std::int32_t lowest,
                               std::int32_t highest) {
    const std::int32_t next = value + direction;
    if (next < lowest) return highest;
    if (next > highest) return lowest;
    return next;
}

}  // namespace talmun
