// The solver: hand-worked ways (wrap-around either way, several settings in any order, the
// slider and the unit only where a goal asks), its ways proved the fewest by a breadth-first
// search over the real device's states, every built-in exercise, and each reason for no way.
#include "solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "builtin_exercises.h"
#include "state_fields.h"

namespace talmun {
namespace {

const std::string kTexts = "title.de: T\ntitle.en: T\ntask.de: A\ntask.en: A\n";

Exercise exerciseOf(const std::string& lines) {
    ExerciseReading reading = readExercise(kTexts + lines);
    EXPECT_TRUE(reading.exercise) << reading.fault;
    return reading.exercise ? std::move(*reading.exercise) : Exercise{};
}

// The events of a way as a script's words on one line: "fwd fwd both".
std::string wordsOf(const Solution& solution) {
    std::string script = scriptOf(solution.events);
    std::replace(script.begin(), script.end(), '\n', ' ');
    if (!script.empty()) script.pop_back();
    return script;
}

// "fwd" written `count` times, with a blank between.
std::string times(int count, const std::string& word) {
    std::string words;
    for (int i = 0; i < count; ++i) words += (i == 0 ? "" : " ") + word;
    return words;
}

std::string joined(std::initializer_list<std::string> parts) {
    std::string words;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        words += (words.empty() ? "" : " ") + part;
    }
    return words;
}

TEST(Solver, HandWorkedWays) {
    struct Row {
        std::string exercise;  // start and goal lines
        std::string way;
    };
    const Row rows[] = {
        // Already there: no events.
        {"goal: decimalpoint == 2\n", ""},
        // Round the menu the short way, forward or back; a setting the short way round its
        // range, wrapping at either end; a tie goes forward.
        {"goal: decimalpoint == 3\ngoal: menumode == true\n", "fwd fwd both fwd both"},
        {"goal: decimalpoint == 1\ngoal: menumode == true\n", "fwd fwd both back both"},
        {"goal: decimalpoint == 4\ngoal: menumode == true\n", "fwd fwd both fwd fwd both"},
        {"goal: delay2off == 100\ngoal: menumode == true\n", "back back back both back both"},
        {"goal: delay2off == 100\ngoal: menumode == false\n", "back back back both back"},
        {"goal: filtervalue == 300\ngoal: menumode == true\n",
         joined({times(5, "fwd"), "both back both"})},
        {"goal: zeropoint == 9999\ngoal: menumode == true\n",
         joined({times(3, "fwd"), "both", times(2400, "back"), "both"})},
        {"goal: zeropoint == -1999\n", joined({times(3, "fwd"), "both", times(2399, "back")})},
        {"goal: hilo == true\ngoal: menumode == true\n",
         joined({times(6, "fwd"), "both fwd both"})},
        // Several settings, whichever order the goals name them in: dP first, then back past
        // the measured value to d1on (8 steps, not 11 forward); d1on first would take 6 back
        // and 11 on.
        {"goal: delay1on == 5\ngoal: decimalpoint == 3\ngoal: menumode == true\n",
         joined({"fwd fwd both fwd both", times(8, "back"), "both", times(5, "fwd"), "both"})},
        {"goal: decimalpoint == 3\ngoal: delay1on == 5\ngoal: menumode == true\n",
         joined({"fwd fwd both fwd both", times(8, "back"), "both", times(5, "fwd"), "both"})},
        // And back to the measured value.
        {"goal: setpoint1 == 900\ngoal: menuposition == 0\ngoal: menumode == true\n",
         joined({times(7, "fwd"), "both", times(100, "fwd"), "both", times(7, "back")})},
        // Leaving setting mode at 17 clears the minimum.
        {"goal: minimum cleared\n", "back back both both"},
        {"goal: maximum cleared\ngoal: menuposition == 17\n", "back both both back"},
        // A goal the device shows, in a setting left open.
        {"goal: hilo == true\ngoal: text == \"on\"\n", joined({times(6, "fwd"), "both fwd"})},
        {"goal: value == \"PAOF\"\n", "fwd"},
        // The slider only where a goal names it or what it measures, to the first position
        // that serves: 63 is the first at which 1408 reaches S2on 14.00.
        {"goal: slider == 30\n", "slider 30"},
        {"goal: led2 == true\n", "slider 63"},
        {"goal: led1 == false\n", "slider 0"},
        {"goal: led2 == true\ngoal: menuposition == 1\n", "slider 63 fwd"},
        // Moving the slider ends a setting: it need not be left by both keys first.
        {"goal: setpoint2 == 1390\ngoal: led2 == true\ngoal: slider == 62\n",
         joined({times(9, "fwd"), "both", times(10, "back"), "slider 62"})},
        // Where the slider must stay, the keys bring the measured value anew.
        {"start: create 50\nstart: slider 0\ngoal: maximum == 400\ngoal: menuposition == 0\n",
         "back both both fwd"},
        // The unit label only for a unit goal, one way round.
        {"goal: unit == \"  mbar\"\n", "unit unit"},
        {"start: create\nstart: unit\ngoal: unitindex == 0\n", times(9, "unit")},
    };
    for (const Row& row : rows) {
        const Exercise exercise = exerciseOf(row.exercise);
        const Solution solution = solveExercise(exercise);
        ASSERT_TRUE(solution) << row.exercise
                              << unsolvableText(*solution.unsolvable, Language::english);
        EXPECT_EQ(wordsOf(solution), row.way) << row.exercise;
    }
}

// The fewest (slider moves, events) by which any sequence of the solver's events reaches the
// goals, found by a breadth-first search over the real device: every state told apart by all
// it holds and shows, each reached by playing its events on the device anew. The keys always,
// every slider position but the one it stands at where a goal names the slider or what it
// measures, the unit label where a goal names the unit; no more than `events` events, of them
// no more than `sliders` slider moves.
struct Fewest {
    int sliders = 0;
    int events = 0;
    auto operator<=>(const Fewest&) const = default;
};

std::optional<Fewest> fewestByBreadth(const Exercise& exercise, Fewest most) {
    bool measured = false;
    bool unit = false;
    for (const Goal& goal : exercise.goals) {
        for (const std::string_view field :
             {kLed1Field, kLed2Field, kSliderField, kValueField, kTextField,
              std::string_view("minimum"), std::string_view("maximum")}) {
            measured = measured || goal.field == field;
        }
        unit = unit || goal.field == kUnitField || goal.field == "unitindex";
    }
    std::vector<SolverEvent> choices = {{Event::fwd, 0}, {Event::back, 0}, {Event::both, 0}};
    if (unit) choices.push_back({Event::unit, 0});
    if (measured && most.sliders > 0) {
        for (int slider = 0; slider <= 100; ++slider) choices.push_back({Event::slider, slider});
    }
    // All that a state holds and shows, and the slider moves it took, as one text.
    const auto seen = [](const Device& device, int sliders) {
        std::string text;
        for (const StateField& field : kStateFields) {
            text += std::to_string(valueOf(device.simulator.state(), field)) + ',';
        }
        text += std::to_string(device.panel.slider) + ',' + (device.panel.led1 ? '1' : '0') +
                (device.panel.led2 ? '1' : '0') + device.panel.written + '|' +
                device.panel.display.Value() + '|' + std::to_string(sliders);
        return text;
    };
    struct Node {
        std::int64_t parent;
        SolverEvent event;
        int sliders;
    };
    std::vector<Node> nodes = {{-1, {}, 0}};
    std::set<std::string> visited;
    std::vector<std::int64_t> layer = {0};
    std::optional<Fewest> best;
    const auto play = [&](std::int64_t index, Device& device) {
        std::vector<SolverEvent> events;
        for (; nodes[static_cast<std::size_t>(index)].parent >= 0;
             index = nodes[static_cast<std::size_t>(index)].parent) {
            events.push_back(nodes[static_cast<std::size_t>(index)].event);
        }
        playStart(exercise, device);
        for (auto event = events.rbegin(); event != events.rend(); ++event) {
            if (event->event == Event::slider) device.panel.slider = event->slider;
            apply(device.simulator, event->event);
        }
    };
    for (int depth = 0; depth <= most.events && !layer.empty(); ++depth) {
        std::vector<std::int64_t> next;
        for (const std::int64_t index : layer) {
            Device device;
            play(index, device);
            const int sliders = nodes[static_cast<std::size_t>(index)].sliders;
            if (unmetGoals(exercise, device).empty()) {
                const Fewest found{sliders, depth};
                if (!best || found < *best) best = found;
                continue;
            }
            for (const SolverEvent& choice : choices) {
                const bool slides = choice.event == Event::slider;
                if (slides && (choice.slider == device.panel.slider || sliders == most.sliders)) {
                    continue;
                }
                Device after;
                copyDevice(device, after);
                if (slides) after.panel.slider = choice.slider;
                apply(after.simulator, choice.event);
                if (!visited.insert(seen(after, sliders + (slides ? 1 : 0))).second) continue;
                nodes.push_back({index, choice, sliders + (slides ? 1 : 0)});
                next.push_back(static_cast<std::int64_t>(nodes.size()) - 1);
            }
        }
        layer = std::move(next);
    }
    return best;
}

Fewest costOf(const Solution& solution) {
    const auto sliders =
        std::count_if(solution.events.begin(), solution.events.end(),
                      [](const SolverEvent& e) { return e.event == Event::slider; });
    return {static_cast<int>(sliders), static_cast<int>(solution.events.size())};
}

TEST(Solver, NoShorterWayThanTheSolversAmongAllOfTheDevice) {
    const char* const exercises[] = {
        "goal: decimalpoint == 3\ngoal: menumode == true\n",
        "goal: decimalpoint == 1\ngoal: menuposition == 0\ngoal: menumode == true\n",
        "goal: delay2off == 99\ngoal: menumode == true\n",
        "goal: delay1off == 100\ngoal: delay2on == 100\n",
        "goal: hymode2 == false\ngoal: value == \"CP 2\"\n",
        "goal: hymode1 == false\ngoal: hymode2 == false\n",
        "goal: minimum cleared\ngoal: maximum cleared\n",
        "goal: maximum cleared\ngoal: menuposition == 17\n",
        "goal: value == \"--.--\"\n",
        "goal: unit == \"  mWs\"\ngoal: menuposition == 18\n",
        "goal: led1 == false\n",
        "goal: led2 == true\ngoal: menuposition == 1\n",
        "goal: led1 == false\ngoal: led2 == false\ngoal: slider == 10\n",
        "goal: slider == 20\ngoal: menuposition == 18\n",
        "start: create 100\nstart: slider 0\ngoal: minimum == 2000\n",
        "start: create 50\nstart: slider 0\ngoal: maximum == 400\ngoal: menuposition == 0\n",
        "start: create 50\nstart: slider 60\nstart: slider 50\ngoal: led2 == true\n",
        "start: session AQaSvnz4AHDJtWajmceAAAABK-SwAACHQg\ngoal: resetpoint1 == 1501\n"
        "goal: menumode == false\n",
    };
    for (const char* text : exercises) {
        const Exercise exercise = exerciseOf(text);
        const Solution solution = solveExercise(exercise);
        ASSERT_TRUE(solution) << text;
        const Fewest solved = costOf(solution);
        const std::optional<Fewest> fewest = fewestByBreadth(exercise, solved);
        ASSERT_TRUE(fewest) << text << "the search finds not even the solver's way";
        EXPECT_EQ(solved, *fewest) << text << wordsOf(solution);
    }
}

// Goals drawn at random from a pool, one to three, on starts that leave the outputs and the
// extremes in different states: the solver's way as short as the search over the device finds
// (where the way is short enough to search), and no way within a few events where the solver
// finds none.
TEST(Solver, DrawnGoalsNoShorterWayAndNoWayMissed) {
    const std::vector<std::string> pool = {
        "decimalpoint == 1",  "decimalpoint == 4",  "filtervalue == 300", "hilo == true",
        "hymode1 == false",   "hymode2 == false",   "delay2off == 1",     "zeropoint == 401",
        "setpoint1 <= 1000",  "setpoint2 >= 1398",  "resetpoint1 > 1190", "endpoint < 2000",
        "menumode == false",  "menuposition == 0",  "menuposition == 1",  "menuposition == 17",
        "menuposition == 18", "minimum cleared",    "maximum recorded",   "led1 == true",
        "led1 == false",      "led2 == true",       "led2 == false",      "slider == 0",
        "slider >= 63",       "unit == \"  bar\"",  "value == \"PAOF\"",  "value == \"CP 1\"",
        "value == \"12.00\"", "value != \"12.00\"", "text == \"on\"",     "text == \"----\"",
        "minimum == 400",     "maximum == 2000",    "minimum <= 800",     "maximum == 1360",
    };
    const std::vector<std::string> starts = {
        "",
        "start: create 0\n",
        "start: create 100\nstart: slider 50\n",
        "start: create 50\nstart: slider 70\nstart: slider 60\n",
        "start: create 0\nstart: fwd\nstart: fwd\nstart: fwd\nstart: both\n",
    };
    std::uint64_t state = 424242;
    const auto draw = [&state](std::size_t count) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::size_t>(state >> 33) % count;
    };
    for (int round = 0; round < 40; ++round) {
        std::string text = starts[draw(starts.size())];
        for (std::size_t goals = 1 + draw(3); goals > 0; --goals) {
            text += "goal: " + pool[draw(pool.size())] + "\n";
        }
        const Exercise exercise = exerciseOf(text);
        const Solution solution = solveExercise(exercise);
        if (!solution) {
            EXPECT_FALSE(fewestByBreadth(exercise, {1, 5})) << text;
            continue;
        }
        const Fewest solved = costOf(solution);
        if (solved.events > 8 || solved.sliders > 1) continue;
        EXPECT_EQ(fewestByBreadth(exercise, solved), solved) << text << wordsOf(solution);
    }
}

