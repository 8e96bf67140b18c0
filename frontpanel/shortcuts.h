#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "control_layout.h"
#include "slider_keys.h"

namespace talmun {

// The keys that work the device's controls from the keyboard while the focus is within the
// device, each by its name as a browser's keyboard event gives it: one per control that
// clicks. They are characters of the number pad, the same in every language and on every
// common layout: minus for the backward key (down arrow), plus for the forward key (up
// arrow), the star for both keys at once (the display) and the slash for the unit label.
// Enter and Space press the focused control itself; the arrows, the page keys, Home and End
// are the slider's.
struct ControlShortcut {
    std::string_view key;
    Event event;
};

inline constexpr std::array<ControlShortcut, 4> kControlShortcuts = {{
    {"-", Event::back},
    {"+", Event::fwd},
    {"*", Event::both},
    {"/", Event::unit},
}};

// The keys that press the control with the focus, as a native button takes them, by their
// names as a browser's keyboard event gives them: Enter clicks at its press, Space at its
// release; while either is held the control shows itself pressed.
enum class ClickAt { press, release, count };

struct ButtonKey {
    std::string_view key;
    ClickAt clickAt;
};

inline constexpr std::array<ButtonKey, 2> kButtonKeys = {{
    {"Enter", ClickAt::press},
    {" ", ClickAt::release},
}};

namespace shortcut_rules {

// One printable character, neither blank nor letter nor digit: no key that a browser or the
// focused control keeps for itself (Tab, Escape, Enter, Space, the function keys), none that
// a screen reader's single-letter navigation or typing ahead in a list would take, and none
// that changes with the page's language.
constexpr bool isPlainSymbol(std::string_view key) {
    if (key.size() != 1) return false;
    const char ch = key[0];
    const bool letterOrDigit =
        (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    return ch > ' ' && ch < '\x7f' && !letterOrDigit;
}

constexpr bool clicks(std::optional<Event> event) {
    return event == Event::back || event == Event::fwd || event == Event::both ||
           event == Event::unit;
}

constexpr bool eachClickOnceByAPlainSymbol() {
    for (std::size_t i = 0; i < kControlShortcuts.size(); ++i) {
        const ControlShortcut& shortcut = kControlShortcuts[i];
        if (!isPlainSymbol(shortcut.key) || !clicks(shortcut.event)) return false;
        if (sliderKey(shortcut.key) != nullptr) return false;
        for (std::size_t j = i + 1; j < kControlShortcuts.size(); ++j) {
            if (kControlShortcuts[j].key == shortcut.key) return false;
            if (kControlShortcuts[j].event == shortcut.event) return false;
        }
    }
    // Every control that clicks has its key.
    return std::all_of(kControlLayout.begin(), kControlLayout.end(), [](const auto& control) {
        return !clicks(control.event) ||
               std::any_of(kControlShortcuts.begin(), kControlShortcuts.end(),
                           [&control](const auto& s) { return s.event == control.event; });
    });
}

}  // namespace shortcut_rules

static_assert(shortcut_rules::eachClickOnceByAPlainSymbol(),
              "each control that clicks needs one shortcut, a plain symbol no slider key takes");

}  // namespace talmun
