#pragma once

#include <optional>
#include <string_view>

#include "enum_table.h"
#include "simulator.h"

namespace talmun {

// The six things a user can do to the device, the same for every face: the window's controls
// send them (control_layout.h), the shortcuts name them, a script writes each as its word, the
// trainer records and plays them. `count` counts them (enum_table.h).
enum class Event { create, slider, back, fwd, both, unit, count };

// Each event's word in a replay script and in the faces' tables. A script also starts the
// device by "session CODE", which is the create event from a session code.
inline constexpr EnumTable<Event, std::string_view> kEventWords = {{
    {Event::create, "create"},
    {Event::slider, "slider"},
    {Event::back, "back"},
    {Event::fwd, "fwd"},
    {Event::both, "both"},
    {Event::unit, "unit"},
}};
static_assert(coversEachInOrder(kEventWords));

constexpr std::string_view wordOf(Event event) {
    return entryOf(kEventWords, event);
}

// The event of a word, or none for a word of no event.
constexpr std::optional<Event> eventOfWord(std::string_view word) {
    for (const auto& [event, name] : kEventWords) {
        if (name == word) return event;
    }
    return std::nullopt;
}

// Whether the event takes the slider's position: it must stand there before the event runs.
constexpr bool movesSlider(Event event) {
    return event == Event::create || event == Event::slider;
}

// Runs the event operation of `event`, the one way every face reaches the device. For create
// and slider the panel's slider must already stand at the new position.
void apply(Simulator& simulator, Event event);

}  // namespace talmun
