#pragma once

#include <span>
#include <string_view>

namespace talmun {

// The exercises that come with the simulator, from resources/exercises, by file name without
// ".txt" ("01-decimal-point"), in the order of those names.
struct BuiltinExercise {
    std::string_view id;
    std::string_view text;
};

std::span<const BuiltinExercise> builtinExercises();

}  // namespace talmun
