#pragma once

#include <array>
#include <string_view>

namespace talmun::test_data {

// The shape that every cell of the LED sprite sheet shares, row by row, 12 x 13 pixels:
// K key colour (teal), G grey, B black, W white, b the cell's body, h its highlight.
// Written out here once as the tests' own reading of the sheet, independent of the generator.
inline constexpr std::array<std::string_view, 13> kLedCellShape = {
    "KKKKGGGGKKKK", "KKGGBBBBGGKK", "KGKBbbbbBKGK", "KGBbbhhbbBWK", "GBbbhbbbbbGW",
    "GBbhbbbbbbGW", "GBbhbbbbbbGW", "GBbbbbbbbbGW", "GBbbbbbbbbGW", "KGBbbbbbbGWK",
    "KGKGbbbbGKWK", "KKWWGGGGWWKK", "KKKKWWWWKKKK",
};

}  // namespace talmun::test_data
