/*
 * Checks at compile time that coversEachInOrder accepts a table only when it holds exactly one
 * entry for each enumerator before count, in declaration order. It also checks at run time that
 * entryOf returns the entry paired with a value.
 */
#include "enum_table.h"

#include <gtest/gtest.h>

#include <string_view>

namespace talmun {
namespace {

enum class Shade { light, dark, count };

using Names = EnumTable<Shade, std::string_view>;

// Each case is decided while compiling.
static_assert(coversEachInOrder(Names{{{Shade::light, "light"}, {Shade::dark, "dark"}}}));
static_assert(!coversEachInOrder(Names{{{Shade::dark, "dark"}, {Shade::light, "light"}}}),
              "a reordered table");
static_assert(!coversEachInOrder(Names{{{Shade::light, "light"}}}), "a value left out");
static_assert(!coversEachInOrder(Names{{{Shade::light, "light"}, {Shade::light, "again"}}}),
              "a value twice");
// count marks the number of values, so an entry for it makes the table fail.
static_assert(!coversEachInOrder(std::array<EnumEntry<Shade, int>, 3>{
                  {{Shade::light, 0}, {Shade::dark, 1}, {Shade::count, 2}}}),
              "an entry for the count");

struct Row {
    Shade shade;
    int weight;
};
// For rows of another type, the member pointer names the field that holds the enumerator.
static_assert(coversEachInOrder(std::array<Row, 2>{{{Shade::light, 1}, {Shade::dark, 2}}},
                                &Row::shade));
static_assert(!coversEachInOrder(std::array<Row, 1>{{{Shade::light, 1}}}, &Row::shade));

TEST(EnumTable, GivesTheEntryOfEachValue) {
    constexpr Names names = {{{Shade::light, "light"}, {Shade::dark, "dark"}}};
    EXPECT_EQ(entryOf(names, Shade::light), "light");
    EXPECT_EQ(entryOf(names, Shade::dark), "dark");
}

}  // namespace
}  // namespace talmun
