/*
 * Tests replay, which reads a script of device events one per line and writes one JSON line for
 * each event, and the command-line tool built on it. The in-process tests drive replay through
 * string streams, or through stream buffers that fail on purpose, and check the exit status, the
 * output lines and the single error line. The ReplayTool fixture runs the binary through the shell
 * in a fresh temporary directory. It catches standard output and standard error in files, so
 * command-line faults, unreadable input and unwritable output can be checked by their exit status.
 */
#include "replay.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "session_code.h"

namespace talmun {
namespace {

struct Outcome {
    int status;
    std::vector<std::string> lines;
    std::string errors;
};

// Runs replay on an in-memory script and splits what it wrote into lines. The status and standard
// error are kept as they are.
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

// Thirteen input lines yield eleven output lines: the comment and the blank line produce none, and
// surrounding spaces are trimmed, as the event name "slider 100" shows.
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

// In every case the status is 2, only the events before the faulty line are written, and standard
// error holds exactly one line. "12x" shows that a partial number is refused, and the 14-digit
// value shows that a too-large number is reported as out of range rather than as unreadable.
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

// Rebuilds the same device in process by playing each event into a Device. The session code taken
// from its snapshot must restore a state whose first output line matches the original's last line
// from "text" onward, with only the event name differing.
TEST(Replay, ASessionStartsInTheStateOfItsCode) {
    const Outcome original = run("create 30\nfwd\nfwd\nboth\nback\nunit\n");
    ASSERT_EQ(original.status, 0);
    Device device;
    for (const char* line : {"create 30", "fwd", "fwd", "both", "back", "unit"}) {
        ScriptReader reader(ScriptReader::Start::before);
        play(*reader.read(line, 1).event, device);
    }
    const std::string code = encodeSession(snapshotOf(device.simulator, device.panel));
    const Outcome restored = run("session " + code + "\nfwd\n");
    ASSERT_EQ(restored.status, 0) << restored.errors;
    ASSERT_EQ(restored.lines.size(), 2u);
    const std::string event = "{\"event\":\"session " + code + "\",";
    EXPECT_EQ(restored.lines[0],
              event + original.lines.back().substr(original.lines.back().find("\"text\"")));
    EXPECT_TRUE(has(restored.lines[1], "\"decimalpoint\":2,")) << restored.lines[1];

    struct Row {
        std::string script;
        const char* message;
    };
    const Row rows[] = {
        {"session\n", "line 1: \"session\" needs an argument"},
        {"session " + code + " 5\n", "line 1: \"session\" takes one argument only"},
        {"session AAAA\n", "line 1: session code: "},
        {"session " + code + "\ncreate\n",
         "line 2: \"create\" and \"session\" start the device: only one of them, first"},
        {"session " + code + "\nsession " + code + "\n", "line 2: \"session\" comes only once"},
    };
    for (const Row& row : rows) {
        const Outcome r = run(row.script);
        EXPECT_EQ(r.status, 2) << row.script;
        EXPECT_TRUE(has(r.errors, std::string("talmun-replay: ") + row.message)) << r.errors;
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

TEST(Replay, EveryLineEndCountsAndAByteOrderMarkIsSkipped) {
    struct Row {
        const char* what;
        std::string script;
    };
    const Row rows[] = {
        {"LF", "create\nfwd\n# x\nfwd\njump\n"},
        {"CRLF", "create\r\nfwd\r\n# x\r\nfwd\r\njump\r\n"},
        {"lone CR", "create\rfwd\r# x\rfwd\rjump\r"},
        {"mixed", "create\rfwd\r\n# x\nfwd\rjump"},
        {"byte order mark",
         "\xEF\xBB\xBF"
         "create\nfwd\n# x\r\nfwd\rjump\n"},
    };
    for (const Row& row : rows) {
        const Outcome r = run(row.script);
        EXPECT_EQ(r.status, 2) << row.what;
        ASSERT_EQ(r.lines.size(), 3u) << row.what << ": " << r.errors;
        EXPECT_TRUE(has(r.lines[0], "{\"event\":\"create\",")) << row.what;
        EXPECT_TRUE(has(r.lines[2], "\"menuposition\":2,")) << row.what;
        EXPECT_EQ(r.errors, "talmun-replay: line 5: unknown event \"jump\"\n") << row.what;
    }
}

TEST(Replay, EmptyLinesBetweenCarriageReturnsAreCounted) {
    const Outcome r = run("create\r\r\n\r\rjump");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.errors, "talmun-replay: line 5: unknown event \"jump\"\n");
}

// The mark counts only at the very start of the input; here it stays part of the word, so the word
// is an unknown event.
TEST(Replay, AByteOrderMarkLaterOnIsNoBlank) {
    const Outcome r =
        run("create\n\xEF\xBB\xBF"
            "fwd\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(has(r.errors, "line 2: unknown event")) << r.errors;
}

TEST(Replay, MessagesQuoteLittleOfTheLineAndNothingRaw) {
    struct Row {
        std::string line;
        const char* message;
    };
    // Long, but within the limit of a line.
    const std::string longWord(60'000, 'y');
    const Row rows[] = {
        {longWord, "unknown event \"yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy\"...\n"},
        {"\x1b[2J\x07", "unknown event \"\\x1b[2J\\x07\"\n"},
        {"\xc2\x9b"
         "31m\x7f",
         "unknown event \"\\u009b31m\\x7f\"\n"},
        {"a\xff\xc3(\xe0\x80\xaf\xed\xa0\x80", "byte 2 is not UTF-8 (\\xff)\n"},
        {"Stra\xc3\x9f"
         "e\xe2\x82\xac",
         "unknown event \"Stra\xc3\x9f"
         "e\xe2\x82\xac\"\n"},
        {"say\"\\", "unknown event \"say\\\"\\\\\"\n"},
        {std::string("a\0b", 3), "unknown event \"a\\x00b\"\n"},
        {"slider -" + std::string(50, '0') + "1",
         "slider position -000000000000000000000000000000000000000... is out of range"},
        {"slider 1" + longWord,
         "slider position \"1yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy\"..."
         " is not a whole number\n"},
    };
    for (const Row& row : rows) {
        const Outcome r = run("create\n" + row.line + "\n");
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(has(r.errors, std::string("talmun-replay: line 2: ") + row.message))
            << r.errors.substr(0, 200);
        // Keeps the message short even for the 60,000-character line.
        EXPECT_LT(r.errors.size(), 200u);
    }
}

// A stream buffer that hands out `text` and then fails, as a disk or a directory does.
class FailingInput : public std::streambuf {
  public:
    // The get area covers the whole text, so reads succeed until it is used up. Then underflow
    // throws, and the istream catches the exception and sets badbit, which replay must tell apart
    // from end of input.
    explicit FailingInput(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

  protected:
    int_type underflow() override { throw std::runtime_error("read error"); }

  private:
    std::string text_;
};

// A stream buffer that takes `room` characters and then fails, as a full disk does.
class FailingOutput : public std::streambuf {
  public:
    // No put area is set, so every character reaches overflow. The first room characters are kept
    // and later ones are refused with eof.
    explicit FailingOutput(std::size_t room) : room_(room) {}
    std::string written;

  protected:
    int_type overflow(int_type ch) override {
        if (written.size() == room_ || traits_type::eq_int_type(ch, traits_type::eof())) {
            return traits_type::eof();
        }
        written += traits_type::to_char_type(ch);
        return ch;
    }

  private:
    std::size_t room_;
};

// Both complete lines are replayed before the failure. The fourth argument is the name the message
// quotes.
TEST(Replay, AReadErrorIsNoEndOfInput) {
    FailingInput buffer("create\nfwd\n");
    std::istream input(&buffer);
    std::ostringstream output, errors;
    EXPECT_EQ(replay(input, output, errors, "\"x.txt\""), kReplayUnreadable);
    const std::string written = output.str();
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2);
    EXPECT_EQ(errors.str(), "talmun-replay: cannot read \"x.txt\"\n");
}

// With room 0 the very first character fails, and with 100 the failure comes partway through.
// Either way exactly room characters are written, then the run stops with kReplayUnwritable.
TEST(Replay, OutputThatCannotBeWrittenStopsTheRun) {
    for (const std::size_t room : {std::size_t{0}, std::size_t{100}}) {
        FailingOutput buffer(room);
        std::ostream output(&buffer);
        std::istringstream input("create\nfwd\nfwd\n");
        std::ostringstream errors;
        EXPECT_EQ(replay(input, output, errors), kReplayUnwritable) << room;
        EXPECT_EQ(buffer.written.size(), room);
        EXPECT_EQ(errors.str(), "talmun-replay: cannot write the output\n");
    }
}

// The tool itself, run through the shell in a directory of its own, with its standard output
// and standard error caught in files unless `shellTail` redirects them elsewhere.
class ReplayTool : public ::testing::Test {
  protected:
    struct Finished {
        int status;
        std::string output;
        std::string errors;
    };

    // mkdtemp replaces the XXXXXX in place, so the pattern becomes the directory's name.
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "talmun-replay-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        write("script.txt", "create\nslider 0\n");
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    std::string path(const std::string& name) const { return (directory_ / name).string(); }

    void write(const std::string& name, const std::string& text) const {
        // Binary mode keeps line ends as written.
        std::ofstream(path(name), std::ios::binary) << text;
    }

    std::string read(const std::string& name) const {
        std::ifstream file(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Returns -1 when the shell did not exit normally, for example when it was killed by a signal.
    int shell(const std::string& command) const {
        const int status = std::system(("cd '" + directory_.string() + "' && " + command).c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    Finished run(const std::string& shellTail) const {
        // The redirections come before shellTail, so a redirection in the tail, such as
        // >/dev/full, replaces the one to the file.
        const int status = shell(TALMUN_REPLAY_BINARY " >out 2>err " + shellTail);
        return {status, read("out"), read("err")};
    }

  private:
    std::filesystem::path directory_;
};

TEST_F(ReplayTool, ReadsTheFileOrStandardInput) {
    const Finished fromFile = run("script.txt");
    EXPECT_EQ(fromFile.status, 0) << fromFile.errors;
    EXPECT_EQ(std::count(fromFile.output.begin(), fromFile.output.end(), '\n'), 2);
    EXPECT_TRUE(has(fromFile.output, "\"event\":\"slider 0\",\"text\":\" 4.00\""));
    // The three tails read standard input by redirection, name it with "-", and end the options
    // with "--" before the file, and each must match reading the file directly.
    for (const char* tail : {"< script.txt", "- < script.txt", "-- script.txt"}) {
        const Finished r = run(tail);
        EXPECT_EQ(r.status, 0) << tail;
        EXPECT_EQ(r.output, fromFile.output) << tail;
        EXPECT_EQ(r.errors, "") << tail;
    }
}

TEST_F(ReplayTool, HelpNamesTheEventsAndTheExitStatuses) {
    for (const char* option : {"--help", "-h"}) {
        const Finished r = run(option);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.errors, "");
        EXPECT_TRUE(r.output.starts_with("Usage: talmun-replay [FILE]\n")) << r.output;
        for (const char* part :
             {"  create [SLIDER] ", "  session CODE ",
              "--check EXERCISE [--seed N] [--csv] [FILE...]\n", "--solve EXERCISE [--seed N]\n",
              "\"unmet: GOAL (is VALUE)\"", "\"FILE: solved in N events (the fewest: M)\"",
              "--seed N ", "--csv ", "  slider N ", "  back ", "  fwd ", "  both ", "  unit ",
              "  0  ", "  1  ", "  2  bad input", "  3  ", "  4  ", "  5  out of memory"}) {
            EXPECT_TRUE(has(r.output, part)) << part;
        }
    }
}

// --version takes precedence over a script and even over a missing exercise file.
TEST_F(ReplayTool, VersionNamesTheProgramAndReplaysNothing) {
    for (const char* tail :
         {"--version", "--version script.txt", "--version --check missing.txt"}) {
        const Finished r = run(tail);
        EXPECT_EQ(r.status, 0) << tail;
        EXPECT_EQ(r.output, "talmun-replay " TALMUN_VERSION "\n") << tail;
        EXPECT_EQ(r.errors, "") << tail;
    }
    EXPECT_TRUE(has(run("--help").output, "  --version ")) << "the usage names the option";
}

TEST_F(ReplayTool, FaultsOfTheCommandLineAndTheInputHaveTheirStatus) {
    struct Row {
        const char* tail;
        int status;
        const char* message;
    };
    // Command-line faults exit with 1 and unreadable input with 3. "<&-" closes standard input
    // altogether, and "< ." hands it a directory.
    const Row rows[] = {
        {"--verbose < script.txt", 1, "unknown option \"--verbose\" (see talmun-replay --help)"},
        {"-x script.txt", 1, "unknown option \"-x\" (see talmun-replay --help)"},
        {"script.txt script.txt", 1,
         "more than one input file: \"script.txt\" (see talmun-replay --help)"},
        {"missing.txt", 3, "cannot read \"missing.txt\": no such file"},
        {".", 3, "cannot read \".\": it is a directory"},
        {"< .", 3, "cannot read standard input"},
        {"<&-", 3, "cannot read standard input"},
    };
    for (const Row& row : rows) {
        const Finished r = run(row.tail);
        EXPECT_EQ(r.status, row.status) << row.tail;
        EXPECT_EQ(r.output, "") << row.tail;
        EXPECT_EQ(r.errors, std::string("talmun-replay: ") + row.message + "\n") << row.tail;
    }
}

// Writes to /dev/full fail as on a full disk, and ">&-" closes standard output. Help and version
// output must fail the same way, with status 4.
TEST_F(ReplayTool, OutputThatCannotBeWrittenIsAnError) {
    for (const char* tail :
         {"script.txt >/dev/full", "script.txt >&-", "--help >/dev/full", "--version >/dev/full"}) {
        const Finished r = run(tail);
        EXPECT_EQ(r.status, 4) << tail;
        EXPECT_EQ(r.errors, "talmun-replay: cannot write the output\n") << tail;
    }
}

TEST_F(ReplayTool, AReaderThatWentAwayIsAnError) {
    // Far more than a pipe holds, so that the tool is still writing when the reader is gone.
    std::string script = "create\n";
    for (int i = 0; i < 2000; ++i) script += "fwd\n";
    write("long.txt", script);
    // true exits without reading, so the pipe's reader goes away. The shell's own status is that
    // of true, while the tool's status is saved to the status file.
    EXPECT_EQ(shell("{ " TALMUN_REPLAY_BINARY " long.txt 2>err; echo $? >status; } | true"), 0);
    EXPECT_EQ(read("status"), "4\n");
    EXPECT_EQ(read("err"), "talmun-replay: cannot write the output\n");
}

}  // namespace
}  // namespace talmun
