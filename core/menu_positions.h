#pragma once

#include <cstdint>

namespace talmun {

// The menu positions that the device treats apart from the plain parameter pages.
inline constexpr std::int32_t kMeasuredValuePosition = 0;  // measures; its keys set nothing
inline constexpr std::int32_t kPasswordPosition = 1;       // shows the password state only
inline constexpr std::int32_t kSwitchMode1Position = 11;   // label follows output 1's mode
inline constexpr std::int32_t kSwitchMode2Position = 12;   // label follows output 2's mode
inline constexpr std::int32_t kMinimumPosition = 17;       // leaving its setting clears it
inline constexpr std::int32_t kMaximumPosition = 18;       // leaving its setting clears it

}  // namespace talmun
