#include <array>
#include <string_view>

#include "simulator.h"

namespace talmun {

namespace {

constexpr std::array<std::string_view, 4> kDecimalPointPatterns = {"-.---", "--.--", "---.-",
                                                                   "----."};

std::string_view onoff(bool flag) {
    return flag ? "on" : "off";
}

}  // namespace

// A parameter through the formatter. Leaves the parameter in shownvalue.
void Simulator::shownumber(std::int32_t value) {
    state_.shownvalue = value;
    state_.workstring = decimaltext(value);
    formatdisplaystring();
}

void Simulator::aktdecimalpoint() {
    const auto index = static_cast<std::size_t>(state_.decimalpoint - 1);
    panel_.setLCD991Value(
        std::string(index < kDecimalPointPatterns.size() ? kDecimalPointPatterns[index] : ""));
}

void Simulator::aktzeropoint() {
    shownumber(state_.zeropoint);
    panel_.setLCD991Value(state_.displaystring);
}

void Simulator::aktendpoint() {
    shownumber(state_.endpoint);
    panel_.setLCD991Value(state_.displaystring);
}

// Seconds with exactly one decimal, whatever decimalpoint is: 3 -> "0.3", 300 -> "30.0".
void Simulator::aktfiltervalue() {
    // Built by appending rather than by inserting into the middle of the text: g++ 12 at -O3
    // reports a false -Wrestrict inside std::string::insert.
    std::string t = decimaltext(state_.filtervalue);
    if (state_.filtervalue < 10) t = "0" + t;
    const char tenths = t.back();
    t.back() = '.';
    t += tenths;
    panel_.setLCD991Value(t);
}

void Simulator::akthilo() {
    panel_.setLCD991Value(std::string(onoff(state_.hilo)));
}

void Simulator::aktsetpoint1() {
    shownumber(state_.setpoint1);
    panel_.setLCD991Value(state_.displaystring);
}

void Simulator::aktresetpoint1() {
    shownumber(state_.resetpoint1);
    panel_.setLCD991Value(state_.displaystring);
}

void Simulator::aktsetpoint2() {
    shownumber(state_.setpoint2);
    panel_.setLCD991Value(state_.displaystring);
}

void Simulator::aktresetpoint2() {
    shownumber(state_.resetpoint2);
    panel_.setLCD991Value(state_.displaystring);
}

void Simulator::akthymode1() {
    panel_.setLCD991Value(std::string(onoff(state_.hymode1)));
}

void Simulator::akthymode2() {
    panel_.setLCD991Value(std::string(onoff(state_.hymode2)));
}

void Simulator::aktdelay1on() {
    panel_.setLCD991Value(decimaltext(state_.delay1on));
}

void Simulator::aktdelay1off() {
    panel_.setLCD991Value(decimaltext(state_.delay1off));
}

void Simulator::aktdelay2on() {
    panel_.setLCD991Value(decimaltext(state_.delay2on));
}

void Simulator::aktdelay2off() {
    panel_.setLCD991Value(decimaltext(state_.delay2off));
}

// The formatter runs first in any case; its result is replaced while nothing is recorded.
void Simulator::aktminimum() {
    shownumber(state_.minimum);
    if (state_.minimum > kHighestCount) state_.displaystring = "----";
    panel_.setLCD991Value(state_.displaystring);
}

void Simulator::aktmaximum() {
    shownumber(state_.maximum);
    if (state_.maximum < kLowestCount) state_.displaystring = "----";
    panel_.setLCD991Value(state_.displaystring);
}

}  // namespace talmun
