#include "announcements.h"

namespace talmun {

namespace {

// What each cause makes of a new reading of the display.
struct CauseRule {
    Cause cause;
    bool says;        // whether anything is said: not at the start, nor for a language
    bool stepsValue;  // a key that steps the value being set in setting mode
};
constexpr std::array<CauseRule, kEnumCount<Cause>> kCauseRules = {{
    {Cause::create, false, false},
    {Cause::slider, true, false},
    {Cause::back, true, true},
    {Cause::fwd, true, true},
    {Cause::both, true, false},
    {Cause::unit, true, false},
    {Cause::language, false, false},
}};
static_assert(coversEachInOrder(kCauseRules, &CauseRule::cause));

constexpr EnumTable<Event, Cause> kEventCauses = {{
    {Event::create, Cause::create},
    {Event::slider, Cause::slider},
    {Event::back, Cause::back},
    {Event::fwd, Cause::fwd},
    {Event::both, Cause::both},
    {Event::unit, Cause::unit},
}};
static_assert(coversEachInOrder(kEventCauses));

}  // namespace

Cause causeOf(Event event) {
    return entryOf(kEventCauses, event);
}

std::vector<Announcement> announcements(const View& before, const View& after, Cause cause) {
    std::vector<Announcement> said;
    const CauseRule& rule = kCauseRules[static_cast<std::size_t>(cause)];
    if (!rule.says || before.language != after.language) return said;
    if (before.panel.value != after.panel.value) {
        const bool settingStep = rule.stepsValue && !before.menumode && !after.menumode;
        said.push_back({readingOrDark(after.panel.reading, after.language), Politeness::polite,
                        settingStep ? Timing::atOnce : Timing::settled});
    }
    for (std::size_t i = 0; i < after.panel.leds.size(); ++i) {
        if (before.panel.leds[i] == after.panel.leds[i]) continue;
        said.push_back({after.panel.ledStates[i], Politeness::assertive, Timing::atOnce});
    }
    return said;
}

}  // namespace talmun
