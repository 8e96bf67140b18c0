#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "device_event.h"
#include "front_panel.h"
#include "input_limits.h"
#include "snapshot.h"

namespace talmun {

// What an event word takes after it.
enum class Argument { none, sliderPosition, sessionCode };

// One word of a script: the event it stands for, its argument, how many arguments it takes,
// and its line in the usage. `session` starts the device as `create` does, from a session
// code instead of the start-up values.
struct EventSyntax {
    std::string_view word;
    Event event;
    Argument argument;
    int minArguments;
    int maxArguments;
    std::string_view synopsis;
    std::string_view meaning;
};

// The word that starts a script from a session code.
inline constexpr std::string_view kSessionWord = "session";

// The words a script can hold, in the order the usage lists them.
std::span<const EventSyntax> replayEvents();

// One event line read: its word, the argument as written ("" for none) and what it stands
// for, and its line number.
struct ScriptEvent {
    const EventSyntax* syntax = nullptr;
    std::string argument;
    std::optional<int> slider;         // create and slider: where the slider stands then
    std::optional<Snapshot> snapshot;  // session: the state it starts in
    long line = 0;
};

// Reads the event lines of one script in order: the word and its argument, and that the
// device is started first and once. A fault is described without its line number.
class ScriptReader {
  public:
    // Whether the device has been started before the script: then its events go on from
    // there, unless its first one starts the device anew.
    enum class Start { byScript, before };
    explicit ScriptReader(Start start = Start::byScript) : startedBefore_(start == Start::before) {}

    struct Read {
        std::optional<ScriptEvent> event;
        std::string fault;
    };
    // `line` is an event line: trimmed, neither blank nor a comment.
    Read read(std::string_view line, long number);

  private:
    std::optional<std::string> orderFault(const EventSyntax& syntax) const;

    const EventSyntax* start_ = nullptr;
    bool startedBefore_;
    bool first_ = true;
};

// The device a script drives: the core behind a headless panel.
struct Device {
    Device() : simulator(panel) {}
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    FrontPanel panel;
    Simulator simulator;
};

// Runs `event` on the device's simulator and panel, as the window would.
void play(const ScriptEvent& event, Simulator& simulator, FrontPanel& panel);
inline void play(const ScriptEvent& event, Device& device) {
    play(event, device.simulator, device.panel);
}

// Whether `event` starts the device (create or session).
bool starts(const ScriptEvent& event);

// The snapshot of the device as it stands.
Snapshot snapshotOf(const Simulator& simulator, const FrontPanel& panel);

// The lines of a script or an exercise one by one, ended by LF, CRLF or a lone CR, without
// their line end and without a UTF-8 byte order mark in front of the first; each with its
// number. A line stays valid until the next is read. Reading stops at a line that is not
// UTF-8, that is longer than kLineBytesLimit or that takes the input beyond its limit, and at
// a byte order mark of UTF-16 or UTF-32 or a second one of UTF-8 at the start; `fault` then
// says why, without the line number (`number` is that line's). A line is read up to one byte
// beyond its limit and no further, so that an endless line costs no more memory than a long
// one. A whole text in memory is read without a stream, so that the web page's module carries
// no stream code; both readings give the same lines and faults.
class LineReader {
  public:
    explicit LineReader(std::istream& input, TextLimit limit = kScriptLimit)
        : input_(&input), limit_(limit) {}
    // `text` must outlive the reader.
    explicit LineReader(std::string_view text, TextLimit limit = kScriptLimit)
        : text_(text), limit_(limit) {}

    std::optional<std::string_view> next();
    long number() const { return number_; }
    // Why reading stopped before the end; empty at the end.
    const std::string& fault() const { return fault_; }

  private:
    bool take(std::string_view& line);
    int get();
    std::optional<std::string> faultOf(std::string_view& line) const;

    std::istream* input_ = nullptr;
    std::string_view text_;  // what of the text has not been read
    TextLimit limit_;
    std::string line_;
    std::size_t consumed_ = 0;  // bytes read, line ends included
    bool afterCr_ = false;      // the last line ended with a CR: an LF now belongs to it
    long number_ = 0;
    std::string fault_;
};

// `line` without blanks at either end.
std::string_view trimmed(std::string_view line);

// Whether a trimmed line holds no event: blank, or a comment starting with "#".
bool skipped(std::string_view line);

// The fault of a slider position out of the slider's range, the position as a message shows it.
std::string outOfSliderRange(std::string_view position);

// The script's writer, beside its reader: appends the line of `event` to `script`, the word and
// for create and slider the slider's position `slider` ("create 50", "slider 75", "fwd").
void writeEvent(std::string& script, Event event, int slider);
// Appends the line that starts the device from a session code ("session CODE").
void writeSessionStart(std::string& script, std::string_view code);

// The message for a fault on line `number`, as the replay driver reports it after its name.
std::string lineFault(long number, std::string_view fault);

// How reading the events of an input ended: at its end, at a bad line (`fault` is its
// message, lineFault: an event that is wrong, a line the LineReader refuses, or the event
// beyond kScriptEventsLimit), or because the taker asked to stop.
struct EventsRead {
    enum class End { input, badLine, stopped } end = End::input;
    std::string fault;
};

// Hands every event of `input`, read by `reader`, with its trimmed line to `take`, which
// answers whether to go on.
EventsRead readEvents(std::istream& input, ScriptReader& reader,
                      const std::function<bool(ScriptEvent&, std::string_view)>& take);
EventsRead readEvents(LineReader& lines, ScriptReader& reader,
                      const std::function<bool(ScriptEvent&, std::string_view)>& take);

// A whole script read without running it: its events up to the first bad line, and that
// line's message (lineFault), empty when every line is good.
struct ScriptReading {
    std::vector<ScriptEvent> events;
    std::string fault;
};
ScriptReading readScript(std::string_view text);

}  // namespace talmun
