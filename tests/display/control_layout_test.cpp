#include "control_layout.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace talmun {
namespace {

// What each kind of control needs from the table: a picture, an LED colour, an event.
struct KindNeeds {
    ControlKind kind;
    bool picture;
    bool ledColor;
    bool event;
};

constexpr KindNeeds kNeeds[] = {
    {ControlKind::image, true, false, false},       {ControlKind::led, true, true, false},
    {ControlKind::unitLabel, false, false, true},   {ControlKind::key, true, false, true},
    {ControlKind::staticText, false, false, false}, {ControlKind::display, false, false, true},
    {ControlKind::slider, false, false, true},      {ControlKind::memo, false, false, false},
};

const KindNeeds& needsOf(ControlKind kind) {
    for (const KindNeeds& needs : kNeeds) {
        if (needs.kind == kind) return needs;
    }
    throw std::logic_error("a kind without needs");
}

TEST(ControlLayout, EachControlHasWhatItsKindNeedsAndNothingElse) {
    for (const ControlLayout& layout : kControlLayout) {
        const KindNeeds& needs = needsOf(layout.kind);
        const std::string name(layout.name);
        EXPECT_EQ(!layout.picture.empty(), needs.picture) << name;
        EXPECT_EQ(layout.ledColor.has_value(), needs.ledColor) << name;
        EXPECT_EQ(layout.event.has_value(), needs.event) << name;
        // Only the slider sends its change; the others send clicks.
        EXPECT_EQ(layout.event == Event::slider, layout.kind == ControlKind::slider) << name;
    }
}

// Each event is sent by exactly one control.
TEST(ControlLayout, EachEventHasOneControl) {
    for (const Event event : {Event::back, Event::fwd, Event::both, Event::unit, Event::slider}) {
        int senders = 0;
        for (const ControlLayout& layout : kControlLayout) senders += layout.event == event;
        EXPECT_EQ(senders, 1) << static_cast<int>(event);
    }
}

}  // namespace
}  // namespace talmun
