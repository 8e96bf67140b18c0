#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talmun::fuzz {

// The lines of a script read on their own, as the replay driver is to read them: split at LF,
// CRLF and lone CR, a UTF-8 byte order mark at the very start left out.
std::vector<std::string> scriptLines(std::string_view script);

// A line without blanks (space, tab, CR, LF, VT, FF) at either end.
std::string_view withoutBlanks(std::string_view line);

// Whether a line names an event (not blank and no comment).
bool isEventLine(std::string_view line);

// Whether `text` is well-formed UTF-8 with no control character (C0, DEL, C1) in it.
bool isPrintableUtf8(std::string_view text);

// Whether line `index` of `script` (as scriptLines splits it) is refused as text, whatever it
// holds: not UTF-8, too long, or on the first line a byte order mark that is not one of UTF-8
// or a second one.
bool refusedAsText(std::string_view script, const std::vector<std::string>& lines,
                   std::size_t index);

// One line of JSON, read on its own: the names of the top-level object's members in order and
// the decoded value of its string member "event". Nothing when the line is no JSON object.
struct JsonLine {
    std::vector<std::string> keys;
    std::string event;
};
std::optional<JsonLine> readJsonLine(std::string_view line);

}  // namespace talmun::fuzz
