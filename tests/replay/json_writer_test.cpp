/*
 * Checks that JsonWriter and its free helpers jsonString and numberText turn strings, numbers,
 * flags and nested containers into JSON text. Each row is compared against the exact expected
 * text. Strings are checked both through jsonString and through a writer, so the two escape alike.
 * A final test writes a nested object member by member and checks that commas come only between
 * siblings at every depth.
 */
#include "json_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

namespace talmun {
namespace {

TEST(JsonWriter, StringsAreEscaped) {
    struct Row {
        std::string text;
        const char* json;
    };
    const Row rows[] = {
        {"", "\"\""},
        {"a\"b\\c\r\n\t\x01\xc3\xa4", "\"a\\\"b\\\\c\\r\\n\\t\\u0001\xc3\xa4\""},
        {std::string("\0\x1f ", 3), "\"\\u0000\\u001f \""},
        {"/\x7f", "\"/\x7f\""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(jsonString(row.text), row.json);
        std::string text;
        JsonWriter(text).value(row.text);
        EXPECT_EQ(text, row.json);
    }
}

TEST(JsonWriter, NumbersAndFlags) {
    struct Row {
        double number;
        const char* json;
    };
    // The 1e300 row expects 17 significant digits rather than the shortest form. Infinities and
    // NaN, which JSON cannot hold, become null.
    const Row rows[] = {
        {0, "0"},
        {-1999, "-1999"},
        {0.5, "0.5"},
        {1e300, "1.0000000000000001e+300"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    for (const Row& row : rows) {
        std::string text;
        JsonWriter(text).value(row.number);
        EXPECT_EQ(text, row.json) << row.number;
    }
    std::string text;
    // Written as a subtraction because the literal 2147483648 does not fit an int, so the negated
    // literal would be a long.
    JsonWriter(text).beginArray().value(true).value(false).value(-2147483647 - 1).end();
    EXPECT_EQ(text, "[true,false,-2147483648]");
}

TEST(JsonWriter, DoublesReadBackExactly) {
    // These cover a sum that is not exactly 0.3, a repeating fraction, the smallest subnormal and
    // the most negative finite double, and each must parse back bit for bit.
    for (const double number : {0.1 + 0.2, 100.0 / 3, 5e-324, -1.7976931348623157e308}) {
        const std::string text = numberText(number);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), number) << text;
    }
}

TEST(JsonWriter, CommasComeBetweenMembersAndItemsAtEveryDepth) {
    // The expected text lacks "left over", so the writer starts the string afresh rather than
    // appending to it.
    std::string text = "left over";
    JsonWriter json(text);
    json.beginObject();
    json.member("a", 1).key("empty").beginObject().end();
    json.key("list").beginArray();
    json.beginArray().end();
    json.beginObject().member("x", "y").member("z", true).end();
    json.value(2).beginArray().value(3).value(4).end();
    json.end();
    json.key("last").beginArray().end();
    json.end();
    EXPECT_EQ(text,
              "{\"a\":1,\"empty\":{},\"list\":[[],{\"x\":\"y\",\"z\":true},2,[3,4]],\"last\":[]}");
}

TEST(JsonWriter, KeysAreEscapedLikeStrings) {
    std::string text;
    JsonWriter(text).beginObject().member("a\"b\n", 0).end();
    EXPECT_EQ(text, "{\"a\\\"b\\n\":0}");
}

}  // namespace
}  // namespace talmun
