#include "face_text_fill.h"

#include <algorithm>
#include <stdexcept>

#include "face_texts.h"

namespace talmun {

std::string_view faceTextOf(std::string_view id, Language language) {
    const FaceText* face = faceText(id);
    if (face == nullptr) throw std::logic_error("no face text \"" + std::string(id) + "\"");
    return face->text.in(language);
}

std::string faceTextIn(std::string_view id, Language language, FillValues values) {
    const std::string_view text = faceTextOf(id, language);
    std::string filled;
    filled.reserve(text.size() + 16);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            filled.append(text.substr(at));
            break;
        }
        filled.append(text.substr(at, open - at));
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto value = std::find_if(values.begin(), values.end(),
                                        [name](const auto& given) { return given.first == name; });
        if (value == values.end()) {
            throw std::logic_error("the face text \"" + std::string(id) + "\" needs a value for {" +
                                   std::string(name) + "}");
        }
        filled.append(value->second);
        at = close + 1;
    }
    return filled;
}

}  // namespace talmun
