// What the readers take as a script or an exercise: UTF-8 with one byte order mark at most, and
// no more than the limits of input_limits.h; and how messages show what they quote.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "excerpt.h"
#include "exercise.h"
#include "input_limits.h"
#include "replay.h"
#include "replay_command.h"
#include "script.h"

namespace talmun {
namespace {

using namespace std::string_literals;

// `lines` comments of `length` bytes each ("#" and "y"), the line end not counted.
std::string comments(std::size_t lines, std::size_t length) {
    // Appended piece by piece: the Release build's g++ 12 warns falsely of overlapping copies
    // in a "#" + std::string(...).
    std::string line(1, '#');
    line.append(length - 1, 'y');
    line += '\n';
    std::string text;
    text.reserve(lines * line.size());
    for (std::size_t i = 0; i < lines; ++i) text += line;
    return text;
}

// `count` events after the start.
std::string events(std::size_t count) {
    std::string text = "create\n";
    text.reserve(count * 4);
    for (std::size_t i = 1; i < count; ++i) text += "fwd\n";
    return text;
}

struct Refused {
    std::string script;
    std::string fault;  // the first bad line's message
};

// The scripts a reader refuses before their first event could run, and why.
std::vector<Refused> refusedScripts() {
    const std::string lineOfLimit = comments(1, kLineBytesLimit);
    return {
        {"\xFF\xFE"
         "c\0r\0e\0a\0t\0e\0\n\0"s,
         "line 1: the file is UTF-16, as its byte order mark says; only UTF-8 is read"},
        {"\xFE\xFF\0c\0r\0e\0a\0t\0e\0\n"s,
         "line 1: the file is UTF-16, as its byte order mark says; only UTF-8 is read"},
        {"\xFF\xFE\0\0c\0\0\0\n\0\0\0"s,
         "line 1: the file is UTF-32, as its byte order mark says; only UTF-8 is read"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "create\n",
         "line 1: a second byte order mark (byte 4); a file starts with one at most"},
        {"\xEF\xBB\xBF\xFF"
         "create\n",
         "line 1: byte 4 is not UTF-8 (\\xff)"},
        {"# caf\xE9\ncreate\n", "line 1: byte 6 is not UTF-8 (\\xe9)"},
        {"create\r\nslider \xC0\xB5\n", "line 2: byte 8 is not UTF-8 (\\xc0)"},
        {"create\n\xED\xA0\x80\n", "line 2: byte 1 is not UTF-8 (\\xed)"},
        {"create\n" + lineOfLimit + "#" + lineOfLimit,
         "line 3: longer than 65536 bytes, the limit of a line"},
        {"create\n" + std::string(10'000'000, 'x'),
         "line 2: longer than 65536 bytes, the limit of a line"},
        {"create\n" + std::string(10'000'000, '\0'),
         "line 2: longer than 65536 bytes, the limit of a line"},
        {events(kScriptEventsLimit) + "\n# the last\nfwd\n",
         "line 1000003: more than 1000000 events, the limit of a script"},
        {"create\n" + comments(kScriptBytesLimit / kLineBytesLimit, kLineBytesLimit),
         "line 1025: the script is longer than 67108864 bytes, its limit"},
    };
}

TEST(Input, ScriptsBeyondTheRulesAreRefusedInMemoryAndFromAStream) {
    for (const Refused& row : refusedScripts()) {
        SCOPED_TRACE(row.fault);
        const ScriptReading reading = readScript(row.script);
        EXPECT_EQ(reading.fault, row.fault);

        std::istringstream input(row.script);
        ScriptReader reader;
        std::size_t taken = 0;
        const EventsRead read = readEvents(input, reader, [&taken](ScriptEvent&, std::string_view) {
            ++taken;
            return true;
        });
        EXPECT_EQ(read.end, EventsRead::End::badLine);
        EXPECT_EQ(read.fault, row.fault);
        EXPECT_EQ(taken, reading.events.size());
    }
}

TEST(Input, WithinTheLimitsAScriptIsRead) {
    const std::string lineOfLimit = comments(1, kLineBytesLimit);
    for (const std::string& script :
         {events(kScriptEventsLimit),
          "\xEF\xBB\xBF" + comments(1, kLineBytesLimit - 3) + "create\r\n" + lineOfLimit,
          "create\n" + comments(kScriptBytesLimit / kLineBytesLimit - 1, kLineBytesLimit),
          "# Stra\xC3\x9F"
          "e \xE2\x82\xAC \xF0\x9F\x98\x80 \xEF\xBB\xBF\ncreate\n"s}) {
        const ScriptReading reading = readScript(script);
        EXPECT_EQ(reading.fault, "") << script.substr(0, 40);
        EXPECT_FALSE(reading.events.empty());
    }
}

TEST(Input, ExercisesBeyondTheRulesAreRefused) {
    const std::string texts =
        "title.de: T\ntitle.en: T\ntask.de: A\ntask.en: A\ngoal: hilo == true\n";
    struct Row {
        std::string text;
        std::string fault;
    };
    const Row rows[] = {
        {"\xFF\xFEt\0i\0"s + texts,
         "exercise line 1: the file is UTF-16, as its byte order mark says; only UTF-8 is read"},
        {texts + "hint.de: caf\xE9\nhint.en: cafe\n",
         "exercise line 6: byte 13 is not UTF-8 (\\xe9)"},
        {texts + "# " + std::string(kLineBytesLimit, '-') + "\n",
         "exercise line 6: longer than 65536 bytes, the limit of a line"},
        {texts + comments(kExerciseBytesLimit / 1000 + 1, 1000),
         "exercise line 1053: the exercise is longer than 1048576 bytes, its limit"},
    };
    for (const Row& row : rows) {
        const ExerciseReading reading = readExercise(row.text);
        EXPECT_FALSE(reading.exercise);
        EXPECT_EQ(reading.fault, row.fault);
    }
    EXPECT_TRUE(readExercise(texts + comments(kExerciseBytesLimit / 1000 - 1, 1000)).exercise);
}

// An endless line, standard input or a file, as script or as exercise: refused once the limit
// of a line is read, as bad input.
TEST(Input, AnEndlessLineIsBadInput) {
    const std::string endless =
        "talmun-replay: line 1: longer than 65536 bytes, the limit of a line\n";
    struct Row {
        std::vector<const char*> arguments;
        std::string errors;
    };
    const Row rows[] = {
        {{"/dev/zero"}, endless},
        {{"-"}, endless},
        {{"--check", "/dev/zero", "-"},
         "talmun-replay: exercise line 1: longer than 65536 bytes, the limit of a line\n"},
    };
    for (const Row& row : rows) {
        std::FILE* zeros = std::fopen("/dev/zero", "rb");
        ASSERT_NE(zeros, nullptr);
        std::ostringstream output, errors;
        EXPECT_EQ(replayCommand(row.arguments, zeros, output, errors), kReplayBadInput);
        std::fclose(zeros);
        EXPECT_EQ(output.str(), "");
        EXPECT_EQ(errors.str(), row.errors);
    }
}

TEST(Input, MessagesEscapeWhatTurnsTheDirectionOfText) {
    const std::array marks = {"\u200e", "\u200f", "\u202a", "\u202b", "\u202c", "\u202d",
                              "\u202e", "\u2066", "\u2067", "\u2068", "\u2069"};
    for (const char* mark : marks) {
        const std::string shown = quotedExcerpt("a"s + mark + "b");
        EXPECT_EQ(shown.find(mark), std::string::npos) << shown;
        EXPECT_EQ(shown.substr(0, 3), "\"a\\") << shown;
        EXPECT_FALSE(isPrintableText(mark));
    }
    EXPECT_EQ(quotedExcerpt("fwd\u202e)1(\u202c"), "\"fwd\\u202e)1(\\u202c\"");
    // Their neighbours are letters and spaces like any other.
    EXPECT_EQ(quotedExcerpt("\u200d\u2029\u2070"), "\"\u200d\u2029\u2070\"");
    // A byte that is not UTF-8 is shown as itself, the rest of its sequence after it.
    EXPECT_EQ(quotedExcerpt("a\xff\xc3(\xe0\x80\xaf\xed\xa0\x80"),
              "\"a\\xff\\xc3(\\xe0\\x80\\xaf\\xed\\xa0\\x80\"");

    std::istringstream input("create\nunit \u202e\n");
    std::ostringstream output, errors;
    EXPECT_EQ(replay(input, output, errors), kReplayBadInput);
    EXPECT_EQ(errors.str(), "talmun-replay: line 2: \"unit\" takes no argument\n");
    std::istringstream reversed("create\n\u202ekcab\n");
    EXPECT_EQ(replay(reversed, output, errors), kReplayBadInput);
    EXPECT_TRUE(errors.str().ends_with("line 2: unknown event \"\\u202ekcab\"\n")) << errors.str();
}

}  // namespace
}  // namespace talmun
