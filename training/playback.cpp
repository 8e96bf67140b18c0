/*
 * Replays a checked script one event at a time from the text it holds, and can time those events
 * at a pace. `startPace` sets a step and the first due time, `due` compares that time with the
 * clock, and `tookDue` advances it by one step.
 */
#include "playback.h"

namespace talmun {

Playback::Playback(std::string text, ScriptReader::Start start, std::size_t total)
    : text_(std::move(text)), lines_(std::string_view(text_)), reader_(start), total_(total) {}

std::optional<ScriptEvent> Playback::next() {
    while (played_ < total_) {
        const auto line = lines_.next();
        if (!line) break;
        const std::string_view event = trimmed(*line);
        if (skipped(event)) continue;
        ScriptReader::Read read = reader_.read(event, lines_.number());
        // The script was checked before it waited here: every line reads as it did then.
        if (!read.event) break;
        ++played_;
        return std::move(read.event);
    }
    // When the lines run out or a line no longer yields an event, played_ jumps to total_, so done
    // holds and next keeps returning none.
    played_ = total_;
    return std::nullopt;
}

void Playback::startPace(int stepsPerSecond, TrainerClock::time_point now) {
    // One second divided into steps of the clock's ticks: 5 steps a second gives 200 ms.
    // stepsPerSecond must not be zero.
    const auto step = std::chrono::duration_cast<TrainerClock::duration>(std::chrono::seconds(1)) /
                      stepsPerSecond;
    pace_ = Pace{step, now};
}

bool Playback::due(TrainerClock::time_point now) const {
    return pace_ && !done() && pace_->next <= now;
}

void Playback::tookDue() {
    // The due time advances from the previous due time, not from now, so a late caller finds
    // several events due in a row and catches up instead of drifting.
    if (pace_) pace_->next += pace_->step;
}

}  // namespace talmun
