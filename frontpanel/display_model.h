#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enum_table.h"

namespace talmun {

// What the four-digit seven-segment display makes of a text, without painting anything:
// which texts it accepts, how it splits them into cells and points, and which segments each
// character lights. The Qt display control paints from it; the replay driver reports from it.

// Segment bits, named the usual way: a top, b upper right, c lower right, d bottom,
// e lower left, f upper left, g middle; plus the colon mark.
enum Segment : std::uint8_t {
    kSegA = 1 << 0,
    kSegB = 1 << 1,
    kSegC = 1 << 2,
    kSegD = 1 << 3,
    kSegE = 1 << 4,
    kSegF = 1 << 5,
    kSegG = 1 << 6,
    kColon = 1 << 7,
};

// The lit segments of a display character (after upper-casing); none for anything else.
std::uint8_t segmentsOf(char character);

struct LcdCell {
    char character = ' ';  // ' ' for a dark cell
    bool pointBefore =
        false;  // the point in the gap on the cell's left, read after the cell before
};

inline constexpr int kLcdDigits = 4;
using LcdCells = std::array<LcdCell, kLcdDigits>;

// The parts of a cell that the display draws, in drawing order: the seven bars, the decimal
// point in the gap on the cell's left and the colon's upper and lower square.
enum class LcdPart { a, b, c, d, e, f, g, point, colonUpper, colonLower, count };

inline constexpr std::size_t kLcdParts = kEnumCount<LcdPart>;
using LcdParts = std::array<bool, kLcdParts>;

// Which parts of the cell are lit, in the order of LcdPart.
LcdParts litParts(const LcdCell& cell);

// Which parts are drawn in the unlit colour while unlit. Most cells never show a colon, so
// an unlit colon is not drawn at all; every other part is.
LcdParts drawnUnlit();

// The accepted form of an assigned text: letters upper-cased; empty if any character is
// none of 0-9, blank, "-", ".", A-Z and ":"; one final "." dropped.
std::string acceptedValue(std::string_view text);

// A "." takes no cell: it lights the point in front of the next character's cell. Two "." in
// a row put a dark cell between them; a point with no character after it shows nowhere.
// The cells are right-aligned; of a longer text only the first four show.
LcdCells splitCells(std::string_view value);

// The four cells left to right in reading notation: the character, followed by "." when
// the point after it is lit ("-.005" gives "-.", "0", "0", "5").
std::array<std::string, kLcdDigits> readingOf(const LcdCells& cells);

// The cells as a person reads them off the display, for a screen reader: the characters with
// their points, an "X" as the minus joined to a one that it shows ("X9.99" reads "-19.99"),
// the dark cells at either end left out ("dP  " reads "DP", "SP 1" stays "SP 1"). A number
// reads as it is written: the dark cells between its minus and its digits left out ("-  5"
// reads "-5"), and a zero in front of a point that has no digit before it ("-.500" reads
// "-0.500"). This is the one reading of a displayed text: the display's, the slider's, the
// menu map's, the status line's and the switching diagrams' all come from it.
std::string spokenReading(const LcdCells& cells);

// A text for the display as a person reads it off the display once it shows it.
std::string readingOfText(std::string_view text);

// The display's Value with its assignment rule: an unchanged text changes nothing.
class LcdModel {
  public:
    // Returns true when the shown value changed (and the display must repaint).
    bool setValue(std::string_view text);
    const std::string& Value() const { return value_; }
    const LcdCells& cells() const { return cells_; }

  private:
    std::string value_;
    LcdCells cells_{};
};

}  // namespace talmun
