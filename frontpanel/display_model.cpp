/*
 * Works out what the four-digit display shows for a text and how a person reads it. acceptedValue
 * upper-cases and vets the text, splitCells folds its points into right-aligned cells, and
 * litParts maps each cell's character to parts through kGlyphs and kPartLights. spokenReading
 * walks the cells back into a readable string. LcdModel chains acceptedValue and splitCells on
 * each assignment and stores both results, so its cells follow its Value.
 */
#include "display_model.h"

#include <algorithm>
#include <vector>

namespace talmun {

namespace {

struct Glyph {
    char character;
    std::uint8_t segments;
};

constexpr std::uint8_t a = kSegA, b = kSegB, c = kSegC, d = kSegD, e = kSegE, f = kSegF, g = kSegG;

// Every character the display accepts. Letters the device never sends get a plausible shape.
constexpr std::array<Glyph, 39> kGlyphs = {{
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
    {':', kColon},
    {'A', a | b | c | e | f | g},
    {'B', c | d | e | f | g},
    {'C', a | d | e | f},
    {'D', b | c | d | e | g},
    {'E', a | d | e | f | g},
    {'F', a | e | f | g},
    {'G', a | c | d | e | f},
    {'H', b | c | e | f | g},
    {'I', b | c},
    {'J', b | c | d | e},
    {'K', a | c | e | f | g},
    {'L', d | e | f},
    {'M', a | c | e},
    {'N', c | e | g},
    {'O', c | d | e | g},
    {'P', a | b | e | f | g},
    {'Q', a | b | c | f | g},
    {'R', e | g},
    {'S', a | c | d | f | g},
    {'T', d | e | f | g},
    {'U', b | c | d | e | f},
    {'V', c | d | e},
    {'W', b | d | f},
    {'X', b | c | g},
    {'Y', b | c | d | f | g},
    {'Z', a | b | d | e | g},
}};

// What lights each part: a segment bit of the cell's character, or none for the point, which
// the cell's point lights.
struct PartLight {
    std::uint8_t segment;
    bool drawnUnlit;
};

// litParts and drawnUnlit index these rows by position, so they must follow LcdPart's order, which
// the static_assert below checks.
constexpr EnumTable<LcdPart, PartLight> kPartLights = {{
    {LcdPart::a, {a, true}},
    {LcdPart::b, {b, true}},
    {LcdPart::c, {c, true}},
    {LcdPart::d, {d, true}},
    {LcdPart::e, {e, true}},
    {LcdPart::f, {f, true}},
    {LcdPart::g, {g, true}},
    {LcdPart::point, {0, true}},
    {LcdPart::colonUpper, {kColon, false}},
    {LcdPart::colonLower, {kColon, false}},
}};
static_assert(coversEachInOrder(kPartLights));

// Characters whose shape reads as other characters: the leading digit that lights b, c and g
// is a minus joined to a one.
struct ReadAs {
    char character;
    std::string_view reading;
};
constexpr std::array<ReadAs, 1> kReadAs = {{{'X', "-1"}}};

constexpr char kMinus = '-';
constexpr char kPoint = '.';

// The glyph table's characters plus '.', which gets no glyph: splitCells turns it into a cell's
// point.
bool accepted(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || ch == ' ' || ch == '-' ||
           ch == '.' || ch == ':';
}

}  // namespace

// A linear search; any character not in the table, lower case or '.' included, lights nothing.
std::uint8_t segmentsOf(char character) {
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.character == character) return glyph.segments;
    }
    return 0;
}

LcdParts litParts(const LcdCell& cell) {
    const std::uint8_t segments = segmentsOf(cell.character);
    LcdParts lit{};
    for (std::size_t i = 0; i < kLcdParts; ++i) {
        const std::uint8_t segment = kPartLights[i].value.segment;
        // Segment 0 marks the point, lit by the cell's pointBefore; the colon parts are lit only
        // by ':', the one glyph carrying kColon.
        lit[i] = segment == 0 ? cell.pointBefore : (segments & segment) != 0;
    }
    return lit;
}

