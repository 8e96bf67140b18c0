#include "menu_positions.h"
#include "simulator.h"
#include "texts.h"

namespace talmun {

namespace {

// The page of a position other than 0, as the current state selects it.
const Page& pageat(const DeviceState& s) {
    if (s.menuposition == kPasswordPosition && !s.passwordoff) return kPasswordSecuredPage;
    return kPages[static_cast<std::size_t>(s.menuposition)];
}

std::string_view labelat(const DeviceState& s, const Page& page) {
    if (s.menuposition == kSwitchMode1Position && !s.hymode1) return kComparisonLabel1;
    if (s.menuposition == kSwitchMode2Position && !s.hymode2) return kComparisonLabel2;
    return page.label;
}

}  // namespace

void Simulator::aktdisplay() {
    const Page& page = pageat(state_);
    std::string text;
    if (state_.menuposition == kMeasuredValuePosition) {
        measurevalue();
        state_.workstring = decimaltext(state_.shownvalue);
        formatdisplaystring();
        text = state_.displaystring;
        switchoutputs();
    } else {
        text = labelat(state_, page);
    }
    panel_.setLCD991Value(text);
    panel_.setMemo1Text(description(page));
}

}  // namespace talmun
