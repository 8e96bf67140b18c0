#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "texts.h"

namespace talmun {

class Session;

// What an option of the simulator's command line makes the program do.
enum class CommandAction {
    deviceOnly,   // open the device's front panel alone, with nothing round it
    language,     // the trainer's language: its argument is a language's code
    session,      // start the device in the state of a session code
    exercise,     // open an exercise: a file, or the id of a built-in one
    script,       // play a script at the start
    showUsage,    // write the usage to standard output and end
    showVersion,  // write the version to standard output and end
};

// One option: its spellings, the name of the argument it takes ("" for none), what it does
// and the line that explains it in the usage.
struct CommandOption {
    std::span<const std::string_view> names;
    std::string_view argument;
    CommandAction action;
    std::string_view meaning;
};

// Every option the simulator knows, in the order the usage lists them.
std::span<const CommandOption> commandOptions();

// How the window is to start, as the command line asks.
struct WindowStart {
    bool deviceOnly = false;
    std::optional<Language> language;
    std::optional<std::string> sessionCode;
    std::optional<std::string> exercise;  // a file's name or a built-in exercise's id
    std::optional<std::string> script;    // a file's name
    // Whether anything of the device's start was asked for: then the last session is not
    // restored.
    bool startsDevice() const { return sessionCode || exercise || script; }
};

inline constexpr int kCommandDone = 0;
inline constexpr int kCommandUsage = 2;  // the command line is wrong

// Reads the command line (without the program's name) before anything of the window system
// is touched. Writes the usage or the version to `output` and returns kCommandDone; or names
// what is wrong in one line on `errors` and returns kCommandUsage; or fills `start` and
// returns nothing when the window is to open.
std::optional<int> answerCommandLine(std::span<const char* const> arguments, std::ostream& output,
                                     std::ostream& errors, WindowStart& start);

// Starts `session` as `start` asks: the device in the state of the session code or switched
// on, the exercise opened (from the device of the code, when one came with it), then the
// script played to its end. Each file is read and each part checked before the window
// opens: a fault is named in one line on `errors` and kCommandUsage returned.
// `exerciseText`, where given, gets the text of an exercise opened from a file.
std::optional<int> startSession(const WindowStart& start, Session& session, std::ostream& errors,
                                std::string* exerciseText = nullptr);

}  // namespace talmun
