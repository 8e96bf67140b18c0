/*
 * Gives the replay fuzzer its own reading of a script and of the driver's output. scriptLines
 * splits the script, withoutBlanks and isEventLine pick out event lines, and refusedAsText says
 * whether a line is refused for its bytes alone. isPrintableUtf8 judges messages and output lines,
 * and readJsonLine parses one output line with a strict reader. That reader keeps one position
 * over its text, and each grammar step moves it just past what it accepted. utf8Length serves both
 * UTF-8 checks.
 */
#include "replay_checks.h"

#include <cstdint>

#include "input_limits.h"

namespace talmun::fuzz {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r\n\v\f";

// A strict reader of one JSON value after RFC 8259, with the decoded strings it meets.
class JsonReader {
  public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    std::optional<JsonLine> line() {
        JsonLine result;
        // No blank is skipped between tokens anywhere, so only compact JSON such as
        // {"event":"fwd"} reads, and anything after the closing brace makes the line fail.
        if (!object(&result) || at_ != text_.size()) return std::nullopt;
        return result;
    }

  private:
    bool value() {
        if (at_ == text_.size()) return false;
        switch (text_[at_]) {
            case '{':
                // Nested objects pass nullptr, so their keys and any "event" inside them are not
                // recorded.
                return object(nullptr);
            case '[':
                return array();
            case '"': {
                std::string ignored;
                return string(ignored);
            }
            case 't':
                return word("true");
            case 'f':
                return word("false");
            case 'n':
                return word("null");
            default:
                // Anything else goes to number, which fails unless it starts with '-' or a digit.
                return number();
        }
    }

    // An object; for the top level, its keys and its "event" go to `top`.
    bool object(JsonLine* top) {
        if (!take('{')) return false;
        if (take('}')) return true;
        do {
            std::string key;
            if (!string(key) || !take(':')) return false;
            if (top != nullptr && key == "event") {
                // At the top level "event" must be a string; a number or object there fails the
                // whole line.
                if (!string(top->event)) return false;
            } else if (!value()) {
                return false;
            }
            // Keys are recorded in order, duplicates included.
            if (top != nullptr) top->keys.push_back(key);
        } while (take(','));
        return take('}');
    }

    bool array() {
        if (!take('[')) return false;
        if (take(']')) return true;
        do {
            if (!value()) return false;
        } while (take(','));
        return take(']');
    }

    bool string(std::string& out) {
        if (!take('"')) return false;
        while (at_ < text_.size()) {
            const auto byte = static_cast<unsigned char>(text_[at_++]);
            if (byte == '"') return true;
            // A raw byte below 0x20 inside a string is not valid JSON, so it fails the read.
            if (byte < 0x20) return false;
            if (byte != '\\') {
                out += static_cast<char>(byte);
                continue;
            }
            if (at_ == text_.size()) return false;
            const char escape = text_[at_++];
            const std::string_view simple = "\"\\/bfnrt";
            // Paired by position: the escape letter at index i of simple decodes to the byte at
            // index i here, e.g. 'n' at index 5 gives a line feed.
            const std::string_view meaning = "\"\\/\b\f\n\r\t";
            if (const auto found = simple.find(escape); found != std::string_view::npos) {
                out += meaning[found];
            } else if (escape != 'u' || !unicodeEscape(out)) {
                return false;
            }
        }
        // Running out of text before the closing quote fails.
        return false;
    }

    // Four hex digits after "\u"; only what the driver's escapes produce (below U+0080) is kept
    // as a character, anything else as a marker that cannot match a script's text.
    bool unicodeEscape(std::string& out) {
        // Fewer than four characters left fails before any is read.
        if (text_.size() - at_ < 4) return false;
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            const std::string_view digits = "0123456789abcdef";
            // Setting bit 0x20 lowers A to F, e.g. 'B' (0x42) becomes 'b' (0x62), found at index
            // 11.
            const auto digit = digits.find(static_cast<char>(c | 0x20));
            if (digit == std::string_view::npos) return false;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        out += value < 0x80 ? std::string(1, static_cast<char>(value)) : std::string("\\u?");
        return true;
    }

