#include "help_view.h"

#include <gtest/gtest.h>

namespace talmun {
namespace {

// The help names the keys the faces answer to, with what each does worked out from the
// slider's settings: a line, a page, or the whole way to an end.
TEST(HelpView, NamesEachKeyWithWhatItDoesInEitherLanguage) {
    const HelpView german = helpViewOf(Language::german);
    ASSERT_EQ(german.shortcuts.size(), 4u);
    EXPECT_EQ(german.shortcuts[1].key, "+");
    EXPECT_EQ(german.shortcuts[1].meaning, "wie die Taste ▲");
    ASSERT_EQ(german.sliderKeys.size(), 8u);
    EXPECT_EQ(german.sliderKeys[0].key, "Pfeil links");
    EXPECT_EQ(german.sliderKeys[0].meaning, "Schieber 1 % nach links");
    EXPECT_EQ(german.sliderKeys[5].meaning, "Schieber 1 % nach rechts");
    EXPECT_EQ(german.sliderKeys[6].meaning, "Schieber ganz nach links");
    EXPECT_EQ(german.wheel, "Mausrad über dem Schieber: 1 % je Raste");
    EXPECT_NE(german.controls[2].find("von 0 bis 100 %"), std::string::npos) << german.controls[2];

    const HelpView english = helpViewOf(Language::english);
    EXPECT_EQ(english.heading, "How to use");
    EXPECT_EQ(english.sliderKeys[7].meaning, "Slider all the way to the right");
}

}  // namespace
}  // namespace talmun
