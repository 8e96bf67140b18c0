/*
 * Runs the talmun-replay command. It parses the arguments into a CommandLine, then shows help or
 * the version, checks scripts against an exercise file, solves an exercise, or replays one script.
 * withScript, withFile and withStream hand a file or standard input to the work as an istream and
 * turn open and read failures into statuses. A check plays each script on a device of its own,
 * started from the exercise unless the script starts itself. The unmet goals come out as plain
 * lines, as per-script lines with a summary, or as an RFC 4180 table. Memory running out anywhere
 * is caught at the top and reported as its own status.
 */
#include "replay_command.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "excerpt.h"
#include "exercise.h"
#include "input_limits.h"
#include "replay.h"
#include "solver.h"
#include "stdio_input.h"
#include "text_file.h"
#include "whole_number.h"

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
constexpr std::string_view kSolveOption = "--solve";
constexpr std::string_view kSeedOption = "--seed";
constexpr std::string_view kCsvOption = "--csv";
constexpr std::string_view kVersionOption = "--version";
constexpr std::string_view kUnmet = "unmet: ";
constexpr std::string_view kUnmetSeparator = "; ";
constexpr std::string_view kCsvLineEnd = "\r\n";
constexpr std::string_view kSeeHelp = " (see talmun-replay --help)";
// The width of the synopsis column in the help's event list; a longer synopsis still gets one
// space after it.
constexpr std::size_t kSynopsisWidth = 17;

constexpr std::array<std::string_view, 2> kHelpOptions = {"-h", "--help"};

struct StatusHelp {
    ReplayStatus status;
    std::string_view meaning;
};

// One row for each distinct exit status. kCheckUnmet and kSolveNone share 1 with kReplayUsage, so
// the row for 1 states all three meanings.
constexpr std::array<StatusHelp, 6> kStatuses = {{
    {kReplayDone, "every event of the input ran; with --check: every script solves the exercise"},
    {kReplayUsage,
     "the command line is wrong; with --check: a goal is not met; with --solve: no events meet "
     "the goals"},
    {kReplayBadInput,
     "bad input: a line that is no event, not UTF-8 or beyond a limit; every event before it ran"},
    {kReplayUnreadable, "the input cannot be opened or read"},
    {kReplayUnwritable, "the output cannot be written"},
    {kReplayOutOfMemory, "out of memory; the events before ran"},
}};

// Ends with the events heading; writeUsage lists the events from replayEvents below it, then
// kUsageOptions.
constexpr std::string_view kUsageHead =
    "Usage: talmun-replay [FILE]\n"
    "  or:  talmun-replay --check EXERCISE [--seed N] [--csv] [FILE...]\n"
    "  or:  talmun-replay --solve EXERCISE [--seed N]\n"
    "Replays the events in FILE (standard input when FILE is \"-\" or missing) through the\n"
    "simulator core, exactly as the window would, and after each event writes the visible\n"
    "state as one line of JSON. A fault is reported on standard error, a bad line with its\n"
    "number.\n"
    "\n"
    "With --check, starts the device as the exercise file EXERCISE does, replays FILE from\n"
    "there (from its own start instead when its first event is create or session), and writes\n"
    "each goal of the exercise that is not met as a line \"unmet: GOAL (is VALUE)\". Given\n"
    "several files, or --csv, it checks each script on a device of its own and writes a line\n"
    "for each, \"FILE: solved in N events (the fewest: M)\" or \"FILE: not solved after N\n"
    "events: unmet: GOAL (is VALUE); ...\", then a summary line; with --csv the same as a\n"
    "table with a heading row (RFC 4180: script,solved,events,fewest,unmet,fault).\n"
    "\n"
    "With --solve, writes the fewest events that take the device from the start of EXERCISE\n"
    "to its goals, a script that --check accepts; goals that no events can meet are reported\n"
    "with the reason.\n"
    "\n"
    "Events, one a line (blank lines and lines starting with # are skipped):\n";

constexpr std::string_view kUsageOptions =
    "\n"
    "Options:\n"
    "  -h, --help       show this text\n"
    "      --version    show the version\n"
    "      --seed N     the variant of an exercise whose goals draw their numbers (0..2^64-1,\n"
    "                   default 0)\n"
    "      --csv        with --check: the lines as a table\n"
    "\n"
    "Exit status:\n";