    bool number() {
        const std::size_t start = at_;
        take('-');
        // A leading '0' is taken alone, so "01" reads just the 0 and leaves "1", which then fails
        // in the enclosing object or array.
        if (!take('0') && !digits()) return false;
        // A decimal point needs at least one digit after it.
        if (take('.') && !digits()) return false;
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (!take('+')) take('-');
            if (!digits()) return false;
        }
        return at_ > start;
    }

    bool digits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        return at_ > start;
    }

    bool word(std::string_view expected) {
        // substr clamps at the end, so a short remainder simply mismatches.
        if (text_.substr(at_, expected.size()) != expected) return false;
        at_ += expected.size();
        return true;
    }

    bool take(char c) {
        if (at_ == text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// Length of the well-formed UTF-8 character at the start of `text` and its code point; a
// length of 0 for anything else.
std::size_t utf8Length(std::string_view text, std::uint32_t& codePoint) {
    // The text must not be empty; both callers loop only while it is not.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, lowest = 0x80, codePoint = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, lowest = 0x800, codePoint = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, lowest = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if (next < 0x80 || next > 0xbf) return 0;
        codePoint = codePoint << 6 | (next & 0x3f);
    }
    const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    // lowest refuses overlong forms, e.g. E0 80 80 decodes to 0, below 0x800; code points D800 to
    // DFFF are surrogates and not characters.
    return codePoint < lowest || codePoint > 0x10ffff || surrogate ? 0 : length;
}

}  // namespace

std::vector<std::string> scriptLines(std::string_view script) {
    if (script.starts_with(kByteOrderMark)) script.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t at = 0; at < script.size(); ++at) {
        const char c = script[at];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // CRLF counts as one line end, so "a\r\nb" gives two lines, while "a\r\rb" gives three: a,
        // empty, b.
        if (c == '\r' && at + 1 < script.size() && script[at + 1] == '\n') ++at;
        lines.push_back(line);
        line.clear();
    }
    // A last line without an end is kept; a final line end adds no empty line, so "a\n" gives one
    // line.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string_view withoutBlanks(std::string_view line) {
    while (!line.empty() && kBlanks.find(line.front()) != std::string_view::npos) {
        line.remove_prefix(1);
    }
    while (!line.empty() && kBlanks.find(line.back()) != std::string_view::npos) {
        line.remove_suffix(1);
    }
    return line;
}

bool isEventLine(std::string_view line) {
    const std::string_view event = withoutBlanks(line);
    return !event.empty() && event.front() != '#';
}

bool isPrintableUtf8(std::string_view text) {
    while (!text.empty()) {
        std::uint32_t codePoint = 0;
        const std::size_t length = utf8Length(text, codePoint);
        // Refuses C0 (below 0x20), DEL (0x7f) and C1 (0x80 to 0x9f) as well as bytes that are not
        // UTF-8.
        if (length == 0 || codePoint < 0x20 || (codePoint >= 0x7f && codePoint <= 0x9f)) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

bool refusedAsText(std::string_view script, const std::vector<std::string>& lines,
                   std::size_t index) {
    std::string_view line = lines[index];
    if (line.size() > kLineBytesLimit) return true;
    if (index == 0) {
        // A UTF-16 byte order mark, in either byte order, refuses the first line whatever follows.
        if (script.starts_with("\xFF\xFE") || script.starts_with("\xFE\xFF")) return true;
        // scriptLines has already dropped one leading UTF-8 mark, so a first line still starting
        // with one means the script began with two.
        if (script.starts_with(kByteOrderMark) && line.starts_with(kByteOrderMark)) return true;
    }
    for (std::uint32_t codePoint = 0; !line.empty();) {
        const std::size_t length = utf8Length(line, codePoint);
        // One ill-formed sequence anywhere in the line refuses it.
        if (length == 0) return true;
        line.remove_prefix(length);
    }
    return false;
}

std::optional<JsonLine> readJsonLine(std::string_view line) {
    return JsonReader(line).line();
}

}  // namespace talmun::fuzz
