#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <string_view>

#include "control_layout.h"

namespace talmun {

// What a held key of the device does. Setting a value from one end of its range to the other
// by single presses takes hundreds of them; held, a key repeats its step instead: the first
// repeat after a short delay, so that a press held a little long still makes one step, then
// faster and faster, reaching 200 steps in under five seconds. Each repeat is one step of its
// own, an event like a press. Only the keys repeat: a repeated "both keys" would only flip the
// mode back and forth, and a repeated unit label runs past the unit.
inline constexpr bool repeatsWhenHeld(ControlKind kind) {
    return kind == ControlKind::key;
}

struct KeyRepeatStage {
    int repeats;
    std::chrono::milliseconds interval;
};

// The wait from the press to the first repeat.
inline constexpr std::chrono::milliseconds kKeyRepeatDelay{400};

// The repeats after the first, stage by stage, each stage's repeats at its interval.
inline constexpr std::array<KeyRepeatStage, 2> kKeyRepeatStages = {{
    {5, std::chrono::milliseconds{150}},
    {10, std::chrono::milliseconds{75}},
}};

// Every later repeat, for as long as the key is held: about a frame of a 60 Hz screen, so that
// the display still shows each step.
inline constexpr std::chrono::milliseconds kKeyRepeatSteadyInterval{16};

// The wait before the n-th repeat (n from 1): after the press for the first, after the repeat
// before it for every other.
inline constexpr std::chrono::milliseconds keyRepeatInterval(int n) {
    if (n <= 1) return kKeyRepeatDelay;
    int before = 1;
    for (const KeyRepeatStage& stage : kKeyRepeatStages) {
        if (n <= before + stage.repeats) return stage.interval;
        before += stage.repeats;
    }
    return kKeyRepeatSteadyInterval;
}

// When the n-th repeat comes, after the press.
inline constexpr std::chrono::milliseconds keyRepeatTime(int n) {
    std::chrono::milliseconds time{0};
    for (int i = 1; i <= n; ++i) time += keyRepeatInterval(i);
    return time;
}

// The waits as a face walks them: the delay, then one for each repeat of the stages, and last
// the steady interval that holds from then on.
inline constexpr std::size_t kKeyRepeatWaits = [] {
    std::size_t waits = 2;
    for (const KeyRepeatStage& stage : kKeyRepeatStages)
        waits += static_cast<std::size_t>(stage.repeats);
    return waits;
}();

inline constexpr std::array<std::chrono::milliseconds, kKeyRepeatWaits> kKeyRepeatWaitList = [] {
    std::array<std::chrono::milliseconds, kKeyRepeatWaits> waits{};
    for (std::size_t i = 0; i < waits.size(); ++i)
        waits[i] = keyRepeatInterval(static_cast<int>(i) + 1);
    return waits;
}();
static_assert(kKeyRepeatWaitList.back() == kKeyRepeatSteadyInterval);

// The pointers that press a key: a mouse, a pen, a finger.
enum class PointerKind { mouse, pen, touch, count };

// A finger or a pen held on a key repeats it. The mouse's press does only where the user asks
// for it: with the mouse a face stays the desktop window, whose keys click once at the release.
inline constexpr bool repeatsUnasked(PointerKind pointer) {
    return pointer != PointerKind::mouse;
}

// Both keys held at once, with two fingers, are the event of both keys together, as the
// device's description tells the user to press them; neither key steps for those presses.
struct HeldTogether {
    std::array<std::string_view, 2> controls;
    Event event;
};

inline constexpr HeldTogether kBothKeysHeld{{"SpeedButton1", "SpeedButton2"}, Event::both};

namespace held_rules {

// The controls held together are keys, and their event is the one the display stands for.
constexpr bool heldTogetherAreKeys() {
    const bool keys = std::all_of(kBothKeysHeld.controls.begin(), kBothKeysHeld.controls.end(),
                                  [](std::string_view name) {
                                      const std::size_t control = controlLayoutIndex(name);
                                      return control < kControlLayout.size() &&
                                             kControlLayout[control].kind == ControlKind::key;
                                  });
    const std::size_t display = controlLayoutIndex("LCD991");
    return keys && display < kControlLayout.size() &&
           kControlLayout[display].event == kBothKeysHeld.event;
}

}  // namespace held_rules

static_assert(held_rules::heldTogetherAreKeys(),
              "the controls held together are the device's keys, and together they are the "
              "display's event");

}  // namespace talmun