void writeUsage(std::ostream& output) {
    output << kUsageHead;
    for (const EventSyntax& event : replayEvents()) {
        std::string synopsis(event.synopsis);
        // Pads to kSynopsisWidth, with at least one space: a 9-character synopsis becomes 17 wide,
        // a 20-character one 21.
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

// The arguments as read. A nonempty fault means parsing stopped there or the options clash, and
// runCommand then uses nothing else.
struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<std::string_view> exercise;  // --check's
    std::optional<std::string_view> solve;     // --solve's exercise
    // Empty when --seed was not given; the default seed applies then.
    std::optional<std::uint64_t> seed;
    bool csv = false;
    std::vector<std::string_view> files;
    std::string fault;
};

// What is wrong with the options of `line` together, once each has been read.
std::string combinationFault(const CommandLine& line) {
    // The first clash found is returned, so a command line with several clashes reports only this
    // one.
    if (line.exercise && line.solve) return "--check and --solve do not go together";
    if (line.seed && !line.exercise && !line.solve) return "--seed goes with --check or --solve";
    if (line.csv && !line.exercise) return "--csv goes with --check";
    if (line.solve && !line.files.empty()) {
        return "--solve writes a script and reads none: " + quotedExcerpt(line.files.front());
    }
    // Without --check the tool reads one script at most; the second file is named.
    if (!line.exercise && line.files.size() > 1) {
        return "more than one input file: " + quotedExcerpt(line.files[1]);
    }
    // Standard input can serve only one of the scripts.
    if (std::count(line.files.begin(), line.files.end(), kStandardInputArgument) > 1) {
        return "standard input (\"-\") comes only once";
    }
    return "";
}

bool isHelp(std::string_view argument) {
    return std::find(kHelpOptions.begin(), kHelpOptions.end(), argument) != kHelpOptions.end();
}

// Reads the arguments from left to right. After "--" every argument is a file, even one that
// starts with "-". The first fault returns at once, and the arguments after it are not read.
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
        } else if (options && (argument == kCheckOption || argument == kSolveOption)) {
            std::optional<std::string_view>& exercise =
                argument == kCheckOption ? line.exercise : line.solve;
            // A fault when nothing follows, or when the same option came before. --check together
            // with --solve is left to combinationFault.
            if (i + 1 == arguments.size() || exercise) {
                line.fault = std::string(argument) +
                             (exercise ? " comes only once" : " needs an exercise file");
                return line;
            }
            // The next argument is taken as the exercise file even when it starts with "-".
            exercise = arguments[++i];
        } else if (options && argument == kSeedOption) {
            if (line.seed) {
                line.fault = "--seed comes only once";
                return line;
            }
            // With no argument left the seed stays empty. Otherwise an empty answer from
            // wholeNumberOf marks a fault too.
            line.seed = i + 1 == arguments.size() ? std::nullopt
                                                  : wholeNumberOf<std::uint64_t>(arguments[i + 1]);
            if (!line.seed) {
                // The bad text is named only when there was one.
                line.fault =
                    "--seed needs a whole number from 0 to 18446744073709551615" +
                    (i + 1 == arguments.size() ? std::string()
                                               : ", not " + quotedExcerpt(arguments[i + 1]));
                return line;
            }
            // Skips the seed's value, which was read above.
            ++i;
        } else if (options && argument == kCsvOption) {
            line.csv = true;
        } else if (options && argument.size() > 1 && argument.front() == '-') {
            line.fault = "unknown option " + quotedExcerpt(argument);
            return line;
        } else {
            line.files.push_back(argument);
        }
    }
    // The options are checked together only once every argument has been read without a fault.
    line.fault = combinationFault(line);
    return line;
}

// Hands `file` as a stream to `use`; a read error that `use` took for the end is reported.
int withStream(std::FILE* file, std::string_view name, std::ostream& errors,
               const std::function<int(std::istream&, std::string_view)>& use) {
    StdioInput buffer(file);
    std::istream input(&buffer);
    const int status = use(input, name);
    // Only a finished run is changed. A status that use already reported a fault for keeps its own
    // value.
    if (status == kReplayDone && buffer.failed()) return reportUnreadable(errors, name);
    return status;
}

// Opens `name` and hands it as a stream to `use`, with its name as messages show it; reports
// a file that cannot be opened, or read to its end.
int withFile(const std::string& name, std::ostream& errors,
             const std::function<int(std::istream&, std::string_view)>& use) {
    // The quoted name is made once; every message and `use` see the same form.
    const std::string shown = quotedExcerpt(name);
    // A reason that unreadableBecause gives is reported before any attempt to open the file.
    if (const auto reason = unreadableBecause(name)) {
        reportReplayError(errors, "cannot read " + shown + ": " + std::string(*reason));
        return kReplayUnreadable;
    }
    // unique_ptr calls fclose on every return for a file that opened, and never on a null pointer.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) {
        reportReplayError(errors, "cannot open " + shown);
        return kReplayUnreadable;
    }
    return withStream(file.get(), shown, errors, use);
}

