#pragma once

#include <gtest/gtest.h>

#include "recording_panel.h"
#include "simulator.h"

namespace talmun {

// A simulator after start-up with the slider at 50, and a way to move the slider.
class Started : public ::testing::Test {
  protected:
    void SetUp() override { simulator.FormCreate(); }
    void slide(int position) {
        panel.slider = position;
        simulator.TrackBar1Change();
    }
    // Steps in menu mode to a position (forward), then enters setting mode there.
    void setAt(int position) {
        while (simulator.state().menuposition != position) simulator.SpeedButton2Click();
        simulator.LCD991Click();
    }
    DeviceState& state() { return simulator.mutableState(); }

    RecordingPanel panel;
    Simulator simulator{panel};
};

}  // namespace talmun
