#pragma once

#include <cstdint>
#include <string>

namespace talmun {

// Everything the simulated display module remembers. One record, one instance per run:
// the parameters set through the menu, the controller's position and mode, the recorded
// extremes and the formatter's working values. Until FormCreate runs, all is zero or empty.
//
// Values are display counts: the digits as the four-digit display shows them, without the
// decimal point (1200 is 12.00 with decimalpoint 2). decimalpoint only places the point.
struct DeviceState {
    std::int32_t menuposition = 0;  // 0..18
    bool menumode = false;          // true: keys step the menu; false: keys set the parameter
    bool passwordoff = false;

    std::int32_t decimalpoint = 0;  // digits left of the point, 1..4
    std::int32_t zeropoint = 0;     // count at slider 0, -1999..9999
    std::int32_t endpoint = 0;      // count at slider 100, -1999..9999
    std::int32_t filtervalue = 0;   // tenths of a second, 3..300
    bool hilo = false;
    std::int32_t setpoint1 = 0;
    std::int32_t resetpoint1 = 0;
    std::int32_t setpoint2 = 0;
    std::int32_t resetpoint2 = 0;
    bool hymode1 = false;  // true: hysteresis mode, false: comparison mode
    bool hymode2 = false;
    std::int32_t delay1on = 0;  // whole seconds, 0..100
    std::int32_t delay1off = 0;
    std::int32_t delay2on = 0;
    std::int32_t delay2off = 0;

    std::int32_t minimum = 0;  // kNothingRecordedMinimum = nothing recorded
    std::int32_t maximum = 0;  // kNothingRecordedMaximum = nothing recorded

    std::int32_t shownvalue = 0;  // the value handed to the formatter
    std::string workstring;       // the formatter's input digits and work text
    std::string displaystring;    // the formatter's result

    std::int32_t unitindex = 0;  // 0..9, the unit label's text
};

inline constexpr std::int32_t kLowestCount = -1999;
inline constexpr std::int32_t kHighestCount = 9999;
inline constexpr std::int32_t kNothingRecordedMinimum = 10000;
inline constexpr std::int32_t kNothingRecordedMaximum = -2000;

}  // namespace talmun
