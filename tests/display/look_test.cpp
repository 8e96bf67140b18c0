#include "look.h"

#include <gtest/gtest.h>

#include <limits>

namespace talmun {
namespace {

// Pictures are shown at the scale they were drawn at that is nearest: 1 below a ratio of 1.5,
// 2 from it on.
TEST(Look, PictureScaleOfEachRatio) {
    struct Case {
        double ratio;
        int scale;
    };
    const Case cases[] = {
        {0.5, 1},
        {1, 1},
        {1.25, 1},
        {1.49, 1},
        {1.5, 2},
        {1.75, 2},
        {1.99, 2},
        {2, 2},
        {2.5, 2},
        {3, 2},
        {4, 2},
        {0, 1},
        {-1, 1},
        {std::numeric_limits<double>::quiet_NaN(), 1},
        {std::numeric_limits<double>::infinity(), 2},
    };
    for (const Case& c : cases) EXPECT_EQ(pictureScale(c.ratio), c.scale) << c.ratio;
}

}  // namespace
}  // namespace talmun
