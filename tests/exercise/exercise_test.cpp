/*
 * Tests how exercise files are read and how the talmun-replay tool uses them. readExercise turns
 * an exercise text, with an optional seed, into an Exercise holding texts, start events and goals,
 * or into a fault that names a line. unmetAfter plays the start events and a script on a Device,
 * then asks unmetGoals what still fails. The CheckTool fixture runs the built binary through the
 * shell in a new temporary directory and captures its exit status, standard output and standard
 * error, so --check, --solve, --csv and --seed are tested together.
 */
#include "exercise.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "builtin_exercises.h"

namespace talmun {
namespace {

const std::string kTexts = "title.de: Titel\ntitle.en: Title\ntask.de: Aufgabe\ntask.en: Task\n";

// The exercise's goals checked after the script, which follows its start.
std::vector<std::string> unmetAfter(const std::string& exercise,
                                    const std::vector<std::string>& script) {
    const ExerciseReading reading = readExercise(exercise);
    EXPECT_TRUE(reading.exercise) << reading.fault;
    // A fault has already failed the test; the helper returns one visible entry so it never
    // dereferences an empty exercise.
    if (!reading.exercise) return {"unreadable"};
    Device device;
    // The start events are played first, so the script goes on from where the exercise leaves the
    // device.
    playStart(*reading.exercise, device);
    ScriptReader reader(ScriptReader::Start::before);
    // Each script line gets the next number from 1, so a fault from the reader names the line it
    // came from.
    long number = 0;
    for (const std::string& line : script) {
        ScriptReader::Read read = reader.read(line, ++number);
        EXPECT_TRUE(read.event) << read.fault;
        play(*read.event, device);
    }
    // The goals are judged only on the device state after the last event; an empty result means
    // every goal holds.
    return unmetGoals(*reading.exercise, device);
}

TEST(Exercise, ReadsTextsStartAndGoals) {
    // The text mixes a byte order mark, CRLF line ends, a comment and a blank line to show that
    // all of them are accepted.
    const ExerciseReading reading = readExercise(
        "\xEF\xBB\xBF# comment\r\n\r\ntitle.de: Der Dezimalpunkt\r\ntitle.en: The point\r\n"
        "task.de: Erste Zeile\r\ntask.de:   zweite Zeile mit Umlauten äöüß  \r\ntask.en: Task\r\n"
        "hint.de: Hinweis\r\nhint.en: Hint\r\nstart: create 0\r\nstart:   slider 30\r\n"
        "goal: decimalpoint == 3\r\ngoal: unit != \"  bar \\\"x\\\\\"\r\n"
        "goal: minimum cleared\r\ngoal:led1==true\r\n");
    ASSERT_TRUE(reading.exercise) << reading.fault;
    const Exercise& e = *reading.exercise;
    EXPECT_EQ(e.title.de, "Der Dezimalpunkt");
    // The two task.de lines are joined with a newline, and the blanks after the colon and at the
    // end of the line are dropped. Non-ASCII letters pass through unchanged.
    EXPECT_EQ(e.task.de, "Erste Zeile\nzweite Zeile mit Umlauten äöüß");
    ASSERT_TRUE(e.hint);
    EXPECT_EQ(e.hint->en, "Hint");
    ASSERT_EQ(e.start.size(), 2u);
    EXPECT_EQ(e.start[1].slider, 30);
    EXPECT_EQ(e.start[1].line, 11);
    std::vector<std::string> goals;
    // goalText writes each goal back in one form: a single blank on each side of the comparison,
    // and the quoted unit text with its escapes as typed.
    for (const Goal& goal : e.goals) goals.push_back(goalText(goal));
    EXPECT_EQ(goals, (std::vector<std::string>{"decimalpoint == 3", "unit != \"  bar \\\"x\\\\\"",
                                               "minimum cleared", "led1 == true"}))
        << "a goal without blanks is read too";
}

// Each bad tail must give no exercise and a fault that starts with "exercise" and contains the
// expected piece; pieces without a line prefix are matched inside the longer message.
TEST(Exercise, BadExercisesNameTheirLine) {
    struct Row {
        std::string tail;
        const char* message;
    };
    const Row rows[] = {
        {"goal: x == 1\n", "exercise line 5: unknown field \"x\""},
        {"goal: setpoint1 = 1\n", "exercise line 5: unknown comparison \"=\""},
        {"goal: setpoint1 == \n", "exercise line 5: setpoint1 needs a whole number, not nothing"},
        {"goal: setpoint1 == 1.5\n", "setpoint1 needs a whole number, not \"1.5\""},
        {"goal: setpoint1 == 99999999999\n", "setpoint1 needs a whole number"},
        {"goal: led1 == on\n", "led1 needs true or false, not \"on\""},
        {"goal: unit == bar\n", "unit needs a text in double quotes, not \"bar\""},
        {"goal: unit == \"bar\n", "unit needs a text in double quotes"},
        {"goal: unit == \"a\"b\"\n", "unit needs a text in double quotes"},
        {"goal: led1 < true\n", "\"<\" compares numbers only, and led1 is true or false"},
        {"goal: setpoint1 cleared\n", "\"cleared\" is only for minimum and maximum"},
        {"goal: minimum recorded 5\n", "\"recorded\" takes no value"},
        {"start: fwd\n", "exercise line 5: the first event must be \"create\", not \"fwd\""},
        {"start: create\nstart: create\n", "exercise line 6: \"create\" comes only once"},
        {"start: create\nstart: slider 101\n", "exercise line 6: slider position 101 is out of"},
        {"start: session AAAA\n", "exercise line 5: session code: "},
        {"start:\n", "exercise line 5: \"start\" needs an event"},
        {"colour.de: rot\n", "exercise line 5: unknown key \"colour.de\""},
        {"title.fr: Titre\n", "exercise line 5: unknown key \"title.fr\""},
        {"colour: rot\n", "exercise line 5: unknown key \"colour\""},
        {"just words\n", "exercise line 5: a line is \"key: value\""},
        {"hint.de:\n", "exercise line 5: \"hint.de\" needs a text"},
        {"hint.de: \x1b[2J\n", "exercise line 5: the text is not UTF-8 or holds control"},
        {"hint.de: \xff\n", "exercise line 5: byte 10 is not UTF-8 (\\xff)"},
        {"goal: setpoint1 == random 9..1\n",
         "exercise line 5: \"random 9..1\" draws from nothing: LOW comes first"},
        {"goal: setpoint1 == random 1..9 step 0\n",
         "exercise line 5: \"step\" needs a whole number of 1 or more, not \"0\""},
        {"goal: setpoint1 == random 1..9 step\n",
         "\"random\" needs LOW..HIGH or LOW..HIGH step STEP in whole numbers, not \"random "
         "1..9 step\""},
        {"goal: setpoint1 == random 1-9\n", "\"random\" needs LOW..HIGH or LOW..HIGH step STEP"},
        {"goal: setpoint1 == random\n", "\"random\" needs LOW..HIGH or LOW..HIGH step STEP"},
        {"goal: setpoint1 == random 1..99999999999\n", "\"random\" needs LOW..HIGH"},
        {"goal: led1 == random 0..1\n",
         "exercise line 5: \"random\" draws whole numbers, and led1 is true or false"},
        {"goal: setpoint1 == randomly\n", "setpoint1 needs a whole number, not \"randomly\""},
        {"goal: minimum cleared random 1..2\n", "\"cleared\" takes no value"},
        {"", "exercise: \"goal\" is missing"},
        {"hint.de: Hinweis\ngoal: hilo == true\n", "exercise: \"hint.en\" is missing"},
    };
    for (const Row& row : rows) {
        const ExerciseReading reading = readExercise(kTexts + row.tail);
        EXPECT_FALSE(reading.exercise) << row.tail;
        EXPECT_NE(reading.fault.find(row.message), std::string::npos)
            << row.tail << ": " << reading.fault;
        EXPECT_TRUE(reading.fault.starts_with("exercise")) << reading.fault;
    }
    // Only title.de and a goal are given, so task.de and task.en are missing as well, yet the
    // whole fault names title.en alone.
    const ExerciseReading untitled = readExercise("title.de: Titel\ngoal: hilo == true\n");
    EXPECT_EQ(untitled.fault, "exercise: \"title.en\" is missing");
}

// Each goal is the only goal of an exercise without start events. An unmet goal reads as its own
// text followed by the current value in parentheses, quoted when the value is a text.
TEST(Exercise, EachComparisonAndWhatIsUnmet) {
    struct Row {
        const char* goal;
        std::vector<std::string> script;
        const char* unmet;  // "" when the goal holds
    };
    const Row rows[] = {
        {"setpoint1 == 800", {}, ""},
        {"setpoint1 == 1400", {}, "setpoint1 == 1400 (is 800)"},
        {"setpoint1 != 800", {}, "setpoint1 != 800 (is 800)"},
        {"zeropoint < 400", {}, "zeropoint < 400 (is 400)"},
        {"zeropoint <= 400", {}, ""},
        {"endpoint > -1999", {}, ""},
        {"endpoint >= 2001", {}, "endpoint >= 2001 (is 2000)"},
        {"menumode == false", {"both"}, ""},
        {"led1 == false", {}, "led1 == false (is true)"},
        {"led2 == true", {"slider 100"}, ""},
        {"slider == 75", {"slider 75"}, ""},
        {"unit == \"  bar\"", {"unit"}, ""},
        {"unit == \"  bar\"", {}, "unit == \"  bar\" (is \"Einheit\")"},
        {"value == \"PAOF\"", {"fwd"}, ""},
        {"text == \"PAOf\"", {"fwd"}, ""},
        {"minimum cleared", {}, "minimum cleared (is 1200)"},
        {"minimum cleared", {"back", "back", "both", "both"}, ""},
        {"maximum recorded", {"back", "both", "both"}, "maximum recorded (is -2000)"},
        {"maximum recorded", {}, ""},
        {"unitindex == 1", {"unit"}, ""},
    };
    for (const Row& row : rows) {
        const std::vector<std::string> unmet =
            unmetAfter(kTexts + "goal: " + row.goal + "\n", row.script);
        // An empty unmet text means the goal holds, so it stands for an empty list of unmet goals.
        const std::vector<std::string> expected = std::string(row.unmet).empty()
                                                      ? std::vector<std::string>{}
                                                      : std::vector<std::string>{row.unmet};
        EXPECT_EQ(unmet, expected) << row.goal;
    }
}

// The first three numbers of splitmix64 from seed 0, as its authors' reference code gives them,
// and the first from seed 1: the draw must give these on every platform.
constexpr std::uint64_t kSeed0First = 0xE220A8397B1DCDAFu;
constexpr std::uint64_t kSeed0Second = 0x6E789E6AA1B965F4u;
constexpr std::uint64_t kSeed0Third = 0x06C45D188009454Fu;
constexpr std::uint64_t kSeed1First = 0x910A2DEC89025CC1u;

// Collects each goal's value as read with the given seed, with drawn values already replaced by
// numbers. An exercise that can't be read gives an empty list after a failed expectation.
std::vector<GoalValue> drawnValues(const std::string& goals, std::uint64_t seed) {
    const ExerciseReading reading = readExercise(kTexts + goals, seed);
    EXPECT_TRUE(reading.exercise) << reading.fault;
    std::vector<GoalValue> values;
    if (!reading.exercise) return values;
    for (const Goal& goal : reading.exercise->goals) values.push_back(goal.value);
    return values;
}

TEST(Exercise, ADrawnGoalTakesItsNumberFromTheSeedTheSameEverywhere) {
    // A range as wide as a number: the drawn number is the generator's, mapped as documented.
    constexpr std::int64_t kWide = 2147483647;
    // The range 0..2147483646 holds 2147483647 values, so the draw is the low end plus the
    // generator number modulo that count: 0 + x mod 2147483647.
    EXPECT_EQ(drawnValues("goal: zeropoint == random 0..2147483646\n", 0),
              std::vector<GoalValue>{static_cast<std::int32_t>(kSeed0First % kWide)});
    EXPECT_EQ(drawnValues("goal: zeropoint == random 0..2147483646\n", 1),
              std::vector<GoalValue>{static_cast<std::int32_t>(kSeed1First % kWide)});
    // The k-th drawn goal takes the k-th number; a goal that draws nothing takes none.
    const auto step = [](std::uint64_t x) {
        // The range 810..990 step 10 holds (990 - 810) / 10 + 1 = 19 values, so the drawn value is
        // 810 plus ten times the number modulo 19.
        return GoalValue{static_cast<std::int32_t>(810 + (x % 19) * 10)};
    };
    // hilo draws nothing and takes no number, so setpoint2 gets the second number. The range
    // 810..995 step 10 also holds 19 values, because no step reaches 995. The default seed is
    // expected to give the numbers of seed 0.
    EXPECT_EQ(
        drawnValues("goal: setpoint1 == random 810..990 step 10\ngoal: hilo == true\n"
                    "goal: setpoint2 >= random 810..990 step 10\n"
                    "goal: resetpoint2 != random 810..995 step 10\n",
                    kDefaultExerciseSeed),
        (std::vector<GoalValue>{step(kSeed0First), true, step(kSeed0Second), step(kSeed0Third)}));
    // Negative ends, the widest range, one value.
    const std::vector<GoalValue> edges = drawnValues(
        "goal: zeropoint == random -2147483648..2147483647\n"
        "goal: endpoint == random -20..-10 step 5\ngoal: setpoint1 == random 7..7\n",
        42);
    // The size is checked first so that the indexing below stays within the three drawn values.
    ASSERT_EQ(edges.size(), 3u);
    // The widest range holds 2^32 = 4294967296 values. The offset is added to -2147483648 in
    // 64-bit arithmetic before narrowing. The range -20..-10 step 5 holds three values (-20, -15,
    // -10), and 7..7 can only give 7.
    EXPECT_EQ(
        std::get<std::int32_t>(edges[0]),
        static_cast<std::int32_t>(static_cast<std::int64_t>(-2147483648LL) +
                                  static_cast<std::int64_t>(0xBDD732262FEB6E95u % 4294967296u)));
    EXPECT_EQ(std::get<std::int32_t>(edges[1]),
              -20 + 5 * static_cast<std::int32_t>(0x28EFE333B266F103u % 3));
    EXPECT_EQ(edges[2], GoalValue{7});
}

// Reads one text with 200 seeds. Each draw must land on a step of its range, each placeholder for
// a drawn field must be replaced in the texts, and together the seeds must reach all 19 setpoint
// values.
TEST(Exercise, EverySeedDrawsOnTheStepsOfTheRangeAndNamesItInTheTexts) {
    const std::string text =
        "title.de: Schaltpunkt {setpoint1}\ntitle.en: Switch point {setpoint1}\n"
        "task.de: S1on auf {setpoint1}, d1on auf {delay1on} s; {unknown} und {setpoint2} "
        "bleiben\ntask.en: S1on to {setpoint1}\n"
        "start: create\nstart: fwd\nstart: fwd\nstart: both\nstart: fwd\nstart: both\n"
        "goal: setpoint1 == random 810..990 step 10\ngoal: delay1on == random 1..5\n"
        "goal: setpoint2 == 1400\n";
    std::set<std::int32_t> drawn;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const ExerciseReading reading = readExercise(text, seed);
        ASSERT_TRUE(reading.exercise) << reading.fault;
        const Exercise& exercise = *reading.exercise;
        // An exercise with a random goal counts as varied whatever the seed, and it keeps the seed
        // it was read with.
        EXPECT_TRUE(isVaried(exercise));
        EXPECT_EQ(exercise.seed, seed);
        const std::int32_t setpoint = std::get<std::int32_t>(exercise.goals[0].value);
        const std::int32_t delay = std::get<std::int32_t>(exercise.goals[1].value);
        EXPECT_TRUE(setpoint >= 810 && setpoint <= 990 && setpoint % 10 == 0) << setpoint;
        EXPECT_TRUE(delay >= 1 && delay <= 5) << delay;
        drawn.insert(setpoint);
        // The start leaves the decimal point at 3: the count reads as the display shows it.
        const std::string shown =
            std::to_string(setpoint / 10) + "." + std::to_string(setpoint % 10);
        // A draw of 850 shows as "85.0" in both titles, because the start sets the decimal point.
        EXPECT_EQ(exercise.title.de, "Schaltpunkt " + shown);
        EXPECT_EQ(exercise.title.en, "Switch point " + shown);
        // delay1on is replaced by its plain count, without a point. {unknown} names no field and
        // {setpoint2} has a fixed goal, so both stay exactly as typed.
        EXPECT_EQ(exercise.task.de, "S1on auf " + shown + ", d1on auf " + std::to_string(delay) +
                                        " s; {unknown} und {setpoint2} bleiben");
        // goalText gives the drawn number, not the random range it came from.
        EXPECT_EQ(goalText(exercise.goals[0]), "setpoint1 == " + std::to_string(setpoint));
    }
    EXPECT_EQ(drawn.size(), 19u) << "200 seeds draw every value of the range";
}

// For built-in exercises without random goals, a different seed must change nothing in their texts
// or goals; varied ones are skipped.
TEST(Exercise, AnExerciseThatDrawsNothingReadsAsBeforeWhateverTheSeed) {
    for (const BuiltinExercise& builtin : builtinExercises()) {
        const ExerciseReading plain = readExercise(builtin.text);
        ASSERT_TRUE(plain.exercise) << builtin.id;
        if (isVaried(*plain.exercise)) continue;
        const ExerciseReading seeded = readExercise(builtin.text, 987654321);
        ASSERT_TRUE(seeded.exercise);
        EXPECT_EQ(seeded.exercise->task.en, plain.exercise->task.en);
        EXPECT_EQ(seeded.exercise->title.de, plain.exercise->title.de);
        ASSERT_EQ(seeded.exercise->goals.size(), plain.exercise->goals.size());
        for (std::size_t i = 0; i < plain.exercise->goals.size(); ++i) {
            EXPECT_EQ(goalText(seeded.exercise->goals[i]), goalText(plain.exercise->goals[i]));
        }
    }
}

// There must be at least eight built-in exercises, and each must read without a fault and carry a
// hint.
TEST(Exercise, EveryBuiltInExerciseReads) {
    ASSERT_GE(builtinExercises().size(), 8u);
    for (const BuiltinExercise& builtin : builtinExercises()) {
        const ExerciseReading reading = readExercise(builtin.text);
        EXPECT_TRUE(reading.exercise) << builtin.id << ": " << reading.fault;
        if (!reading.exercise) continue;
        EXPECT_TRUE(reading.exercise->hint) << builtin.id;
    }
}

// talmun-replay --check, run through the shell in a directory of its own.
class CheckTool : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place and creates the directory, so after the call the
        // string holds the new path.
        std::string pattern = (std::filesystem::temp_directory_path() / "talmun-check-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        // The shared exercise starts with create 0. The solve test shows that its goals need four
        // events: fwd, fwd, both, fwd.
        write("ex.txt", kTexts + "start: create 0\ngoal: decimalpoint == 3\ngoal: led1 == false\n");
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    void write(const std::string& name, const std::string& text) const {
        // Binary mode writes the bytes exactly as given, so line ends are never translated and
        // CRLF tests stay exact.
        std::ofstream(directory_ / name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const {
        std::ifstream file(directory_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    struct Finished {
        int status;
        std::string output;
        std::string errors;
    };
    // The tool's stdout and stderr go to the files out and err before the tail is appended. A
    // redirection in the tail, such as >/dev/full, then replaces the capture of the output.
    // TALMUN_REPLAY_BINARY is joined to the command as a string literal, and a run that ends by a
    // signal reports -1.
    Finished run(const std::string& tail) const {
        const std::string command =
            "cd '" + directory_.string() + "' && " TALMUN_REPLAY_BINARY " >out 2>err " + tail;
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read("out"), read("err")};
    }

  private:
    std::filesystem::path directory_;
};

// Exit status 0 means solved; 1 means unmet goals or a usage mistake; 2 a faulty script or
// exercise; 3 an unreadable file; 4 an output that can't be written. The script may be a file,
// standard input or "-", and --check may come after it.
TEST_F(CheckTool, StatusAndLinesForEachOutcome) {
    write("solved.txt", "fwd\nfwd\nboth\nfwd\nboth\n");
    write("restarted.txt", "create 0\nfwd\nfwd\nboth\nfwd\nboth\n");
    // A plain create, where the exercise starts with create 0, leaves the goal led1 == false unmet
    // even after the same four steps.
    write("restarted-at-50.txt", "create\nfwd\nfwd\nboth\nfwd\nboth\n");
    write("bad.txt", "fwd\njump\n");
    write("twice.txt", "fwd\ncreate\n");
    write("bad-ex.txt", kTexts + "goal: colour == 3\n");
    struct Row {
        const char* tail;
        int status;
        const char* output;
        const char* errors;
    };
    // /dev/zero gives a single line with no end, past the 65536-byte limit, whether it stands for
    // the script or for the exercise. Writing to /dev/full fails only when there is something to
    // write, so a solved run still exits 0.
    const Row rows[] = {
        {"--check ex.txt solved.txt", 0, "", ""},
        {"--check ex.txt < solved.txt", 0, "", ""},
        {"--check ex.txt - < solved.txt", 0, "", ""},
        {"solved.txt --check ex.txt", 0, "", ""},
        {"--check ex.txt restarted.txt", 0, "", ""},
        {"--check ex.txt restarted-at-50.txt", 1, "unmet: led1 == false (is true)\n", ""},
        {"--check ex.txt </dev/null", 1, "unmet: decimalpoint == 3 (is 2)\n", ""},
        {"--check ex.txt bad.txt", 2, "", "talmun-replay: line 2: unknown event \"jump\"\n"},
        {"--check ex.txt twice.txt", 2, "",
         "talmun-replay: line 2: \"create\" and \"session\" start the device: only one of "
         "them, first\n"},
        {"--check bad-ex.txt solved.txt", 2, "",
         "talmun-replay: exercise line 5: unknown field \"colour\"\n"},
        {"--check ex.txt /dev/zero", 2, "",
         "talmun-replay: line 1: longer than 65536 bytes, the limit of a line\n"},
        {"--check /dev/zero solved.txt", 2, "",
         "talmun-replay: exercise line 1: longer than 65536 bytes, the limit of a line\n"},
        {"--check missing.txt solved.txt", 3, "",
         "talmun-replay: cannot read \"missing.txt\": no such file\n"},
        {"--check ex.txt missing.txt", 3, "",
         "talmun-replay: cannot read \"missing.txt\": no such file\n"},
        {"--check", 1, "",
         "talmun-replay: --check needs an exercise file (see talmun-replay --help)\n"},
        {"--check ex.txt --check ex.txt", 1, "",
         "talmun-replay: --check comes only once (see talmun-replay --help)\n"},
        {"--check ex.txt solved.txt >/dev/full", 0, "", ""},
        {"--check ex.txt </dev/null >/dev/full", 4, "", "talmun-replay: cannot write the output\n"},
    };
    for (const Row& row : rows) {
        const Finished r = run(row.tail);
        EXPECT_EQ(r.status, row.status) << row.tail;
        // In the /dev/full rows the tail's redirection takes stdout away from the out file, so
        // only the status and the errors are compared.
        if (std::string(row.tail).find("/dev/full") == std::string::npos) {
            EXPECT_EQ(r.output, row.output) << row.tail;
        }
        EXPECT_EQ(r.errors, row.errors) << row.tail;
    }
}

// With several scripts, each gets one line compared against the solver's fewest count, and a
// summary follows. The status is 1 because some scripts are unsolved. restarted.txt counts 4
// events from five lines, so its create 0 is not counted. short.txt counts 1, so its comment line
// is not counted either.
TEST_F(CheckTool, SeveralScriptsALineEachAgainstTheFewestAndASummary) {
    write("solved.txt", "fwd\nfwd\nboth\nfwd\nboth\n");
    write("restarted.txt", "create 0\nfwd\nfwd\nboth\nfwd\n");
    write("at-50.txt", "create\nfwd\nfwd\nboth\nfwd\nboth\n");
    write("short.txt", "# one step only\nfwd\n");
    write("bad.txt", "fwd\njump\n");
    const Finished all = run("--check ex.txt solved.txt restarted.txt at-50.txt short.txt");
    EXPECT_EQ(all.status, 1);
    EXPECT_EQ(all.output,
              "solved.txt: solved in 5 events (the fewest: 4)\n"
              "restarted.txt: solved in 4 events (the fewest: 4)\n"
              "at-50.txt: not solved after 5 events: unmet: led1 == false (is true)\n"
              "short.txt: not solved after 1 event: unmet: decimalpoint == 3 (is 2)\n"
              "summary: 4 scripts, 2 solved, 2 not solved; the fewest events: 4\n");
    EXPECT_EQ(all.errors, "");

    // "-" reads standard input, which appears in the report as "standard input".
    const Finished solved = run("--check ex.txt solved.txt - < restarted.txt");
    EXPECT_EQ(solved.status, 0);
    EXPECT_EQ(solved.output,
              "solved.txt: solved in 5 events (the fewest: 4)\n"
              "standard input: solved in 4 events (the fewest: 4)\n"
              "summary: 2 scripts, 2 solved, 0 not solved; the fewest events: 4\n");

    // Faults are listed in their place and repeated on standard error with the script's name. The
    // status is the highest of the scripts' statuses: 3 for the missing file over 2 for the bad
    // one.
    const Finished faults = run("--check ex.txt bad.txt missing.txt solved.txt");
    EXPECT_EQ(faults.status, 3) << "the worst of the scripts' statuses";
    EXPECT_EQ(faults.output,
              "bad.txt: not checked: line 2: unknown event \"jump\"\n"
              "missing.txt: not checked: cannot read \"missing.txt\": no such file\n"
              "solved.txt: solved in 5 events (the fewest: 4)\n"
              "summary: 3 scripts, 1 solved, 0 not solved, 2 not checked; the fewest events: 4\n");
    EXPECT_EQ(faults.errors,
              "talmun-replay: bad.txt: line 2: unknown event \"jump\"\n"
              "talmun-replay: missing.txt: cannot read \"missing.txt\": no such file\n");
    // Without the missing file, the worst status left is 2 from bad.txt.
    EXPECT_EQ(run("--check ex.txt bad.txt solved.txt").status, 2);

    // No way of operating the device meets both goals, so the summary gives the solver's reason
    // instead of a fewest count. The same script named twice is checked twice.
    write("never.txt", kTexts + "goal: maximum cleared\ngoal: menuposition == 0\n");
    EXPECT_EQ(run("--check never.txt short.txt short.txt").output,
              "short.txt: not solved after 1 event: unmet: maximum cleared (is 1200); unmet: "
              "menuposition == 0 (is 1)\n"
              "short.txt: not solved after 1 event: unmet: maximum cleared (is 1200); unmet: "
              "menuposition == 0 (is 1)\n"
              "summary: 2 scripts, 0 solved, 2 not solved; no events meet the goals: No way of "
              "operating the device meets all the goals at once while only the settings that the "
              "goals name change and the slider moves only for goals on the measurement.\n");
}

// --csv writes one row per script with CRLF line ends. A field with a comma or a quote is put in
// quotes, with each inner quote doubled. A faulty script leaves solved and events empty and puts
// its fault in the last field.
TEST_F(CheckTool, TheLinesAsATableForASpreadsheet) {
    write("solved.txt", "fwd\nfwd\nboth\nfwd\nboth\n");
    write("we,ird \"name\".txt", "fwd\n");
    write("bad.txt", "fwd\njump\n");
    write("unit.txt", kTexts + "goal: unit == \"  bar\"\ngoal: decimalpoint == 3\n");
    // unit.txt has no start events, so its fewest count is 5 rather than the 4 of ex.txt. bad.txt
    // makes the status 2.
    const Finished table = run("--csv --check unit.txt solved.txt 'we,ird \"name\".txt' bad.txt");
    EXPECT_EQ(table.status, 2);
    EXPECT_EQ(table.output,
              "script,solved,events,fewest,unmet,fault\r\n"
              "solved.txt,no,5,5,\"unit == \"\"  bar\"\" (is \"\"Einheit\"\")\",\r\n"
              "\"we,ird \"\"name\"\".txt\",no,1,5,\"unit == \"\"  bar\"\" (is \"\"Einheit\"\"); "
              "decimalpoint == 3 (is 2)\",\r\n"
              "bad.txt,,,5,,\"line 2: unknown event \"\"jump\"\"\"\r\n");
    // --csv may come after --check, and standard input gets its own row.
    const Finished one = run("--check ex.txt --csv < solved.txt");
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.output,
              "script,solved,events,fewest,unmet,fault\r\nstandard input,yes,5,4,,\r\n");
}

TEST_F(CheckTool, SolveWritesTheFewestEventsThatCheckAccepts) {
    // --solve prints a comment line with the count, then one event per line.
    const Finished solved = run("--solve ex.txt");
    EXPECT_EQ(solved.status, 0);
    EXPECT_EQ(solved.output,
              "# The fewest events from the start of the exercise: 4\nfwd\nfwd\nboth\nfwd\n");
    EXPECT_EQ(solved.errors, "");
    // Feeding that output back to --check must give status 0, so the two modes agree.
    EXPECT_EQ(
        run("--solve ex.txt >way.txt && " TALMUN_REPLAY_BINARY " --check ex.txt way.txt").status,
        0);

    write("none.txt", kTexts + "goal: decimalpoint == 5\n");
    // An exercise with no solution gives status 1, nothing on stdout and the solver's reason on
    // stderr.
    const Finished none = run("--solve none.txt");
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.output, "");
    EXPECT_EQ(none.errors,
              "talmun-replay: no events meet the goals: No value of Decimal point (digits before "
              "the point) meets all of: decimalpoint == 5\n");
    EXPECT_EQ(run("--solve missing.txt").status, 3);
    write("bad-ex.txt", kTexts + "goal: colour == 3\n");
    EXPECT_EQ(run("--solve bad-ex.txt").errors,
              "talmun-replay: exercise line 5: unknown field \"colour\"\n");
}

TEST_F(CheckTool, TheSeedChoosesTheVariantOfCheckAndSolve) {
    // Seed 0 draws 8 (1 + 0xE220A8397B1DCDAF mod 9), seed 1 draws 6.
    write("varied.txt", kTexts + "goal: delay1on == random 1..9\ngoal: menumode == true\n");
    const std::string toDelay = "back\nback\nback\nback\nback\nback\nboth\n";
    // eight.txt ends with eight fwd before both and six.txt with six, matching what seed 0 and
    // seed 1 draw.
    write("eight.txt", toDelay + "fwd\nfwd\nfwd\nfwd\nfwd\nfwd\nfwd\nfwd\nboth\n");
    write("six.txt", toDelay + "fwd\nfwd\nfwd\nfwd\nfwd\nfwd\nboth\n");
    // Without --seed the check accepts the variant of seed 0, and --seed may come before or after
    // --check.
    EXPECT_EQ(run("--check varied.txt eight.txt").status, 0);
    EXPECT_EQ(run("--check varied.txt --seed 0 eight.txt").status, 0);
    const Finished other = run("--seed 1 --check varied.txt eight.txt");
    EXPECT_EQ(other.status, 1);
    // The unmet line shows the value seed 1 drew and the value the script reached.
    EXPECT_EQ(other.output, "unmet: delay1on == 6 (is 8)\n");
    EXPECT_EQ(run("--check varied.txt --seed 1 six.txt").status, 0);
    const Finished solved = run("--solve varied.txt --seed 1");
    // 14 events are the seven to reach the delay plus six fwd and a both; a second comment line
    // names the seed to pass to --check.
    EXPECT_EQ(solved.output,
              "# The fewest events from the start of the exercise: 14\n# Its variant: --seed 1\n" +
                  toDelay + "fwd\nfwd\nfwd\nfwd\nfwd\nfwd\nboth\n");
    // The round trip must hold for several seeds, including the largest 64-bit value.
    for (const char* seed : {"0", "1", "2", "18446744073709551615"}) {
        const std::string both = std::string("varied.txt --seed ") + seed;
        EXPECT_EQ(run("--solve " + both + " >way.txt && " TALMUN_REPLAY_BINARY " --check " + both +
                      " way.txt")
                      .status,
                  0)
            << seed;
    }
}

// Each misuse exits 1 with no output and a single error line that ends by pointing to --help.
TEST_F(CheckTool, OptionsThatDoNotGoTogether) {
    write("solved.txt", "fwd\n");
    struct Row {
        const char* tail;
        const char* message;
    };
    const Row rows[] = {
        {"--solve ex.txt solved.txt", "--solve writes a script and reads none: \"solved.txt\""},
        {"--check ex.txt --solve ex.txt", "--check and --solve do not go together"},
        {"--solve ex.txt --solve ex.txt", "--solve comes only once"},
        {"--solve", "--solve needs an exercise file"},
        {"--seed 5 solved.txt", "--seed goes with --check or --solve"},
        {"--seed 5 --seed 6 --check ex.txt", "--seed comes only once"},
        {"--check ex.txt --seed", "--seed needs a whole number from 0 to 18446744073709551615"},
        {"--check ex.txt --seed -1",
         "--seed needs a whole number from 0 to "
         "18446744073709551615, not \"-1\""},
        {"--check ex.txt --seed 18446744073709551616",
         "--seed needs a whole number from 0 to 18446744073709551615, not "
         "\"18446744073709551616\""},
        {"--csv solved.txt", "--csv goes with --check"},
        {"--check ex.txt - -", "standard input (\"-\") comes only once"},
        {"solved.txt solved.txt", "more than one input file: \"solved.txt\""},
    };
    for (const Row& row : rows) {
        const Finished r = run(row.tail);
        EXPECT_EQ(r.status, 1) << row.tail;
        EXPECT_EQ(r.output, "") << row.tail;
        EXPECT_EQ(r.errors,
                  "talmun-replay: " + std::string(row.message) + " (see talmun-replay --help)\n")
            << row.tail;
    }
}

}  // namespace
}  // namespace talmun
