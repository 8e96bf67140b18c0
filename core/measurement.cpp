#include "simulator.h"

namespace talmun {

void Simulator::measurevalue() {
    DeviceState& s = state_;
    const std::int32_t p = panel_.TrackBar1Position();
    // Multiply before dividing, so that slider 100 reaches the end point for any span.
    // |p * span| <= 100 * 11998, far inside 32 bits; the division truncates toward zero.
    s.shownvalue = s.zeropoint + (p * (s.endpoint - s.zeropoint)) / 100;
    if (s.shownvalue > s.maximum) s.maximum = s.shownvalue;
    if (s.shownvalue < s.minimum) s.minimum = s.shownvalue;
}

// Each output writes its LED only when a threshold test holds: the LED itself keeps the
// output's state in between, and that memory is the hysteresis band. The switch-off test
// comes last, so with the switch-off threshold at or above the switch-on one it wins.
// In comparison mode the output is left as it was.
void Simulator::switchoutputs() {
    const DeviceState& s = state_;
    if (s.hymode1) {
        if (s.shownvalue >= s.setpoint1) panel_.setLED1Lit(true);
        if (s.shownvalue <= s.resetpoint1) panel_.setLED1Lit(false);
    }
    if (s.hymode2) {
        if (s.shownvalue >= s.setpoint2) panel_.setLED2Lit(true);
        if (s.shownvalue <= s.resetpoint2) panel_.setLED2Lit(false);
    }
}

}  // namespace talmun
