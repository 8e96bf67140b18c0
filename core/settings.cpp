/*
 * Builds the table that tells setting mode, for each menu position, which device variable the keys
 * change, how, within which range, and which Simulator display operation shows it. Three constexpr
 * helpers each fill one Setting so that the members they do not need stay null or zero: number for
 * a stepped integer, toggle for a flag, and showonly for a position that only displays. The table
 * is indexed by menu position, and its ranges are also the valid ranges that rangeOf hands to
 * impossibleBecause.
 */
#include "settings.h"

namespace talmun {

namespace {

// A stepped number whose ends are both reachable, and stepped wraps from one end to the other: for
// dP (1..4), a forward step at 4 gives 1 and a backward step at 1 gives 4.
constexpr Setting number(std::int32_t DeviceState::*variable, std::int32_t lowest,
                         std::int32_t highest, void (Simulator::*show)()) {
    return {Change::step, variable, nullptr, lowest, highest, show};
}

// A flag flips on each key press. Its range stays 0..0 here, because rangeOf answers 0..1 for any
// flag without consulting this table.
constexpr Setting toggle(bool DeviceState::*variable, void (Simulator::*show)()) {
    return {Change::toggle, nullptr, variable, 0, 0, show};
}

// A position whose keys change nothing. Both member pointers are null, so rangeOf's search of this
// table never matches a numeric field through it.
constexpr Setting showonly(void (Simulator::*show)()) {
    return {Change::none, nullptr, nullptr, 0, 0, show};
}

// Short names for the full count range, which the zero, end, set and reset points share.
constexpr std::int32_t lo = kLowestCount;
constexpr std::int32_t hi = kHighestCount;

}  // namespace

// Positions 0 and 1 keep the defaults: Change::none and no show operation. Narrowing a range here
// also narrows what impossibleBecause accepts, so snapshots that hold a value outside the new
// range stop decoding.
const std::array<Setting, kMenuPositions> kSettings = {{
    {},                                                                     // 0 measured value
    {},                                                                     // 1 password state
    number(&DeviceState::decimalpoint, 1, 4, &Simulator::aktdecimalpoint),  // 2 dP
    number(&DeviceState::zeropoint, lo, hi, &Simulator::aktzeropoint),      // 3 ZP
    number(&DeviceState::endpoint, lo, hi, &Simulator::aktendpoint),        // 4 EP
    number(&DeviceState::filtervalue, 3, 300, &Simulator::aktfiltervalue),  // 5 FILT
    toggle(&DeviceState::hilo, &Simulator::akthilo),                        // 6 HILO
    number(&DeviceState::setpoint1, lo, hi, &Simulator::aktsetpoint1),      // 7 S1on
    number(&DeviceState::resetpoint1, lo, hi, &Simulator::aktresetpoint1),  // 8 S1of
    number(&DeviceState::setpoint2, lo, hi, &Simulator::aktsetpoint2),      // 9 S2on
    number(&DeviceState::resetpoint2, lo, hi, &Simulator::aktresetpoint2),  // 10 S2of
    toggle(&DeviceState::hymode1, &Simulator::akthymode1),                  // 11 HY 1
    toggle(&DeviceState::hymode2, &Simulator::akthymode2),                  // 12 HY 2
    number(&DeviceState::delay1on, 0, 100, &Simulator::aktdelay1on),        // 13 d1on
    number(&DeviceState::delay1off, 0, 100, &Simulator::aktdelay1off),      // 14 d1of
    number(&DeviceState::delay2on, 0, 100, &Simulator::aktdelay2on),        // 15 d2on
    number(&DeviceState::delay2off, 0, 100, &Simulator::aktdelay2off),      // 16 d2of
    showonly(&Simulator::aktminimum),                                       // 17 LoPr
    showonly(&Simulator::aktmaximum),                                       // 18 HiPr
}};

}  // namespace talmun
