// The simulator core and the display model under any sequence of user events, replayed through
// the headless panel, with the device's properties checked after every single event.
//
// The input is read as a script:
//   byte 0     start-up, with the slider at (byte % 101)
//   then one event per byte, chosen by its low three bits; the high five bits are its count n:
//     0  slider to (next byte % 101)        4  unit label
//     1  back                               5  back, n + 1 times
//     2  fwd                                6  fwd, n + 1 times
//     3  both keys                          7  slider to 0 (n even) or 100 (n odd)
// The runs of one key reach the far ends of the ranges (-1999, 9999) in fewer bytes; they stay
// short so that a random input stays quick to run.

#include <cstddef>
#include <cstdint>

#include "checking_panel.h"
#include "event_checks.h"
#include "simulator.h"

namespace talmun::fuzz {
namespace {

constexpr int kSliderPositions = 101;
// Bounds the work of one input, also of the longest the fuzzer makes.
constexpr long kMostEvents = 10000;

class Run {
  public:
    Run() : simulator_(panel_), checker_(simulator_, panel_, log_) {}

    void play(const std::uint8_t* data, std::size_t size) {
        panel_.slider = data[0] % kSliderPositions;
        apply(Event::create);
        for (std::size_t at = 1; at < size && events_ < kMostEvents; ++at) {
            const int code = data[at] & 7;
            const int count = data[at] >> 3;
            switch (code) {
                case 0:
                    panel_.slider = at + 1 < size ? data[++at] % kSliderPositions : 0;
                    apply(Event::slider);
                    break;
                case 1:
                    apply(Event::back);
                    break;
                case 2:
                    apply(Event::fwd);
                    break;
                case 3:
                    apply(Event::both);
                    break;
                case 4:
                    apply(Event::unit);
                    break;
                case 5:
                case 6:
                    for (int i = 0; i <= count && events_ < kMostEvents; ++i) {
                        apply(code == 5 ? Event::back : Event::fwd);
                    }
                    break;
                case 7:
                    panel_.slider = count % 2 == 0 ? 0 : kSliderPositions - 1;
                    apply(Event::slider);
                    break;
            }
        }
    }

  private:
    void apply(Event event) {
        const DeviceState before = simulator_.state();
        log_.add(event, panel_.slider);
        panel_.beginEvent();
        talmun::apply(simulator_, event);
        checker_.afterEvent(event, before);
        ++events_;
    }

    CheckingPanel panel_;
    Simulator simulator_;
    EventLog log_;
    EventChecker checker_;
    long events_ = 0;
};

}  // namespace
}  // namespace talmun::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    talmun::fuzz::Run run;
    run.play(data, size);
    return 0;
}
