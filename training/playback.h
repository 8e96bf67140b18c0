#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "script.h"

namespace talmun {

// The trainer's clock: playback at a pace and the slices of playback read it. Tests hand in a
// clock of their own.
using TrainerClock = std::chrono::steady_clock;

// The paces a face offers for playing a script, in steps a second; the first is the one chosen
// at the start.
inline constexpr std::array<int, 3> kPlaybackPaces = {2, 5, 20};

// The most a slice of playback holds its caller's thread: a face plays a long script in slices
// between its frames, and stays responsive.
inline constexpr std::chrono::microseconds kPlaybackSlice{20000};

// How far a script has played: its events played and all of them.
struct PlaybackProgress {
    std::size_t played = 0;
    std::size_t total = 0;
    bool operator==(const PlaybackProgress&) const = default;
};

// A script waiting to be played, already checked: its text, read again an event at a time as
// it plays, so that waiting costs the size of the script and no more. Not movable, since the
// reader reads the text it holds.
class Playback {
  public:
    // `total` is the number of its events, `start` how its reader takes a first event that does
    // not start the device.
    Playback(std::string text, ScriptReader::Start start, std::size_t total);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // The next event, or none once every one has played.
    std::optional<ScriptEvent> next();

    PlaybackProgress progress() const { return {played_, total_}; }
    bool done() const { return played_ == total_; }

    // Playing at a pace: from `now` the next event is due at once, each further one after a
    // step of the pace.
    void startPace(int stepsPerSecond, TrainerClock::time_point now);
    void pausePace() { pace_.reset(); }
    bool paced() const { return pace_.has_value(); }
    // Whether an event is due at `now`; the due one counts as played by `tookDue`.
    bool due(TrainerClock::time_point now) const;
    void tookDue();

  private:
    struct Pace {
        TrainerClock::duration step;
        TrainerClock::time_point next;
    };

    std::string text_;
    LineReader lines_;
    ScriptReader reader_;
    std::size_t played_ = 0;
    std::size_t total_;
    std::optional<Pace> pace_;
};

}  // namespace talmun
