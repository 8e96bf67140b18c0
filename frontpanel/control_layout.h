#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "device_event.h"
#include "panel_settings.h"

namespace talmun {

// The window's controls in creation order: where each lies, how big it is, its font, its
// cursor, the picture it shows, its LED colour and the event it sends. Their captions and hints
// are with the device's other texts (texts.h). `count` counts the kinds (enum_table.h).
enum class ControlKind { image, led, unitLabel, key, staticText, display, slider, memo, count };

// The mouse cursors a control can show: the arrow, the pointing hand of what can be clicked,
// and the "not allowed" sign over what only shows something.
enum class Cursor { arrow, pointingHand, forbidden, count };

struct ControlLayout {
    std::string_view name;
    ControlKind kind;
    int x, y, width, height;
    int fontPixels;  // 0: the window's default font
    bool bold;
    Cursor cursor;
    // The artwork's file name, "" for none; the LEDs' sheet is the LED component's own.
    std::string_view picture;
    std::optional<LedColor> ledColor;
    // What the control sends to the device when it is used, none for a control that only
    // shows something.
    std::optional<Event> event;
};

// A double click on the display or the unit label counts as one click, as the device's
// controls take it; each press on a key counts.
inline constexpr bool doubleClickCountsOnce(ControlKind kind) {
    return kind == ControlKind::display || kind == ControlKind::unitLabel;
}

inline constexpr int kClientWidth = 640;
inline constexpr int kClientHeight = 480;
inline constexpr int kWindowLeft = 232;
inline constexpr int kWindowTop = 95;

// Liberation Sans stands in for Arial and for the default dialog font.
inline constexpr const char* kArial = "Liberation Sans";
// The web page carries Liberation Sans cut down to the characters it shows; cut down, the font
// must go by another name, and the page sets its texts in it under this one.
inline constexpr const char* kPageFontFamily = "Talmun Sans";
inline constexpr int kDefaultFontPixels = 11;

inline constexpr std::array<ControlLayout, 24> kControlLayout = {{
    {"Image1", ControlKind::image, 328, 88, 297, 297, 0, false, Cursor::arrow, "frontplate",
     std::nullopt, std::nullopt},
    {"Image2", ControlKind::image, 472, 8, 153, 65, 0, false, Cursor::arrow, "logo", std::nullopt,
     std::nullopt},
    {"LED1", ControlKind::led, 377, 156, 12, 13, 0, false, Cursor::forbidden, "led_pics",
     kLED1Color, std::nullopt},
    {"LED2", ControlKind::led, 560, 156, 12, 13, 0, false, Cursor::forbidden, "led_pics",
     kLED2Color, std::nullopt},
    {"Label2", ControlKind::unitLabel, 428, 136, 92, 32, 27, true, Cursor::pointingHand, "",
     std::nullopt, Event::unit},
    {"SpeedButton1", ControlKind::key, 402, 305, 49, 49, 0, false, Cursor::pointingHand, "key_down",
     std::nullopt, Event::back},
    {"SpeedButton2", ControlKind::key, 498, 305, 49, 49, 0, false, Cursor::pointingHand, "key_up",
     std::nullopt, Event::fwd},
    {"StaticText1", ControlKind::staticText, 24, 440, 598, 20, 13, true, Cursor::arrow, "",
     std::nullopt, std::nullopt},
    {"StaticText2", ControlKind::staticText, 48, 456, 550, 20, 13, true, Cursor::arrow, "",
     std::nullopt, std::nullopt},
    {"StaticText3", ControlKind::staticText, 16, 24, 301, 33, 24, true, Cursor::arrow, "",
     std::nullopt, std::nullopt},
    {"LCD991", ControlKind::display, 373, 206, 201, 56, 0, false, Cursor::pointingHand, "",
     std::nullopt, Event::both},
    {"TrackBar1", ControlKind::slider, 328, 392, 297, 33, 0, false, Cursor::pointingHand, "",
     std::nullopt, Event::slider},
    {"StaticText4", ControlKind::staticText, 392, 420, 168, 20, 13, true, Cursor::arrow, "",
     std::nullopt, std::nullopt},
    {"Memo1", ControlKind::memo, 16, 248, 305, 177, 13, false, Cursor::forbidden, "", std::nullopt,
     std::nullopt},
    {"StaticText5", ControlKind::staticText, 16, 68, 357, 20, 13, true, Cursor::arrow, "",
     std::nullopt, std::nullopt},
    {"StaticText6", ControlKind::staticText, 16, 84, 314, 20, 13, true, Cursor::arrow, "",
     std::nullopt, std::nullopt},
    {"StaticText7", ControlKind::staticText, 16, 100, 329, 20, 13, true, Cursor::arrow, "",
     std::nullopt, std::nullopt},
    {"StaticText8", ControlKind::staticText, 16, 116, 295, 20, 13, true, Cursor::arrow, "",
     std::nullopt, std::nullopt},
    {"StaticText9", ControlKind::staticText, 16, 132, 323, 20, 13, true, Cursor::arrow, "",
     std::nullopt, std::nullopt},
    {"StaticText10", ControlKind::staticText, 16, 148, 319, 20, 13, true, Cursor::arrow, "",
     std::nullopt, std::nullopt},
    {"StaticText11", ControlKind::staticText, 16, 164, 264, 20, 13, true, Cursor::arrow, "",
     std::nullopt, std::nullopt},
    {"StaticText12", ControlKind::staticText, 16, 180, 299, 20, 13, true, Cursor::arrow, "",
     std::nullopt, std::nullopt},
    {"StaticText13", ControlKind::staticText, 16, 196, 166, 20, 13, true, Cursor::arrow, "",
     std::nullopt, std::nullopt},
    {"StaticText14", ControlKind::staticText, 16, 228, 250, 20, 13, true, Cursor::arrow, "",
     std::nullopt, std::nullopt},
}};

// The index of the control of that name in the control table, the table's size for none: what
// a check at compile time uses, since a build with the sanitizers cannot compare a pointer into
// the table with null there.
inline constexpr std::size_t controlLayoutIndex(std::string_view name) {
    for (std::size_t i = 0; i < kControlLayout.size(); ++i) {
        if (kControlLayout[i].name == name) return i;
    }
    return kControlLayout.size();
}

// The control of that name, or nullptr for none.
inline constexpr const ControlLayout* controlLayoutNamed(std::string_view name) {
    for (const ControlLayout& control : kControlLayout) {
        if (control.name == name) return &control;
    }
    return nullptr;
}

// The control that sends `event`, or nullptr for none.
inline constexpr const ControlLayout* controlLayoutSending(Event event) {
    for (const ControlLayout& control : kControlLayout) {
        if (control.event == event) return &control;
    }
    return nullptr;
}

// The keyboard reaches every control that sends an event.
inline constexpr bool reachedByKeyboard(const ControlLayout& control) {
    return control.event.has_value();
}

inline constexpr std::size_t kKeyboardControlCount = static_cast<std::size_t>(
    std::count_if(kControlLayout.begin(), kControlLayout.end(), reachedByKeyboard));

// The controls the keyboard reaches, in the order Tab reaches them: by their places on the
// front plate, top to bottom and then left to right, so that the order follows what a sighted
// user reads and a screen reader meets the display before the keys that change it.
inline constexpr std::array<std::string_view, kKeyboardControlCount> kTabOrder = [] {
    std::array<const ControlLayout*, kKeyboardControlCount> reached{};
    std::size_t next = 0;
    for (const ControlLayout& control : kControlLayout) {
        if (reachedByKeyboard(control)) reached[next++] = &control;
    }
    std::sort(reached.begin(), reached.end(), [](const ControlLayout* a, const ControlLayout* b) {
        return a->y != b->y ? a->y < b->y : a->x < b->x;
    });
    std::array<std::string_view, kKeyboardControlCount> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = reached[i]->name;
    return names;
}();

// The controls that the desktop gives a window of their own, which lie above the others.
inline constexpr bool hasWindowOfItsOwn(ControlKind kind) {
    return kind == ControlKind::staticText || kind == ControlKind::display ||
           kind == ControlKind::slider || kind == ControlKind::memo;
}

// The controls in the order a person reads the window, and a screen reader with them: the left
// column from the heading down (the introduction, then the description panel under its
// caption), then the right half from the top (the logo, the front plate with its LEDs either
// side of the unit label, the display and the keys, the slider and its caption), then the
// footer across the bottom.
inline constexpr std::array<std::string_view, kControlLayout.size()> kReadingOrder = {
    "StaticText3",  "StaticText5",  "StaticText6",  "StaticText7",  "StaticText8",  "StaticText9",
    "StaticText10", "StaticText11", "StaticText12", "StaticText13", "StaticText14", "Memo1",
    "Image2",       "Image1",       "LED1",         "Label2",       "LED2",         "LCD991",
    "SpeedButton1", "SpeedButton2", "TrackBar1",    "StaticText4",  "StaticText1",  "StaticText2",
};

// The lines of the introduction, each a control of its own where the window breaks them, read
// as one paragraph.
inline constexpr std::array<std::string_view, 9> kIntroductionLines = {
    "StaticText5",  "StaticText6",  "StaticText7",  "StaticText8",  "StaticText9",
    "StaticText10", "StaticText11", "StaticText12", "StaticText13",
};

namespace control_layout_checks {

constexpr std::size_t readingPlace(std::string_view name) {
    for (std::size_t i = 0; i < kReadingOrder.size(); ++i) {
        if (kReadingOrder[i] == name) return i;
    }
    return kReadingOrder.size();
}

// Every control once.
constexpr bool readsEachControlOnce() {
    for (const ControlLayout& control : kControlLayout) {
        if (readingPlace(control.name) == kReadingOrder.size()) return false;
    }
    for (std::size_t i = 0; i < kReadingOrder.size(); ++i) {
        for (std::size_t j = i + 1; j < kReadingOrder.size(); ++j) {
            if (kReadingOrder[i] == kReadingOrder[j]) return false;
        }
    }
    return true;
}

// What the keyboard reaches is read in the order Tab reaches it.
constexpr bool readsInTabOrder() {
    std::size_t next = 0;
    for (const std::string_view name : kReadingOrder) {
        const std::size_t control = controlLayoutIndex(name);
        if (control == kControlLayout.size() || !reachedByKeyboard(kControlLayout[control])) {
            continue;
        }
        if (next == kTabOrder.size() || kTabOrder[next] != name) return false;
        ++next;
    }
    return next == kTabOrder.size();
}

constexpr bool overlap(const ControlLayout& a, const ControlLayout& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Controls that overlap and lie on the same level keep their creation order, so that a face
// that lays them on one another in reading order draws the same window.
constexpr bool overlappingKeepTheirOrder() {
    for (std::size_t i = 0; i < kControlLayout.size(); ++i) {
        for (std::size_t j = i + 1; j < kControlLayout.size(); ++j) {
            const ControlLayout& first = kControlLayout[i];
            const ControlLayout& second = kControlLayout[j];
            if (hasWindowOfItsOwn(first.kind) != hasWindowOfItsOwn(second.kind)) continue;
            if (!overlap(first, second)) continue;
            if (readingPlace(first.name) > readingPlace(second.name)) return false;
        }
    }
    return true;
}

// The introduction's lines follow one another.
constexpr bool introductionIsOnePiece() {
    const std::size_t first = readingPlace(kIntroductionLines[0]);
    for (std::size_t i = 0; i < kIntroductionLines.size(); ++i) {
        const std::size_t line = controlLayoutIndex(kIntroductionLines[i]);
        if (line == kControlLayout.size()) return false;
        if (kControlLayout[line].kind != ControlKind::staticText) return false;
        if (readingPlace(kIntroductionLines[i]) != first + i) return false;
    }
    return true;
}

static_assert(readsEachControlOnce());
static_assert(readsInTabOrder());
static_assert(overlappingKeepTheirOrder());
static_assert(introductionIsOnePiece());

}  // namespace control_layout_checks

}  // namespace talmun
