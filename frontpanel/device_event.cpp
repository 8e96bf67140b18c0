/*
 * Turns each panel Event into the call of its Simulator handler, so every face reaches the device
 * through this one switch.
 */
#include "device_event.h"

namespace talmun {

void apply(Simulator& simulator, Event event) {
    switch (event) {
        case Event::create:
            simulator.FormCreate();
            break;
        case Event::slider:
            simulator.TrackBar1Change();
            break;
        case Event::back:
            simulator.SpeedButton1Click();
            break;
        case Event::fwd:
            simulator.SpeedButton2Click();
            break;
        case Event::both:
            simulator.LCD991Click();
            break;
        case Event::unit:
            simulator.Label2Click();
            break;
        // count only sizes the Event tables and names no action, so it runs nothing.
        case Event::count:
            break;
    }
}

}  // namespace talmun
