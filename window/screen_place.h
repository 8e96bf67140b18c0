#pragma once

#include <QSize>

#include "window_placement.h"

class QWidget;

namespace talmun {

// Moves the window `window` to `wanted`, unless that would put part of it off the screen (a
// small screen, or a large scale factor): then just far enough to lie in the screen's
// available area. Its outer size counts, frame and title bar included; while the window
// manager has not told them yet, `frameAllowance` pixels stand for them each way, all of them
// above the window, where its title bar goes.
void placeOnScreen(QWidget& window, ScreenPoint wanted, int frameAllowance = 0);

// The outer size of `window`, or its size with `frameAllowance` round it while its frame is not
// known yet.
QSize outerSize(const QWidget& window, int frameAllowance);

}  // namespace talmun
