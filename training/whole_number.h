#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace talmun {

// A whole number as a file or a command line writes it: an optional minus (for a signed type)
// and decimal digits, nothing else, within the type's range.
template <typename Number>
std::optional<Number> wholeNumberOf(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return number;
}

}  // namespace talmun
