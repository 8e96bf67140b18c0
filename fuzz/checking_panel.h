#pragma once

#include <algorithm>
#include <string>

#include "check.h"
#include "display_checks.h"
#include "front_panel.h"

namespace talmun::fuzz {

// The headless front panel, which also feeds the display model, checking each write of the
// core on the spot: the display texts the core sends must pass the display's rules as they
// stand (but for upper case and a final point) and fit its four cells, and the LEDs may only
// be written by a measurement, which is the only thing that reads the slider.
class CheckingPanel : public FrontPanel {
  public:
    // Called before each event: nothing has measured in it yet.
    void beginEvent() { measured = false; }

    void setLCD991Value(const std::string& text) override {
        requireDisplayText(text);
        FrontPanel::setLCD991Value(text);
    }
    void setLED1Lit(bool lit) override {
        requireMeasuring("LED1");
        FrontPanel::setLED1Lit(lit);
    }
    void setLED2Lit(bool lit) override {
        requireMeasuring("LED2");
        FrontPanel::setLED2Lit(lit);
    }
    int TrackBar1Position() const override {
        measured = true;
        return FrontPanel::TrackBar1Position();
    }

    mutable bool measured = false;

  private:
    static void requireDisplayText(const std::string& text) {
        std::string upper = text;
        std::transform(upper.begin(), upper.end(), upper.begin(), [](char ch) {
            return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - ('a' - 'A')) : ch;
        });
        if (text.empty() || text.size() > 5) fail("display text length", quoted(text));
        if (!std::all_of(upper.begin(), upper.end(), isDisplayCharacter)) {
            fail("display text the display does not accept", quoted(text));
        }
        if (cellsNeeded(expectedValue(text)) > kLcdDigits) {
            fail("display text longer than four cells", quoted(text));
        }
    }

    void requireMeasuring(const char* led) const {
        if (!measured) fail("an LED written without a measurement", led);
    }
};

}  // namespace talmun::fuzz
