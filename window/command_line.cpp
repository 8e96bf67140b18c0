/*
 * Reads the simulator's command line and starts the trainer from it. answerCommandLine checks
 * every argument against the option table and returns an exit status when it refuses the line or
 * shows the usage or version. Otherwise it fills a WindowStart. startSession then applies that
 * WindowStart to a Session in a fixed order: language, session code, exercise, a fresh create
 * where nothing was started, then the script. Both functions report a refusal as one line on
 * `errors`, ending with a pointer to --help.
 */
#include "command_line.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "builtin_exercises.h"
#include "excerpt.h"
#include "input_limits.h"
#include "session.h"
#include "text_file.h"

#ifndef TALMUN_VERSION
#error "TALMUN_VERSION (the project's version) must be defined by the build"
#endif

namespace talmun {

namespace {

constexpr std::string_view kProgramName = "talmun-simulator";
constexpr std::string_view kSeeHelp = " (see talmun-simulator --help)";
// The column where each option's meaning begins in the usage. For example, "--exercise FILE|ID"
// has 18 characters and is padded to 22, while a longer name would get a single space after it.
constexpr std::size_t kNamesWidth = 22;

constexpr std::array<std::string_view, 1> kDeviceOnlyNames = {"--device-only"};
constexpr std::array<std::string_view, 1> kLanguageNames = {"--lang"};
constexpr std::array<std::string_view, 1> kSessionNames = {"--session"};
constexpr std::array<std::string_view, 1> kExerciseNames = {"--exercise"};
constexpr std::array<std::string_view, 1> kScriptNames = {"--script"};
constexpr std::array<std::string_view, 2> kHelpNames = {"-h", "--help"};
constexpr std::array<std::string_view, 1> kVersionNames = {"--version"};

// The usage lists the options in this order. An empty argument marks an option that takes no
// value.
const std::array<CommandOption, 7> kOptions = {{
    {kLanguageNames, "de|en", CommandAction::language,
     "the trainer's language (at first the desktop's)"},
    {kSessionNames, "CODE", CommandAction::session, "start the device in a session's state"},
    {kExerciseNames, "FILE|ID", CommandAction::exercise,
     "open an exercise file, or a built-in exercise by its id"},
    {kScriptNames, "FILE", CommandAction::script, "play a script at the start"},
    {kDeviceOnlyNames, "", CommandAction::deviceOnly,
     "show the device's front panel alone, with nothing round it"},
    {kHelpNames, "", CommandAction::showUsage, "show this text"},
    {kVersionNames, "", CommandAction::showVersion, "show the version"},
}};

constexpr std::string_view kUsageHead =
    "Usage: talmun-simulator [OPTION]...\n"
    "Opens the window of the Korvex / Talmun Simulator: the device's front panel, worked with\n"
    "the mouse and the keyboard as the device is with its keys, and round it the trainer with\n"
    "the device's state, exercises, session codes, scripts, the switching diagrams and the\n"
    "menu map. Without options it starts as it was closed the last time.\n"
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
        if (!option.argument.empty()) {
            names += ' ';
            names += option.argument;
        }
        // Pads to the column but keeps at least one space, so a name of 22 or more characters
        // still stays apart from its meaning.
        names.resize(std::max(names.size() + 1, kNamesWidth), ' ');
        output << "  " << names << option.meaning << '\n';
    }
    output << kUsageTail;
}

void writeVersion(std::ostream& output) {
    output << kProgramName << ' ' << TALMUN_VERSION << '\n';
}

// Matches whole arguments only, so "--lang=de" is not found and is refused as an unknown option.
const CommandOption* optionNamed(std::string_view argument) {
    const auto named = [argument](const CommandOption& option) {
        return std::find(option.names.begin(), option.names.end(), argument) != option.names.end();
    };
    const auto found = std::find_if(kOptions.begin(), kOptions.end(), named);
    return found == kOptions.end() ? nullptr : &*found;
}

// Returns the status for a wrong command line, so each caller can return refuse(...) directly.
int refuse(std::ostream& errors, const std::string& fault) {
    errors << kProgramName << ": " << fault << kSeeHelp << '\n' << std::flush;
    return kCommandUsage;
}

}  // namespace

std::span<const CommandOption> commandOptions() {
    return kOptions;
}

