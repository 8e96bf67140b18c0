#include "announcements.h"

#include "face_text_fill.h"

namespace talmun {

namespace {

constexpr std::string_view kSlider = "TrackBar1";

// What each cause makes of a change of the view.
struct CauseRule {
    Cause cause;
    bool says;        // whether the device's changes are said: not at a start, nor for a language
    bool stepsValue;  // a key that steps the value being set in setting mode
    bool movesSlider;
};
constexpr std::array<CauseRule, kEnumCount<Cause>> kCauseRules = {{
    {Cause::create, false, false, false},
    {Cause::slider, true, false, true},
    {Cause::back, true, true, false},
    {Cause::fwd, true, true, false},
    {Cause::both, true, false, false},
    {Cause::unit, true, false, false},
    {Cause::language, false, false, false},
    {Cause::reset, false, false, false},
    {Cause::exercise, false, false, false},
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

// The menu's mode and position, each as far as it changed: "Einstellmodus", "Position 7:
// Schaltpunkt 1 (ON)", or both.
std::optional<std::string> menuPart(const View& before, const View& after) {
    const Language language = after.language;
    std::vector<std::string> parts;
    if (before.menumode != after.menumode) {
        parts.emplace_back(
            faceTextOf(after.menumode ? "status.mode.menu" : "status.mode.setting", language));
    }
    if (before.position != after.position) {
        const MenuRowView& row = after.menuMap.rows[static_cast<std::size_t>(after.position)];
        parts.push_back(
            faceTextIn("say.position", language, {{"number", row.number}, {"title", row.title}}));
    }
    if (parts.empty()) return std::nullopt;
    return joinedParts(parts, language);
}

std::string unitPart(const View& after) {
    const std::optional<std::string> unit = chosenUnit(after.panel.unitCaption);
    if (!unit) return faceTextIn("say.unit.none", after.language);
    return faceTextIn("say.unit", after.language, {{"unit", *unit}});
}

}  // namespace

Cause causeOf(Event event) {
    return entryOf(kEventCauses, event);
}

std::vector<Announcement> announcements(const View& before, const View& after, Cause cause,
                                        const Listener& listener) {
    const CauseRule& rule = kCauseRules[static_cast<std::size_t>(cause)];
    if (!rule.says || before.language != after.language) return {};
    const Language language = after.language;
    // The slider's value text says the reading and the switches of its own move.
    const bool sliderSays =
        rule.movesSlider && listener.focus == kSlider && listener.slider == SliderVoice::valueText;
    std::vector<std::string> parts;
    if (before.panel.value != after.panel.value && !sliderSays) {
        parts.push_back(readingOrDark(after.panel.reading, language));
    }
    if (std::optional<std::string> menu = menuPart(before, after)) parts.push_back(*menu);
    if (cause == Cause::unit && before.panel.unitCaption != after.panel.unitCaption) {
        parts.push_back(unitPart(after));
    }
    // An event that changed nothing has no response of its own to take them: a slider's
    // change at the end of a move, which would otherwise take the place of the move's own.
    if (parts.empty()) return {};
    if (!sliderSays) {
        for (std::size_t i = 0; i < listener.unheard.size(); ++i) {
            if (listener.unheard[i]) parts.push_back(after.panel.ledStates[i]);
        }
    }
    const bool settingStep = rule.stepsValue && !before.menumode && !after.menumode;
    return {{joinedParts(parts, language), Politeness::polite,
             settingStep ? Timing::atOnce : Timing::settled}};
}

}  // namespace talmun
