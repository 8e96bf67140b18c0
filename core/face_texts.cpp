#include "face_texts.h"

#include <algorithm>
#include <array>

namespace talmun {

namespace {

// German first, then its English twin; ids name what the text is for, grouped by where it
// shows.
constexpr std::array kFaceTexts = std::to_array<FaceText>({
    // The page as a whole.
    {"page.heading", {"Korvex / Talmun Simulator", "Korvex / Talmun Simulator"}},
    {"language.german", {"Deutsch", "Deutsch"}},
    {"language.english", {"English", "English"}},

    // The device's controls for the keyboard and assistive technology.

    // Around the device: status, menu map, help, size, reset.

    // The switching diagrams of the two outputs.
});

}  // namespace

std::span<const FaceText> faceTexts() {
    return kFaceTexts;
}

const FaceText* faceText(std::string_view id) {
    const auto found = std::find_if(kFaceTexts.begin(), kFaceTexts.end(),
                                    [id](const FaceText& text) { return text.id == id; });
    return found == kFaceTexts.end() ? nullptr : &*found;
}

}  // namespace talmun
