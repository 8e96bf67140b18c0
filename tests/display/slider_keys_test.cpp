#include "slider_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace talmun {
namespace {

// A slider whose line and page differ, so that no key can pass with the other's size.
constexpr SliderSettings kWide{0, 100, 50, 1, 10, 5};

struct KeyCase {
    const char* key;
    int from;
    int to;
};

TEST(SliderKeys, EachKeyMovesByItsStepAndStaysInTheRange) {
    const KeyCase cases[] = {
        {"ArrowLeft", 50, 49},    {"ArrowUp", 50, 49}, {"ArrowRight", 50, 51},
        {"ArrowDown", 50, 51},    {"PageUp", 50, 40},  {"PageDown", 50, 60},
        {"Home", 50, 0},          {"End", 50, 100},    {"ArrowLeft", 0, 0},
        {"ArrowRight", 100, 100}, {"PageUp", 4, 0},    {"PageDown", 95, 100},
        {"Home", 0, 0},           {"End", 100, 100},
    };
    for (const KeyCase& c : cases) {
        const SliderKey* key = sliderKey(c.key);
        ASSERT_NE(key, nullptr) << c.key;
        EXPECT_EQ(movedSliderPosition(kWide, key->move, c.from), c.to)
            << c.key << " from " << c.from;
    }
}

TEST(SliderKeys, OtherKeysMoveNothing) {
    for (const char* name : {"Enter", "a", "", "Left", "arrowleft", "Tab"}) {
        EXPECT_EQ(sliderKey(name), nullptr) << name;
    }
}

// Every key names a move that changes the position somewhere in the range, and no name is
// listed twice.
TEST(SliderKeys, TheTableIsSound) {
    for (std::size_t i = 0; i < kSliderKeys.size(); ++i) {
        const SliderKey& key = kSliderKeys.at(i);
        EXPECT_EQ(sliderKey(key.name), &key) << std::string(key.name);
        EXPECT_TRUE(key.move.direction == -1 || key.move.direction == 1) << std::string(key.name);
        EXPECT_NE(sliderStep(kTrackBar1Settings, key.move), 0) << std::string(key.name);
    }
}

// The wheel moves as the keys that raise the value by a line.
TEST(SliderKeys, AWheelNotchMovesALine) {
    EXPECT_EQ(sliderStep(kWide, kSliderWheelNotch), kWide.lineSize);
    EXPECT_EQ(movedSliderPosition(kWide, kSliderWheelNotch, 100), 100);
}

}  // namespace
}  // namespace talmun
