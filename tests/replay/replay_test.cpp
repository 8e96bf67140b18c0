#include "replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "json_state.h"

namespace talmun {
namespace {

struct Outcome {
    int status;
    std::vector<std::string> lines;
    std::string errors;
};

Outcome run(const std::string& script) {
    std::istringstream input(script);
    std::ostringstream output, errors;
    Outcome result{replay(input, output, errors), {}, errors.str()};
    std::istringstream lines(output.str());
    for (std::string line; std::getline(lines, line);) result.lines.push_back(line);
    return result;
}

bool has(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
}

TEST(Replay, CreateShowsTheStartUpState) {
    const Outcome r = run("create\n");
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.lines.size(), 1u);
    const std::string& line = r.lines[0];
    for (const char* part :
         {"{\"event\":\"create\",\"text\":\"12.00\",\"value\":\"12.00\"",
          "\"cells\":[\"1\",\"2.\",\"0\",\"0\"]", "\"led1\":true,\"led2\":false",
          "\"description\":\"Simulation des Messwertes\\r\\n\\r\\nDurch Verschieben",
          "\"unit\":\"Einheit\"", "\"minimum\":1200,\"maximum\":1200,\"unitindex\":0}}"}) {
        EXPECT_TRUE(has(line, part)) << part << "\n in " << line;
    }
}

TEST(Replay, ScriptRunsEveryEventLikeTheWindow) {
    const Outcome r =
        run("# a short session\n"
            "create 0\n"
            "\n"
            "  slider 100  \n"
            "back\n"
            "both\n"
            "both\n"
            "fwd\n"
            "fwd\n"
            "fwd\n"
            "both\n"
            "fwd\n"
            "unit\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    ASSERT_EQ(r.lines.size(), 11u);
    EXPECT_TRUE(has(r.lines[0], "\"text\":\" 4.00\""));
    EXPECT_TRUE(has(r.lines[1], "\"event\":\"slider 100\",\"text\":\"20.00\""));
    EXPECT_TRUE(has(r.lines[1], "\"led1\":true,\"led2\":true"));
    EXPECT_TRUE(has(r.lines[2], "\"text\":\"HiPr\",\"value\":\"HIPR\""));
    EXPECT_TRUE(has(r.lines[3], "\"menumode\":false"));
    EXPECT_TRUE(has(r.lines[4], "\"maximum\":-2000"));
    EXPECT_TRUE(has(r.lines[5], "\"text\":\"20.00\""));  // position 0 records anew
    EXPECT_TRUE(has(r.lines[5], "\"maximum\":2000"));
    EXPECT_TRUE(has(r.lines[7], "\"text\":\"dP  \",\"value\":\"DP  \""));
    EXPECT_TRUE(has(r.lines[8], "\"cells\":[\"-\",\"-.\",\"-\",\"-\"]"));
    EXPECT_TRUE(has(r.lines[9], "\"cells\":[\"-\",\"-\",\"-.\",\"-\"]"));
    EXPECT_TRUE(has(r.lines[10], "\"unit\":\"  bar\""));
    EXPECT_TRUE(has(r.lines[10], "\"unitindex\":1}"));
}

TEST(Replay, BadInputStopsWithTheLineAndTheFault) {
    struct Row {
        const char* script;
        std::size_t linesBefore;
        const char* message;
    };
    const Row rows[] = {
        {"fwd\n", 0, "line 1: the first event must be \"create\""},
        {"create\ncreate\n", 1, "line 2: \"create\" comes only once"},
        {"create\n# x\njump\n", 1, "line 3: unknown event \"jump\""},
        {"create\nslider\n", 1, "line 2: \"slider\" needs an argument"},
        {"create\nslider abc\n", 1, "line 2: slider position \"abc\" is not a whole number"},
        {"create\nslider 12x\n", 1, "is not a whole number"},
        {"create\nslider 101\n", 1, "line 2: slider position 101 is out of range 0..100"},
        {"create\nslider -1\n", 1, "out of range"},
        {"create\nslider 99999999999999\n", 1, "out of range"},
        {"create 150\n", 0, "line 1: slider position 150 is out of range"},
        {"create 1 2\n", 0, "takes one argument only"},
        {"create\nfwd 3\n", 1, "line 2: \"fwd\" takes no argument"},
        {"create\nFWD\n", 1, "unknown event \"FWD\""},
    };
    for (const Row& row : rows) {
        const Outcome r = run(row.script);
        EXPECT_EQ(r.status, 2) << row.script;
        EXPECT_EQ(r.lines.size(), row.linesBefore) << row.script;
        EXPECT_TRUE(has(r.errors, row.message)) << r.errors;
        EXPECT_EQ(std::count(r.errors.begin(), r.errors.end(), '\n'), 1) << r.errors;
    }
}

TEST(Replay, EmptyInputWritesNothing) {
    for (const char* script : {"", "\n\n", "# only a comment\n"}) {
        const Outcome r = run(script);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.lines.empty());
        EXPECT_TRUE(r.errors.empty());
    }
}

TEST(Replay, JsonStringsAreEscaped) {
    EXPECT_EQ(jsonString("a\"b\\c\r\n\t\x01\xc3\xa4"), "\"a\\\"b\\\\c\\r\\n\\t\\u0001\xc3\xa4\"");
}

TEST(Replay, BinaryAnswersOnStandardOutput) {
    FILE* pipe = popen("printf 'create\\nslider 0\\n' | " TALMUN_REPLAY_BINARY, "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2);
    EXPECT_TRUE(has(out, "\"event\":\"slider 0\",\"text\":\" 4.00\""));
}

}  // namespace
}  // namespace talmun