LcdParts drawnUnlit() {
    LcdParts drawn{};
    for (std::size_t i = 0; i < kLcdParts; ++i) drawn[i] = kPartLights[i].value.drawnUnlit;
    return drawn;
}

std::string acceptedValue(std::string_view text) {
    std::string value(text);
    for (char& ch : value) {
        // Upper-casing first lets letters pass accepted and match the glyph table.
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    // One unaccepted character rejects the whole text: "1!2" gives "", which blanks the display.
    if (!std::all_of(value.begin(), value.end(), accepted)) return {};
    // Only one final point goes: "5.." keeps "5.", and splitCells then shows that point nowhere.
    if (!value.empty() && value.back() == '.') value.pop_back();
    return value;
}

LcdCells splitCells(std::string_view value) {
    std::vector<LcdCell> cells;
    bool pointPending = false;
    for (const char ch : value) {
        if (ch == '.') {
            // A second point in a row needs a cell to stand in front of, so a dark cell takes the
            // pending point and the new one stays pending: "..5" gives {' ', point} and {'5',
            // point}.
            if (pointPending) cells.push_back({' ', true});
            pointPending = true;
        } else {
            cells.push_back({ch, pointPending});
            pointPending = false;
        }
    }
    LcdCells shown{};
    const std::size_t used = std::min<std::size_t>(cells.size(), kLcdDigits);
    // The first `used` cells land in the last slots: "1.2" gives ' ', ' ', '1', and '2' with its
    // point before it; of "12345" only "1234" shows.
    std::copy_n(cells.begin(), used, shown.end() - static_cast<std::ptrdiff_t>(used));
    return shown;
}

std::array<std::string, kLcdDigits> readingOf(const LcdCells& cells) {
    std::array<std::string, kLcdDigits> reading;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        reading[i] = std::string(1, cells[i].character);
        // A point belongs to the next cell, so it is read after this one; a point before the
        // leftmost cell is never read.
        if (i + 1 < cells.size() && cells[i + 1].pointBefore) reading[i] += '.';
    }
    return reading;
}

std::string spokenReading(const LcdCells& cells) {
    std::string spoken;
    for (const std::string& cell : readingOf(cells)) {
        for (const char ch : cell) {
            const auto readAs = std::find_if(kReadAs.begin(), kReadAs.end(),
                                             [ch](const ReadAs& r) { return r.character == ch; });
            if (readAs == kReadAs.end()) {
                spoken += ch;
            } else {
                spoken += readAs->reading;
            }
        }
    }
    // Blank cells at either end are dropped; all blank reads as empty.
    const std::size_t first = spoken.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    spoken = spoken.substr(first, spoken.find_last_not_of(' ') - first + 1);
    // The sign stands in the leftmost cell, however far the digits are from it.
    std::size_t number = 0;
    // For "-  5", number is 3, the two blanks are erased and number becomes 1, giving "-5"; a lone
    // "-" gets npos and erases nothing.
    if (spoken.front() == kMinus) {
        number = spoken.find_first_not_of(' ', 1);
        spoken.erase(1, number - 1);
        number = 1;
    }
    // "-.500" becomes "-0.500", and " .5", trimmed to ".5", becomes "0.5".
    if (number < spoken.size() && spoken[number] == kPoint) spoken.insert(number, 1, '0');
    return spoken;
}

std::string readingOfText(std::string_view text) {
    return spokenReading(splitCells(acceptedValue(text)));
}

bool LcdModel::setValue(std::string_view text) {
    // The raw check skips normalizing; the second catches texts that only differ before it, such
    // as "ab" while "AB" shows.
    if (text == value_) return false;
    std::string value = acceptedValue(text);
    if (value == value_) return false;
    value_ = std::move(value);
    cells_ = splitCells(value_);
    return true;
}

}  // namespace talmun
