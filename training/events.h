#pragma once

#include "simulator.h"

namespace talmun {

// The six things a user can do to the device, for drivers that replay them from a script or
// from fuzz input. The window calls the event operations directly from its handlers. `count`
// counts them (enum_table.h).
enum class Event { create, slider, back, fwd, both, unit, count };

// Runs the event operation of `event`. For create and slider the panel's slider must already
// stand at the new position.
void apply(Simulator& simulator, Event event);

}  // namespace talmun
