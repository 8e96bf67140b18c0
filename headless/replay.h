#pragma once

#include <iosfwd>

namespace talmun {

// Drives the simulator core from a script of events, one a line, exactly as the window would,
// and after each event writes the whole visible state as one line of JSON.
//
//   create [SLIDER]   slider N   back   fwd   both   unit
//
// Blank lines and lines starting with "#" are skipped. Returns the process exit status:
// 0 at the end of the input, 2 at the first bad line (after reporting it on `errors`).
int replay(std::istream& input, std::ostream& output, std::ostream& errors);

}  // namespace talmun