int eventsOf(const std::string& script) {
    const ScriptReading reading = readScript("create\n" + script);
    EXPECT_EQ(reading.fault, "");
    return static_cast<int>(reading.events.size()) - 1;
}

std::string solutionScript(std::string_view id) {
    std::ifstream file(
        std::string(TALMUN_SOURCE_DIR) + "/tests/exercises/" + std::string(id) + ".solution.txt",
        std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Solver, SolvesEveryBuiltInExerciseInNoMoreEventsThanItsSolution) {
    for (const BuiltinExercise& builtin : builtinExercises()) {
        const ExerciseReading reading = readExercise(builtin.text);
        ASSERT_TRUE(reading.exercise) << builtin.id;
        const Solution solution = solveExercise(*reading.exercise);
        ASSERT_TRUE(solution) << builtin.id;
        Device device;
        playStart(*reading.exercise, device);
        for (const ScriptEvent& event : readScript("create\n" + scriptOf(solution.events)).events) {
            if (!starts(event)) play(event, device);
        }
        EXPECT_EQ(unmetGoals(*reading.exercise, device), std::vector<std::string>{}) << builtin.id;
        const std::string known = solutionScript(builtin.id);
        if (known.empty()) continue;  // a varied exercise has a solution for each seed
        EXPECT_LE(static_cast<int>(solution.events.size()), eventsOf(known)) << builtin.id;
    }
}

TEST(Solver, SaysWhyNoEventsMeetTheGoals) {
    struct Row {
        std::string exercise;
        Unsolvable why;
        const char* english;
        const char* german;
    };
    const Row rows[] = {
        {"goal: decimalpoint == 5\n", Unsolvable::noValue,
         "No value of Decimal point (digits before the point) meets all of: decimalpoint == 5",
         "Kein Wert von Dezimalpunkt (Stellen vor dem Punkt) erfüllt zugleich: decimalpoint == 5"},
        {"goal: setpoint1 > 5\ngoal: zeropoint == 3\ngoal: setpoint1 < 3\n", Unsolvable::noValue,
         "No value of Switch point 1 (ON) meets all of: setpoint1 > 5, setpoint1 < 3", nullptr},
        {"goal: slider > 100\n", Unsolvable::noValue,
         "No value of Slider (%) meets all of: slider > 100", nullptr},
        {"goal: led1 == true\ngoal: led1 != true\n", Unsolvable::noValue,
         "No value of Switch output 1 meets all of: led1 == true, led1 != true", nullptr},
        {"goal: unit == \"  bar\"\ngoal: unitindex == 3\n", Unsolvable::noValue,
         "No value of Unit meets all of: unit == \"  bar\", unitindex == 3", nullptr},
        {"goal: passwordoff == false\n", Unsolvable::unchangeable,
         "Password protection off cannot be changed on the device, yet the goals ask: "
         "passwordoff == false",
         "Passwortsicherung aus lässt sich am Gerät nicht ändern, die Ziele verlangen aber: "
         "passwordoff == false"},
        // At slider 50 the measured value 12.00 lies below S2of 13.00, which no goal lets
        // change: output 2 goes off whenever the slider comes back there.
        {"goal: led2 == true\ngoal: slider == 50\n", Unsolvable::noWay,
         "No way of operating the device meets all the goals at once while only the settings "
         "that the goals name change and the slider moves only for goals on the measurement.",
         nullptr},
        // Back at the measured value, the device records it at once.
        {"goal: maximum cleared\ngoal: menuposition == 0\n", Unsolvable::noWay, nullptr, nullptr},
        // The slider at 50 measures 12.00 whenever it comes back there, below 12.16.
        {"goal: minimum == 1216\ngoal: slider == 50\n", Unsolvable::noWay, nullptr, nullptr},
        // The measured value moves in steps of 0.16 from 4.00.
        {"goal: minimum == 1500\n", Unsolvable::unmeasurable,
         "No measured value that the slider reaches meets all of: minimum == 1500",
         "Kein Messwert, den der Schieber erreicht, erfüllt zugleich: minimum == 1500"},
        {"goal: value == \"X\"\ngoal: hilo == true\n", Unsolvable::neverShown,
         "The display never shows what the goals ask: value == \"X\"",
         "Die Anzeige zeigt nie, was die Ziele verlangen: value == \"X\""},
        // "on" shows in the setting of a flag that is on, and the goals keep every flag off.
        {"goal: text == \"on\"\ngoal: hilo == false\ngoal: hymode1 == false\n"
         "goal: hymode2 == false\n",
         Unsolvable::noWay, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        const Solution solution = solveExercise(exerciseOf(row.exercise));
        ASSERT_FALSE(solution) << row.exercise;
        EXPECT_TRUE(solution.events.empty());
        EXPECT_EQ(solution.unsolvable->why, row.why) << row.exercise;
        if (row.english != nullptr) {
            EXPECT_EQ(unsolvableText(*solution.unsolvable, Language::english), row.english);
        }
        if (row.german != nullptr) {
            EXPECT_EQ(unsolvableText(*solution.unsolvable, Language::german), row.german);
        }
        if (row.why == Unsolvable::noWay) {
            EXPECT_FALSE(fewestByBreadth(exerciseOf(row.exercise), {1, 6})) << row.exercise;
        }
    }
}

TEST(Solver, GivesUpBeyondItsLimits) {
    const Exercise exercise = exerciseOf("goal: led2 == true\ngoal: slider == 50\n");
    Device device;
    playStart(exercise, device);
    const Solution solution = solve(device, exercise.goals, {20, 1000});
    ASSERT_FALSE(solution);
    EXPECT_EQ(solution.unsolvable->why, Unsolvable::tooLarge);
    EXPECT_GT(solution.unsolvable->states, 20u);
    EXPECT_EQ(unsolvableText(*solution.unsolvable, Language::english),
              "The search for the shortest way gave up after " +
                  std::to_string(solution.unsolvable->states) +
                  " states: the goals leave too many ways open.");
}

TEST(Solver, GoesOnFromTheDeviceAsItStands) {
    // In setting mode at the zero point, half way through: on from there, not from the start.
    const Exercise exercise = exerciseOf(
        "start: create\nstart: fwd\nstart: fwd\nstart: fwd\nstart: both\n"
        "start: fwd\ngoal: zeropoint == 403\ngoal: menumode == true\n");
    const Solution solution = solveExercise(exercise);
    ASSERT_TRUE(solution);
    EXPECT_EQ(wordsOf(solution), "fwd fwd both");
}

}  // namespace
}  // namespace talmun
