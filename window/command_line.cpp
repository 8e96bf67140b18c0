#include "command_line.h"

#include <algorithm>
#include <array>
#include <string>

#include "excerpt.h"

#ifndef TALMUN_VERSION
#error "TALMUN_VERSION (the project's version) must be defined by the build"
#endif

namespace talmun {

namespace {

constexpr std::string_view kProgramName = "talmun-simulator";
constexpr std::string_view kSeeHelp = " (see talmun-simulator --help)";
constexpr std::size_t kNamesWidth = 17;

constexpr std::array<std::string_view, 1> kDeviceOnlyNames = {"--device-only"};
constexpr std::array<std::string_view, 2> kHelpNames = {"-h", "--help"};
constexpr std::array<std::string_view, 1> kVersionNames = {"--version"};

const std::array<CommandOption, 3> kOptions = {{
    {kDeviceOnlyNames, CommandAction::openDevice, "show the device's front panel alone"},
    {kHelpNames, CommandAction::showUsage, "show this text"},
    {kVersionNames, CommandAction::showVersion, "show the version"},
}};

constexpr std::string_view kUsageHead =
    "Usage: talmun-simulator [OPTION]\n"
    "Opens the window of the Korvex / Talmun Simulator, the device's front panel, which is\n"
    "worked with the mouse and the keyboard as the device is with its keys.\n"
    "\n"
    "Options:\n";

constexpr std::string_view kUsageTail =
    "\n"
    "Exit status:\n"
    "  0  the window was closed, or the usage or the version was shown\n"
    "  1  no display could be opened\n"
    "  2  the command line is wrong\n";

void writeUsage(std::ostream& output) {
    output << kUsageHead;
    for (const CommandOption& option : kOptions) {
        std::string names;
        for (const std::string_view name : option.names) {
            if (!names.empty()) names += ", ";
            names += name;
        }
        names.resize(std::max(names.size() + 1, kNamesWidth), ' ');
        output << "  " << names << option.meaning << '\n';
    }
    output << kUsageTail;
}

void writeVersion(std::ostream& output) {
    output << kProgramName << ' ' << TALMUN_VERSION << '\n';
}

const CommandOption* optionNamed(std::string_view argument) {
    const auto named = [argument](const CommandOption& option) {
        return std::find(option.names.begin(), option.names.end(), argument) != option.names.end();
    };
    const auto found = std::find_if(kOptions.begin(), kOptions.end(), named);
    return found == kOptions.end() ? nullptr : &*found;
}

int refuse(std::ostream& errors, const std::string& fault) {
    errors << kProgramName << ": " << fault << kSeeHelp << '\n' << std::flush;
    return kCommandUsage;
}

}  // namespace

std::span<const CommandOption> commandOptions() {
    return kOptions;
}

std::optional<int> answerCommandLine(std::span<const char* const> arguments, std::ostream& output,
                                     std::ostream& errors) {
    std::optional<CommandAction> answer;
    // Every argument is read before anything is done: a wrong one anywhere opens nothing.
    for (const std::string_view argument : arguments) {
        const CommandOption* option = optionNamed(argument);
        if (option == nullptr) {
            return refuse(errors,
                          (argument.starts_with('-') ? "unknown option " : "unexpected argument ") +
                              quotedExcerpt(argument));
        }
        if (option->action != CommandAction::openDevice) answer = option->action;
    }
    if (answer == CommandAction::showUsage) {
        writeUsage(output);
    } else if (answer == CommandAction::showVersion) {
        writeVersion(output);
    } else {
        return std::nullopt;
    }
    output.flush();
    return kCommandDone;
}

}  // namespace talmun
