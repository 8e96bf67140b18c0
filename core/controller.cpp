#include "factory_state.h"
#include "menu_positions.h"
#include "settings.h"
#include "simulator.h"
#include "texts.h"

namespace talmun {

void Simulator::FormCreate() {
    state_ = kFactoryState;
    aktdisplay();
}

// The last display of the position shown again: the page display, and in setting mode the
// value on top of it, as entering setting mode shows it (nothing at 0 and 1, whose display
// keeps the page). At 0 the measurement runs again on what it measured last, which changes
// neither the extremes nor the LEDs of a state the device can be in.
void Simulator::FormRestore(const Snapshot& snapshot) {
    state_ = snapshot.state;
    state_.shownvalue = kFactoryState.shownvalue;
    state_.workstring = kFactoryState.workstring;
    state_.displaystring = kFactoryState.displaystring;
    panel_.setLED1Lit(snapshot.led1);
    panel_.setLED2Lit(snapshot.led2);
    showunit();
    aktdisplay();
    if (!state_.menumode) showsetting();
}

// A setting in progress simply ends: nothing is cleared, also not at 17 and 18.
void Simulator::TrackBar1Change() {
    state_.menumode = true;
    state_.menuposition = kMeasuredValuePosition;
    aktdisplay();
}

void Simulator::SpeedButton1Click() {
    if (state_.menumode) {
        state_.menuposition = stepped(state_.menuposition, -1, 0, kMenuPositions - 1);
        aktdisplay();
    } else {
        stepsetting(-1);
    }
}

void Simulator::SpeedButton2Click() {
    if (state_.menumode) {
        state_.menuposition = stepped(state_.menuposition, +1, 0, kMenuPositions - 1);
        aktdisplay();
    } else {
        stepsetting(+1);
    }
}

void Simulator::LCD991Click() {
    state_.menumode = !state_.menumode;
    if (state_.menumode) {
        aktdisplay();
        if (state_.menuposition == kMinimumPosition) state_.minimum = kNothingRecordedMinimum;
        if (state_.menuposition == kMaximumPosition) state_.maximum = kNothingRecordedMaximum;
    } else {
        showsetting();
    }
}

void Simulator::Label2Click() {
    state_.unitindex = stepped(state_.unitindex, +1, 0, kUnitCount - 1);
    showunit();
}

void Simulator::showunit() {
    panel_.setLabel2Caption(std::string(kUnitTexts[static_cast<std::size_t>(state_.unitindex)]));
}

// A key in setting mode: positions whose value the keys cannot change do nothing at all,
// not even show the value again.
void Simulator::stepsetting(int direction) {
    const Setting& setting = kSettings[static_cast<std::size_t>(state_.menuposition)];
    switch (setting.change) {
        case Change::none:
            return;
        case Change::step: {
            std::int32_t& value = state_.*setting.number;
            value = stepped(value, direction, setting.lowest, setting.highest);
            break;
        }
        case Change::toggle:
            state_.*setting.flag = !(state_.*setting.flag);
            break;
    }
    showsetting();
}

void Simulator::showsetting() {
    const Setting& setting = kSettings[static_cast<std::size_t>(state_.menuposition)];
    if (setting.show != nullptr) (this->*setting.show)();
}

}  // namespace talmun
