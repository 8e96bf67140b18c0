#pragma once

#include <span>
#include <string_view>

#include "enum_table.h"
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

// A text that counts something comes in a form for each count its language tells apart: the
// entries "ID.one" and "ID.other" ("script.played.one": "... {count} step."). The face asks
// which form a count takes (pluralForm) and shows that entry; no face decides it itself.
enum class PluralForm { one, other, count };

// The names that end the ids of a counting text's forms, "one" and "other".
inline constexpr EnumTable<PluralForm, std::string_view> kPluralFormNames = {{
    {PluralForm::one, "one"},
    {PluralForm::other, "other"},
}};
static_assert(coversEachInOrder(kPluralFormNames));

// The form that `count` takes in `language`.
PluralForm pluralForm(Language language, long count);

// The entry of the counting text `id` in the form for `count`, or nullptr when it has none.
const FaceText* faceText(std::string_view id, long count, Language language);

}  // namespace talmun
