// The exercise reader under arbitrary text, and the checker on every exercise it accepts.
//
// Properties: reading never crashes and answers an exercise or one short printable message
// that names its line ("exercise line N: ") or what is missing ("exercise: "); an exercise has
// both texts of its title and task and at least one goal; each goal written back as its text
// reads as the same goal; starting the device and checking every goal runs, and a goal is
// reported unmet with its own text in front.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "excerpt.h"
#include "exercise.h"

namespace talmun::fuzz {
namespace {

constexpr std::size_t kLongestMessage = 400;
constexpr std::string_view kLinePrefix = "exercise line ";
constexpr std::string_view kMissingPrefix = "exercise: ";

void check(const std::string& text) {
    const ExerciseReading reading = readExercise(text);
    const std::string context =
        "exercise " + quoted(text.substr(0, 2000)) + "\nfault " + quoted(reading.fault);
    if (!reading.exercise) {
        if (!reading.fault.starts_with(kLinePrefix) && !reading.fault.starts_with(kMissingPrefix)) {
            fail("a message that names no line", context);
        }
        if (reading.fault.size() > kLongestMessage) fail("a message is too long", context);
        if (!isPrintableText(reading.fault)) fail("a message holds a raw byte", context);
        return;
    }
    if (!reading.fault.empty()) fail("an exercise and a message", context);
    const Exercise& exercise = *reading.exercise;
    if (exercise.title.de.empty() || exercise.title.en.empty() || exercise.task.de.empty() ||
        exercise.task.en.empty() || exercise.goals.empty()) {
        fail("an exercise without its texts or goals", context);
    }
    std::string rewritten = "title.de: t\ntitle.en: t\ntask.de: t\ntask.en: t\n";
    for (const Goal& goal : exercise.goals) rewritten += "goal: " + goalText(goal) + "\n";
    const ExerciseReading again = readExercise(rewritten);
    if (!again.exercise || again.exercise->goals.size() != exercise.goals.size()) {
        fail("the goals written back do not read", context + "\nagain " + quoted(again.fault));
    }
    for (std::size_t i = 0; i < exercise.goals.size(); ++i) {
        if (goalText(again.exercise->goals[i]) != goalText(exercise.goals[i])) {
            fail("a goal written back reads as another", context);
        }
    }
    Device device;
    playStart(exercise, device);
    std::size_t goal = 0;
    for (const std::string& unmet : unmetGoals(exercise, device)) {
        while (goal < exercise.goals.size() &&
               !unmet.starts_with(goalText(exercise.goals[goal]) + " (is ")) {
            ++goal;
        }
        if (goal == exercise.goals.size()) fail("an unmet line names no goal in order", context);
        ++goal;
    }
}

}  // namespace
}  // namespace talmun::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    talmun::fuzz::check(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
