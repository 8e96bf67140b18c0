/*
 * Plays a script on one fresh device and, after each event, writes its state as a flushed line of
 * JSON. How reading ended becomes the tool's exit status. The report helpers each write one line
 * that starts with the tool's name and return the matching status.
 */
#include "replay.h"

#include <istream>
#include <ostream>
#include <string>

#include "json_state.h"

namespace talmun {

namespace {

constexpr std::string_view kToolName = "talmun-replay";

}  // namespace

void reportReplayError(std::ostream& errors, std::string_view message) {
    // The flush makes the message appear at once, even when the process ends right after.
    errors << kToolName << ": " << message << '\n' << std::flush;
}

int reportUnreadable(std::ostream& errors, std::string_view inputName) {
    reportReplayError(errors, "cannot read " + std::string(inputName));
    return kReplayUnreadable;
}

int reportUnwritable(std::ostream& errors) {
    reportReplayError(errors, "cannot write the output");
    return kReplayUnwritable;
}

int reportOutOfMemory(std::ostream& errors) {
    reportReplayError(errors, "out of memory");
    return kReplayOutOfMemory;
}

int playLines(std::istream& input, ScriptReader& reader, std::ostream& errors,
              std::string_view inputName,
              const std::function<bool(const ScriptEvent&, std::string_view)>& run) {
    const EventsRead read = readEvents(input, reader, run);
    switch (read.end) {
        case EventsRead::End::badLine:
            reportReplayError(errors, read.fault);
            return kReplayBadInput;
        case EventsRead::End::stopped:
            return reportUnwritable(errors);
        case EventsRead::End::input:
            break;
    }
    // Reaching the end of input can still hide a read error, so a bad stream turns a finished run
    // into an unreadable one.
    return input.bad() ? reportUnreadable(errors, inputName) : kReplayDone;
}

int replay(std::istream& input, std::ostream& output, std::ostream& errors,
           std::string_view inputName) {
    Device device;
    ScriptReader reader;
    return playLines(
        input, reader, errors, inputName, [&](const ScriptEvent& event, std::string_view line) {
            // The event is played before the line is written, so each line shows the state after
            // its event.
            play(event, device);
            output << jsonState(line, device.panel, device.simulator.state()) << '\n' << std::flush;
            // The stream's state after the flush answers playLines; false stops reading, which is
            // then reported as unwritable.
            return static_cast<bool>(output);
        });
}

}  // namespace talmun
