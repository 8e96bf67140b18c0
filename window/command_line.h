#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace talmun {

// What an option of the simulator's command line makes the program do.
enum class CommandAction {
    openDevice,   // open the window with the device's front panel alone
    showUsage,    // write the usage to standard output and end
    showVersion,  // write the version to standard output and end
};

// One option: its spellings, what it does and the line that explains it in the usage.
struct CommandOption {
    std::span<const std::string_view> names;
    CommandAction action;
    std::string_view meaning;
};

// Every option the simulator knows, in the order the usage lists them.
std::span<const CommandOption> commandOptions();

inline constexpr int kCommandDone = 0;
inline constexpr int kCommandUsage = 2;  // the command line is wrong

// Reads the command line (without the program's name) before anything of the window system
// is touched. Writes the usage or the version to `output` and returns kCommandDone; or names
// what is wrong in one line on `errors` and returns kCommandUsage; or returns nothing when
// the window is to open.
std::optional<int> answerCommandLine(std::span<const char* const> arguments, std::ostream& output,
                                     std::ostream& errors);

}  // namespace talmun
