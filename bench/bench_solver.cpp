// The solver's answer time: for every built-in exercise from its start, and for one setting
// set to a value from the factory start, each setting at both ends of its range and at the
// value farthest from where it starts (half its range away either way round, the longest way
// to play back). The target is 16 ms for each. The slowest are the counts set half their range
// away (6000 steps, which the solver plays back on a copy of the device to prove them) and,
// of the exercises, both switch points (four settings and their order round the menu). The
// counters give each way's events and the states the search held.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "builtin_exercises.h"
#include "exercise.h"
#include "factory_state.h"
#include "settings.h"
#include "solver.h"
#include "state_fields.h"

namespace {

using talmun::Device;
using talmun::Goal;

void solveOrFail(benchmark::State& state, const Device& device, const std::vector<Goal>& goals) {
    for (auto _ : state) {
        const talmun::Solution solution = talmun::solve(device, goals);
        if (!solution) {
            state.SkipWithError("no solution");
            return;
        }
        benchmark::DoNotOptimize(solution.events.data());
        state.counters["events"] = static_cast<double>(solution.events.size());
        state.counters["states"] = static_cast<double>(solution.states);
    }
}

void registerExercises() {
    for (const talmun::BuiltinExercise& builtin : talmun::builtinExercises()) {
        benchmark::RegisterBenchmark(("BM_SolveExercise/" + std::string(builtin.id)).c_str(),
                                     [builtin](benchmark::State& state) {
                                         const talmun::Exercise exercise =
                                             *talmun::readExercise(builtin.text).exercise;
                                         Device device;
                                         talmun::playStart(exercise, device);
                                         solveOrFail(state, device, exercise.goals);
                                     })
            ->Unit(benchmark::kMicrosecond);
    }
}

void registerSettings() {
    for (const talmun::StateField& field : talmun::kStateFields) {
        const talmun::Setting* setting = nullptr;
        for (const talmun::Setting& each : talmun::kSettings) {
            if (each.change == talmun::Change::step && each.number == field.number) setting = &each;
            if (each.change == talmun::Change::toggle && each.flag == field.flag &&
                field.flag != nullptr) {
                setting = &each;
            }
        }
        if (setting == nullptr) continue;
        const std::int32_t now = talmun::valueOf(talmun::kFactoryState, field);
        std::vector<std::int32_t> targets;
        if (setting->change == talmun::Change::toggle) {
            targets = {1 - now};
        } else {
            const std::int32_t size = setting->highest - setting->lowest + 1;
            targets = {setting->lowest, setting->highest,
                       setting->lowest + (now - setting->lowest + size / 2) % size};
            std::sort(targets.begin(), targets.end());
            targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
        }
        for (const std::int32_t target : targets) {
            const talmun::GoalValue value =
                field.flag != nullptr ? talmun::GoalValue{target != 0} : talmun::GoalValue{target};
            benchmark::RegisterBenchmark(
                ("BM_SolveSetting/" + std::string(field.name) + "=" + std::to_string(target))
                    .c_str(),
                [field, value](benchmark::State& state) {
                    Device device;
                    device.simulator.FormCreate();
                    const std::vector<Goal> goals = {
                        {field.name, talmun::GoalOp::equal, value, 1, std::nullopt},
                        {"menumode", talmun::GoalOp::equal, talmun::GoalValue{true}, 2,
                         std::nullopt}};
                    solveOrFail(state, device, goals);
                })
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerExercises();
    registerSettings();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
