#include "announcements.h"

#include <gtest/gtest.h>

#include "device_fixture.h"

namespace talmun {
namespace {

using test::startedDevice;

struct Said {
    std::string text;
    Politeness politeness;
    Timing timing;
    bool operator==(const Said&) const = default;
    friend void PrintTo(const Said& s, std::ostream* out) {
        *out << '"' << s.text << "\" " << static_cast<int>(s.politeness) << ' '
             << static_cast<int>(s.timing);
    }
};

std::vector<Said> said(const std::vector<Announcement>& announcements) {
    std::vector<Said> out;
    for (const Announcement& a : announcements) out.push_back({a.text, a.politeness, a.timing});
    return out;
}

// Runs `events` (after `setup`, unsaid), then the event of the case, and says what the rule
// makes of it.
std::vector<Said> saidFor(const std::vector<Event>& setup, Event event, int slider,
                          Language language) {
    const auto device = startedDevice();
    for (const Event e : setup) apply(device->simulator, e);
    const View before = viewOf(*device, language);
    if (event == Event::slider) device->panel.slider = slider;
    apply(device->simulator, event);
    return said(announcements(before, viewOf(*device, language), causeOf(event)));
}

constexpr auto polite = Politeness::polite;
constexpr auto assertive = Politeness::assertive;
constexpr auto settled = Timing::settled;
constexpr auto atOnce = Timing::atOnce;

TEST(Announcements, WhatIsSaidForEachEvent) {
    const std::vector<Event> zeroPointSet = {Event::fwd, Event::fwd, Event::fwd, Event::both};
    struct Case {
        const char* what;
        std::vector<Event> setup;
        Event event;
        int slider;
        Language language;
        std::vector<Said> said;
    };
    const Case cases[] = {
        {"the slider to the end: the reading once settled, the output at once",
         {},
         Event::slider,
         100,
         Language::german,
         {{"20.00", polite, settled}, {"Schaltausgang 2 ein", assertive, atOnce}}},
        {"the slider to the start: output 1 off",
         {},
         Event::slider,
         0,
         Language::english,
         {{"4.00", polite, settled}, {"Switch output 1 off", assertive, atOnce}}},
        {"a slider step that switches nothing",
         {},
         Event::slider,
         49,
         Language::german,
         {{"11.84", polite, settled}}},
        {"the slider where it stands: nothing", {}, Event::slider, 50, Language::german, {}},
        {"a menu step: its label once settled",
         {},
         Event::fwd,
         50,
         Language::german,
         {{"PAOF", polite, settled}}},
        {"a setting step: its value at once",
         zeroPointSet,
         Event::back,
         50,
         Language::german,
         {{"3.99", polite, atOnce}}},
        {"into setting mode: the value once settled",
         {Event::fwd, Event::fwd, Event::fwd},
         Event::both,
         50,
         Language::german,
         {{"4.00", polite, settled}}},
        {"the unit: nothing, its name says it", {}, Event::unit, 50, Language::german, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(saidFor(c.setup, c.event, c.slider, c.language), c.said) << c.what;
    }
}

TEST(Announcements, NothingAtTheStartNorForAnotherLanguage) {
    const auto device = startedDevice();
    const View german = viewOf(*device, Language::german);
    device->panel.slider = 100;
    apply(device->simulator, Event::slider);
    const View english = viewOf(*device, Language::english);
    EXPECT_TRUE(announcements(german, english, Cause::language).empty());
    EXPECT_TRUE(announcements(german, viewOf(*device, Language::german), Cause::create).empty());
}

TEST(Announcements, ADarkDisplayIsSaidToBeDark) {
    const auto device = startedDevice();
    const View before = viewOf(*device, Language::english);
    device->panel.setLCD991Value("");
    EXPECT_EQ(said(announcements(before, viewOf(*device, Language::english), Cause::both)),
              (std::vector<Said>{{"Display dark", polite, settled}}));
}

}  // namespace
}  // namespace talmun
