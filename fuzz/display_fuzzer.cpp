// The display model under arbitrary bytes: any byte string as Value, and a run of assignments
// to one display, the input split at line feeds. The rules and the split into cells must never
// crash and must give what the display's rules say.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "display_checks.h"
#include "display_model.h"

namespace talmun::fuzz {
namespace {

void requireCells(std::string_view value, const LcdCells& cells, const char* what) {
    if (const auto fault = cellFault(value, cells)) {
        fail(what, "value " + quoted(std::string(value)) + ": " + *fault + ", cells " +
                       describeCells(cells));
    }
}

// Every character a cell shows lights something, except the blank; ":" only its mark.
void requireSegments(const std::string& value, const LcdCells& cells) {
    for (const LcdCell& cell : cells) {
        const std::uint8_t lit = segmentsOf(cell.character);
        const bool fine = cell.character == ' '   ? lit == 0
                          : cell.character == ':' ? lit == kColon
                                                  : lit != 0 && (lit & kColon) == 0;
        if (!fine) fail("a shown character has the wrong kind of segments", quoted(value));
    }
}

// A value of at most four cells, with no point in front of the first character, no two points
// in a row and none at the end, reads back as itself in reading notation.
void requireReadingRoundTrip(const std::string& value, const LcdCells& cells) {
    const int needed = cellsNeeded(value);
    if (needed > kLcdDigits || value.empty() || value.front() == '.' || value.back() == '.' ||
        value.find("..") != std::string::npos) {
        return;
    }
    std::string reading;
    for (const std::string& cell : readingOf(cells)) reading += cell;
    const std::string expected =
        std::string(static_cast<std::size_t>(kLcdDigits - needed), ' ') + value;
    if (reading != expected) {
        fail("reading notation does not give the value back",
             quoted(value) + " reads " + quoted(reading));
    }
}

void checkOneText(const std::string& text) {
    const std::string value = acceptedValue(text);
    if (value != expectedValue(text)) {
        fail("the assignment rules give the wrong Value",
             quoted(text) + " gave " + quoted(value) + ", expected " + quoted(expectedValue(text)));
    }
    // The split must cope with any bytes, not only with accepted ones.
    requireCells(text, splitCells(text), "cells of an unchecked text");
    const LcdCells cells = splitCells(value);
    requireCells(value, cells, "cells of an accepted value");
    requireSegments(value, cells);
    requireReadingRoundTrip(value, cells);
}

// Assigning a text equal to the current Value changes nothing; any other text becomes the
// Value after the rules, and the model reports a change exactly when the Value changed.
void checkAssignments(std::string_view input) {
    LcdModel model;
    std::size_t start = 0;
    while (start <= input.size()) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        const std::string text(input.substr(start, end - start));
        const std::string before = model.Value();
        const bool changed = model.setValue(text);
        const std::string expected = text == before ? before : expectedValue(text);
        if (model.Value() != expected || changed != (expected != before)) {
            fail("assignment", "after " + quoted(before) + " assigning " + quoted(text) + " gave " +
                                   quoted(model.Value()) +
                                   (changed ? " (changed)" : " (unchanged)"));
        }
        if (!sameCells(model.cells(), splitCells(model.Value()))) {
            fail("the model's cells are not those of its Value", quoted(model.Value()));
        }
        start = end + 1;
    }
}

}  // namespace
}  // namespace talmun::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    talmun::fuzz::checkOneText(text);
    talmun::fuzz::checkAssignments(text);
    return 0;
}
