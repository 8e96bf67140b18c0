#include "window_placement.h"

#include <algorithm>

namespace talmun {

namespace {

// One axis: no further than the end allows, then no earlier than the start.
int fitted(int wanted, int extent, int start, int length) {
    return std::max(std::min(wanted, start + length - extent), start);
}

}  // namespace

ScreenPoint fittedPosition(ScreenPoint wanted, int width, int height, const ScreenRect& available) {
    return {fitted(wanted.x, width, available.left, available.width),
            fitted(wanted.y, height, available.top, available.height)};
}

}  // namespace talmun
