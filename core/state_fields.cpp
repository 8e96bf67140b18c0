/*
 * Gives each state field its valid range, and reads or writes the field as a plain number whether
 * it is an integer or a flag.
 */
#include "state_fields.h"

#include "settings.h"
#include "texts.h"

namespace talmun {

// Flags come first with 0..1. The menu position, unit index and extremes have their own ranges.
// Any other number takes the range of the setting that changes it, found by member pointer in
// kSettings. A field that matches none of these gets 0..0.
FieldRange rangeOf(const StateField& field) {
    if (field.flag != nullptr) return {0, 1};
    if (field.number == &DeviceState::menuposition) return {0, kMenuPositions - 1};
    if (field.number == &DeviceState::unitindex) return {0, kUnitCount - 1};
    if (field.number == &DeviceState::minimum) return {kLowestCount, kNothingRecordedMinimum};
    if (field.number == &DeviceState::maximum) return {kNothingRecordedMaximum, kHighestCount};
    for (const Setting& setting : kSettings) {
        if (setting.number == field.number) return {setting.lowest, setting.highest};
    }
    return {0, 0};
}

std::int32_t valueOf(const DeviceState& state, const StateField& field) {
    // A flag reads as 0 or 1.
    return field.number != nullptr ? state.*field.number : std::int32_t{state.*field.flag};
}

void setValue(DeviceState& state, const StateField& field, std::int32_t value) {
    if (field.number != nullptr) {
        state.*field.number = value;
    } else {
        // Any nonzero value sets the flag.
        state.*field.flag = value != 0;
    }
}

}  // namespace talmun
