/*
 * Checks the display model against rules written out independently of it: which Value an assigned
 * text gives, how a Value is laid out over the four cells, how many cells it needs, and how a
 * shown number reads back from the cells. shownText and cellsNeeded share one step, which puts a
 * blank cell between two adjacent points. cellFault compares the cells with shownText. readNumber
 * parses the drawn cells for the event checks.
 */
#include "display_checks.h"

#include <algorithm>
#include <cstddef>

namespace talmun::fuzz {

namespace {

constexpr LcdCell kDarkCell{' ', false};

// The value written out cell by cell: a dark cell in the gap between two points, nothing
// after the fourth cell, and no point left over at the end (it has no cell to light).
std::string shownText(std::string_view value) {
    std::string text(value);
    // A point lights in front of a cell, so two points in a row need a blank cell between them:
    // "1..2" becomes "1. .2", which takes three cells.
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == '.' && text[at + 1] == '.') text.insert(at + 1, 1, ' ');
    }
    int cells = 0;
    // Cut right after the fourth non-point character, which also drops any point after it:
    // "123.4.5" becomes "123.4".
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '.' && ++cells == kLcdDigits) {
            text.resize(at + 1);
            break;
        }
    }
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

int nonPoints(std::string_view text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char ch) { return ch != '.'; }));
}

}  // namespace

bool isDisplayCharacter(char ch) {
    static constexpr std::string_view kAccepted = "0123456789 -.ABCDEFGHIJKLMNOPQRSTUVWXYZ:";
    return kAccepted.find(ch) != std::string_view::npos;
}

std::string expectedValue(std::string_view text) {
    std::string value(text);
    std::transform(value.begin(), value.end(), value.begin(), [](char ch) {
        return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - ('a' - 'A')) : ch;
    });
    if (!std::all_of(value.begin(), value.end(), isDisplayCharacter)) return {};
    if (!value.empty() && value.back() == '.') value.pop_back();
    return value;
}

std::optional<std::string> cellFault(std::string_view value, const LcdCells& cells) {
    const std::string expected = shownText(value);
    const int used = nonPoints(expected);
    // shownText keeps at most four non-points, so this is never negative. For example, "4.00" uses
    // three cells and leaves cell 0 dark; an empty value leaves all four dark.
    const auto dark = static_cast<std::size_t>(kLcdDigits - used);
    for (std::size_t i = 0; i < dark; ++i) {
        if (!sameCells({cells[i]}, {kDarkCell})) return "cells not right-aligned";
    }
    // Rebuild the text from the remaining cells, writing a cell's point before its character. So
    // "4.00" must come from the cells 4, 0 with its point, and 0.
    std::string rebuilt;
    for (std::size_t i = dark; i < cells.size(); ++i) {
        if (cells[i].pointBefore) rebuilt += '.';
        rebuilt += cells[i].character;
    }
    if (rebuilt != expected) return "cells read \"" + rebuilt + "\", expected \"" + expected + "\"";
    return std::nullopt;
}

int cellsNeeded(std::string_view value) {
    std::string text(value);
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == '.' && text[at + 1] == '.') text.insert(at + 1, 1, ' ');
    }
    return nonPoints(text);
}

bool sameCells(const LcdCells& a, const LcdCells& b) {
    // Only character and point are compared; b is read for as many cells as a holds.
    return std::equal(a.begin(), a.end(), b.begin(), [](const LcdCell& x, const LcdCell& y) {
        return x.character == y.character && x.pointBefore == y.pointBefore;
    });
}

std::string describeCells(const LcdCells& cells) {
    std::string text = "[";
    for (const std::string& cell : readingOf(cells)) text += "\"" + cell + "\" ";
    // In reading notation a point is written after the cell it follows, as in "4.", so a point in
    // front of cell 0 is named separately.
    if (cells[0].pointBefore) text += "(point before the first cell) ";
    return text + "]";
}

std::optional<ShownNumber> readNumber(const LcdCells& cells) {
    ShownNumber number;
    bool negative = false;
    bool signAllowed = true;
    bool digitsStarted = false;
    int firstDigit = -1;  // the cell of the first digit written out, not the joined one
    int magnitude = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const LcdCell& cell = cells[i];
        if (cell.pointBefore) {
            // At most one lit point; a second one means the cells show no number.
            if (number.pointCell >= 0) return std::nullopt;
            number.pointCell = static_cast<int>(i);
        }
        const char ch = cell.character;
        // A point on a dark leading cell is not skipped here, so it fails the digit test below.
        if (ch == ' ' && !digitsStarted && !cell.pointBefore) continue;  // dark leading digit
        // The sign may follow dark cells but no digit. "X999" reads as -1999, its X standing for
        // the minus sign and a one.
        if ((ch == '-' || ch == 'X') && signAllowed && !digitsStarted) {
            negative = true;
            signAllowed = false;
            if (ch == 'X') {  // the minus sign joined to a leading one
                magnitude = 1;
                digitsStarted = true;
            }
            continue;
        }
        if (ch < '0' || ch > '9') return std::nullopt;
        if (!digitsStarted) firstDigit = static_cast<int>(i);
        magnitude = magnitude * 10 + (ch - '0');
        digitsStarted = true;
        signAllowed = false;
    }
    // Cells without a digit, such as four blanks or a lone minus, are no number.
    if (!digitsStarted) return std::nullopt;
    // A leading zero shows only in front of the point, after it, or as the number zero.
    if (firstDigit >= 0 && firstDigit + 1 < kLcdDigits &&
        cells[static_cast<std::size_t>(firstDigit)].character == '0' &&
        (number.pointCell < 0 || number.pointCell > firstDigit + 1)) {
        // For example, "  05" is rejected. "0.50", with the point in cell 2 right after the zero,
        // passes, and so does a lone "   0" in the last cell.
        return std::nullopt;
    }
    number.value = negative ? -magnitude : magnitude;
    return number;
}

}  // namespace talmun::fuzz
