/*
 * Writes JSON text into a caller's string. `begin` pushes the matching closing bracket onto
 * closers_ and `end` pops it. `separate` puts a comma before any key, value or opening bracket
 * that follows an earlier one at the same level. afterValue_ is false right after an opening
 * bracket or a key, so the first item and a member's value get no comma. Each `end` must pair with
 * an earlier `begin`, and in an object each value must follow a `key`.
 */
#include "json_writer.h"

#include <cmath>
#include <cstdio>

namespace talmun {

namespace {

// Significant digits that read back any double exactly.
constexpr int kExactDigits = 17;

void appendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char ch : text) {
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(ch) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", ch);
                    out += escaped;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string out;
    appendString(out, text);
    return out;
}

std::string numberText(double number) {
    char text[32];
    // Seventeen significant digits in %g form, so 0.1 writes as 0.10000000000000001 and 2.0 as 2.
    std::snprintf(text, sizeof text, "%.*g", kExactDigits, number);
    return text;
}

JsonWriter::JsonWriter(std::string& text) : text_(text) {
    // Clears the string before writing, so each writer produces exactly one JSON text.
    text_.clear();
}

JsonWriter& JsonWriter::beginObject() {
    return begin('{', '}');
}

JsonWriter& JsonWriter::beginArray() {
    return begin('[', ']');
}

JsonWriter& JsonWriter::begin(char open, char close) {
    separate();
    text_ += open;
    closers_ += close;
    afterValue_ = false;
    return *this;
}

JsonWriter& JsonWriter::end() {
    text_ += closers_.back();
    closers_.pop_back();
    // A closed object or array counts as a value, so the next sibling gets a comma.
    afterValue_ = true;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    separate();
    appendString(text_, name);
    text_ += ':';
    // Resetting afterValue_ keeps a comma from appearing between the key's colon and its value.
    afterValue_ = false;
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    separate();
    text_ += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(int number) {
    separate();
    text_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    separate();
    text_ += std::isfinite(number) ? numberText(number) : "null";
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view utf8) {
    separate();
    appendString(text_, utf8);
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    text_ += "null";
    return *this;
}

// A comma between two values or members in a row; whatever is written now is such a value.
void JsonWriter::separate() {
    if (afterValue_) text_ += ',';
    afterValue_ = true;
}

}  // namespace talmun
