#include "replay_command.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "excerpt.h"
#include "replay.h"
#include "stdio_input.h"

namespace talmun {

namespace {

constexpr std::string_view kStandardInputArgument = "-";
constexpr std::string_view kStandardInputName = "standard input";
constexpr std::string_view kEndOfOptions = "--";
constexpr std::string_view kSeeHelp = " (see talmun-replay --help)";
constexpr std::size_t kSynopsisWidth = 17;

constexpr std::array<std::string_view, 2> kHelpOptions = {"-h", "--help"};

struct StatusHelp {
    ReplayStatus status;
    std::string_view meaning;
};

constexpr std::array<StatusHelp, 5> kStatuses = {{
    {kReplayDone, "every event of the input ran"},
    {kReplayUsage, "the command line is wrong"},
    {kReplayBadInput, "bad input: a line that is no event; every event before it ran"},
    {kReplayUnreadable, "the input cannot be opened or read"},
    {kReplayUnwritable, "the output cannot be written"},
}};

constexpr std::string_view kUsageHead =
    "Usage: talmun-replay [FILE]\n"
    "Replays the events in FILE (standard input when FILE is \"-\" or missing) through the\n"
    "simulator core, exactly as the window would, and after each event writes the visible\n"
    "state as one line of JSON. A fault is reported on standard error, a bad line with its\n"
    "number.\n"
    "\n"
    "Events, one a line (blank lines and lines starting with \"#\" are skipped):\n";

constexpr std::string_view kUsageOptions =
    "\n"
    "Options:\n"
    "  -h, --help       show this text\n"
    "\n"
    "Exit status:\n";

void writeUsage(std::ostream& output) {
    output << kUsageHead;
    for (const EventSyntax& event : replayEvents()) {
        std::string synopsis(event.synopsis);
        synopsis.resize(std::max(synopsis.size() + 1, kSynopsisWidth), ' ');
        output << "  " << synopsis << event.meaning << '\n';
    }
    output << kUsageOptions;
    for (const StatusHelp& status : kStatuses) {
        output << "  " << static_cast<int>(status.status) << "  " << status.meaning << '\n';
    }
}

struct CommandLine {
    bool help = false;
    std::optional<std::string_view> file;
    std::string fault;
};

bool isHelp(std::string_view argument) {
    return std::find(kHelpOptions.begin(), kHelpOptions.end(), argument) != kHelpOptions.end();
}

CommandLine parse(std::span<const char* const> arguments) {
    CommandLine line;
    bool options = true;
    for (const char* text : arguments) {
        const std::string_view argument = text;
        if (options && argument == kEndOfOptions) {
            options = false;
        } else if (options && isHelp(argument)) {
            line.help = true;
        } else if (options && argument.size() > 1 && argument.front() == '-') {
            line.fault = "unknown option " + quotedExcerpt(argument);
            return line;
        } else if (line.file) {
            line.fault = "more than one input file: " + quotedExcerpt(argument);
            return line;
        } else {
            line.file = argument;
        }
    }
    return line;
}

// Why `name` cannot be replayed, when that can be told before opening it.
std::optional<std::string_view> unreadableBecause(const std::string& name) {
    std::error_code error;
    switch (std::filesystem::status(name, error).type()) {
        case std::filesystem::file_type::not_found:
            return "no such file";
        case std::filesystem::file_type::directory:
            return "it is a directory";
        default:
            return std::nullopt;
    }
}

int replayFrom(std::FILE* file, std::string_view name, std::ostream& output, std::ostream& errors) {
    StdioInput buffer(file);
    std::istream input(&buffer);
    const int status = replay(input, output, errors, name);
    if (status == kReplayDone && buffer.failed()) return reportUnreadable(errors, name);
    return status;
}

int replayFile(const std::string& name, std::ostream& output, std::ostream& errors) {
    const std::string shown = quotedExcerpt(name);
    if (const auto reason = unreadableBecause(name)) {
        reportReplayError(errors, "cannot read " + shown + ": " + std::string(*reason));
        return kReplayUnreadable;
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) {
        reportReplayError(errors, "cannot open " + shown);
        return kReplayUnreadable;
    }
    return replayFrom(file.get(), shown, output, errors);
}

}  // namespace

int replayCommand(std::span<const char* const> arguments, std::FILE* standardInput,
                  std::ostream& output, std::ostream& errors) {
    const CommandLine line = parse(arguments);
    if (!line.fault.empty()) {
        reportReplayError(errors, line.fault + std::string(kSeeHelp));
        return kReplayUsage;
    }
    if (line.help) {
        writeUsage(output);
        return output.flush() ? kReplayDone : reportUnwritable(errors);
    }
    if (!line.file || *line.file == kStandardInputArgument) {
        return replayFrom(standardInput, kStandardInputName, output, errors);
    }
    return replayFile(std::string(*line.file), output, errors);
}

}  // namespace talmun