// The script `file` of the command line ("-" or none: standard input).
int withScript(std::optional<std::string_view> file, std::FILE* standardInput, std::ostream& errors,
               const std::function<int(std::istream&, std::string_view)>& use) {
    // No file, or "-", means the stream handed in as standard input.
    if (!file || *file == kStandardInputArgument) {
        return withStream(standardInput, kStandardInputName, errors, use);
    }
    return withFile(std::string(*file), errors, use);
}

// The exercise file `name`, its drawn goals drawn by `seed`; a fault is reported.
int readExerciseFile(std::string_view name, std::uint64_t seed, std::ostream& errors,
                     std::optional<Exercise>& exercise) {
    // The name passed to the lambda is ignored; withFile already reports faults with the shown
    // name.
    return withFile(std::string(name), errors, [&](std::istream& input, std::string_view) {
        // One byte beyond the limit tells the reader that the file is longer.
        std::string text(kExerciseBytesLimit + 1, '\0');
        input.read(text.data(), static_cast<std::streamsize>(text.size()));
        // gcount is the number of bytes actually read. A short file shrinks the text to its size,
        // and a longer one keeps the limit plus one byte.
        text.resize(static_cast<std::size_t>(input.gcount()));
        ExerciseReading reading = readExercise(text, seed);
        if (!reading.exercise) {
            reportReplayError(errors, reading.fault);
            return static_cast<int>(kReplayBadInput);
        }
        // `exercise` is set only when reading succeeded; on a fault it keeps its value.
        exercise = std::move(reading.exercise);
        return static_cast<int>(kReplayDone);
    });
}

// One script checked against the exercise: how it ended (kReplayDone with every goal met,
// kCheckUnmet, or the status of a fault), the events it played after its start, and the goals
// it left unmet.
struct CheckedScript {
    int status = kReplayDone;
    std::size_t events = 0;
    std::vector<std::string> unmet;
};

// Plays the script on a fresh device. The exercise's start is played just before the first event,
// unless that event starts the device itself; with no event at all, it is played after reading.
// The goals are checked only when reading ended without a fault.
CheckedScript checkScript(const Exercise& exercise, std::optional<std::string_view> file,
                          std::FILE* standardInput, std::ostream& errors) {
    CheckedScript checked;
    Device device;
    bool started = false;
    ScriptReader reader(ScriptReader::Start::before);
    checked.status =
        withScript(file, standardInput, errors, [&](std::istream& input, std::string_view name) {
            return playLines(input, reader, errors, name,
                             [&](const ScriptEvent& event, std::string_view) {
                                 if (!started && !starts(event)) playStart(exercise, device);
                                 // A starting event counts only after the first event. For
                                 // "create, back, fwd" the count is 2. For "back, fwd" the start
                                 // is played first, then both count: 2 as well.
                                 checked.events += started || !starts(event) ? 1 : 0;
                                 started = true;
                                 play(event, device);
                                 // Always true: checking writes no output that could fail.
                                 return true;
                             });
        });
    // A fault leaves `unmet` empty, and the status stays the fault's.
    if (checked.status != kReplayDone) return checked;
    if (!started) playStart(exercise, device);
    checked.unmet = unmetGoals(exercise, device);
    if (!checked.unmet.empty()) checked.status = kCheckUnmet;
    return checked;
}

// A script's name as the lines of several show it: as written where it is printable.
std::string shownName(std::string_view file) {
    // Standard input is named in words instead of "-".
    if (file == kStandardInputArgument) return std::string(kStandardInputName);
    return isPrintableText(file) ? std::string(file) : quotedExcerpt(file);
}

