#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "display_model.h"

namespace talmun::fuzz {

// Properties of the display model, stated from the display's rules rather than from its code:
// both fuzz targets check every text they see with them.

// The characters the display accepts: 0-9, blank, "-", ".", A-Z and ":".
bool isDisplayCharacter(char ch);

// The display's Value for an assigned text: upper case, one final point dropped, or empty for
// a text with any character the display does not accept.
std::string expectedValue(std::string_view text);

// Why the cells of `value` are not what the drawing rules give, or nothing when they are.
// Holds for any byte string, also one the display would not accept.
std::optional<std::string> cellFault(std::string_view value, const LcdCells& cells);

// How many cells a value takes before the display cuts it to four.
int cellsNeeded(std::string_view value);

bool sameCells(const LcdCells& a, const LcdCells& b);

// The four cells as a person reads them, e.g. [" ", "4.", "0", "0"].
std::string describeCells(const LcdCells& cells);

// A number as the display shows it: the sign or the joined minus-one in front, then digits,
// with at most one lit point.
struct ShownNumber {
    int value = 0;
    int pointCell = -1;  // index of the cell whose point is lit in front of it, -1 for none
};
std::optional<ShownNumber> readNumber(const LcdCells& cells);

}  // namespace talmun::fuzz
