/*
 * Checks the translation tables in texts.h. Every translated German text must have an English twin
 * that differs from it, is printable ASCII and contains none of a list of telltale German words.
 * Every page's description, in every tagged language, must be its title, a blank line and its
 * body. The tests also check that everyText lists each language's string, that control hints and
 * captions resolve per language while the unit marking and the heading stay fixed, and that
 * language tags map only on an exact match.
 */
#include "texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace talmun {
namespace {

// Words that give away a German text left standing in an English one.
constexpr std::string_view kGermanWords[] = {" der ",       " die ",  " das ",   " und ",
                                             " des ",       " wird ", " kann ",  "Taster",
                                             "Einstellung", "Schalt", "Messwert"};

// An empty text counts as plain. Only space through '~' pass, so line breaks, tabs and every byte
// of a UTF-8 letter fail. Where char is signed, the first test already rejects bytes from 0x80 up;
// where it is unsigned, the cast lets the second test reject them.
bool plainAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c >= ' ' && static_cast<unsigned char>(c) < 0x7F; });
}

TEST(Texts, EveryGermanTextHasItsEnglishTwin) {
    for (const Text& text : everyTranslatedText()) {
        const std::string_view german = text.in(Language::german);
        const std::string_view english = text.in(Language::english);
        SCOPED_TRACE(std::string(german));
        // A text is either untranslated in both languages or translated in both. An empty German
        // text has nothing to compare, so the loop skips it.
        EXPECT_EQ(english.empty(), german.empty());
        if (german.empty()) continue;
        // An English string equal to the German one means the German text was copied over without
        // translation.
        EXPECT_NE(english, german);
        // Plain ASCII: no German letter, and nothing the page's fonts would have to carry
        // beyond what they always do.
        EXPECT_TRUE(plainAscii(english)) << english;
        // The spaces around the short words keep them from matching inside English words; for
        // example, " die " does not match "studied".
        for (const std::string_view word : kGermanWords) {
            EXPECT_EQ(english.find(word), std::string_view::npos) << word << " in: " << english;
        }
    }
}

TEST(Texts, DescriptionsAreTitleSeparatorAndBodyInEveryLanguage) {
    std::vector<const Page*> pages;
    for (const Page& page : kPages) pages.push_back(&page);
    // The secured password page is not one of kPages, so it is added here by hand.
    pages.push_back(&kPasswordSecuredPage);
    for (const Page* page : pages) {
        for (const auto& [language, tag] : kLanguageTags) {
            SCOPED_TRACE(std::string(tag) + ": " + std::string(page->title.german()));
            const std::string_view title = page->title.in(language);
            const std::string_view body = page->body.in(language);
            EXPECT_FALSE(title.empty());
            EXPECT_FALSE(body.empty());
            for (const std::string_view part : {title, body}) {
                // find_first_of matches either '\r' or '\n'. Keeping both out of titles and bodies
                // makes the separator the only line break in a description.
                EXPECT_EQ(part.find_first_of("\r\n"), std::string_view::npos) << part;
            }
            EXPECT_EQ(description(*page, language),
                      std::string(title) + "\r\n\r\n" + std::string(body));
        }
        // A description without a language is the German one.
        EXPECT_EQ(description(*page), description(*page, Language::german));
    }
}

TEST(Texts, EveryListedTextComesInEveryLanguage) {
    const std::vector<std::string_view> listed = everyText();
    for (const Text& text : everyTranslatedText()) {
        for (const auto& [language, tag] : kLanguageTags) {
            // Each language's string must appear verbatim in everyText's list, which is searched
            // linearly.
            EXPECT_NE(std::find(listed.begin(), listed.end(), text.in(language)), listed.end())
                << tag << ": " << text.in(language);
        }
    }
}

TEST(Texts, HintsAndCaptionsComeInEachLanguageAndTheDevicesMarkingStays) {
    const ControlText& led = controlText("LED1");
    EXPECT_EQ(led.hint.in(Language::german), "Indikator LED (grün) für Schaltpunkt 1");
    EXPECT_EQ(led.hint.in(Language::english), "Indicator LED (green) for switch point 1");
    EXPECT_EQ(controlText("StaticText14").caption.in(Language::german),
              "Begleittext zur Erklärung der Funktion:");
    EXPECT_EQ(controlText("StaticText14").caption.in(Language::english),
              "Text explaining the function:");
    // The unit label is the device's marking, and the heading the simulator's name.
    for (const auto& [language, tag] : kLanguageTags) {
        // The unit label is the same in every language and reports itself as untranslated. The
        // heading is always kWindowCaption.
        EXPECT_EQ(controlText("Label2").caption.in(language), "Einheit") << tag;
        EXPECT_EQ(controlText("StaticText3").caption.in(language), kWindowCaption) << tag;
    }
    EXPECT_FALSE(controlText("Label2").caption.translated());
    EXPECT_TRUE(controlText("StaticText5").caption.translated());
    // An unknown control name gives an empty hint instead of failing.
    EXPECT_TRUE(controlText("nothing").hint.in(Language::english).empty());
}

TEST(Texts, LanguageTags) {
    struct Case {
        std::string_view tag;
        std::optional<Language> language;
    };
    const Case cases[] = {{"de", Language::german}, {"en", Language::english},
                          {"fr", std::nullopt},     {"", std::nullopt},
                          {"EN", std::nullopt},     {"en-GB", std::nullopt}};
    // Tags match exactly and case-sensitively: "EN", "en-GB" and the empty tag all give no
    // language.
    for (const Case& c : cases) EXPECT_EQ(languageOfTag(c.tag), c.language) << c.tag;
    // entryOf looks up the other way in the same table, from a language to its tag.
    EXPECT_EQ(entryOf(kLanguageTags, Language::german), "de");
}

}  // namespace
}  // namespace talmun
