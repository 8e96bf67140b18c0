#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace talmun {

// How much of a line of input an error message repeats: enough to recognise it, never a whole
// megabyte line.
inline constexpr std::size_t kExcerptCharacters = 40;

// The first kExcerptCharacters characters of `text`, safe to show on a terminal: control
// characters (C0, DEL, C1) and bytes that are not UTF-8 are written as escapes ("\x1b",
// "\u009b"), quotes and backslashes get a backslash. "..." follows when text was left out.
std::string excerpt(std::string_view text);

// Whether `text` is UTF-8 without control characters: what an excerpt shows unchanged but for
// quotes and backslashes.
bool isPrintableText(std::string_view text);

// The excerpt in double quotes, with the "..." after the closing quote when text was left out.
std::string quotedExcerpt(std::string_view text);

}  // namespace talmun
