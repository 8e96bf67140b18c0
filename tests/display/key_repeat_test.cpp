#include "key_repeat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace talmun {
namespace {

using std::chrono::milliseconds;

TEST(KeyRepeat, TheFirstRepeatComesAfterAboutFourTenthsOfASecond) {
    EXPECT_GE(keyRepeatTime(1), milliseconds{300});
    EXPECT_LE(keyRepeatTime(1), milliseconds{500});
}

// 8.00 to 10.00 on the display: 200 steps of a held key in about five seconds. A finger's
// press makes its step at the first repeat, so its 200th step is the 200th repeat.
TEST(KeyRepeat, TwoHundredStepsComeWithinAboutFiveSeconds) {
    EXPECT_LE(keyRepeatTime(200), milliseconds{5000});
    EXPECT_GE(keyRepeatTime(200), milliseconds{4000}) << "no faster than a user can follow";
}

// Each wait is at most the one before it, and the steady one holds from where the list ends.
TEST(KeyRepeat, TheRepeatsComeEverFasterAndThenSteadily) {
    for (int n = 2; n < 300; ++n) {
        EXPECT_LE(keyRepeatInterval(n), keyRepeatInterval(n - 1)) << n;
        EXPECT_EQ(keyRepeatTime(n), keyRepeatTime(n - 1) + keyRepeatInterval(n)) << n;
    }
    EXPECT_GT(keyRepeatInterval(2), keyRepeatInterval(300));
    EXPECT_EQ(keyRepeatInterval(300), kKeyRepeatSteadyInterval);
    // A face walks the list and keeps its last wait: the same times as the rule's.
    milliseconds walked{0};
    for (int n = 1; n < 300; ++n) {
        const std::size_t index =
            std::min(static_cast<std::size_t>(n) - 1, kKeyRepeatWaitList.size() - 1);
        walked += kKeyRepeatWaitList.at(index);
        EXPECT_EQ(walked, keyRepeatTime(n)) << n;
    }
}

// The keys repeat, and nothing else: the display flips the mode, the unit label steps past
// the unit.
TEST(KeyRepeat, OnlyTheKeysRepeat) {
    for (const ControlLayout& control : kControlLayout) {
        const bool steps = control.event == Event::back || control.event == Event::fwd;
        EXPECT_EQ(repeatsWhenHeld(control.kind), steps) << std::string(control.name);
    }
}

TEST(KeyRepeat, AFingerAndAPenRepeatTheMouseOnlyWhenAsked) {
    EXPECT_TRUE(repeatsUnasked(PointerKind::touch));
    EXPECT_TRUE(repeatsUnasked(PointerKind::pen));
    EXPECT_FALSE(repeatsUnasked(PointerKind::mouse));
}

}  // namespace
}  // namespace talmun
