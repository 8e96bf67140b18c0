// The cost of the core alone: one event, from the controller to the panel writes, through a
// panel that only records.
#include <benchmark/benchmark.h>

#include "recording_panel.h"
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

}  // namespace

BENCHMARK_MAIN();
