#pragma once

#include <array>
#include <string_view>

#include "panel_settings.h"

namespace talmun {

// How far one key press or one notch of the mouse wheel moves the slider: a line or a page
// of the slider's settings, or the whole range, which from anywhere ends at that end.
enum class SliderDistance { line, page, range };

struct SliderKeyMove {
    SliderDistance distance;
    int direction;  // -1 toward the minimum, +1 toward the maximum
};

// A key that moves the slider, by its name as a browser's keyboard event gives it.
struct SliderKey {
    std::string_view name;
    SliderKeyMove move;
};

// Up and Down follow Left and Right, and Page Up lowers the value: on a horizontal track bar
// the keys move the thumb the way the value runs from left to right.
inline constexpr std::array<SliderKey, 8> kSliderKeys = {{
    {"ArrowLeft", {SliderDistance::line, -1}},
    {"ArrowUp", {SliderDistance::line, -1}},
    {"ArrowRight", {SliderDistance::line, +1}},
    {"ArrowDown", {SliderDistance::line, +1}},
    {"PageUp", {SliderDistance::page, -1}},
    {"PageDown", {SliderDistance::page, +1}},
    {"Home", {SliderDistance::range, -1}},
    {"End", {SliderDistance::range, +1}},
}};

// A notch of the wheel turned away from the user, or tilted to the right, raises the value by
// a line; the other way lowers it.
inline constexpr SliderKeyMove kSliderWheelNotch{SliderDistance::line, +1};

// The signed change of position of a move, before it is kept within the range.
inline constexpr int sliderStep(const SliderSettings& settings, SliderKeyMove move) {
    switch (move.distance) {
        case SliderDistance::line:
            return move.direction * settings.lineSize;
        case SliderDistance::page:
            return move.direction * settings.pageSize;
        case SliderDistance::range:
            break;
    }
    return move.direction * (settings.maximum - settings.minimum);
}

// The position after the move, kept within the range.
inline constexpr int movedSliderPosition(const SliderSettings& settings, SliderKeyMove move,
                                         int position) {
    const int moved = position + sliderStep(settings, move);
    if (moved < settings.minimum) return settings.minimum;
    if (moved > settings.maximum) return settings.maximum;
    return moved;
}

// The key of that name, or nullptr when the name moves nothing.
inline constexpr const SliderKey* sliderKey(std::string_view name) {
    for (const SliderKey& key : kSliderKeys) {
        if (key.name == name) return &key;
    }
    return nullptr;
}

}  // namespace talmun
