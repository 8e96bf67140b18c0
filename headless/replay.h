#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>

#include "script.h"

namespace talmun {

// How a replay ends: the process exit status of the command line tool.
enum ReplayStatus : int {
    kReplayDone = 0,         // every event of the input ran
    kReplayUsage = 1,        // the command line is wrong
    kCheckUnmet = 1,         // with --check: a goal of the exercise is not met
    kSolveNone = 1,          // with --solve: no events meet the goals
    kReplayBadInput = 2,     // a line is no event; everything before it ran
    kReplayUnreadable = 3,   // the input cannot be opened or read
    kReplayUnwritable = 4,   // the output cannot be written
    kReplayOutOfMemory = 5,  // memory ran out; what ran before it stands
};

// Drives the simulator core from a script of events, one a line, exactly as the window would,
// and after each event writes the whole visible state as one line of JSON and flushes it.
//
//   create [SLIDER]   session CODE   slider N   back   fwd   both   unit
//
// Lines end with LF, CRLF or a lone CR; a UTF-8 byte order mark at the very start is skipped.
// Blank lines and lines starting with "#" are skipped. Returns kReplayDone at the end of the
// input, kReplayBadInput at the first bad line, kReplayUnreadable when `input` fails and
// kReplayUnwritable when `output` fails; in every case but the first after one line on
// `errors`. `inputName` names the input in that line.
int replay(std::istream& input, std::ostream& output, std::ostream& errors,
           std::string_view inputName = "standard input");

// Reads `input` as `reader` reads a script and hands each event with its line (trimmed) to
// `run`, which plays it and answers whether its output could be written. Returns as replay
// does, after reporting a fault on `errors`.
int playLines(std::istream& input, ScriptReader& reader, std::ostream& errors,
              std::string_view inputName,
              const std::function<bool(const ScriptEvent&, std::string_view)>& run);

// The error line of the tool: its name, then `message`.
void reportReplayError(std::ostream& errors, std::string_view message);

// Reports that `inputName` could not be read; returns kReplayUnreadable.
int reportUnreadable(std::ostream& errors, std::string_view inputName);

// Reports that the output could not be written; returns kReplayUnwritable.
int reportUnwritable(std::ostream& errors);

// Reports that memory ran out; returns kReplayOutOfMemory.
int reportOutOfMemory(std::ostream& errors);

}  // namespace talmun
