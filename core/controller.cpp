#include "settings.h"
#include "simulator.h"
#include "texts.h"

namespace talmun {

void Simulator::FormCreate() {
    DeviceState& s = state_;
    s.menuposition = 0;
    s.zeropoint = 400;
    s.endpoint = 2000;
    s.setpoint1 = 800;
    s.resetpoint1 = 700;
    s.setpoint2 = 1400;
    s.resetpoint2 = 1300;
    s.hymode1 = true;
    s.hymode2 = true;
    s.passwordoff = true;
    s.decimalpoint = 2;
    s.menumode = true;
    s.filtervalue = 3;
    s.hilo = false;
    s.delay1on = 0;
    s.delay1off = 0;
    s.delay2on = 0;
    s.delay2off = 0;
    s.unitindex = 0;
    s.minimum = kNothingRecordedMinimum;
    s.maximum = kNothingRecordedMaximum;
    aktdisplay();
}

// A setting in progress simply ends: nothing is cleared, also not at 17 and 18.
void Simulator::TrackBar1Change() {
    state_.menumode = true;
    state_.menuposition = 0;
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
        if (state_.menuposition == 17) state_.minimum = kNothingRecordedMinimum;
        if (state_.menuposition == 18) state_.maximum = kNothingRecordedMaximum;
    } else {
        showsetting();
    }
}

void Simulator::Label2Click() {
    state_.unitindex = stepped(state_.unitindex, +1, 0, kUnitCount - 1);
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
