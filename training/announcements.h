#pragma once

#include <string>
#include <vector>

#include "device_event.h"
#include "enum_table.h"
#include "view_model.h"

namespace talmun {

// What a screen reader is told of the device by itself, and when: the rule from the view
// before an event and the view after it, with what caused it, to what is said. A face only
// delivers what it is given as each item's timing asks.

// What caused the change from one view to the next: an event of the device, or another
// language chosen for the same device.
enum class Cause { create, slider, back, fwd, both, unit, language, count };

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
    // Said at once, on its own, and never replaced by a later item: a switch output that
    // switched is heard even when the next key follows within the settling time.
    atOnce,
    count,
};

inline constexpr int kSettleMilliseconds = 300;

struct Announcement {
    std::string text;
    Politeness politeness = Politeness::polite;
    Timing timing = Timing::settled;
};

// What is said after `cause` changed `before` into `after`, in the order to be said:
// - at the start and for another language nothing: the face tells the panel anew, unsaid;
// - a new reading of the display ("Anzeige dunkel" for a dark one): at once and first for a
//   step of a value being set, so that its value comes before the status line's longer
//   words; settled otherwise (a slider's drag, the menu's steps);
// - each switch output whose LED changed ("Schaltausgang 2 ein"): at once and assertively,
//   never lost behind a later event.
std::vector<Announcement> announcements(const View& before, const View& after, Cause cause);

}  // namespace talmun
