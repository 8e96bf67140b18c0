/*
 * Tests the seven-segment LCD model and its geometry. LcdModel normalizes an assigned text into
 * its Value and splits that into kLcdDigits cells, each a character and a flag for a point before
 * it. setValue reports whether the normalized value changed, which decides whether a repaint is
 * asked for. The cells feed a spoken reading for screen readers and a lookup from characters to
 * segment bits. litParts turns a cell into lit bars, point and colon squares, and LcdGeometry
 * gives each of those parts its outline in every cell.
 */
#include "display_model.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "lcd_geometry.h"

namespace talmun {
namespace {

using Reading = std::array<std::string, kLcdDigits>;

// Text as assigned -> Value after the rules -> the four cells in reading notation.
TEST(DisplayModel, ValueRulesAndCells) {
    struct Row {
        const char* text;
        const char* value;
        Reading cells;
    };
    // Letters are raised to upper case. Any character without segments, such as ',', '_' or a
    // UTF-8 byte, empties the whole value and leaves every cell blank. Text is right-aligned, a
    // colon takes a cell of its own, and beyond four cells the rightmost characters are dropped. A
    // point with no digit before it, or after another point, gets a blank cell. A trailing point
    // is dropped from Value ("   5." gives "   5", "1.." gives "1."), and the cells never show a
    // point after the last one.
    const Row rows[] = {
        {"12.00", "12.00", {"1", "2.", "0", "0"}},
        {"-.005", "-.005", {"-.", "0", "0", "5"}},
        {" 4.00", " 4.00", {" ", "4.", "0", "0"}},
        {"X9.99", "X9.99", {"X", "9.", "9", "9"}},
        {"- 0.5", "- 0.5", {"-", " ", "0.", "5"}},
        {"   5.", "   5", {" ", " ", " ", "5"}},
        {"----.", "----", {"-", "-", "-", "-"}},
        {"--.--", "--.--", {"-", "-.", "-", "-"}},
        {"-.---", "-.---", {"-.", "-", "-", "-"}},
        {"dP  ", "DP  ", {"D", "P", " ", " "}},
        {"on", "ON", {" ", " ", "O", "N"}},
        {"off", "OFF", {" ", "O", "F", "F"}},
        {"0.3", "0.3", {" ", " ", "0.", "3"}},
        {"100", "100", {" ", "1", "0", "0"}},
        {"HiPr", "HIPR", {"H", "I", "P", "R"}},
        {"1,5", "", {" ", " ", " ", " "}},
        {"\xc3\xa4", "", {" ", " ", " ", " "}},  // "ä" in UTF-8
        {"ab_", "", {" ", " ", " ", " "}},
        {"1..2", "1..2", {" ", "1.", " .", "2"}},
        {"1..", "1.", {" ", " ", " ", "1"}},
        {".5", ".5", {" ", " ", " .", "5"}},
        {"12345", "12345", {"1", "2", "3", "4"}},
        {"12:34", "12:34", {"1", "2", ":", "3"}},
        {"", "", {" ", " ", " ", " "}},
    };
    // A fresh model for each row, so every row is compared from the empty display.
    for (const Row& row : rows) {
        LcdModel model;
        model.setValue(row.text);
        EXPECT_EQ(model.Value(), row.value) << '"' << row.text << '"';
        EXPECT_EQ(readingOf(model.cells()), row.cells) << '"' << row.text << '"';
    }
}

// Value -> what a screen reader is given to say.
TEST(DisplayModel, SpokenReading) {
    struct Row {
        const char* value;
        const char* spoken;
    };
    // Blanks at either end are dropped, and so are blanks between a minus sign and its digits ("-
    // 5" gives "-5"). "X" is spoken as "-1". A point with no digit before it gets a "0" (".5"
    // gives "0.5"). Blanks inside letter text stay ("SP 1"), and an all-blank display says
    // nothing.
    const Row rows[] = {
        {"12.00", "12.00"},  {" 4.00", "4.00"}, {"X9.99", "-19.99"},
        {"X999", "-1999"},   {"----", "----"},  {"--.--", "--.--"},
        {"SP 1", "SP 1"},    {"DP  ", "DP"},    {"   5", "5"},
        {"-.005", "-0.005"}, {"", ""},          {"    ", ""},
        {"HIPR", "HIPR"},    {"-  5", "-5"},    {"- 0.5", "-0.5"},
        {".5", "0.5"},       {"X.99", "-1.99"}, {"-", "-"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(spokenReading(splitCells(row.value)), row.spoken) << '"' << row.value << '"';
    }
}

TEST(DisplayModel, PointBeforeTheFirstCellIsKeptForThePainter) {
    // Five characters with a leading point leave the point with no cell before it, so it stays on
    // the first cell as pointBefore rather than being lost.
    const LcdCells cells = splitCells(".1234");
    EXPECT_TRUE(cells[0].pointBefore);
    EXPECT_EQ(cells[0].character, '1');
}

TEST(DisplayModel, OnlyAChangedValueAsksForARepaint) {
    // The first value on a fresh model is a change. After that, setValue returns true only when
    // the normalized Value differs, not when the raw text does.
    LcdModel model;
    EXPECT_TRUE(model.setValue("12.00"));
    EXPECT_FALSE(model.setValue("12.00"));
    EXPECT_TRUE(model.setValue("on"));
    EXPECT_FALSE(model.setValue("on"));  // same shown value as before
    EXPECT_FALSE(model.setValue("ON"));
    EXPECT_TRUE(model.setValue("1,2"));
    EXPECT_FALSE(model.setValue("a;"));  // still all dark
}

TEST(DisplayModel, CharacterTable) {
    constexpr std::uint8_t a = kSegA, b = kSegB, c = kSegC, d = kSegD, e = kSegE, f = kSegF,
                           g = kSegG;
    struct Row {
        char character;
        std::uint8_t segments;
    };
    // a to g are the seven bar bits. Characters without an entry give 0, like ',' and lower-case
    // 'a'. Some letters share a digit's pattern: 'I' matches '1', and 'S' matches '5'.
    const Row rows[] = {
        {'0', a | b | c | d | e | f},
        {'1', b | c},
        {'2', a | b | d | e | g},
        {'3', a | b | c | d | g},
        {'4', b | c | f | g},
        {'5', a | c | d | f | g},
        {'6', a | c | d | e | f | g},
        {'7', a | b | c},
        {'8', a | b | c | d | e | f | g},
        {'9', a | b | c | d | f | g},
        {'-', g},
        {' ', 0},
        {'A', a | b | c | e | f | g},
        {'C', a | d | e | f},
        {'D', b | c | d | e | g},
        {'E', a | d | e | f | g},
        {'F', a | e | f | g},
        {'H', b | c | e | f | g},
        {'I', b | c},
        {'L', d | e | f},
        {'N', c | e | g},
        {'O', c | d | e | g},
        {'P', a | b | e | f | g},
        {'R', e | g},
        {'S', a | c | d | f | g},
        {'T', d | e | f | g},
        {'X', b | c | g},
        {'Y', b | c | d | f | g},
        {'Z', a | b | d | e | g},
        {':', kColon},
        {',', 0},
        {'a', 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(segmentsOf(row.character), row.segments) << '"' << row.character << '"';
    }
}

TEST(DisplayModel, EveryAcceptedLetterLightsSomething) {
    // Every upper-case letter, including those the table leaves out, must light at least one
    // segment.
    for (char letter = 'A'; letter <= 'Z'; ++letter) EXPECT_NE(segmentsOf(letter), 0) << letter;
}

// The parts as one letter each, in the order of LcdPart: the bars, "." the point, "u" and "l"
// the colon's upper and lower square.
std::string partLetters(const LcdParts& parts) {
    // The static_assert ties the letter string to the number of parts in LcdPart.
    constexpr std::string_view kLetters = "abcdefg.ul";
    static_assert(kLetters.size() == kLcdParts);
    std::string letters;
    for (std::size_t i = 0; i < kLcdParts; ++i) {
        if (parts[i]) letters += kLetters[i];
    }
    return letters;
}

TEST(DisplayModel, EachPartIsLitByItsSegmentOrByThePoint) {
    struct Row {
        LcdCell cell;
        const char* lit;
    };
    // The point lights whenever pointBefore is set, even on a blank cell or a character without
    // segments, and a colon lights both squares and no bar.
    const Row rows[] = {
        {{'1', false}, "bc"}, {{'0', true}, "abcdef."}, {{'8', false}, "abcdefg"},
        {{'-', true}, "g."},  {{' ', true}, "."},       {{' ', false}, ""},
        {{':', false}, "ul"}, {{'P', false}, "abefg"},  {{',', true}, "."},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(partLetters(litParts(row.cell)), row.lit)
            << '"' << row.cell.character << "\" point " << row.cell.pointBefore;
    }
}

TEST(DisplayModel, OnlyTheColonIsLeftOutWhileUnlit) {
    // Parts that are drawn even while unlit are the seven bars and the point; the colon squares
    // are drawn only when lit.
    EXPECT_EQ(partLetters(drawnUnlit()), "abcdefg.");
}

// The bars as the display draws them, and the squares as four corners clockwise from the top
// left.
TEST(LcdGeometry, EachPartHasItsOutline) {
    const LcdGeometry geometry({201, 56, 4, 10, 4, 2, 2});
    const auto corners = [](const LcdRect& r) {
        return std::vector<LcdPoint>{
            {r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    };
    const auto cornersOf = [](const LcdPolygon& polygon) {
        return std::vector<LcdPoint>(polygon.corners.begin(),
                                     polygon.corners.begin() + polygon.count);
    };
    // In each of the four cells, partShapes must give the six-corner bar outlines that
    // segmentShape gives and, for the point and the colon squares, the corners of pointRect and
    // colonRects in the order the corners lambda lists them.
    for (int cell = 0; cell < 4; ++cell) {
        const auto shapes = geometry.partShapes(cell);
        for (std::size_t bar = 0; bar < kSevenSegments.size(); ++bar) {
            const LcdPolygon expected = geometry.segmentShape(cell, kSevenSegments[bar]);
            ASSERT_EQ(expected.count, 6);
            EXPECT_EQ(cornersOf(shapes[bar]), cornersOf(expected)) << cell << " bar " << bar;
        }
        // Indexes the shapes by LcdPart, the same order that partLetters relies on.
        const auto part = [&shapes](LcdPart p) { return shapes[static_cast<std::size_t>(p)]; };
        EXPECT_EQ(cornersOf(part(LcdPart::point)), corners(geometry.pointRect(cell))) << cell;
        const auto colon = geometry.colonRects(cell);
        EXPECT_EQ(cornersOf(part(LcdPart::colonUpper)), corners(colon[0])) << cell;
        EXPECT_EQ(cornersOf(part(LcdPart::colonLower)), corners(colon[1])) << cell;
    }
}

}  // namespace
}  // namespace talmun
