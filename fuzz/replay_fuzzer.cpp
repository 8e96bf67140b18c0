// The replay driver's reading of a script under arbitrary bytes: lines, line ends, words,
// numbers and messages. The run must never crash and must answer as a script's reader
// expects: one JSON line per event line that ran, at most one short, printable message, and
// only the statuses that a script in memory can give.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "replay.h"
#include "replay_checks.h"

namespace talmun::fuzz {
namespace {

// The longest message: the tool's name, a line number, the longest fault, and an excerpt of
// forty characters each written as a six-character escape.
constexpr std::size_t kLongestMessage = 400;
constexpr std::string_view kLinePrefix = "talmun-replay: line ";
constexpr std::string_view kStateKeys[] = {"event", "led1",        "led2", "text", "value",
                                           "cells", "description", "unit", "state"};

struct Replayed {
    std::string script;
    int status;
    std::string output;
    std::string errors;

    std::string context() const {
        return "script " + quoted(script) + "\nstatus " + std::to_string(status) + "\nerrors " +
               quoted(errors) + "\noutput " + quoted(output.substr(0, 2000));
    }
};

std::vector<std::string> outputLines(const Replayed& r) {
    if (!r.output.empty() && r.output.back() != '\n')
        fail("output ends inside a line", r.context());
    std::vector<std::string> lines;
    std::istringstream stream(r.output);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The line the message names, 1-based; 0 when the run ended without one.
std::size_t requireMessage(const Replayed& r) {
    if (r.status == kReplayDone) {
        if (!r.errors.empty()) fail("a run that ended well reported something", r.context());
        return 0;
    }
    const std::string_view message(r.errors);
    if (message.size() > kLongestMessage) fail("a message is too long", r.context());
    if (!message.starts_with(kLinePrefix) || !message.ends_with('\n')) {
        fail("a message names no line or is no line", r.context());
    }
    if (!isPrintableUtf8(message.substr(0, message.size() - 1))) {
        fail("a message holds a raw control character or a byte that is not UTF-8", r.context());
    }
    std::size_t line = 0;
    for (std::size_t at = kLinePrefix.size(); at < message.size() && message[at] != ':'; ++at) {
        if (message[at] < '0' || message[at] > '9') fail("a bad line number", r.context());
        line = line * 10 + static_cast<std::size_t>(message[at] - '0');
    }
    return line;
}

void check(const Replayed& r) {
    if (r.status != kReplayDone && r.status != kReplayBadInput) {
        fail("a script in memory ended with a status other than 0 or 2", r.context());
    }
    const std::size_t badLine = requireMessage(r);
    const std::vector<std::string> lines = scriptLines(r.script);
    if (badLine > lines.size() || (badLine > 0 && !isEventLine(lines[badLine - 1]) &&
                                   !refusedAsText(r.script, lines, badLine - 1))) {
        fail("the message names a line that is no event line", r.context());
    }
    // The events that ran: every event line, or those before the bad one.
    std::vector<std::string_view> ran;
    const std::size_t end = badLine > 0 ? badLine - 1 : lines.size();
    for (std::size_t i = 0; i < end; ++i) {
        if (isEventLine(lines[i])) ran.push_back(withoutBlanks(lines[i]));
    }
    const std::vector<std::string> output = outputLines(r);
    if (output.size() != ran.size()) fail("not one JSON line per event line that ran", r.context());
    for (std::size_t i = 0; i < output.size(); ++i) {
        const auto json = readJsonLine(output[i]);
        if (!json) fail("an output line is no JSON object", r.context());
        if (!isPrintableUtf8(output[i])) fail("an output line holds a raw control", r.context());
        if (json->event != ran[i]) fail("an output line names another event", r.context());
        for (const std::string_view key : kStateKeys) {
            if (std::find(json->keys.begin(), json->keys.end(), key) == json->keys.end()) {
                fail("an output line lacks a member", r.context());
            }
        }
    }
}

}  // namespace
}  // namespace talmun::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    talmun::fuzz::Replayed r;
    r.script.assign(reinterpret_cast<const char*>(data), size);
    std::istringstream input(r.script);
    std::ostringstream output, errors;
    r.status = talmun::replay(input, output, errors);
    r.output = output.str();
    r.errors = errors.str();
    talmun::fuzz::check(r);
    return 0;
}
