#pragma once

#include <string>
#include <string_view>

#include "device_event.h"

namespace talmun {

// Writes one JSON text into a string, front to back: the replay driver's state lines and the
// page module's replies are written this way. The commas between members and items come by
// themselves.
class JsonWriter {
  public:
    // Starts over in `text`, keeping the string's storage.
    explicit JsonWriter(std::string& text);

    JsonWriter& beginObject();
    JsonWriter& beginArray();
    // Closes the innermost object or array.
    JsonWriter& end();
    // The name of the object member whose value comes next.
    JsonWriter& key(std::string_view name);

    JsonWriter& value(bool flag);
    JsonWriter& value(int number);
    // Exact enough to read back the same double; JSON has no infinities or NaN, so those
    // become null.
    JsonWriter& value(double number);
    JsonWriter& value(std::string_view utf8);
    JsonWriter& value(const char* utf8) { return value(std::string_view(utf8)); }
    // An event as its script word ("fwd").
    JsonWriter& value(Event event) { return value(wordOf(event)); }
    JsonWriter& null();

    template <typename Value>
    JsonWriter& member(std::string_view name, const Value& member) {
        return key(name).value(member);
    }

  private:
    JsonWriter& begin(char open, char close);
    void separate();

    std::string& text_;
    std::string closers_;
    bool afterValue_ = false;
};

// A JSON string literal: quotes, backslashes and control characters escaped; UTF-8 kept.
std::string jsonString(std::string_view text);

// A double as JSON writes it: the decimal text that reads back the same number.
std::string numberText(double number);

}  // namespace talmun
