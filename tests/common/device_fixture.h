#pragma once

#include <functional>
#include <memory>

#include "script.h"

namespace talmun::test {

// A device switched on with the slider at `slider`, then changed by `change` on its state and
// shown anew by the page display, as after an event.
inline std::unique_ptr<Device> startedDevice(int slider = 50,
                                             const std::function<void(DeviceState&)>& change = {}) {
    auto device = std::make_unique<Device>();
    device->panel.slider = slider;
    device->simulator.FormCreate();
    if (change) {
        change(device->simulator.mutableState());
        device->simulator.aktdisplay();
    }
    return device;
}

}  // namespace talmun::test
