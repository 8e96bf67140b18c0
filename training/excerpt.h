#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace talmun {

// How much of a line of input an error message repeats: enough to recognise it, never a whole
// megabyte line.
inline constexpr std::size_t kExcerptCharacters = 40;

// The first kExcerptCharacters characters of `text`, safe to show on a terminal or a page:
// control characters (C0, DEL, C1, and the marks that change the direction of the text
// around them, U+200E/F, U+202A..U+202E, U+2066..U+2069) and bytes that are not UTF-8 are
// written as escapes ("\x1b", "\u009b", "\u202e"), quotes and backslashes get a backslash.
// "..." follows when text was left out.
std::string excerpt(std::string_view text);

// Whether `text` is UTF-8 without control characters: what an excerpt shows unchanged but for
// quotes and backslashes.
bool isPrintableText(std::string_view text);

// Where the first byte of `text` is that starts no well-formed UTF-8 character (an overlong
// form, a surrogate, beyond U+10FFFF, cut short), counted from 0; nothing when all is UTF-8.
std::optional<std::size_t> firstNonUtf8(std::string_view text);

// The excerpt in double quotes, with the "..." after the closing quote when text was left out.
std::string quotedExcerpt(std::string_view text);

}  // namespace talmun
