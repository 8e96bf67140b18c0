/*
 * Picks the page and label that each menu position shows and writes them to the panel. At the
 * measured-value position, aktdisplay measures, formats and shows the value, then drives the LEDs.
 * Elsewhere it shows the position's label. In both cases it sets the description from the same
 * page.
 */
#include "menu_positions.h"
#include "simulator.h"
#include "texts.h"

namespace talmun {

const Page& pageat(const DeviceState& s, std::int32_t position) {
    // While password protection is on, the password position shows its secured page instead.
    if (position == kPasswordPosition && !s.passwordoff) return kPasswordSecuredPage;
    return kPages[static_cast<std::size_t>(position)];
}

std::string_view labelat(const DeviceState& s, std::int32_t position) {
    if (position == kSwitchMode1Position && !s.hymode1) return kComparisonLabel1;
    if (position == kSwitchMode2Position && !s.hymode2) return kComparisonLabel2;
    return pageat(s, position).label;
}

void Simulator::aktdisplay() {
    const std::int32_t position = state_.menuposition;
    std::string text;
    if (position == kMeasuredValuePosition) {
        measurevalue();
        state_.workstring = decimaltext(state_.shownvalue);
        formatdisplaystring();
        text = state_.displaystring;
        switchoutputs();
    } else {
        text = labelat(state_, position);
    }
    panel_.setLCD991Value(text);
    panel_.setMemo1Text(description(pageat(state_, position)));
}

}  // namespace talmun
