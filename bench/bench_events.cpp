// The core per event, as a face drives it: the event operation, the panel writes and the
// display's rules, through the headless panel. Plain C++ with a steady clock and no benchmark
// library, so that the same source builds natively and as WebAssembly for Node.js and the two
// figures compare like for like (make bench prints both and their ratio).
//
//   talmun-bench-events [ROUNDS]     prints the median time per event over ROUNDS rounds
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "device_event.h"
#include "front_panel.h"
#include "simulator.h"

namespace {

using talmun::Event;

struct Step {
    Event event;
    int slider;  // the slider's position for Event::slider
};

// One pass of a typical session: the slider across its range, a walk through the menu, and
// runs of steps in setting mode at the zero point and the filter time.
std::vector<Step> session() {
    std::vector<Step> steps;
    for (int position = 0; position <= 100; ++position) steps.push_back({Event::slider, position});
    for (int i = 0; i < 19; ++i) steps.push_back({Event::fwd, 0});
    for (int setting : {3, 5}) {
        for (int i = 0; i < setting; ++i) steps.push_back({Event::fwd, 0});
        steps.push_back({Event::both, 0});
        for (int i = 0; i < 50; ++i) steps.push_back({Event::fwd, 0});
        for (int i = 0; i < 50; ++i) steps.push_back({Event::back, 0});
        steps.push_back({Event::both, 0});
        steps.push_back({Event::unit, 0});
        steps.push_back({Event::slider, 50});
    }
    return steps;
}

constexpr int kPassesPerRound = 200;

// What each round leaves on the panel goes here, so that no compiler drops the work.
volatile std::size_t gSink = 0;
constexpr int kDefaultRounds = 15;

// Nanoseconds per event over one round of kPassesPerRound sessions.
double timeRound(const std::vector<Step>& steps) {
    talmun::FrontPanel panel;
    talmun::Simulator simulator(panel);
    simulator.FormCreate();
    const auto start = std::chrono::steady_clock::now();
    for (int pass = 0; pass < kPassesPerRound; ++pass) {
        for (const Step& step : steps) {
            if (step.event == Event::slider) panel.slider = step.slider;
            apply(simulator, step.event);
        }
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    gSink = gSink + panel.display.Value().size() + panel.memo.size();
    const double events = double(kPassesPerRound) * double(steps.size());
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / events;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRounds;
    const std::vector<Step> steps = session();
    timeRound(steps);  // warm-up: caches, and the WebAssembly engine's optimiser
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) times.push_back(timeRound(steps));
    std::sort(times.begin(), times.end());
    std::printf("events per round %zu, rounds %d, median %.1f ns per event (min %.1f, max %.1f)\n",
                steps.size() * kPassesPerRound, rounds, times[times.size() / 2], times.front(),
                times.back());
    return 0;
}
