#pragma once

#include <string>

namespace talmun::bench {

// What one start of a program cost, measured from outside the process.
struct StartupSample {
    double firstFrameMs = 0;  // from just before the spawn to its first painted frame
    double exitMs = 0;        // from just before the spawn to the end of the process
    double cpuMs = 0;         // user + system time of the process, to its end
    double peakRssMiB = 0;    // the process's peak resident set size
    int widgetsPainted = 0;   // widgets painted in the first frame, as the program counted them
};

// Starts `program` (one of the talmun-bench-startup-* programs, which end right after their
// first frame), waits for its end and measures it. Throws std::runtime_error when it cannot
// be started, fails, or does not report its first frame.
StartupSample runOnce(const std::string& program);

}  // namespace talmun::bench
