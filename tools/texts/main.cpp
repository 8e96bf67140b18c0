// Prints every text of the simulator, each followed by a line end, in UTF-8: what the web page's
// fonts are cut down to. The built-in exercises' titles, tasks and hints are among them, since
// the page shows them beside the device.
//   talmun-texts
#include <iostream>

#include "builtin_exercises.h"
#include "exercise.h"
#include "texts.h"

int main() {
    for (const std::string_view text : talmun::everyText()) std::cout << text << '\n';
    for (const talmun::BuiltinExercise& builtin : talmun::builtinExercises()) {
        const talmun::ExerciseReading reading = talmun::readExercise(builtin.text);
        if (!reading.exercise) {
            std::cerr << "talmun-texts: " << builtin.id << ": " << reading.fault << '\n';
            return 1;
        }
        const talmun::Exercise& exercise = *reading.exercise;
        for (const talmun::Bilingual* text :
             {&exercise.title, &exercise.task, exercise.hint ? &*exercise.hint : nullptr}) {
            if (text != nullptr) std::cout << text->de << '\n' << text->en << '\n';
        }
    }
    return std::cout.flush() ? 0 : 1;
}
