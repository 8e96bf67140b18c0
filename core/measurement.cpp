#include "simulator.h"
#include "switch_rule.h"

namespace talmun {

void Simulator::measurevalue() {
    DeviceState& s = state_;
    s.shownvalue = measuredvalue(s.zeropoint, s.endpoint, panel_.TrackBar1Position());
    if (s.shownvalue > s.maximum) s.maximum = s.shownvalue;
    if (s.shownvalue < s.minimum) s.minimum = s.shownvalue;
}

// Each output writes its LED only when a threshold test holds: the LED itself keeps the
// output's state in between, and that memory is the hysteresis band. In comparison mode the
// output is left as it was.
void Simulator::switchoutputs() {
    const DeviceState& s = state_;
    for (const SwitchOutput& output : kSwitchOutputs) {
        if (!(s.*output.hymode)) continue;
        for (const SwitchTest& test : kSwitchTests) {
            if (test.holds(s.shownvalue, s.*output.setpoint, s.*output.resetpoint)) {
                (panel_.*output.setlit)(test.lit);
            }
        }
    }
}

}  // namespace talmun
