#pragma once

class QWidget;

namespace talmun::bench {

// Ends the application right after the first frame of `window` has been painted and handed to
// the window system, and writes two lines on standard output for talmun-bench-startup:
//
//     first-frame-ns <steady clock at that moment, in nanoseconds>
//     widgets-painted <how many widgets that frame painted>
//
// Call it before showing the window; the QApplication must exist.
void quitAfterFirstFrame(QWidget& window);

}  // namespace talmun::bench
