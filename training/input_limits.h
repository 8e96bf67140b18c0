#pragma once

#include <cstddef>
#include <string_view>

namespace talmun {

// How much a script or an exercise may hold (named so as not to hide the C header limits.h
// on the include path). Every reader refuses more, naming the limit,
// before the events run: the page's module holds a whole script in its memory (a few hundred
// bytes an event, its memory ending at 2 GiB) and the replay driver reads a line into memory
// before it plays it. Each limit is far above real use: a long lesson is some thousands of
// events, a day's recording a few hundred thousand, an exercise a few dozen lines.

// The bytes of one line, its line end not counted: a session code or a task's paragraph is a
// few hundred.
inline constexpr std::size_t kLineBytesLimit = 64 * 1024;

// The events of a script (blank lines and comments not counted).
inline constexpr std::size_t kScriptEventsLimit = 1'000'000;

// The bytes of a script, line ends and comments counted.
inline constexpr std::size_t kScriptBytesLimit = 64 * 1024 * 1024;

// The bytes of an exercise file.
inline constexpr std::size_t kExerciseBytesLimit = 1024 * 1024;

// What a reader of lines holds its input to: what the input is called in the message and its
// bytes.
struct TextLimit {
    std::string_view what;
    std::size_t bytes;
};

inline constexpr TextLimit kScriptLimit = {"script", kScriptBytesLimit};
inline constexpr TextLimit kExerciseLimit = {"exercise", kExerciseBytesLimit};

}  // namespace talmun
