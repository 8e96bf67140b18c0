#include "excerpt.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace talmun {

namespace {

constexpr std::string_view kLeftOut = "...";

// The shortest and the longest code point that each length of UTF-8 sequence may carry;
// anything else (an overlong form, a surrogate, beyond U+10FFFF) is not UTF-8.
struct SequenceRule {
    unsigned char leadMask;
    unsigned char leadBits;
    std::uint32_t lowest;
};

constexpr std::array<SequenceRule, 4> kSequences = {{
    {0x80, 0x00, 0x0},
    {0xe0, 0xc0, 0x80},
    {0xf0, 0xe0, 0x800},
    {0xf8, 0xf0, 0x10000},
}};

constexpr std::uint32_t kLastCodePoint = 0x10ffff;
constexpr std::uint32_t kFirstSurrogate = 0xd800;
constexpr std::uint32_t kLastSurrogate = 0xdfff;

// One character of UTF-8 at the start of `text`: its length in bytes and its code point; a
// length of 0 when the first byte does not start a well-formed character.
struct Character {
    std::size_t length;
    std::uint32_t codePoint;
};

Character decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    for (std::size_t length = 1; length <= kSequences.size(); ++length) {
        const SequenceRule& rule = kSequences[length - 1];
        if ((lead & rule.leadMask) != rule.leadBits) continue;
        if (text.size() < length) return {0, 0};
        std::uint32_t codePoint = lead & static_cast<unsigned char>(~rule.leadMask);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[i]);
            if ((next & 0xc0) != 0x80) return {0, 0};
            codePoint = codePoint << 6 | (next & 0x3f);
        }
        const bool surrogate = codePoint >= kFirstSurrogate && codePoint <= kLastSurrogate;
        if (codePoint < rule.lowest || codePoint > kLastCodePoint || surrogate) return {0, 0};
        return {length, codePoint};
    }
    return {0, 0};
}

// Characters that act rather than show: C0, DEL and C1, which a terminal may obey, and the
// marks that turn the direction of the text around them, which could make a message read
// other than it is written.
struct CodeRange {
    std::uint32_t first;
    std::uint32_t last;
};

constexpr std::array<CodeRange, 5> kControls = {{
    {0x00, 0x1f},
    {0x7f, 0x9f},
    {0x200e, 0x200f},  // left-to-right and right-to-left mark
    {0x202a, 0x202e},  // embeddings, pop, overrides
    {0x2066, 0x2069},  // isolates
}};

bool isControl(std::uint32_t codePoint) {
    for (const CodeRange& range : kControls) {
        if (codePoint >= range.first && codePoint <= range.last) return true;
    }
    return false;
}

std::string escaped(const char* format, unsigned value) {
    std::array<char, 8> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format, value);
    return buffer.data();
}

// `text` escaped, up to `characters` characters; whether all of it fitted.
bool appendEscaped(std::string& out, std::string_view text, std::size_t characters) {
    std::size_t shown = 0;
    while (!text.empty()) {
        if (shown == characters) return false;
        const Character c = decode(text);
        if (c.length == 0) {
            out += escaped("\\x%02x", static_cast<unsigned char>(text.front()));
        } else if (isControl(c.codePoint)) {
            out += escaped(c.length == 1 ? "\\x%02x" : "\\u%04x", c.codePoint);
        } else {
            if (c.codePoint == '"' || c.codePoint == '\\') out += '\\';
            out += text.substr(0, c.length);
        }
        text.remove_prefix(c.length == 0 ? 1 : c.length);
        ++shown;
    }
    return true;
}

}  // namespace

std::string excerpt(std::string_view text) {
    std::string out;
    if (!appendEscaped(out, text, kExcerptCharacters)) out += kLeftOut;
    return out;
}

bool isPrintableText(std::string_view text) {
    while (!text.empty()) {
        const Character c = decode(text);
        if (c.length == 0 || isControl(c.codePoint)) return false;
        text.remove_prefix(c.length);
    }
    return true;
}

std::optional<std::size_t> firstNonUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Character c = decode(text.substr(at));
        if (c.length == 0) return at;
        at += c.length;
    }
    return std::nullopt;
}

std::string quotedExcerpt(std::string_view text) {
    std::string out = "\"";
    const bool whole = appendEscaped(out, text, kExcerptCharacters);
    out += '"';
    if (!whole) out += kLeftOut;
    return out;
}

}  // namespace talmun
