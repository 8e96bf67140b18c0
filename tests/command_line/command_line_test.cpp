#include "command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace talmun {
namespace {

struct Answer {
    std::optional<int> status;
    std::string output, errors;
};

Answer answer(std::vector<const char*> arguments) {
    std::ostringstream output, errors;
    const std::optional<int> status = answerCommandLine(arguments, output, errors);
    return {status, output.str(), errors.str()};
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
            const Answer got = answer({name.data()});
            EXPECT_EQ(got.errors, "");
            switch (option.action) {
                case CommandAction::openDevice:
                    EXPECT_EQ(got.status, std::nullopt);
                    EXPECT_EQ(got.output, "");
                    break;
                case CommandAction::showUsage:
                    EXPECT_EQ(got.status, kCommandDone);
                    EXPECT_EQ(got.output, usage);
                    break;
                case CommandAction::showVersion:
                    EXPECT_EQ(got.status, kCommandDone);
                    EXPECT_EQ(got.output, std::string("talmun-simulator ") + TALMUN_VERSION + "\n");
                    break;
            }
        }
    }
}

TEST(CommandLine, NoArgumentsOpensTheWindow) {
    const Answer got = answer({});
    EXPECT_EQ(got.status, std::nullopt);
    EXPECT_EQ(got.output + got.errors, "");
}

TEST(CommandLine, UsageStartsWithTheSynopsisAndEndsWithTheExitStatuses) {
    const std::string usage = answer({"--help"}).output;
    EXPECT_TRUE(usage.starts_with("Usage: talmun-simulator [OPTION]\n")) << usage;
    EXPECT_NE(usage.find("  2  the command line is wrong\n"), std::string::npos) << usage;
}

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
};

TEST(CommandLine, RefusesAWrongArgumentInOneLineNamingIt) {
    for (const Refused& c : kRefused) {
        SCOPED_TRACE(c.message);
        const Answer got = answer(c.arguments);
        EXPECT_EQ(got.status, kCommandUsage);
        EXPECT_EQ(got.output, "");
        EXPECT_EQ(got.errors, std::string(c.message) + " (see talmun-simulator --help)\n");
    }
}

}  // namespace
}  // namespace talmun
