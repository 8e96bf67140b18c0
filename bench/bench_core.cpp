// The cost of the core alone: one event, from the controller to the panel writes, through a
// panel that only records; and beside it the same event through the training session, which
// adds the front panel, the recording and what the event changed.
#include <benchmark/benchmark.h>

#include "recording_panel.h"
#include "session.h"
#include "simulator.h"

namespace {

using talmun::RecordingPanel;
using talmun::Simulator;

// Slider event at menu position 0: measurement, recording, formatting, both LEDs, description.
void BM_SliderEvent(benchmark::State& state) {
    RecordingPanel panel;
    Simulator simulator(panel);
    simulator.FormCreate();
    int position = 0;
    for (auto _ : state) {
        panel.slider = position;
        position = position == 100 ? 0 : position + 1;
        simulator.TrackBar1Change();
        benchmark::DoNotOptimize(panel.lcd.data());
    }
}
BENCHMARK(BM_SliderEvent);

// Forward key in setting mode at the zero point: one step and the formatter.
void BM_SettingStep(benchmark::State& state) {
    RecordingPanel panel;
    Simulator simulator(panel);
    simulator.FormCreate();
    for (int i = 0; i < 3; ++i) simulator.SpeedButton2Click();
    simulator.LCD991Click();
    for (auto _ : state) {
        simulator.SpeedButton2Click();
        benchmark::DoNotOptimize(panel.lcd.data());
    }
}
BENCHMARK(BM_SettingStep);

// The slider event of BM_SliderEvent through Session::apply. The recording grows by a line an
// event; it starts anew now and then, as a reset would, so that the run measures the event.
void BM_SessionSliderEvent(benchmark::State& state) {
    constexpr int kEventsPerRecording = 100000;
    talmun::Session session;
    session.create();
    int position = 0;
    int events = 0;
    for (auto _ : state) {
        position = position == 100 ? 0 : position + 1;
        benchmark::DoNotOptimize(session.apply(talmun::Event::slider, position).changes);
        if (++events == kEventsPerRecording) {
            state.PauseTiming();
            session.create();
            events = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_SessionSliderEvent);

// The setting step of BM_SettingStep through Session::apply, with an exercise open.
void BM_SessionSettingStep(benchmark::State& state) {
    constexpr int kEventsPerRecording = 100000;
    talmun::Session session;
    session.openBuiltinExercise("02-measuring-range");
    session.reset();
    auto toTheSetting = [&session] {
        for (int i = 0; i < 3; ++i) session.apply(talmun::Event::fwd);
        session.apply(talmun::Event::both);
    };
    toTheSetting();
    int events = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(session.apply(talmun::Event::fwd).changes);
        if (++events == kEventsPerRecording) {
            state.PauseTiming();
            session.reset();
            toTheSetting();
            events = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_SessionSettingStep);

}  // namespace

BENCHMARK_MAIN();
