#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

#include "events.h"

namespace talmun {

// How a replay ends: the process exit status of the command line tool.
enum ReplayStatus : int {
    kReplayDone = 0,        // every event of the input ran
    kReplayUsage = 1,       // the command line is wrong
    kReplayBadInput = 2,    // a line is no event; everything before it ran
    kReplayUnreadable = 3,  // the input cannot be opened or read
    kReplayUnwritable = 4,  // the output cannot be written
};

// One event of a script: its word, the event it stands for, how many arguments it takes, and
// its line in the usage.
struct EventSyntax {
    std::string_view word;
    Event event;
    int minArguments;
    int maxArguments;
    std::string_view synopsis;
    std::string_view meaning;
};

// The events a script can name, in the order the usage lists them.
std::span<const EventSyntax> replayEvents();

// Drives the simulator core from a script of events, one a line, exactly as the window would,
// and after each event writes the whole visible state as one line of JSON and flushes it.
//
//   create [SLIDER]   slider N   back   fwd   both   unit
//
// Lines end with LF, CRLF or a lone CR; a UTF-8 byte order mark at the very start is skipped.
// Blank lines and lines starting with "#" are skipped. Returns kReplayDone at the end of the
// input, kReplayBadInput at the first bad line, kReplayUnreadable when `input` fails and
// kReplayUnwritable when `output` fails; in every case but the first after one line on
// `errors`. `inputName` names the input in that line.
int replay(std::istream& input, std::ostream& output, std::ostream& errors,
           std::string_view inputName = "standard input");

// The error line of the tool: its name, then `message`.
void reportReplayError(std::ostream& errors, std::string_view message);

// Reports that `inputName` could not be read; returns kReplayUnreadable.
int reportUnreadable(std::ostream& errors, std::string_view inputName);

// Reports that the output could not be written; returns kReplayUnwritable.
int reportUnwritable(std::ostream& errors);

}  // namespace talmun
