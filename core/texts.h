#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace talmun {

// Every German text of the simulator lives in texts.cpp: the menu pages with their
// descriptions, the unit label's texts and the window's fixed captions and hints.

struct Page {
    std::string_view label;  // four display characters, sent to the display as they stand
    std::string_view title;
    std::string_view body;
};

inline constexpr int kMenuPositions = 19;
inline constexpr std::string_view kDescriptionSeparator = "\r\n\r\n";

// One page per menu position. Position 0 shows the measured value instead of a label.
extern const std::array<Page, kMenuPositions> kPages;
// Position 1 with the password protection switched on. Nothing in the device switches it
// on, so the page is kept for completeness and never shown.
extern const Page kPasswordSecuredPage;
// Labels of positions 11 and 12 in comparison mode (the table holds the hysteresis ones).
inline constexpr std::string_view kComparisonLabel1 = "CP 1";
inline constexpr std::string_view kComparisonLabel2 = "CP 2";

inline constexpr int kUnitCount = 10;
extern const std::array<std::string_view, kUnitCount> kUnitTexts;

// Title, separator and body, as the description panel shows them.
std::string description(const Page& page);

// The window's fixed texts, by control name.
struct ControlText {
    std::string_view name;
    std::string_view caption;
    std::string_view hint;
};
extern const std::array<ControlText, 24> kControlTexts;
// The control's entry, or an empty one for an unknown name.
const ControlText& controlText(std::string_view name);

inline constexpr std::string_view kWindowCaption = "Korvex / Talmun Simulator";

// Every text above, for what has to be ready for any of them: the web page's fonts carry only
// the characters these texts use. A text added here goes into this list too.
std::vector<std::string_view> everyText();

}  // namespace talmun
