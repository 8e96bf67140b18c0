#pragma once

#include <string>

#include "display_model.h"
#include "factory_state.h"
#include "panel.h"
#include "texts.h"

namespace talmun {

// The front panel without a window: what each control would show, as the window's controls
// would hold it. The display keeps both the text as written and its Value after the rules.
class FrontPanel : public Panel {
  public:
    FrontPanel() { display.setValue(kFactoryDisplayText); }

    void setLCD991Value(const std::string& text) override {
        written = text;
        display.setValue(text);
    }
    void setLED1Lit(bool lit) override { led1 = lit; }
    void setLED2Lit(bool lit) override { led2 = lit; }
    void setMemo1Text(const std::string& text) override { memo = text; }
    void setLabel2Caption(const std::string& text) override { label = text; }
    int TrackBar1Position() const override { return slider; }

    int slider = kFactorySliderPosition;
    std::string written;
    LcdModel display;
    bool led1 = false;
    bool led2 = false;
    std::string memo;
    std::string label{kUnitTexts[0]};
};

}  // namespace talmun
