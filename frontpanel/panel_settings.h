#pragma once

#include <cstdint>

#include "factory_state.h"
#include "lcd_geometry.h"

namespace talmun {

// The look of the front panel's display and LEDs, the same for every face: the Qt window sets
// its controls from these, the web page draws with them.

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// The display control LCD991: its cell layout (width and height come from the control table)
// and its colours. Unlit segments and points take the background colour, so they do not show.
struct LcdSettings {
    int digitNum;
    int digitSpacing;
    int segmentSize;
    int dotSpacing;  // only for the dot-matrix style, which stays off
    int gapX;
    int gapY;
    Rgb onColor;
    Rgb offColor;
    Rgb color;
};

// The light grey of the system's scroll bars, behind the display's digits.
inline constexpr Rgb kScrollBarGrey{200, 200, 200};

inline constexpr LcdSettings kLCD991Settings{
    kLcdDigits, 10, 4, 10, 2, 2, {255, 0, 0}, kScrollBarGrey, kScrollBarGrey};

// The geometry of a display of the given size drawn with these settings.
inline constexpr LcdMetrics lcdMetrics(const LcdSettings& settings, double width, double height) {
    return {width,
            height,
            settings.digitNum,
            double(settings.digitSpacing),
            double(settings.segmentSize),
            double(settings.gapX),
            double(settings.gapY)};
}

// The measured-value slider TrackBar1: its range in percent, where it stands before the first
// event, its steps for the arrow and page keys, and its tick marks.
struct SliderSettings {
    int minimum;
    int maximum;
    int start;
    int lineSize;
    int pageSize;
    int tickInterval;
};

inline constexpr SliderSettings kTrackBar1Settings{0, 100, kFactorySliderPosition, 1, 1, 2};

// The colours an indicator LED can have; the LEDs' sprite sheet holds a row of cells for each.
enum class LedColor { red, green, yellow, count };

// The LEDs' sprite sheet: one cell per look, a row per colour in the order of LedColor, then
// a row for the disabled look; the unlit look in one column, the lit one in the other.
struct LedSheetLayout {
    int cellWidth;
    int cellHeight;
    int unlitColumn;
    int litColumn;
    int disabledRow;
};

inline constexpr LedSheetLayout kLedSheet{12, 13, 0, 1, 3};

// The row of a colour's cells in the sprite sheet.
inline constexpr int ledSheetRow(LedColor color) {
    return static_cast<int>(color);
}

// Switch point 1 lights green, switch point 2 yellow.
inline constexpr LedColor kLED1Color = LedColor::green;
inline constexpr LedColor kLED2Color = LedColor::yellow;

}  // namespace talmun
