/*
 * Looks up face texts by id and fills their brace placeholders. `filledPlaceholders` scans for
 * each {name} and asks a callback for its value. `faceTextIn` supplies a callback over a list of
 * name and value pairs that throws when a name has no value.
 */
#include "face_text_fill.h"

#include <algorithm>
#include <stdexcept>

#include "face_texts.h"

namespace talmun {

std::string_view faceTextOf(std::string_view id, Language language) {
    const FaceText* face = faceText(id);
    // A missing id throws rather than yielding an empty text.
    if (face == nullptr) throw std::logic_error("no face text \"" + std::string(id) + "\"");
    return face->text.in(language);
}

std::string filledPlaceholders(
    std::string_view text,
    const std::function<std::optional<std::string>(std::string_view name)>& value) {
    std::string filled;
    filled.reserve(text.size() + 16);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        // When there is no further open brace, or no closing brace after it, the rest is copied
        // unchanged: "a {b" stays "a {b".
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            filled.append(text.substr(at));
            break;
        }
        filled.append(text.substr(at, open - at));
        // The name runs to the first closing brace, so braces do not nest: "{a{b}" asks for the
        // name "a{b".
        const std::string_view name = text.substr(open + 1, close - open - 1);
        if (const std::optional<std::string> given = value(name)) {
            filled.append(*given);
        } else {
            // A name the callback gives nothing for is kept with its braces.
            filled.append(text.substr(open, close - open + 1));
        }
        at = close + 1;
    }
    return filled;
}

std::string faceTextIn(std::string_view id, Language language, FillValues values) {
    return filledPlaceholders(
        faceTextOf(id, language), [&](std::string_view name) -> std::optional<std::string> {
            // When a name appears twice in the list, the first pair wins. Values the text never
            // asks for are ignored.
            const auto given = std::find_if(values.begin(), values.end(), [name](const auto& pair) {
                return pair.first == name;
            });
            if (given == values.end()) {
                throw std::logic_error("the face text \"" + std::string(id) +
                                       "\" needs a value for {" + std::string(name) + "}");
            }
            return std::string(given->second);
        });
}

}  // namespace talmun