// A field of a table as RFC 4180 writes it: in double quotes, each doubled inside, where it
// holds a comma, a double quote or a line end.
std::string csvField(std::string_view text) {
    // Text without a comma, quote or line end stays as it is. a,b becomes "a,b", and say "hi"
    // becomes "say ""hi""".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// What became of one of several scripts: its check, and the fault that stopped it.
struct ScriptReport {
    // A view into the arguments, or "-" for standard input.
    std::string_view file;
    CheckedScript checked;
    std::string fault;
};

// The text of each unmet goal in one line, each with `mark` in front.
std::string unmetLine(const std::vector<std::string>& unmet, std::string_view mark) {
    // For the goals A and B with the mark "unmet: ", the line is "unmet: A; unmet: B". With an
    // empty mark it is "A; B".
    std::string line;
    for (const std::string& goal : unmet) {
        if (!line.empty()) line += kUnmetSeparator;
        line += mark;
        line += goal;
    }
    return line;
}

// One line per script, chosen by its status: kReplayDone is solved, kCheckUnmet is not solved, and
// any other status is not checked, with its fault. A summary line counts the three kinds.
void writeReportLines(const std::vector<ScriptReport>& reports, const Solution& fewest,
                      std::ostream& output) {
    std::size_t solved = 0;
    std::size_t unsolved = 0;
    for (const ScriptReport& report : reports) {
        output << shownName(report.file) << ": ";
        const std::string events = std::to_string(report.checked.events) +
                                   (report.checked.events == 1 ? " event" : " events");
        if (report.checked.status == kReplayDone) {
            ++solved;
            output << "solved in " << events;
            // The fewest count appears only when the exercise has a solution.
            if (fewest) output << " (the fewest: " << fewest.events.size() << ")";
        } else if (report.checked.status == kCheckUnmet) {
            ++unsolved;
            output << "not solved after " << events << ": "
                   << unmetLine(report.checked.unmet, kUnmet);
        } else {
            output << "not checked: " << report.fault;
        }
        output << '\n';
    }
    // Scripts that are neither solved nor unsolved are the ones a fault stopped.
    const std::size_t unchecked = reports.size() - solved - unsolved;
    output << "summary: " << reports.size() << (reports.size() == 1 ? " script, " : " scripts, ")
           << solved << " solved, " << unsolved << " not solved";
    if (unchecked != 0) output << ", " << unchecked << " not checked";
    if (fewest) {
        output << "; the fewest events: " << fewest.events.size() << '\n';
    } else {
        // Without a solution, the summary gives the solver's reason in place of a count.
        output << "; no events meet the goals: "
               << unsolvableText(*fewest.unsolvable, Language::english) << '\n';
    }
}

void writeReportTable(const std::vector<ScriptReport>& reports, const Solution& fewest,
                      std::ostream& output) {
    // The heading row, then one row per script, each ended by CRLF.
    output << "script,solved,events,fewest,unmet,fault" << kCsvLineEnd;
    const std::string fewestField = fewest ? std::to_string(fewest.events.size()) : "";
    for (const ScriptReport& report : reports) {
        // A script stopped by a fault leaves the solved and events fields empty.
        const bool checked =
            report.checked.status == kReplayDone || report.checked.status == kCheckUnmet;
        // Standard input is written as its name rather than "-".
        output << csvField(report.file == kStandardInputArgument ? kStandardInputName : report.file)
               << ',' << (checked ? (report.checked.status == kReplayDone ? "yes" : "no") : "")
               << ',' << (checked ? std::to_string(report.checked.events) : "") << ','
               << fewestField << ',' << csvField(unmetLine(report.checked.unmet, "")) << ','
               << csvField(report.fault) << kCsvLineEnd;
    }
}

// Several scripts, or a table: each checked on a device of its own, a fault reported on
// `errors` with the script's name and in its line; the status the worst of theirs.
int checkEach(const CommandLine& line, const Exercise& exercise, std::FILE* standardInput,
              std::ostream& output, std::ostream& errors) {
    // No file given means one script from standard input.
    std::vector<std::optional<std::string_view>> files(line.files.begin(), line.files.end());
    if (files.empty()) files.emplace_back(std::nullopt);
    std::vector<ScriptReport> reports;
    int status = kReplayDone;
    for (const std::optional<std::string_view>& file : files) {
        // Faults go to a stream of the script's own, so they can be quoted in its line as well as
        // on `errors`.
        std::ostringstream faults;
        ScriptReport report{file.value_or(kStandardInputArgument),
                            checkScript(exercise, file, standardInput, faults), ""};
        // The fault as the tool reported it, without the tool's name in front. Checking writes
        // nothing, and memory running out ends the command: a fault here is the script's.
        report.fault = faults.str();
        // For example, "talmun-replay: cannot open \"x\"\n" becomes "cannot open \"x\"" once the
        // prefix and the line end are removed.
        const std::string prefix = std::string(kProgramName) + ": ";
        if (report.fault.starts_with(prefix)) report.fault.erase(0, prefix.size());
        while (!report.fault.empty() && report.fault.back() == '\n') report.fault.pop_back();
        if (!report.fault.empty()) {
            reportReplayError(errors, shownName(report.file) + ": " + report.fault);
        }
        // The highest number wins: one unmet script (1) and one unreadable one (3) give 3.
        status = std::max(status, report.checked.status);
        reports.push_back(std::move(report));
    }
    // Solved once, after every script; the same result serves every row and the summary.
    const Solution fewest = solveExercise(exercise);
    if (line.csv) {
        writeReportTable(reports, fewest, output);
    } else {
        writeReportLines(reports, fewest, output);
    }
    // Flushing shows whether any part of the report failed to be written.
    if (!output.flush()) return reportUnwritable(errors);
    return status;
}

// Reads the exercise first; a fault there ends the command before any script is read.
int check(const CommandLine& line, std::FILE* standardInput, std::ostream& output,
          std::ostream& errors) {
    std::optional<Exercise> exercise;
    const int read = readExerciseFile(*line.exercise, line.seed.value_or(kDefaultExerciseSeed),
                                      errors, exercise);
    if (read != kReplayDone) return read;
    // Several files or --csv take the report path; otherwise one script prints only its unmet
    // goals.
    if (line.files.size() > 1 || line.csv) {
        return checkEach(line, *exercise, standardInput, output, errors);
    }

    const CheckedScript checked = checkScript(
        *exercise, line.files.empty() ? std::nullopt : std::optional(line.files.front()),
        standardInput, errors);
    // A fault was already reported while the script ran; its status is returned without goal
    // lines.
    if (checked.status != kReplayDone && checked.status != kCheckUnmet) return checked.status;
    for (const std::string& goal : checked.unmet) output << kUnmet << goal << '\n';
    if (!output.flush()) return reportUnwritable(errors);
    // kReplayDone when every goal is met, kCheckUnmet when some are not, both after the lines were
    // written.
    return checked.status;
}

// The fewest events to the exercise's goals, as a script that goes on from its start.
int solve(const CommandLine& line, std::ostream& output, std::ostream& errors) {
    std::optional<Exercise> exercise;
    const std::uint64_t seed = line.seed.value_or(kDefaultExerciseSeed);
    const int read = readExerciseFile(*line.solve, seed, errors, exercise);
    if (read != kReplayDone) return read;
    // The solver runs on the exercise as its seed drew it, so the printed seed names the variant
    // solved.
    const Solution solution = solveExercise(*exercise);
    if (!solution) {
        reportReplayError(errors, "no events meet the goals: " +
                                      unsolvableText(*solution.unsolvable, Language::english));
        return kSolveNone;
    }
    // These lines start with "#", which the script reader skips, so --check can read the output
    // back.
    output << "# The fewest events from the start of the exercise: " << solution.events.size()
           << '\n';
    // The seed is worth noting only for an exercise whose goals draw their numbers.
    if (isVaried(*exercise)) output << "# Its variant: --seed " << seed << '\n';
    output << scriptOf(solution.events);
    return output.flush() ? kReplayDone : reportUnwritable(errors);
}

int runCommand(std::span<const char* const> arguments, std::FILE* standardInput,
               std::ostream& output, std::ostream& errors) {
    // The order of the tests sets the precedence: a fault first, then help, version, --check,
    // --solve, and last a plain replay.
    const CommandLine line = parse(arguments);
    if (!line.fault.empty()) {
        reportReplayError(errors, line.fault + std::string(kSeeHelp));
        return kReplayUsage;
    }
    // Help wins over every other option once the command line parsed without a fault.
    if (line.help) {
        writeUsage(output);
        return output.flush() ? kReplayDone : reportUnwritable(errors);
    }
    if (line.version) {
        writeVersion(output);
        return output.flush() ? kReplayDone : reportUnwritable(errors);
    }
    if (line.exercise) return check(line, standardInput, output, errors);
    if (line.solve) return solve(line, output, errors);
    const std::optional<std::string_view> file =
        line.files.empty() ? std::nullopt : std::optional(line.files.front());
    // A plain replay of one script: the named file, or standard input.
    return withScript(file, standardInput, errors, [&](std::istream& input, std::string_view name) {
        return replay(input, output, errors, name);
    });
}

}  // namespace

int replayCommand(std::span<const char* const> arguments, std::FILE* standardInput,
                  std::ostream& output, std::ostream& errors) {
    // bad_alloc thrown anywhere in the command ends it here with its own status; any output
    // already flushed stays.
    try {
        return runCommand(arguments, standardInput, output, errors);
    } catch (const std::bad_alloc&) {
        // What was allocated is given back as the stack unwinds: the message needs none.
        return reportOutOfMemory(errors);
    }
}

}  // namespace talmun
