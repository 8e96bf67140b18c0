#include "factory_state.h"

#include "menu_positions.h"

namespace talmun {

const DeviceState kFactoryState = {
    .menuposition = kMeasuredValuePosition,
    .menumode = true,
    .passwordoff = true,
    .decimalpoint = 2,
    .zeropoint = 400,
    .endpoint = 2000,
    .filtervalue = 3,
    .hilo = false,
    .setpoint1 = 800,
    .resetpoint1 = 700,
    .setpoint2 = 1400,
    .resetpoint2 = 1300,
    .hymode1 = true,
    .hymode2 = true,
    .delay1on = 0,
    .delay1off = 0,
    .delay2on = 0,
    .delay2off = 0,
    .minimum = kNothingRecordedMinimum,
    .maximum = kNothingRecordedMaximum,
    // The formatter's working values have no start-up value: each is written before it is read.
    .shownvalue = 0,
    .workstring = {},
    .displaystring = {},
    .unitindex = 0,
};

}  // namespace talmun
