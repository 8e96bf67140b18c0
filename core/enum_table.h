#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace talmun {

// Tables indexed by an enum, such as the names a face shows for its values. Each entry names
// the value it is for, and the table's check holds only when the entries cover every value
// once and in the enum's order: an enum that grows, or a table that is reordered, stops the
// build instead of handing out the wrong entry.
//
// An enum for such a table counts its values with a last enumerator `count`, and its other
// enumerators keep their default values 0, 1, 2...

template <typename Enum>
concept CountedEnum = std::is_enum_v<Enum> && requires {
    Enum::count;
};

template <CountedEnum Enum>
inline constexpr std::size_t kEnumCount = static_cast<std::size_t>(Enum::count);

template <CountedEnum Enum, typename Value>
struct EnumEntry {
    Enum key;
    Value value;
};

template <CountedEnum Enum, typename Value>
using EnumTable = std::array<EnumEntry<Enum, Value>, kEnumCount<Enum>>;

// True when entry i of `table` is for the enum's value i, for every value; for tables whose
// entries name their value in the member `key`.
template <typename Entry, std::size_t size, typename Enum>
constexpr bool coversEachInOrder(const std::array<Entry, size>& table, Enum Entry::*key) {
    if (size != kEnumCount<Enum>) return false;
    for (std::size_t i = 0; i < size; ++i) {
        if (static_cast<std::size_t>(table[i].*key) != i) return false;
    }
    return true;
}

template <CountedEnum Enum, typename Value, std::size_t size>
constexpr bool coversEachInOrder(const std::array<EnumEntry<Enum, Value>, size>& table) {
    return coversEachInOrder(table, &EnumEntry<Enum, Value>::key);
}

// The entry for `key` of a table that covers each value in order.
template <CountedEnum Enum, typename Value, std::size_t size>
constexpr const Value& entryOf(const std::array<EnumEntry<Enum, Value>, size>& table, Enum key) {
    return table[static_cast<std::size_t>(key)].value;
}

}  // namespace talmun
