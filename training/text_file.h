#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace talmun {

// Why the file `name` cannot be read, when that can be told before opening it: "no such
// file", "it is a directory".
std::optional<std::string_view> unreadableBecause(const std::string& name);

// A whole text file read into memory, refused beyond `limit` bytes; `fault` says why it could
// not be read, and then `text` is empty.
struct TextFileReading {
    std::string text;
    std::string fault;
    explicit operator bool() const { return fault.empty(); }
};

TextFileReading readTextFile(const std::string& name, std::size_t limit);

// Writes `text` as the whole file `name`; returns why it failed, nothing when it was written.
std::optional<std::string> writeTextFile(const std::string& name, std::string_view text);

}  // namespace talmun
