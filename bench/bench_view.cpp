// The view model every face draws, and the announcements of one event: what a face asks for
// after each event, so it must stay well within what a held key's repeat allows.
#include <benchmark/benchmark.h>

#include "announcements.h"
#include "device_event.h"
#include "view_model.h"

namespace talmun {
namespace {

void BM_ViewOfOneEvent(benchmark::State& state) {
    Device device;
    device.panel.slider = 50;
    device.simulator.FormCreate();
    View before = viewOf(device, Language::english);
    int slider = 50;
    for (auto _ : state) {
        slider = slider == 50 ? 100 : 50;
        device.panel.slider = slider;
        apply(device.simulator, Event::slider);
        View after = viewOf(device, Language::english);
        benchmark::DoNotOptimize(announcements(before, after, Cause::slider, {"TrackBar1", {}}));
        before = std::move(after);
    }
}
BENCHMARK(BM_ViewOfOneEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace talmun

BENCHMARK_MAIN();
