#pragma once

namespace talmun {

// A rectangle on the desktop, in the window system's (device-independent) pixels.
struct ScreenRect {
    int left, top, width, height;
};

struct ScreenPoint {
    int x, y;
    bool operator==(const ScreenPoint&) const = default;
};

// Where a window of `width` x `height` starts that is meant to start at `wanted`: there, if
// it fits in `available` (the screen without its panels); otherwise moved just far enough
// left or up to fit. A window larger than the area keeps its top-left corner in it, so its
// title bar stays within reach.
ScreenPoint fittedPosition(ScreenPoint wanted, int width, int height, const ScreenRect& available);

}  // namespace talmun
