#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "texts.h"

namespace talmun {

// A face text (face_texts.h) in `language` with each placeholder ("{unit}") replaced by its
// value. Every id and placeholder the trainer fills is its own code's, so a missing one is a
// fault of that code and throws std::logic_error naming it, rather than showing a gap.
using FillValues = std::initializer_list<std::pair<std::string_view, std::string_view>>;
std::string faceTextIn(std::string_view id, Language language, FillValues values = {});

// `text` with each placeholder ("{unit}") replaced by what `value` gives for its name; one it
// gives nothing for stays as it is written.
std::string filledPlaceholders(
    std::string_view text,
    const std::function<std::optional<std::string>(std::string_view name)>& value);

// A face text without placeholders in `language`, as it stands in the table; a missing id throws
// as above.
std::string_view faceTextOf(std::string_view id, Language language);

}  // namespace talmun
