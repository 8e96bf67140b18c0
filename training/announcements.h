#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "device_event.h"
#include "enum_table.h"
#include "view_model.h"

namespace talmun {

// What a screen reader is told of the device by itself, and when: the rule from the view
// before an event and the view after it, with what caused it and where the user is, to what is
// said. A face only delivers what it is given as each item's timing asks.

// What caused the change from one view to the next: an event of the device, another language
// chosen for the same device, the device reset to its factory state, or an exercise begun on
// its own start.
enum class Cause { create, slider, back, fwd, both, unit, language, reset, exercise, count };

// The cause of a device's event.
Cause causeOf(Event event);

// How urgently a screen reader says an item: politely once the user is idle, or assertively,
// interrupting what it says.
enum class Politeness { polite, assertive, count };

// When a face delivers an item.
enum class Timing {
    // Said once a run of changes has settled (kSettleMilliseconds without another): a later
    // item of the run that is settled too takes its place, so a drag says its last reading.
    settled,
    // Said at once, on its own, and never replaced by a later item: each step of a value being
    // set is heard even when the next key follows within the settling time.
    atOnce,
    count,
};

inline constexpr int kSettleMilliseconds = 300;

// A screen reader stops what it says at the user's next key, so a response is heard to its end
// only when the user leaves it time: about as long as a screen reader at its usual rate takes
// for the longest response of an event, a value, the menu's position and both outputs' switches.
inline constexpr int kHeardMilliseconds = 3000;

struct Announcement {
    std::string text;
    Politeness politeness = Politeness::polite;
    Timing timing = Timing::settled;
};

// What a screen reader says of the slider when it moves under the keyboard focus: its value
// text, as a web browser gives it (aria-valuetext), or only the number, as Qt 6.4's bridge to
// AT-SPI gives it.
enum class SliderVoice { valueText, number };

// Where the user is when an event's response is said: the control with the keyboard focus, by
// its name in the control table ("" for none of the device's), which outputs switched since the
// user last heard them (SwitchesUnheard, view_model.h), and what the face's slider says.
struct Listener {
    std::string_view focus;
    SwitchesUnheard unheard{};
    SliderVoice slider = SliderVoice::valueText;
};

// What is said after `cause` changed `before` into `after`, the user as `listener` says. One
// response, its parts in this order, each only when it changed:
// - the display's new reading ("Anzeige dunkel" for a dark one): the value first;
// - the menu's mode and position ("Einstellmodus", "Position 7: Schaltpunkt 1 (ON)");
// - the unit the unit label shows after a press on it ("Einheit bar");
// - each output switched and not heard yet ("Schaltausgang 2 ein"), again in each response
//   until it is heard; a response with nothing else to say is none.
// Where the focused control has a response of its own, it carries what it can: the slider's
// value text says the reading and the switches of a move of the slider (PanelView's
// sliderValueText), where the face's screen reader says it, and the announcement only the
// rest. A step of a value being set is said at
// once, so that each value is heard; anything else once a run has settled. At the start and
// for another language nothing is said: the face tells the panel anew.
std::vector<Announcement> announcements(const View& before, const View& after, Cause cause,
                                        const Listener& listener);

}  // namespace talmun
