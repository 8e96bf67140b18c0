/*
 * Checks the table of bilingual face texts. Each id must appear once, and German and English must
 * both be non-empty with the same {name} placeholders. English must hold no German letters and
 * only those non-ASCII symbols its German twin has. Lookup by id must return the table's own
 * entry, everyText must list every text for the fonts, and for counting texts the count and the
 * language choose the form.
 */
#include "face_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace talmun {
namespace {

// The placeholders of a text, "{name}" each.
std::multiset<std::string> placeholders(std::string_view text) {
    // A multiset, so a placeholder used twice must also appear twice in the other language; an
    // unclosed brace ends the scan.
    std::multiset<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        found.emplace(text.substr(open, close - open + 1));
    }
    return found;
}

// Characters beyond ASCII, as UTF-8 sequences, in the order they stand.
std::set<std::string> beyondAscii(std::string_view text) {
    std::set<std::string> found;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The sequence length comes from the UTF-8 lead byte: below 0x80 one byte, below 0xE0 two,
        // below 0xF0 three, otherwise four. The set keeps each sequence once, so "ä" (two bytes)
        // counts once however often it stands.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length > 1) found.emplace(text.substr(i, length));
        i += length;
    }
    return found;
}

constexpr std::string_view kGermanLetters[] = {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"};

TEST(FaceTexts, EachHasAUniqueIdAndBothTwins) {
    std::set<std::string_view> ids;
    for (const FaceText& face : faceTexts()) {
        SCOPED_TRACE(std::string(face.id));
        EXPECT_TRUE(ids.insert(face.id).second) << "twice";
        const std::string_view german = face.text.in(Language::german);
        const std::string_view english = face.text.in(Language::english);
        EXPECT_FALSE(german.empty());
        EXPECT_FALSE(english.empty());
        EXPECT_EQ(placeholders(english), placeholders(german));
        // The English may use the German's symbols (arrows, dashes), but no German letter.
        const std::set<std::string> german_symbols = beyondAscii(german);
        for (const std::string& symbol : beyondAscii(english)) {
            EXPECT_TRUE(german_symbols.contains(symbol)) << symbol << " in: " << english;
        }
        for (const std::string_view letter : kGermanLetters) {
            EXPECT_EQ(english.find(letter), std::string_view::npos) << english;
        }
        // Lookup by id must return the address of this very entry, not an equal copy.
        EXPECT_EQ(faceText(face.id), &face);
    }
    EXPECT_EQ(faceText("no.such.text"), nullptr);
}

TEST(FaceTexts, AreListedForTheFonts) {
    const std::vector<std::string_view> listed = everyText();
    for (const FaceText& face : faceTexts()) {
        for (const auto& [language, tag] : kLanguageTags) {
            // Each language's text of each face must appear among the listed strings, compared by
            // content.
            EXPECT_NE(std::find(listed.begin(), listed.end(), face.text.in(language)), listed.end())
                << face.id;
        }
    }
}

// A counting text has a form for each count, in each language, and the count chooses it.
TEST(FaceTexts, ACountChoosesItsForm) {
    struct Row {
        Language language;
        long count;
        std::string_view text;
    };
    const Row rows[] = {
        {Language::german, 1, "Skript abgespielt: {count} Schritt."},
        {Language::german, 0, "Skript abgespielt: {count} Schritte."},
        {Language::german, 2, "Skript abgespielt: {count} Schritte."},
        {Language::german, 21, "Skript abgespielt: {count} Schritte."},
        {Language::english, 1, "Script played: {count} step."},
        {Language::english, 0, "Script played: {count} steps."},
        {Language::english, 2, "Script played: {count} steps."},
        {Language::english, 101, "Script played: {count} steps."},
    };
    for (const Row& row : rows) {
        // In both languages only a count of 1 takes the singular; 0, 2, 21 and 101 all take the
        // plural.
        const FaceText* face = faceText("script.played", row.count, row.language);
        ASSERT_NE(face, nullptr) << row.count;
        EXPECT_EQ(face->text.in(row.language), row.text) << row.count;
    }
    // A counting id has no entry without a count, and an unknown id has none even with a count.
    EXPECT_EQ(faceText("script.played"), nullptr);
    EXPECT_EQ(faceText("no.such.text", 1, Language::german), nullptr);
    // Every form of a counting text has each other form beside it, and a {count} to fill.
    for (const FaceText& face : faceTexts()) {
        for (const auto& [form, name] : kPluralFormNames) {
            // Appended piece by piece: the Release build's g++ 12 warns falsely of overlapping
            // copies in a "." + std::string(...).
            std::string ending(1, '.');
            ending += name;
            // Only ids ending in a dot and a plural form name are counting forms; the rest are
            // skipped.
            if (!face.id.ends_with(ending)) continue;
            // The base id with the form name stripped, from which each sibling form's id is
            // rebuilt.
            const std::string_view id = face.id.substr(0, face.id.size() - ending.size());
            EXPECT_NE(face.text.german().find("{count}"), std::string_view::npos) << face.id;
            for (const auto& [other, otherName] : kPluralFormNames) {
                std::string otherId(id);
                otherId += '.';
                otherId += otherName;
                EXPECT_NE(faceText(otherId), nullptr) << face.id;
            }
        }
    }
}

}  // namespace
}  // namespace talmun
