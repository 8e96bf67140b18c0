#pragma once

#include <string>
#include <vector>

#include "texts.h"

namespace talmun {

// The short help of every face, worded here: what each control of the device does and which
// keys work it, from the tables the faces answer to, so that the help names exactly those.
struct HelpRow {
    std::string key;      // "+", "Pfeil links"
    std::string meaning;  // "wie die Taste ▲", "Schieber 1 % nach links"
};

struct HelpView {
    std::string heading;
    std::vector<std::string> controls;  // what each control does, in the order they are met
    std::string keyboardHeading;
    std::string shortcutsIntro;
    std::vector<HelpRow> shortcuts;  // the device's own shortcuts
    std::string sliderKeysIntro;
    std::vector<HelpRow> sliderKeys;
    std::string wheel;
};

HelpView helpViewOf(Language language);

}  // namespace talmun
