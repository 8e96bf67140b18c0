#pragma once

#include <span>
#include <string_view>

#include "texts.h"

namespace talmun {

// The texts a face shows around the device and gives to assistive technology: the names of
// the controls that take input, the status line, the menu map, the help, the switching
// diagrams, the language, size and reset controls. The device itself has none of them; the
// desktop window shows none.
//
// Each is found by its id and comes in each language. A text may hold placeholders in
// braces ("{unit}"), filled in by the face; both twins hold the same ones.
struct FaceText {
    std::string_view id;
    Text text;
};

std::span<const FaceText> faceTexts();

// The entry of `id`, or nullptr for an id of no entry.
const FaceText* faceText(std::string_view id);

}  // namespace talmun
