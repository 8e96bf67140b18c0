#pragma once

#include <cstdio>
#include <iosfwd>
#include <span>

namespace talmun {

// The command line tool talmun-replay:
//
//   talmun-replay [-h | --help | --version] [FILE]
//   talmun-replay --check EXERCISE [--seed N] [--csv] [FILE...]
//   talmun-replay --solve EXERCISE [--seed N]
//
// replays FILE, or `standardInput` when FILE is "-" or missing, to `output`, checks scripts
// against an exercise or writes the fewest events that solve it, and reports faults on
// `errors`. `arguments` are those after the program's name. Returns the exit status
// (ReplayStatus). Uses only the standard library, so that every build of the tool answers
// with the same bytes and statuses.
int replayCommand(std::span<const char* const> arguments, std::FILE* standardInput,
                  std::ostream& output, std::ostream& errors);

}  // namespace talmun
