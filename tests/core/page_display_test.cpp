/*
 * Checks what the simulator's aktdisplay writes to the front panel's LCD and memo for each menu
 * position, using the panel, simulator and state() of the Started fixture from fixture.h. Each
 * test sets state fields, calls aktdisplay and compares the LCD with a four-character label and
 * the memo with the page's German title and body joined by "\r\n\r\n". The tests also check the
 * exact endings of the page texts, the labels that depend on the hysteresis flags and the password
 * flag, and that walking every page leaves the measurement fields alone.
 */
#include <string>

#include "fixture.h"
#include "texts.h"

namespace talmun {
namespace {

using PageDisplay = Started;

TEST_F(PageDisplay, StartUpShowsTheMeasuredValueAndItsDescription) {
    EXPECT_EQ(panel.lcd, "12.00");
    EXPECT_EQ(panel.memo,
              "Simulation des Messwertes\r\n\r\nDurch Verschieben des Messwertsimulators kann der "
              "Messwert zwischen Messbereichsanfang und Messbereichsende simuliert werden");
}

TEST_F(PageDisplay, EveryPositionShowsItsLabelAndDescription) {
    // The labels are indexed by menu position. Index 0 is nullptr because position 0 shows the
    // measured value instead of a label; the start-up test covers it, and the loop starts at 1.
    const char* labels[] = {nullptr, "PAOf", "dP  ", "ZP  ", "EP  ", "FILT", "HILO",
                            "S1on",  "S1of", "S2on", "S2of", "HY 1", "HY 2", "d1on",
                            "d1of",  "d2on", "d2of", "LoPr", "HiPr"};
    for (int position = 1; position < kMenuPositions; ++position) {
        state().menuposition = position;
        simulator.aktdisplay();
        EXPECT_EQ(panel.lcd, labels[position]) << "position " << position;
        const Page& page = kPages[static_cast<std::size_t>(position)];
        EXPECT_EQ(panel.memo,
                  std::string(page.title.german()) + "\r\n\r\n" + std::string(page.body.german()));
    }
}

TEST_F(PageDisplay, DescriptionsKeepTheirExactEndings) {
    // The start page's body ends without a full stop, and page 2's ends with a full stop and a
    // trailing space. Every other page ends on a full stop, so trimming or re-punctuating any text
    // fails here.
    EXPECT_EQ(kPages[0].body.german().back(), 'n');
    EXPECT_TRUE(kPages[2].body.german().ends_with("werden. "));
    for (int position = 1; position < kMenuPositions; ++position) {
        if (position != 2) {
            EXPECT_EQ(kPages[static_cast<std::size_t>(position)].body.german().back(), '.');
        }
    }
    EXPECT_EQ(kPages[1].title.german(), "Passwortsicherung - entsicherter Zustand");
    EXPECT_NE(kPages[6].body.german().find("\"ON\" oder \"OFF\""), std::string_view::npos);
    EXPECT_NE(kPages[17].body.german().find("erfaßt"), std::string_view::npos);
}

TEST_F(PageDisplay, ModePagesFollowTheirOwnFlag) {
    struct Row {
        int position;
        bool hymode1, hymode2;
        const char* label;
    };
    // Each row sets the other output's flag to the opposite value. A page that read the wrong flag
    // would then show "HY" where "CP" is expected, or the reverse. Only the label changes; the
    // memo is the page's description in both modes.
    const Row rows[] = {{11, true, false, "HY 1"},
                        {11, false, true, "CP 1"},
                        {12, false, true, "HY 2"},
                        {12, true, false, "CP 2"}};
    for (const Row& row : rows) {
        state().menuposition = row.position;
        state().hymode1 = row.hymode1;
        state().hymode2 = row.hymode2;
        simulator.aktdisplay();
        EXPECT_EQ(panel.lcd, row.label);
        EXPECT_EQ(panel.memo, description(kPages[static_cast<std::size_t>(row.position)]));
    }
}

// The secured state has its own page, so the memo starts with a title that kPages[1], the
// unsecured page, does not hold.
TEST_F(PageDisplay, SecuredPasswordPageIsKeptAsData) {
    state().menuposition = 1;
    state().passwordoff = false;
    simulator.aktdisplay();
    EXPECT_EQ(panel.lcd, "PAON");
    EXPECT_TRUE(panel.memo.starts_with("Passwortsicherung - gesicherter Zustand\r\n\r\n"));
}

TEST_F(PageDisplay, OtherPositionsTouchNoMeasurement) {
    const DeviceState before = state();
    // At slider 0 the value would fall to the bottom of the range. If any page re-read the slider
    // or re-ran the switching, shownvalue or led1 would change, so the comparisons below show that
    // no page did.
    panel.slider = 0;
    for (int position = 1; position < kMenuPositions; ++position) {
        state().menuposition = position;
        simulator.aktdisplay();
    }
    EXPECT_EQ(state().shownvalue, before.shownvalue);
    EXPECT_EQ(state().minimum, before.minimum);
    EXPECT_EQ(state().maximum, before.maximum);
    EXPECT_EQ(state().workstring, before.workstring);
    EXPECT_EQ(state().displaystring, before.displaystring);
    EXPECT_TRUE(panel.led1);
}

}  // namespace
}  // namespace talmun
