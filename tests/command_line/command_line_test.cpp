/*
 * Tests answerCommandLine and startSession through string streams. answer runs the parser alone
 * and collects its status, output, errors and the WindowStart it fills; started follows a parse
 * that returns no status with startSession on the given Session. A status of nullopt means the
 * window opens, while kCommandDone and kCommandUsage end the command as finished or refused. The
 * table from commandOptions drives the first test, so every option in it is checked against its
 * own action and its line in the usage.
 */
#include "command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "session.h"

namespace talmun {
namespace {

// status stays nullopt when the command line lets the window open.
struct Answer {
    std::optional<int> status;
    std::string output, errors;
    WindowStart start;
};

// Each call has fresh streams and a fresh WindowStart, so no case sees another's output or
// settings.
Answer answer(std::vector<const char*> arguments) {
    std::ostringstream output, errors;
    Answer got;
    got.status = answerCommandLine(arguments, output, errors, got.start);
    got.output = output.str();
    got.errors = errors.str();
    return got;
}

// Each spelling of each option in the table does what the table says, and the usage lists it
// with its meaning.
TEST(CommandLine, EveryOptionDoesWhatTheTableSaysAndIsInTheUsage) {
    const std::string usage = answer({"--help"}).output;
    for (const CommandOption& option : commandOptions()) {
        EXPECT_NE(usage.find(option.meaning), std::string::npos) << option.meaning;
        for (const std::string_view name : option.names) {
            SCOPED_TRACE(name);
            EXPECT_NE(usage.find(name), std::string::npos);
            std::vector<const char*> arguments = {name.data()};
            if (!option.argument.empty()) {
                EXPECT_NE(usage.find(std::string(name) + " " + std::string(option.argument)),
                          std::string::npos);
                // An option taking an argument is given one: "en" for --lang, which accepts only
                // de or en, and "x" for the others, which the start must then hold.
                arguments.push_back(option.action == CommandAction::language ? "en" : "x");
            }
            const Answer got = answer(arguments);
            EXPECT_EQ(got.errors, "");
            switch (option.action) {
                case CommandAction::deviceOnly:
                    EXPECT_EQ(got.status, std::nullopt);
                    EXPECT_TRUE(got.start.deviceOnly);
                    break;
                case CommandAction::language:
                    EXPECT_EQ(got.start.language, Language::english);
                    break;
                case CommandAction::session:
                    EXPECT_EQ(got.start.sessionCode, "x");
                    break;
                case CommandAction::exercise:
                    EXPECT_EQ(got.start.exercise, "x");
                    break;
                case CommandAction::script:
                    EXPECT_EQ(got.start.script, "x");
                    break;
                case CommandAction::showUsage:
                    EXPECT_EQ(got.status, kCommandDone);
                    // Every spelling of the help option must print the same text that --help
                    // printed.
                    EXPECT_EQ(got.output, usage);
                    break;
                case CommandAction::showVersion:
                    EXPECT_EQ(got.status, kCommandDone);
                    // The version line is the program name and the TALMUN_VERSION macro, followed
                    // by a newline.
                    EXPECT_EQ(got.output, std::string("talmun-simulator ") + TALMUN_VERSION + "\n");
                    break;
            }
        }
    }
}

TEST(CommandLine, NoArgumentsOpensTheWindow) {
    const Answer got = answer({});
    EXPECT_EQ(got.status, std::nullopt);
    // Nothing may be printed when the window is to open.
    EXPECT_EQ(got.output + got.errors, "");
}

TEST(CommandLine, UsageStartsWithTheSynopsisAndEndsWithTheExitStatuses) {
    const std::string usage = answer({"--help"}).output;
    EXPECT_TRUE(usage.starts_with("Usage: talmun-simulator [OPTION]...\n")) << usage;
    EXPECT_NE(usage.find("  2  the command line is wrong\n"), std::string::npos) << usage;
}

// A command line that must be refused, and the message its one error line must begin with.
struct Refused {
    std::vector<const char*> arguments;
    const char* message;
};

// A wrong argument anywhere opens nothing and shows nothing: one line names it.
const Refused kRefused[] = {
    {{"--frobnicate"}, "talmun-simulator: unknown option \"--frobnicate\""},
    {{"-x"}, "talmun-simulator: unknown option \"-x\""},
    {{"-"}, "talmun-simulator: unknown option \"-\""},
    {{"--help", "--nope"}, "talmun-simulator: unknown option \"--nope\""},
    {{"--nope", "--version"}, "talmun-simulator: unknown option \"--nope\""},
    {{"--device-only", "-platform"}, "talmun-simulator: unknown option \"-platform\""},
    {{"session.txt"}, "talmun-simulator: unexpected argument \"session.txt\""},
    {{"--\x1b[31m"}, "talmun-simulator: unknown option \"--\\x1b[31m\""},
    {{"--lang"}, "talmun-simulator: --lang needs its de|en"},
    {{"--lang", "fr"}, "talmun-simulator: --lang takes de or en, not \"fr\""},
    {{"--script"}, "talmun-simulator: --script needs its FILE"},
    {{"--device-only", "--exercise", "01-decimal-point"},
     "talmun-simulator: --exercise needs the trainer round the device, which --device-only "
     "leaves out"},
};

// Every refusal returns kCommandUsage, writes nothing to output, and ends its single line with the
// pointer to --help.
TEST(CommandLine, RefusesAWrongArgumentInOneLineNamingIt) {
    for (const Refused& c : kRefused) {
        SCOPED_TRACE(c.message);
        const Answer got = answer(c.arguments);
        EXPECT_EQ(got.status, kCommandUsage);
        EXPECT_EQ(got.output, "");
        EXPECT_EQ(got.errors, std::string(c.message) + " (see talmun-simulator --help)\n");
    }
}

// A file of the test's own, removed at its end.
class TemporaryFile {
  public:
    // The process id in the name keeps test processes that run at the same time from sharing a
    // file; binary mode leaves each LF as it is.
    TemporaryFile(std::string_view name, std::string_view text)
        : path_(std::filesystem::temp_directory_path() /
                (std::to_string(::getpid()) + "-" + std::string(name))) {
        std::ofstream(path_, std::ios::binary) << text;
    }
    // The file is removed when the object goes out of scope, whether the test passed or not.
    ~TemporaryFile() { std::filesystem::remove(path_); }
    std::string path() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

struct Started {
    std::optional<int> status;
    std::string errors;
};

// A status from the parser ends the start there, as for --help or a wrong option; only without one
// is the session started from the collected WindowStart.
Started started(std::vector<const char*> arguments, Session& session) {
    WindowStart start;
    std::ostringstream output, errors;
    if (const auto status = answerCommandLine(arguments, output, errors, start)) {
        return {status, errors.str()};
    }
    const auto status = startSession(start, session, errors);
    return {status, errors.str()};
}

// The device starts as the command line asks: from a code, with an exercise (its own start, or
// on the code's device), and with a script played to its end.
TEST(CommandLine, StartsTheSessionFromACodeAnExerciseAndAScript) {
    // The code of a session after one fwd event is what the --session cases are given.
    Session base;
    base.create();
    base.apply(Event::fwd);
    const std::string code = base.sessionCode();

    Session fromCode;
    EXPECT_EQ(started({"--session", code.c_str()}, fromCode).status, std::nullopt);
    EXPECT_EQ(fromCode.sessionCode(), code);

    Session builtin;
    EXPECT_EQ(started({"--exercise", "01-decimal-point", "--lang", "en"}, builtin).status,
              std::nullopt);
    ASSERT_NE(builtin.exercise(), nullptr);
    EXPECT_EQ(builtin.exercise()->id(), "01-decimal-point");
    EXPECT_EQ(builtin.language(), Language::english);

    // An exercise with a code keeps the code's device.
    Session kept;
    // The exercise is named after the code, and the resulting session must still report the same
    // code.
    EXPECT_EQ(started({"--session", code.c_str(), "--exercise", "01-decimal-point"}, kept).status,
              std::nullopt);
    EXPECT_EQ(kept.sessionCode(), code);

    // Two fwd lines played to the end leave the menu position at 2 and nothing pending.
    const TemporaryFile script("steps.txt", "fwd\nfwd\n");
    const std::string path = script.path();
    Session played;
    EXPECT_EQ(started({"--script", path.c_str()}, played).status, std::nullopt);
    EXPECT_EQ(played.state().menuposition, 2);
    EXPECT_FALSE(played.playbackPending());
}

// A bad code, file or script opens nothing: one line names it.
TEST(CommandLine, RefusesABadCodeFileOrScriptInOneLine) {
    // The second line, "sideways", is the one the error must name.
    const TemporaryFile badScript("bad.txt", "fwd\nsideways\n");
    const TemporaryFile badExercise("bad-exercise.txt", "title: x\n");
    const std::string script = badScript.path(), exercise = badExercise.path();
    // A path that the test never creates, for the unreadable-script case.
    const std::string missing =
        (std::filesystem::temp_directory_path() / "no-such-talmun").string();
    // An empty holds is found at position 0 of any string, so such cases check only the beginning
    // of the message.
    const struct {
        std::vector<const char*> arguments;
        std::string_view begins;
        std::string_view holds;
    } cases[] = {
        {{"--session", "AAAA"}, "talmun-simulator: --session: ", ""},
        {{"--script", missing.c_str()},
         "talmun-simulator: cannot read the script ",
         ": no such file"},
        {{"--script", script.c_str()}, "talmun-simulator: --script ", "line 2"},
        {{"--exercise", exercise.c_str()}, "talmun-simulator: --exercise ", ""},
        {{"--exercise", "99-no-such"},
         "talmun-simulator: cannot read the exercise ",
         ": no such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.begins);
        Session session;
        const Started got = started(c.arguments, session);
        EXPECT_EQ(got.status, kCommandUsage);
        EXPECT_TRUE(got.errors.starts_with(c.begins)) << got.errors;
        EXPECT_NE(got.errors.find(c.holds), std::string::npos) << got.errors;
        // Exactly one newline means the error takes one line.
        EXPECT_EQ(std::count(got.errors.begin(), got.errors.end(), '\n'), 1) << got.errors;
    }
}

}  // namespace
}  // namespace talmun
