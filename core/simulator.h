#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "device_state.h"
#include "panel.h"
#include "snapshot.h"
#include "texts.h"

namespace talmun {

// The simulated Talmun display module: its state and all of its behaviour.
//
// The five event operations (plus the unit label's click) are the only ways in; they bear
// the names of the window handlers that call them. Everything else runs because one of them
// called it, and every result goes out through the Panel, synchronously.
class Simulator {
  public:
    explicit Simulator(Panel& panel) : panel_(panel) {}

    // Event operations.
    void FormCreate();
    void TrackBar1Change();
    void SpeedButton1Click();  // backward key (down arrow)
    void SpeedButton2Click();  // forward key (up arrow)
    void LCD991Click();        // both keys pressed together
    void Label2Click();        // next unit text

    // The window's creation in the state of `snapshot` (one that impossibleBecause accepts)
    // instead of the start-up values: afterwards the panel shows what it showed when the
    // snapshot was taken. As for FormCreate, the panel's slider must already stand at
    // snapshot.slider.
    void FormRestore(const Snapshot& snapshot);

    const DeviceState& state() const { return state_; }
    // For tests and tools that need to start from a particular setting.
    DeviceState& mutableState() { return state_; }

    // The page display: the page of menuposition on the display and in the description panel;
    // at position 0 the measurement step with it.
    void aktdisplay();

    // The measurement step, in the two halves that aktdisplay runs around the formatting.
    void measurevalue();
    void switchoutputs();

    // The number formatter: workstring (the decimal text of shownvalue) into displaystring.
    void formatdisplaystring();

    // Display operations of menu positions 2 to 18 in setting mode.
    void aktdecimalpoint();
    void aktzeropoint();
    void aktendpoint();
    void aktfiltervalue();
    void akthilo();
    void aktsetpoint1();
    void aktresetpoint1();
    void aktsetpoint2();
    void aktresetpoint2();
    void akthymode1();
    void akthymode2();
    void aktdelay1on();
    void aktdelay1off();
    void aktdelay2on();
    void aktdelay2off();
    void aktminimum();
    void aktmaximum();

  private:
    void shownumber(std::int32_t value);
    void stepsetting(int direction);
    void showsetting();
    void showunit();

    Panel& panel_;
    DeviceState state_;
};

// The page of a menu position as the state selects it: its description, and the label that the
// page display sends at positions other than 0 ("" at 0, which shows the measured value).
const Page& pageat(const DeviceState& s, std::int32_t position);
std::string_view labelat(const DeviceState& s, std::int32_t position);

// The shortest decimal form: "-" before a negative value, no leading zeros ("0" for zero).
std::string decimaltext(std::int32_t value);

// The formatter's text for `work`, the decimal text of `value`, with the point after digit
// `decimalpoint`; formatdisplaystring hands it to the display.
std::string displaytext(std::string_view work, std::int32_t value, std::int32_t decimalpoint);

}  // namespace talmun
