#include "simulator.h"

namespace talmun {

std::string decimaltext(std::int32_t value) {
    return std::to_string(value);
}

// Four digit characters with the point after digit `decimalpoint`. Leading digits the value
// does not fill stay dark, except the one in front of the point; digits after the point are
// never dark. A negative value puts its sign in the leftmost digit: "-" down to -999, and
// from -1000 "X", which the display draws as a minus joined to the leading one.
std::string displaytext(std::string_view work, std::int32_t value, std::int32_t decimalpoint) {
    const bool negative = !work.empty() && work.front() == '-';
    std::string field(negative ? work.substr(1) : work);
    if (field.size() < 4) field.insert(0, 4 - field.size(), ' ');

    std::string text;
    for (int position = 1; position <= 4; ++position) {
        const char digit = field[static_cast<std::size_t>(position - 1)];
        if (position == decimalpoint) {
            text += digit == ' ' ? '0' : digit;
            text += '.';
        } else {
            text += digit;
        }
    }
    for (auto at = text.find('.'); at != std::string::npos && ++at < text.size();) {
        if (text[at] == ' ') text[at] = '0';
    }
    if (negative) text.front() = value >= -999 ? '-' : 'X';
    return text;
}

void Simulator::formatdisplaystring() {
    DeviceState& s = state_;
    s.displaystring = displaytext(s.workstring, s.shownvalue, s.decimalpoint);
    s.workstring = s.displaystring;
}

}  // namespace talmun
