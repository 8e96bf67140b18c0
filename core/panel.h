#pragma once

#include <string>

namespace talmun {

// The boundary between the simulator core and whatever shows it.
//
// The core is a library, not a program: it never sees a widget. Everything it needs of the
// front panel goes through this one interface. The Qt window implements it with its real
// controls, the replay driver with a headless recorder, the tests with a recording fake.
// Every call is synchronous, returns at once and cannot fail; the core calls it only while
// one of its event operations runs.
class Panel {
  public:
    virtual ~Panel() = default;

    // LCD991.Value := text. The display applies its own rules (upper case, a final point).
    virtual void setLCD991Value(const std::string& text) = 0;
    // LED1.Lit / LED2.Lit := lit. Switch point 1 (green) and switch point 2 (yellow).
    virtual void setLED1Lit(bool lit) = 0;
    virtual void setLED2Lit(bool lit) = 0;
    // The description panel: Memo1 is cleared, then its line 0 is set to the text ("\r\n" kept).
    virtual void setMemo1Text(const std::string& text) = 0;
    // Label2.Caption := text, the unit label.
    virtual void setLabel2Caption(const std::string& text) = 0;
    // TrackBar1.Position, the simulated measured value in percent, 0..100.
    virtual int TrackBar1Position() const = 0;
};

}  // namespace talmun
