/*
 * Builds the help view for one language from face texts. It fills in numbers from the first
 * slider's settings and builds rows from the shortcut and slider-key tables, so the help lists
 * exactly those tables' entries in their order.
 */
#include "help_view.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "device_event.h"
#include "face_text_fill.h"
#include "panel_settings.h"
#include "shortcuts.h"
#include "slider_keys.h"

namespace talmun {

namespace {

// What each control does, in the order the user meets them.
constexpr std::array<std::string_view, 4> kControlHelp = {"help.keys", "help.display",
                                                          "help.slider", "help.unit"};

std::string prefixed(std::string_view prefix, std::string_view name) {
    std::string id(prefix);
    id += name;
    return id;
}

// What a slider key does: a step to one side, or all the way to an end.
std::string stepText(SliderKeyMove move, Language language) {
    const SliderSettings& settings = kTrackBar1Settings;
    const int step = sliderStep(settings, move);
    // A step at least as wide as the slider's whole range reaches an end from any position, so it
    // is worded as going to the start or the end instead of by its size. With a range of 0 to 100,
    // for example, a step of -100 reads as help.step.start.
    if (std::abs(step) >= settings.maximum - settings.minimum) {
        return faceTextIn(step > 0 ? "help.step.end" : "help.step.start", language);
    }
    // The sign chooses the direction wording, and the size is shown without its sign.
    return faceTextIn(step > 0 ? "help.step.up" : "help.step.down", language,
                      {{"step", std::to_string(std::abs(step))}});
}

}  // namespace

HelpView helpViewOf(Language language) {
    const SliderSettings& settings = kTrackBar1Settings;
    HelpView view;
    view.heading = faceTextIn("help.heading", language);
    for (const std::string_view id : kControlHelp) {
        // Every control text is offered both minimum and maximum. A text that uses neither is
        // unaffected, since only the placeholders it names are looked up.
        view.controls.push_back(faceTextIn(id, language,
                                           {{"minimum", std::to_string(settings.minimum)},
                                            {"maximum", std::to_string(settings.maximum)}}));
    }
    view.keyboardHeading = faceTextIn("help.keyboard", language);
    view.shortcutsIntro = faceTextIn("help.shortcuts", language);
    for (const ControlShortcut& shortcut : kControlShortcuts) {
        view.shortcuts.push_back(
            {std::string(shortcut.key),
             faceTextIn(prefixed("help.shortcut.", wordOf(shortcut.event)), language)});
    }
    view.sliderKeysIntro = faceTextIn("help.sliderKeys", language);
    for (const SliderKey& key : kSliderKeys) {
        view.sliderKeys.push_back(
            {faceTextIn(prefixed("help.key.", key.name), language), stepText(key.move, language)});
    }
    // The wheel's help gives the unsigned size of the step one wheel notch moves the slider.
    view.wheel =
        faceTextIn("help.wheel", language,
                   {{"step", std::to_string(std::abs(sliderStep(settings, kSliderWheelNotch)))}});
    return view;
}

}  // namespace talmun
