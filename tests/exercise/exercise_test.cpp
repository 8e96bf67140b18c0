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
    if (!reading.exercise) return {"unreadable"};
    Device device;
    playStart(*reading.exercise, device);
    ScriptReader reader(ScriptReader::Start::before);
    long number = 0;
    for (const std::string& line : script) {
        ScriptReader::Read read = reader.read(line, ++number);
        EXPECT_TRUE(read.event) << read.fault;
        play(*read.event, device);
    }
    return unmetGoals(*reading.exercise, device);
}

TEST(Exercise, ReadsTextsStartAndGoals) {
    const ExerciseReading reading = readExercise(
        "\xEF\xBB\xBF# comment\r\n\r\ntitle.de: Der Dezimalpunkt\r\ntitle.en: The point\r\n"
        "task.de: Erste Zeile\r\ntask.de:   zweite Zeile mit Umlauten äöüß  \r\ntask.en: Task\r\n"
        "hint.de: Hinweis\r\nhint.en: Hint\r\nstart: create 0\r\nstart:   slider 30\r\n"
        "goal: decimalpoint == 3\r\ngoal: unit != \"  bar \\\"x\\\\\"\r\n"
        "goal: minimum cleared\r\ngoal:led1==true\r\n");
    ASSERT_TRUE(reading.exercise) << reading.fault;
    const Exercise& e = *reading.exercise;
    EXPECT_EQ(e.title.de, "Der Dezimalpunkt");
    EXPECT_EQ(e.task.de, "Erste Zeile\nzweite Zeile mit Umlauten äöüß");
    ASSERT_TRUE(e.hint);
    EXPECT_EQ(e.hint->en, "Hint");
    ASSERT_EQ(e.start.size(), 2u);
    EXPECT_EQ(e.start[1].slider, 30);
    EXPECT_EQ(e.start[1].line, 11);
    std::vector<std::string> goals;
    for (const Goal& goal : e.goals) goals.push_back(goalText(goal));
    EXPECT_EQ(goals, (std::vector<std::string>{"decimalpoint == 3", "unit != \"  bar \\\"x\\\\\"",
                                               "minimum cleared", "led1 == true"}))
        << "a goal without blanks is read too";
}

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
    const ExerciseReading untitled = readExercise("title.de: Titel\ngoal: hilo == true\n");
    EXPECT_EQ(untitled.fault, "exercise: \"title.en\" is missing");
}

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
    EXPECT_EQ(drawnValues("goal: zeropoint == random 0..2147483646\n", 0),
              std::vector<GoalValue>{static_cast<std::int32_t>(kSeed0First % kWide)});
    EXPECT_EQ(drawnValues("goal: zeropoint == random 0..2147483646\n", 1),
              std::vector<GoalValue>{static_cast<std::int32_t>(kSeed1First % kWide)});
    // The k-th drawn goal takes the k-th number; a goal that draws nothing takes none.
    const auto step = [](std::uint64_t x) {
        return GoalValue{static_cast<std::int32_t>(810 + (x % 19) * 10)};
    };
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
    ASSERT_EQ(edges.size(), 3u);
    EXPECT_EQ(
        std::get<std::int32_t>(edges[0]),
        static_cast<std::int32_t>(static_cast<std::int64_t>(-2147483648LL) +
                                  static_cast<std::int64_t>(0xBDD732262FEB6E95u % 4294967296u)));
    EXPECT_EQ(std::get<std::int32_t>(edges[1]),
              -20 + 5 * static_cast<std::int32_t>(0x28EFE333B266F103u % 3));
    EXPECT_EQ(edges[2], GoalValue{7});
}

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
        EXPECT_EQ(exercise.title.de, "Schaltpunkt " + shown);
        EXPECT_EQ(exercise.title.en, "Switch point " + shown);
        EXPECT_EQ(exercise.task.de, "S1on auf " + shown + ", d1on auf " + std::to_string(delay) +
                                        " s; {unknown} und {setpoint2} bleiben");
        EXPECT_EQ(goalText(exercise.goals[0]), "setpoint1 == " + std::to_string(setpoint));
    }
    EXPECT_EQ(drawn.size(), 19u) << "200 seeds draw every value of the range";
}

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
        std::string pattern = (std::filesystem::temp_directory_path() / "talmun-check-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        write("ex.txt", kTexts + "start: create 0\ngoal: decimalpoint == 3\ngoal: led1 == false\n");
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    void write(const std::string& name, const std::string& text) const {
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
    Finished run(const std::string& tail) const {
        const std::string command =
            "cd '" + directory_.string() + "' && " TALMUN_REPLAY_BINARY " >out 2>err " + tail;
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read("out"), read("err")};
    }

  private:
    std::filesystem::path directory_;
};

TEST_F(CheckTool, StatusAndLinesForEachOutcome) {
    write("solved.txt", "fwd\nfwd\nboth\nfwd\nboth\n");
    write("restarted.txt", "create 0\nfwd\nfwd\nboth\nfwd\nboth\n");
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
        if (std::string(row.tail).find("/dev/full") == std::string::npos) {
            EXPECT_EQ(r.output, row.output) << row.tail;
        }
        EXPECT_EQ(r.errors, row.errors) << row.tail;
    }
}

}  // namespace
}  // namespace talmun
