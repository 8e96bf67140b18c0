#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enum_table.h"

namespace talmun {

// Every text of the simulator lives in texts.cpp: the menu pages with their descriptions, the
// unit label's texts and the window's fixed captions and hints. The device speaks German; the
// texts that a face may show in another language inside the window (the descriptions, the
// window's own captions and the hints) carry their English twin in the same row. The device's
// own markings (the display's texts, the unit label's texts, "SP 1" and the maker's name on the
// front plate) and the replay driver's output stay German in every language.

enum class Language { german, english, count };

// Language tags as the web knows them (the page's lang attribute), German first: the default.
inline constexpr EnumTable<Language, std::string_view> kLanguageTags = {{
    {Language::german, "de"},
    {Language::english, "en"},
}};
static_assert(coversEachInOrder(kLanguageTags));

// The language of a tag, or none for a tag of no language above.
std::optional<Language> languageOfTag(std::string_view tag);

// The language of the device's own markings, whatever language a face shows round them.
inline constexpr Language kMarkingLanguage = Language::german;

// A text in each language. Built only from both, so that no German text can be written
// without its English twin; both are empty where a control has no hint. A name or one of the
// device's markings is the same in every language, and says so (untranslated).
class Text {
  public:
    constexpr Text(std::string_view german, std::string_view english)
        : german_(german), english_(english) {}
    static constexpr Text untranslated(std::string_view text) { return Text(text); }
    constexpr std::string_view in(Language language) const {
        return language == Language::english ? english_ : german_;
    }
    constexpr std::string_view german() const { return german_; }
    constexpr bool translated() const { return translated_; }

  private:
    constexpr explicit Text(std::string_view text)
        : german_(text), english_(text), translated_(false) {}
    static_assert(kEnumCount<Language> == 2, "a text holds one twin per language");
    std::string_view german_;
    std::string_view english_;
    bool translated_ = true;
};

struct Page {
    std::string_view label;  // four display characters, sent to the display as they stand
    Text title;
    Text body;
};

inline constexpr int kMenuPositions = 19;
inline constexpr std::string_view kDescriptionSeparator = "\r\n\r\n";

// One page per menu position. Position 0 shows the measured value instead of a label.
extern const std::array<Page, kMenuPositions> kPages;
// Position 1 with the password protection switched on. Nothing in the device switches it
// on, so the page is kept for completeness and never shown.
extern const Page kPasswordSecuredPage;
// Labels of positions 11 and 12 in comparison mode (the table holds the hysteresis ones).
inline constexpr std::string_view kComparisonLabel1 = "CP 1";
inline constexpr std::string_view kComparisonLabel2 = "CP 2";

inline constexpr int kUnitCount = 10;
extern const std::array<std::string_view, kUnitCount> kUnitTexts;

// Title, separator and body, as the description panel shows them.
std::string description(const Page& page, Language language = Language::german);

// The window's fixed texts, by control name, each in every language: the captions of the
// window's own texts (heading, introduction, the description panel's and the slider's
// captions, the footer) and the hints that explain the controls. The unit label's caption is
// the device's marking, untranslated.
struct ControlText {
    std::string_view name;
    Text caption;
    Text hint;
};
extern const std::array<ControlText, 24> kControlTexts;
// The control's entry, or an empty one for an unknown name.
const ControlText& controlText(std::string_view name);

inline constexpr std::string_view kWindowCaption = "Korvex / Talmun Simulator";

// Every text inside the window that comes in each language: the pages' titles and bodies,
// the captions that are translated and the hints.
std::vector<Text> everyTranslatedText();

// Every text above and every face text (face_texts.h) in every language, for what has to be
// ready for any of them: the web page's fonts carry only the characters these texts use. A
// text added here goes into this list too.
std::vector<std::string_view> everyText();

}  // namespace talmun
