#pragma once

#include <string>

#include "factory_state.h"
#include "panel.h"

namespace talmun {

// A panel that only remembers what the core wrote to it, with a slider the caller sets.
// Used by the tests and the benchmarks.
class RecordingPanel : public Panel {
  public:
    void setLCD991Value(const std::string& text) override {
        lcd = text;
        ++writes;
    }
    void setLED1Lit(bool lit) override {
        led1 = lit;
        ++writes;
    }
    void setLED2Lit(bool lit) override {
        led2 = lit;
        ++writes;
    }
    void setMemo1Text(const std::string& text) override {
        memo = text;
        ++writes;
    }
    void setLabel2Caption(const std::string& text) override {
        label = text;
        ++writes;
    }
    int TrackBar1Position() const override { return slider; }

    int slider = kFactorySliderPosition;
    std::string lcd;
    bool led1 = false;
    bool led2 = false;
    std::string memo;
    std::string label;
    long writes = 0;
};

}  // namespace talmun
