#include "replay_command.h"

#include <algorithm>
#include <array>
#include <functional>
#include <istream>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "excerpt.h"
#include "exercise.h"
#include "input_limits.h"
#include "replay.h"
#include "stdio_input.h"
#include "text_file.h"

#ifndef TALMUN_VERSION
#error "TALMUN_VERSION (the project's version) must be defined by the build"
#endif

namespace talmun {

namespace {

constexpr std::string_view kProgramName = "talmun-replay";
constexpr std::string_view kStandardInputArgument = "-";
constexpr std::string_view kStandardInputName = "standard input";
constexpr std::string_view kEndOfOptions = "--";
constexpr std::string_view kCheckOption = "--check";
constexpr std::string_view kVersionOption = "--version";
constexpr std::string_view kUnmet = "unmet: ";
constexpr std::string_view kSeeHelp = " (see talmun-replay --help)";
constexpr std::size_t kSynopsisWidth = 17;

constexpr std::array<std::string_view, 2> kHelpOptions = {"-h", "--help"};

struct StatusHelp {
    ReplayStatus status;
    std::string_view meaning;
};

constexpr std::array<StatusHelp, 6> kStatuses = {{
    {kReplayDone, "every event of the input ran"},
    {kReplayUsage, "the command line is wrong; with --check: a goal is not met"},
    {kReplayBadInput,
     "bad input: a line that is no event, not UTF-8 or beyond a limit; every event before it ran"},
    {kReplayUnreadable, "the input cannot be opened or read"},
    {kReplayUnwritable, "the output cannot be written"},
    {kReplayOutOfMemory, "out of memory; the events before ran"},
}};

constexpr std::string_view kUsageHead =
    "Usage: talmun-replay [FILE]\n"
    "  or:  talmun-replay --check EXERCISE [FILE]\n"
    "Replays the events in FILE (standard input when FILE is \"-\" or missing) through the\n"
    "simulator core, exactly as the window would, and after each event writes the visible\n"
    "state as one line of JSON. A fault is reported on standard error, a bad line with its\n"
    "number.\n"
    "\n"
    "With --check, starts the device as the exercise file EXERCISE does, replays FILE from\n"
    "there (from its own start instead when its first event is create or session), and writes\n"
    "each goal of the exercise that is not met as a line \"unmet: GOAL (is VALUE)\".\n"
    "\n"
    "Events, one a line (blank lines and lines starting with # are skipped):\n";

constexpr std::string_view kUsageOptions =
    "\n"
    "Options:\n"
    "  -h, --help       show this text\n"
    "      --version    show the version\n"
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

void writeVersion(std::ostream& output) {
    output << kProgramName << ' ' << TALMUN_VERSION << '\n';
}

struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<std::string_view> exercise;
    std::optional<std::string_view> file;
    std::string fault;
};

bool isHelp(std::string_view argument) {
    return std::find(kHelpOptions.begin(), kHelpOptions.end(), argument) != kHelpOptions.end();
}

CommandLine parse(std::span<const char* const> arguments) {
    CommandLine line;
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (options && argument == kEndOfOptions) {
            options = false;
        } else if (options && isHelp(argument)) {
            line.help = true;
        } else if (options && argument == kVersionOption) {
            line.version = true;
        } else if (options && argument == kCheckOption) {
            if (i + 1 == arguments.size() || line.exercise) {
                line.fault =
                    line.exercise ? "--check comes only once" : "--check needs an exercise file";
                return line;
            }
            line.exercise = arguments[++i];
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

// Hands `file` as a stream to `use`; a read error that `use` took for the end is reported.
int withStream(std::FILE* file, std::string_view name, std::ostream& errors,
               const std::function<int(std::istream&, std::string_view)>& use) {
    StdioInput buffer(file);
    std::istream input(&buffer);
    const int status = use(input, name);
    if (status == kReplayDone && buffer.failed()) return reportUnreadable(errors, name);
    return status;
}

// Opens `name` and hands it as a stream to `use`, with its name as messages show it; reports
// a file that cannot be opened, or read to its end.
int withFile(const std::string& name, std::ostream& errors,
             const std::function<int(std::istream&, std::string_view)>& use) {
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
    return withStream(file.get(), shown, errors, use);
}

// The script of the command line, from its file or from standard input.
int withScript(const CommandLine& line, std::FILE* standardInput, std::ostream& errors,
               const std::function<int(std::istream&, std::string_view)>& use) {
    if (!line.file || *line.file == kStandardInputArgument) {
        return withStream(standardInput, kStandardInputName, errors, use);
    }
    return withFile(std::string(*line.file), errors, use);
}

int check(const CommandLine& line, std::FILE* standardInput, std::ostream& output,
          std::ostream& errors) {
    std::optional<Exercise> exercise;
    const int read =
        withFile(std::string(*line.exercise), errors, [&](std::istream& input, std::string_view) {
            // One byte beyond the limit tells the reader that the file is longer.
            std::string text(kExerciseBytesLimit + 1, '\0');
            input.read(text.data(), static_cast<std::streamsize>(text.size()));
            text.resize(static_cast<std::size_t>(input.gcount()));
            ExerciseReading reading = readExercise(text);
            if (!reading.exercise) {
                reportReplayError(errors, reading.fault);
                return static_cast<int>(kReplayBadInput);
            }
            exercise = std::move(reading.exercise);
            return static_cast<int>(kReplayDone);
        });
    if (read != kReplayDone) return read;

    Device device;
    bool started = false;
    ScriptReader reader(ScriptReader::Start::before);
    const int played =
        withScript(line, standardInput, errors, [&](std::istream& input, std::string_view name) {
            return playLines(input, reader, errors, name,
                             [&](const ScriptEvent& event, std::string_view) {
                                 if (!started && !starts(event)) {
                                     playStart(*exercise, device);
                                 }
                                 started = true;
                                 play(event, device);
                                 return true;
                             });
        });
    if (played != kReplayDone) return played;
    if (!started) playStart(*exercise, device);

    const std::vector<std::string> unmet = unmetGoals(*exercise, device);
    for (const std::string& goal : unmet) output << kUnmet << goal << '\n';
    if (!output.flush()) return reportUnwritable(errors);
    return unmet.empty() ? kReplayDone : kCheckUnmet;
}

int runCommand(std::span<const char* const> arguments, std::FILE* standardInput,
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
    if (line.version) {
        writeVersion(output);
        return output.flush() ? kReplayDone : reportUnwritable(errors);
    }
    if (line.exercise) return check(line, standardInput, output, errors);
    return withScript(line, standardInput, errors, [&](std::istream& input, std::string_view name) {
        return replay(input, output, errors, name);
    });
}

}  // namespace

int replayCommand(std::span<const char* const> arguments, std::FILE* standardInput,
                  std::ostream& output, std::ostream& errors) {
    try {
        return runCommand(arguments, standardInput, output, errors);
    } catch (const std::bad_alloc&) {
        // What was allocated is given back as the stack unwinds: the message needs none.
        return reportOutOfMemory(errors);
    }
}

}  // namespace talmun
