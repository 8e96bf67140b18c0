/*
 * Checks, after each event the fuzzer sends, that the simulated device state and the checking
 * panel keep to the device's documented behaviour, and logs the events for the failure message.
 * afterEvent takes the state from before the event and the simulator's current state. It then
 * checks the ranges, the mode and menu change the event may cause, the recorded extremes, the
 * display model against the last written text, and what the display shows for the current
 * position. Parameters and flags are checked through tables of pointers to members, kept apart
 * from the core's own table. Any broken property ends the run through require, whose message lists
 * the state, the panel and the EventLog.
 */
#include "event_checks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "texts.h"

namespace talmun::fuzz {

namespace {

// Menu positions run from 0 to 18, so a menu step forward from 18 wraps to 0. The unit label
// cycles through ten texts.
constexpr int kLastPosition = 18;
constexpr int kUnits = 10;

// How the display shows a parameter in setting mode.
enum class Shown {
    count,    // a display count, the point where decimalpoint puts it
    tenths,   // tenths of a second, always one decimal
    whole,    // whole seconds, no point
    pattern,  // "----" with the point where it would go
};

// Every parameter the keys step, with its menu position and range, as the device documents
// them. Kept apart from the core's own table on purpose: a wrong range there shows up here.
struct Parameter {
    int position;
    // A pointer to member, so that one table entry reads the same field from the state before an
    // event and the state after it.
    std::int32_t DeviceState::*variable;
    std::int32_t lowest;
    std::int32_t highest;
    Shown shown;
};

// Positions 0, 1, 17 and 18 hold no parameter, and 6, 11 and 12 hold flags. parameterAt returns
// nullptr at all of these.
constexpr std::array<Parameter, 12> kParameters = {{
    {2, &DeviceState::decimalpoint, 1, 4, Shown::pattern},
    {3, &DeviceState::zeropoint, -1999, 9999, Shown::count},
    {4, &DeviceState::endpoint, -1999, 9999, Shown::count},
    {5, &DeviceState::filtervalue, 3, 300, Shown::tenths},
    {7, &DeviceState::setpoint1, -1999, 9999, Shown::count},
    {8, &DeviceState::resetpoint1, -1999, 9999, Shown::count},
    {9, &DeviceState::setpoint2, -1999, 9999, Shown::count},
    {10, &DeviceState::resetpoint2, -1999, 9999, Shown::count},
    {13, &DeviceState::delay1on, 0, 100, Shown::whole},
    {14, &DeviceState::delay1off, 0, 100, Shown::whole},
    {15, &DeviceState::delay2on, 0, 100, Shown::whole},
    {16, &DeviceState::delay2off, 0, 100, Shown::whole},
}};

struct Flag {
    int position;
    bool DeviceState::*variable;
};

constexpr std::array<Flag, 3> kFlags = {{
    {6, &DeviceState::hilo},
    {11, &DeviceState::hymode1},
    {12, &DeviceState::hymode2},
}};

const Parameter* parameterAt(int position) {
    const auto* found =
        std::find_if(kParameters.begin(), kParameters.end(),
                     [position](const Parameter& p) { return p.position == position; });
    return found == kParameters.end() ? nullptr : found;
}

const Flag* flagAt(int position) {
    const auto* found = std::find_if(kFlags.begin(), kFlags.end(),
                                     [position](const Flag& f) { return f.position == position; });
    return found == kFlags.end() ? nullptr : found;
}

// Wraps a single step past either end to the other end: zeropoint 9999 plus one gives -1999, and
// decimalpoint 1 minus one gives 4. Steps larger than one are not brought back into range.
std::int32_t wrapped(std::int32_t value, std::int32_t lowest, std::int32_t highest) {
    if (value < lowest) return highest;
    if (value > highest) return lowest;
    return value;
}

// An extreme holds either its nothing-recorded marker or a count within the count range.
bool recordedOrNone(std::int32_t value, std::int32_t none) {
    return value == none || (value >= kLowestCount && value <= kHighestCount);
}

// Where the point of a display count stands: in front of cell `decimalpoint`, none at 4.
int countPointCell(const DeviceState& s) {
    // decimalpoint 2 puts the point in front of cell 2, as in 12.34; decimalpoint 4 leaves it out.
    return s.decimalpoint < 4 ? s.decimalpoint : -1;
}

const char* eventName(Event event) {
    switch (event) {
        case Event::create:
            return "create";
        case Event::slider:
            return "slider";
        case Event::back:
            return "back";
        case Event::fwd:
            return "fwd";
        case Event::both:
            return "both";
        case Event::unit:
            return "unit";
        case Event::count:
            break;
    }
    // Event::count is no real event, so it prints as a question mark.
    return "?";
}

}  // namespace

void EventLog::add(Event event, int slider) {
    std::string line = eventName(event);
    // Create and slider events carry the slider position, so moves to different positions stay
    // separate lines.
    if (event == Event::create || event == Event::slider) line += " " + std::to_string(slider);
    // A line equal to the pending one only counts up, so three fwd keys in a row print as one line
    // ending in "(3 times)".
    if (line == line_) {
        ++repeats_;
        return;
    }
    flush();
    line_ = std::move(line);
    repeats_ = 1;
}

void EventLog::flush() {
    // Nothing is pending before the first event.
    if (repeats_ == 0) return;
    text_ += line_;
    if (repeats_ > 1) text_ += "    (" + std::to_string(repeats_) + " times)";
    text_ += '\n';
}

std::string EventLog::text() const {
    // Flushes a copy, so the pending line shows up without being written into this log, where a
    // later flush would add it a second time.
    EventLog copy = *this;
    copy.flush();
    return copy.text_;
}

void EventChecker::afterEvent(Event event, const DeviceState& before) const {
    const DeviceState& after = simulator_.state();
    // Each check aborts at the first broken property, so the order only decides which message is
    // reported for a state with several faults.
    requireRanges(after);
    requireTransition(event, before, after);
    requireExtremes(event, before, after);
    requireDisplayConsistent();
    requireShown(after);
}

void EventChecker::require(bool holds, const char* what) const {
    // Every failure message carries the full state, the panel and the event log from context.
    if (!holds) fail(what, context());
}

void EventChecker::requireRanges(const DeviceState& s) const {
    require(s.menuposition >= 0 && s.menuposition <= kLastPosition, "menu position out of range");
    require(s.unitindex >= 0 && s.unitindex < kUnits, "unit index out of range");
    for (const Parameter& p : kParameters) {
        const std::int32_t value = s.*p.variable;
        require(value >= p.lowest && value <= p.highest, "parameter out of its range");
    }
    require(recordedOrNone(s.minimum, kNothingRecordedMinimum),
            "minimum neither recorded nor none");
    require(recordedOrNone(s.maximum, kNothingRecordedMaximum),
            "maximum neither recorded nor none");
    // Every state must keep passwordoff set.
    require(s.passwordoff, "the password protection was switched on");
}

void EventChecker::requireTransition(Event event, const DeviceState& before,
                                     const DeviceState& after) const {
    const bool sameMenu =
        after.menumode == before.menumode && after.menuposition == before.menuposition;
    switch (event) {
        case Event::create:
            require(after.menumode && after.menuposition == 0,
                    "start-up is not at the measured value");
            return;
        case Event::slider:
            require(after.menumode && after.menuposition == 0,
                    "a slider change does not return to the measured value");
            requireParametersKept(before, after);
            return;
        case Event::back:
        case Event::fwd: {
            const int direction = event == Event::back ? -1 : +1;
            // In menu mode, back and fwd walk the menu (-1 from position 0 gives 18) and leave
            // every parameter alone. In setting mode they must stay at the position and change its
            // setting.
            if (before.menumode) {
                require(after.menumode &&
                            after.menuposition ==
                                wrapped(before.menuposition + direction, 0, kLastPosition),
                        "a key in menu mode does not step the menu by one");
                requireParametersKept(before, after);
            } else {
                require(sameMenu, "a key in setting mode moved in the menu");
                requireSetting(before, after, direction);
            }
            return;
        }
        case Event::both:
            // Both keys toggle the mode at the same position. Leaving setting mode may clear an
            // extreme, which requireExtremes checks.
            require(after.menumode != before.menumode && after.menuposition == before.menuposition,
                    "both keys do not switch between menu and setting mode");
            requireParametersKept(before, after);
            return;
        case Event::unit:
            require(sameMenu, "the unit label moved in the menu");
            // The unit index wraps from 9 to 0, and the label must then read the text at that
            // index.
            require(after.unitindex == (before.unitindex + 1) % kUnits,
                    "the unit label does not move on by one");
            require(panel_.label == kUnitTexts[static_cast<std::size_t>(after.unitindex)],
                    "the unit label does not show the text of its index");
            requireParametersKept(before, after);
            return;
        // No check for the count marker.
        case Event::count:
            return;
    }
}

// In setting mode a key changes the parameter of the current position by one step, wrapping
// at both ends, or flips its flag, and nothing else.
void EventChecker::requireSetting(const DeviceState& before, const DeviceState& after,
                                  int direction) const {
    // after.menuposition equals before's here, because requireTransition checked sameMenu first.
    // At a position with neither a parameter nor a flag, such as 1, 17 or 18, every value must
    // stay as it was.
    for (const Parameter& p : kParameters) {
        const std::int32_t expected =
            p.position == after.menuposition
                ? wrapped(before.*p.variable + direction, p.lowest, p.highest)
                : before.*p.variable;
        require(after.*p.variable == expected, "a key did not step its parameter by one");
    }
    for (const Flag& f : kFlags) {
        const bool expected =
            f.position == after.menuposition ? !(before.*f.variable) : before.*f.variable;
        require(after.*f.variable == expected, "a key did not flip its flag");
    }
}

void EventChecker::requireParametersKept(const DeviceState& before,
                                         const DeviceState& after) const {
    for (const Parameter& p : kParameters) {
        require(after.*p.variable == before.*p.variable,
                "a parameter changed outside setting mode");
    }
    for (const Flag& f : kFlags) {
        require(after.*f.variable == before.*f.variable, "a flag changed outside setting mode");
    }
}

// The extremes follow the measured value and change otherwise only when they are cleared.
void EventChecker::requireExtremes(Event event, const DeviceState& before,
                                   const DeviceState& after) const {
    // measured is set when the core read the slider during this event. The event must then leave
    // the device at position 0 in menu mode.
    if (panel_.measured) {
        require(after.menumode && after.menuposition == 0, "measured away from position 0");
        const std::int32_t value = after.shownvalue;
        // Start-up is compared against the nothing-recorded markers instead of the state before
        // it, which start-up does not carry over.
        const std::int32_t lowest =
            event == Event::create ? kNothingRecordedMinimum : before.minimum;
        const std::int32_t highest =
            event == Event::create ? kNothingRecordedMaximum : before.maximum;
        require(after.minimum == std::min(lowest, value),
                "minimum does not follow the measurement");
        require(after.maximum == std::max(highest, value),
                "maximum does not follow the measurement");
        return;
    }
    require(event != Event::create, "start-up did not measure");
    // Only both keys pressed in setting mode leave that mode. At position 17 this clears the
    // minimum, at 18 the maximum; in every other case the extremes must stay unchanged.
    const bool leaving = event == Event::both && !before.menumode;
    const bool clearsMinimum = leaving && before.menuposition == 17;
    const bool clearsMaximum = leaving && before.menuposition == 18;
    require(after.minimum == (clearsMinimum ? kNothingRecordedMinimum : before.minimum),
            "minimum changed without a measurement or was not cleared");
    require(after.maximum == (clearsMaximum ? kNothingRecordedMaximum : before.maximum),
            "maximum changed without a measurement or was not cleared");
}

// The display model holds the last text the core wrote, after the display's rules.
void EventChecker::requireDisplayConsistent() const {
    const LcdModel& display = panel_.display;
    // written is the raw text last sent to the display, so the Value must equal what the display's
    // rules make of it.
    require(display.Value() == expectedValue(panel_.written),
            "the display's Value is not the last text after the rules");
    require(!cellFault(display.Value(), display.cells()).has_value(),
            "the display's cells do not follow its Value");
}

void EventChecker::requireShown(const DeviceState& s) const {
    if (s.menuposition == 0) {
        requireMeasurementShown(s);
    } else if (s.menumode) {
        const std::string& label = panel_.display.Value();
        // A menu page shows a label of exactly four characters with no point.
        require(label.size() == 4 && label.find('.') == std::string::npos,
                "a menu page does not show a four-character label");
    } else {
        requireSettingShown(s);
    }
}

// At position 0, in either mode, the display shows the value of the last measurement, which
// ran with the current parameters.
void EventChecker::requireMeasurementShown(const DeviceState& s) const {
    const std::int32_t value = s.shownvalue;
    // Either order of zero point and end point is allowed, so the range still holds when the end
    // point lies below the zero point.
    require(
        value >= std::min(s.zeropoint, s.endpoint) && value <= std::max(s.zeropoint, s.endpoint),
        "measured value not between zero point and end point");
    // Slider position 0 must give exactly the zero point.
    require(panel_.slider != 0 || value == s.zeropoint, "slider 0 does not measure the zero point");
    require(s.minimum <= value && value <= s.maximum,
            "measured value outside the recorded extremes");
    requireNumberShown(value, countPointCell(s));
    // LEDs are checked only with hymode on, and only outside the band between resetpoint and
    // setpoint. With S1of 300 and S1on 500, 300 must be dark, 500 lit, and 400 may be either. When
    // setpoint is not above resetpoint, the dark rule wins.
    if (s.hymode1 && value <= s.resetpoint1) require(!panel_.led1, "LED1 lit at or below S1of");
    if (s.hymode1 && value >= s.setpoint1 && value > s.resetpoint1) {
        require(panel_.led1, "LED1 dark at or above S1on");
    }
    if (s.hymode2 && value <= s.resetpoint2) require(!panel_.led2, "LED2 lit at or below S2of");
    if (s.hymode2 && value >= s.setpoint2 && value > s.resetpoint2) {
        require(panel_.led2, "LED2 dark at or above S2on");
    }
}

void EventChecker::requireSettingShown(const DeviceState& s) const {
    const int position = s.menuposition;
    // A position with no parameter, flag or extreme, such as 1, is not checked here.
    if (const Parameter* p = parameterAt(position)) {
        const std::int32_t value = s.*p->variable;
        switch (p->shown) {
            case Shown::count:
                requireNumberShown(value, countPointCell(s));
                return;
            case Shown::tenths:
                // Tenths put the point in front of the last cell: filtervalue 25 shows 2.5, and 3
                // shows 0.3, whose leading zero readNumber accepts because the point follows it.
                requireNumberShown(value, kLcdDigits - 1);
                return;
            case Shown::whole:
                requireNumberShown(value, -1);
                return;
            case Shown::pattern:
                // decimalpoint itself shows as four dashes, with the point where a count would
                // have it and none at 4.
                requireDashesShown(countPointCell(s));
                return;
        }
    }
    if (const Flag* f = flagAt(position)) {
        // A flag must show exactly ON or OFF.
        require(panel_.display.Value() == (s.*f->variable ? "ON" : "OFF"),
                "a flag is not shown as ON or OFF");
        return;
    }
    // The recorded extremes, or four dashes while nothing is recorded.
    if (position == 17 || position == 18) {
        const bool lowest = position == 17;
        const std::int32_t value = lowest ? s.minimum : s.maximum;
        if (value == (lowest ? kNothingRecordedMinimum : kNothingRecordedMaximum)) {
            requireDashesShown(-1);
        } else {
            requireNumberShown(value, countPointCell(s));
        }
    }
}

void EventChecker::requireNumberShown(int value, int pointCell) const {
    // Parses the drawn cells, not the Value, so the sign, leading zeros and point must read
    // correctly as they are lit.
    const auto shown = readNumber(panel_.display.cells());
    require(shown.has_value(), "the display does not show a number");
    // fail never returns, so shown holds a value here.
    require(shown->value == value, "the display shows another number");
    require(shown->pointCell == pointCell, "the display's point is in the wrong place");
}

void EventChecker::requireDashesShown(int pointCell) const {
    const LcdCells& cells = panel_.display.cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        require(cells[i].character == '-', "the display does not show four dashes");
        // Only the cell that pointCell names has a lit point; -1 lights none.
        require(cells[i].pointBefore == (static_cast<int>(i) == pointCell),
                "the dashes' point is in the wrong place");
    }
}

