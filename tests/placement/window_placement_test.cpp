/*
 * Checks that fittedPosition keeps a 640 x 480 window at its wanted point (232, 95) or shifts it,
 * within a screen's available rectangle, just far enough to fit. Each row of kCases becomes one
 * instance of the parameterised test, and the PrintTo overloads let gtest show failing points and
 * cases readably.
 */
#include "window_placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace talmun {

// Lives in namespace talmun beside ScreenPoint, so gtest finds it by argument-dependent lookup
// when EXPECT_EQ prints a mismatch.
void PrintTo(const ScreenPoint& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

namespace {

struct PlacementCase {
    const char* what;
    ScreenRect available;
    int width, height;
    ScreenPoint expected;
};

// The window is 640 x 480 and wants to start at (232, 95), as designed.
const PlacementCase kCases[] = {
    {"a 1024 x 768 screen takes it where it wants", {0, 0, 1024, 768}, 640, 480, {232, 95}},
    {"a frame of its own still fits", {0, 0, 1024, 768}, 646, 509, {232, 95}},
    {"exactly fitting at its place stays", {0, 0, 872, 575}, 640, 480, {232, 95}},
    {"one pixel too narrow moves one to the left", {0, 0, 871, 575}, 640, 480, {231, 95}},
    {"one pixel too low moves one up", {0, 0, 872, 574}, 640, 480, {232, 94}},
    {"1280 x 1024 at 200 % moves left and up", {0, 0, 640, 512}, 640, 480, {0, 32}},
    {"an 800 x 600 screen moves it left only", {0, 0, 800, 600}, 640, 480, {160, 95}},
    {"a panel on the left and at the top pushes it on",
     {250, 100, 1000, 700},
     640,
     480,
     {250, 100}},
    {"a panel at the bottom lifts it", {0, 0, 1024, 540}, 640, 480, {232, 60}},
    {"a second screen to the right takes the place in its own area",
     {1920, 0, 1024, 768},
     640,
     480,
     {1920, 95}},
    {"larger than the area: its top-left corner in the area", {0, 30, 600, 400}, 640, 480, {0, 30}},
};

// Names each instance by its description instead of dumping the struct's bytes.
void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.what;
}

class WindowPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacement, KeepsThePositionOrMovesJustFarEnoughToFit) {
    const PlacementCase& c = GetParam();
    // For {0, 0, 871, 575}, the right edge 232 + 640 = 872 overruns 871 by one, so x becomes 231,
    // while the bottom 95 + 480 = 575 still fits.
    EXPECT_EQ(fittedPosition({232, 95}, c.width, c.height, c.available), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowPlacement, testing::ValuesIn(kCases));

}  // namespace
}  // namespace talmun
