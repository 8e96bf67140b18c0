/*
 * Checks menuMap, which builds a read-only picture of the menu from a device state, a slider
 * position and a language. The picture holds the mode, the current position and the text being
 * set. For each position it also holds a label, a page title and a value. The tests compare it
 * with what the simulator itself shows on the recording panel, and check that building it changes
 * neither the state nor the panel.
 */
#include "menu_map.h"

#include <string>
#include <utility>

#include "fixture.h"

namespace talmun {
namespace {

using MenuMapOf = Started;

// The map after start-up: every position's label, German title and value.
TEST_F(MenuMapOf, EveryPositionAfterStartUp) {
    struct Row {
        const char* label;
        const char* value;
    };
    // Position 0 has no label and shows the measurement at slider 50, 1200, as "12.00"; position 1
    // shows no value; 17 and 18 show the extremes recorded at start-up.
    const Row rows[kMenuPositions] = {
        {"", "12.00"},     {"PAOf", ""},    {"dP  ", "--.--"}, {"ZP  ", " 4.00"}, {"EP  ", "20.00"},
        {"FILT", "0.3"},   {"HILO", "off"}, {"S1on", " 8.00"}, {"S1of", " 7.00"}, {"S2on", "14.00"},
        {"S2of", "13.00"}, {"HY 1", "on"},  {"HY 2", "on"},    {"d1on", "0"},     {"d1of", "0"},
        {"d2on", "0"},     {"d2of", "0"},   {"LoPr", "12.00"}, {"HiPr", "12.00"},
    };
    const MenuMap map = menuMap(state(), panel.slider, Language::german);
    EXPECT_TRUE(map.menumode);
    EXPECT_EQ(map.position, 0);
    EXPECT_EQ(map.setting, "");
    for (int position = 0; position < kMenuPositions; ++position) {
        const auto at = static_cast<std::size_t>(position);
        const MenuEntry& entry = map.entries[at];
        SCOPED_TRACE(testing::Message() << "position " << position);
        EXPECT_EQ(entry.position, position);
        EXPECT_EQ(entry.label, rows[at].label);
        // Titles come from the page table in the language asked for.
        EXPECT_EQ(entry.title, kPages[at].title.german());
        EXPECT_EQ(entry.value, rows[at].value);
    }
}

// In setting mode the value being set is what the display shows, at every position that shows
// one; the menu's positions show none.
TEST_F(MenuMapOf, TheValueBeingSetIsTheDisplays) {
    // setAt steps forward from where the previous round returned to menu mode, so the loop visits
    // each position in turn.
    for (int position = 0; position < kMenuPositions; ++position) {
        SCOPED_TRACE(testing::Message() << "position " << position);
        setAt(position);
        simulator.SpeedButton2Click();
        const MenuMap map = menuMap(state(), panel.slider, Language::german);
        EXPECT_FALSE(map.menumode);
        EXPECT_EQ(map.position, position);
        // Positions 0 and 1 show nothing while set; from 2 on, the setting text and that
        // position's entry both equal the display.
        const bool shows = position >= 2;
        EXPECT_EQ(map.setting, shows ? panel.lcd : "");
        if (shows) {
            EXPECT_EQ(map.entries[static_cast<std::size_t>(position)].value, panel.lcd);
        }
        simulator.LCD991Click();
        EXPECT_EQ(menuMap(state(), panel.slider, Language::german).setting, "");
    }
}

TEST_F(MenuMapOf, LabelsTitlesAndValuesFollowTheState) {
    struct Case {
        const char* what;
        void (*change)(DeviceState&);
        int position;
        const char* label;
        const char* title;
        const char* value;
    };
    // With slider 50, zeropoint 0 measures 0 + 50 * 2000 / 100 = 1000, "10.00". hymode off turns
    // HY into CP, passwordoff false turns PAOf into PAON with another title, and a cleared extreme
    // reads "----".
    const Case cases[] = {
        {"comparison mode 1", [](DeviceState& s) { s.hymode1 = false; }, 11, "CP 1",
         "Hysteresis or comparison mode for switch point 1", "off"},
        {"comparison mode 2", [](DeviceState& s) { s.hymode2 = false; }, 12, "CP 2",
         "Hysteresis or comparison mode for switch point 2", "off"},
        {"password on", [](DeviceState& s) { s.passwordoff = false; }, 1, "PAON",
         "Password protection - locked", ""},
        {"minimum cleared", [](DeviceState& s) { s.minimum = kNothingRecordedMinimum; }, 17, "LoPr",
         "Showing the minimum measured value", "----"},
        {"maximum cleared", [](DeviceState& s) { s.maximum = kNothingRecordedMaximum; }, 18, "HiPr",
         "Showing the maximum measured value", "----"},
        {"decimal point 4", [](DeviceState& s) { s.decimalpoint = 4; }, 7, "S1on",
         "Setting switch point 1 (ON)", " 800."},
        {"filter time", [](DeviceState& s) { s.filtervalue = 300; }, 5, "FILT",
         "Setting the damping (filter)", "30.0"},
        {"range moved", [](DeviceState& s) { s.zeropoint = 0; }, 0, "",
         "Simulating the measured value", "10.00"},
        {"negative threshold", [](DeviceState& s) { s.setpoint2 = -1500; }, 9, "S2on",
         "Setting switch point 2 (ON)", "X5.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A changed copy: menuMap takes any state, so the device's own state stays at its start-up
        // values for the next case.
        DeviceState changed = state();
        c.change(changed);
        const MenuMap map = menuMap(changed, panel.slider, Language::english);
        const MenuEntry& entry = map.entries[std::size_t(c.position)];
        EXPECT_EQ(entry.label, c.label);
        EXPECT_EQ(entry.title, c.title);
        EXPECT_EQ(entry.value, c.value);
    }
}

// The measured value as position 0 would show it now, from the slider given; the device's own
// measurement, extremes and formatter stay as they were.
TEST_F(MenuMapOf, ReadsWithoutMovingTheDevice) {
    // 400 back presses at position 3 take zeropoint from 400 to 0, while the device stays in
    // setting mode with the slider at 50.
    setAt(3);
    for (int step = 0; step < 400; ++step) simulator.SpeedButton1Click();
    const DeviceState before = state();
    const long writes = panel.writes;
    // Asked for slider 100, position 0 reads 0 + 100 * 2000 / 100 = 2000, "20.00", though the
    // device measured nothing new.
    const MenuMap map = menuMap(state(), 100, Language::german);
    EXPECT_EQ(map.entries[0].value, "20.00");
    EXPECT_EQ(map.entries[3].value, " 0.00");
    EXPECT_EQ(map.setting, " 0.00");
    EXPECT_EQ(panel.writes, writes);
    EXPECT_EQ(state().minimum, before.minimum);
    EXPECT_EQ(state().maximum, before.maximum);
    EXPECT_EQ(state().shownvalue, before.shownvalue);
    EXPECT_EQ(state().workstring, before.workstring);
    EXPECT_EQ(state().displaystring, before.displaystring);
}

// What the description panel holds after any event is the description of the page that the map
// names, so that a face may show it in another language.
TEST_F(MenuMapOf, TheDescriptionIsThatOfThePageAtThePosition) {
    // Each pair names an event for the trace and the simulator method it calls.
    const std::pair<const char*, void (Simulator::*)()> events[] = {
        {"fwd", &Simulator::SpeedButton2Click},  {"both", &Simulator::LCD991Click},
        {"fwd", &Simulator::SpeedButton2Click},  {"both", &Simulator::LCD991Click},
        {"back", &Simulator::SpeedButton1Click}, {"unit", &Simulator::Label2Click},
    };
    for (int round = 0; round < kMenuPositions * 2; ++round) {
        for (const auto& [name, event] : events) {
            (simulator.*event)();
            SCOPED_TRACE(testing::Message() << name << " at " << state().menuposition);
            // The expected text comes from pageat for the current state and position, not from the
            // page table by index.
            EXPECT_EQ(panel.memo, description(pageat(state(), state().menuposition)));
        }
    }
}

}  // namespace
}  // namespace talmun