std::string EventChecker::context() const {
    const DeviceState& s = simulator_.state();
    // Takes long, so bool fields print as 0 or 1 and every int32 field fits.
    auto field = [](const char* name, long value) {
        return std::string(name) + "=" + std::to_string(value) + " ";
    };
    std::string text = "state: ";
    text += field("menuposition", s.menuposition) + field("menumode", s.menumode) +
            field("decimalpoint", s.decimalpoint) + field("zeropoint", s.zeropoint) +
            field("endpoint", s.endpoint) + field("filtervalue", s.filtervalue) +
            field("hilo", s.hilo) + field("setpoint1", s.setpoint1) +
            field("resetpoint1", s.resetpoint1) + field("setpoint2", s.setpoint2) +
            field("resetpoint2", s.resetpoint2) + field("hymode1", s.hymode1) +
            field("hymode2", s.hymode2) + field("delay1on", s.delay1on) +
            field("delay1off", s.delay1off) + field("delay2on", s.delay2on) +
            field("delay2off", s.delay2off) + field("minimum", s.minimum) +
            field("maximum", s.maximum) + field("shownvalue", s.shownvalue) +
            field("unitindex", s.unitindex);
    text += "\npanel: slider=" + std::to_string(panel_.slider) +
            " written=" + quoted(panel_.written) + " Value=" + quoted(panel_.display.Value()) +
            " cells=" + describeCells(panel_.display.cells()) +
            " LED1=" + (panel_.led1 ? "lit" : "dark") + " LED2=" + (panel_.led2 ? "lit" : "dark");
    // The event log comes last with repeats collapsed, so the run of events from the input can be
    // followed.
    return text + "\nevents:\n" + log_.text();
}

}  // namespace talmun::fuzz