// `start` is written only when the window should open. A refusal or a shown usage or version
// leaves it untouched and returns the exit status.
std::optional<int> answerCommandLine(std::span<const char* const> arguments, std::ostream& output,
                                     std::ostream& errors, WindowStart& start) {
    std::optional<CommandAction> answer;
    WindowStart asked;
    // Every argument is read before anything is done: a wrong one anywhere opens nothing.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const CommandOption* option = optionNamed(argument);
        if (option == nullptr) {
            // A leading dash decides the wording: "-x" is an unknown option, while "foo" is an
            // unexpected argument.
            return refuse(errors,
                          (argument.starts_with('-') ? "unknown option " : "unexpected argument ") +
                              quotedExcerpt(argument));
        }
        std::optional<std::string> value;
        if (!option->argument.empty()) {
            // An option that needs a value but comes last is refused. Otherwise the next argument
            // is taken whatever it looks like, so "--session --help" makes "--help" the session
            // code.
            if (i + 1 == arguments.size()) {
                std::string fault(argument);
                fault += " needs its ";
                fault += option->argument;
                return refuse(errors, fault);
            }
            value = arguments[++i];
        }
        switch (option->action) {
            case CommandAction::deviceOnly:
                asked.deviceOnly = true;
                break;
            case CommandAction::language:
                // A repeated option overrides the earlier one: "--lang de --lang en" ends with en.
                asked.language = languageOfTag(*value);
                if (!asked.language) {
                    return refuse(errors, "--lang takes de or en, not " + quotedExcerpt(*value));
                }
                break;
            case CommandAction::session:
                asked.sessionCode = value;
                break;
            case CommandAction::exercise:
                asked.exercise = value;
                break;
            case CommandAction::script:
                asked.script = value;
                break;
            case CommandAction::showUsage:
            case CommandAction::showVersion:
                // The last of --help and --version wins. Either one skips the combination check
                // below, although every argument was still checked above.
                answer = option->action;
                break;
        }
    }
    if (answer == CommandAction::showUsage) {
        writeUsage(output);
    } else if (answer == CommandAction::showVersion) {
        writeVersion(output);
    } else {
        // This check comes after the whole line has been read, so the two options conflict in
        // either order.
        if (asked.deviceOnly && asked.exercise) {
            return refuse(errors,
                          "--exercise needs the trainer round the device, which "
                          "--device-only leaves out");
        }
        start = std::move(asked);
        return std::nullopt;
    }
    // Usage and version go out completely before the caller exits.
    output.flush();
    return kCommandDone;
}

namespace {

// Whether `exercise` names a built-in exercise rather than a file: no file of that name.
bool namesBuiltin(const std::string& exercise) {
    // An existing file of the same name hides a built-in id, so that file is opened instead.
    if (std::filesystem::exists(exercise)) return false;
    for (const BuiltinExercise& builtin : builtinExercises()) {
        if (builtin.id == exercise) return true;
    }
    return false;
}

}  // namespace

// A refusal returns after earlier steps have already acted on `session`: the language set, or the
// code restored, stays in place.
std::optional<int> startSession(const WindowStart& start, Session& session, std::ostream& errors,
                                std::string* exerciseText) {
    if (start.language) session.setLanguage(*start.language);
    if (start.sessionCode) {
        if (const Outcome restored = session.restore(*start.sessionCode); !restored) {
            return refuse(errors, "--session: " + restored.fault);
        }
    }
    if (start.exercise) {
        // After --session, the exercise keeps the restored device state. Without one, it is opened
        // with ExerciseStart::play.
        const ExerciseStart from =
            start.sessionCode ? ExerciseStart::keepDevice : ExerciseStart::play;
        Outcome opened;
        if (namesBuiltin(*start.exercise)) {
            opened = session.openBuiltinExercise(*start.exercise, from);
        } else {
            TextFileReading reading = readTextFile(*start.exercise, kExerciseBytesLimit);
            if (!reading) {
                return refuse(errors, "cannot read the exercise " + quotedExcerpt(*start.exercise) +
                                          ": " + reading.fault);
            }
            opened = session.openExercise(reading.text, from);
            // Only an exercise read from a file and opened hands over its text. A built-in one
            // leaves `exerciseText` as it was.
            if (opened && exerciseText != nullptr) *exerciseText = std::move(reading.text);
        }
        if (!opened) {
            return refuse(errors,
                          "--exercise " + quotedExcerpt(*start.exercise) + ": " + opened.fault);
        }
    }
    // Runs only when neither a restored code nor an opened exercise has started the session.
    if (!session.started()) session.create();
    if (start.script) {
        const TextFileReading reading = readTextFile(*start.script, kScriptBytesLimit);
        if (!reading) {
            return refuse(errors, "cannot read the script " + quotedExcerpt(*start.script) + ": " +
                                      reading.fault);
        }
        // The script is opened only after the session exists, and, once it is open, all of it is
        // played here.
        if (const Outcome opened = session.openScript(reading.text); !opened) {
            return refuse(errors, "--script " + quotedExcerpt(*start.script) + ": " + opened.fault);
        }
        session.playAll();
    }
    return std::nullopt;
}

}  // namespace talmun
