#pragma once

#include "window_placement.h"

class QWidget;

namespace talmun {

// Moves the window `window` to `wanted`, unless that would put part of it off the screen (a
// small screen, or a large scale factor): then just far enough to lie in the screen's
// available area. Its outer size counts, frame and title bar included, as far as they are
// known yet.
void placeOnScreen(QWidget& window, ScreenPoint wanted);

}  // namespace talmun
