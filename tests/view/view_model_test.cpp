/*
 * Tests the view model that viewOf and panelViewOf build from a started device: the panel front,
 * the status line, the menu map, the controls that take input, and the text shown after a link is
 * copied. Most tests apply device events first and then read the view in German, in English or in
 * both. Expected texts come either as literals or from the same sources the model uses, such as
 * kPages, controlText and the panel's memo.
 */
#include "view_model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "device_event.h"
#include "device_fixture.h"

namespace talmun {
namespace {

using test::startedDevice;

// Both languages, for tests that check each in turn.
constexpr Language kBoth[] = {Language::german, Language::english};

TEST(PanelView, TheFrontInEachLanguage) {
    const auto device = startedDevice();
    struct Case {
        Language language;
        const char* displayReading;
        const char* led1;
        const char* led2;
        const char* slider;
        const char* descriptionStart;
        const char* descriptionName;
    };
    // In each language the value stays "12.00" and only the worded texts change.
    const Case cases[] = {
        {Language::german, "Anzeige: 12.00", "Schaltausgang 1 ein", "Schaltausgang 2 aus",
         "50 % – 12.00", "Simulation des Messwertes\r\n\r\nDurch", "Beschreibung der Menüfunktion"},
        {Language::english, "Display: 12.00", "Switch output 1 on", "Switch output 2 off",
         "50 % – 12.00", "Simulating the measured value\r\n\r\nMoving",
         "Description of the menu function"},
    };
    for (const Case& c : cases) {
        const PanelView view = panelViewOf(*device, c.language);
        EXPECT_EQ(view.value, "12.00");
        EXPECT_EQ(view.reading, "12.00");
        EXPECT_EQ(view.displayReading, c.displayReading);
        EXPECT_EQ(view.leds, (std::array<bool, 2>{true, false}));
        EXPECT_EQ(view.ledStates[0], c.led1);
        EXPECT_EQ(view.ledStates[1], c.led2);
        EXPECT_EQ(view.sliderPosition, 50);
        EXPECT_EQ(view.measuredReading, "12.00");
        EXPECT_EQ(view.sliderValueText, c.slider);
        EXPECT_EQ(view.description.rfind(c.descriptionStart, 0), 0u) << view.description;
        EXPECT_EQ(view.descriptionName, c.descriptionName);
        // The unit caption is the same in both languages.
        EXPECT_EQ(view.unitCaption, "Einheit");
        // "12.00" fills the cells with '1' then '2'; the point is not a cell of its own but is
        // carried by the cell after it as pointBefore.
        EXPECT_EQ(view.cells[1].cell.character, '2');
        EXPECT_TRUE(view.cells[2].cell.pointBefore);
        EXPECT_TRUE(view.cells[2].lit[static_cast<std::size_t>(LcdPart::point)]);
    }
}

TEST(PanelView, TheDescriptionFollowsTheMenuPositionInEachLanguage) {
    const auto device = startedDevice();
    // Two forward steps reach position 2, where the display shows its label "DP" while
    // measuredReading keeps 12.00.
    apply(device->simulator, Event::fwd);
    apply(device->simulator, Event::fwd);
    // The German description is the panel's memo; the English one comes from kPages.
    EXPECT_EQ(panelViewOf(*device, Language::german).description, device->panel.memo);
    EXPECT_EQ(panelViewOf(*device, Language::english).description,
              description(kPages[2], Language::english));
    EXPECT_EQ(panelViewOf(*device, Language::english).reading, "DP");
    EXPECT_EQ(panelViewOf(*device, Language::english).measuredReading, "12.00");
}

TEST(PanelView, ADarkDisplayIsSaidToBeDark) {
    auto device = startedDevice();
    // A display of blanks counts as dark, just like an empty text.
    device->panel.setLCD991Value("    ");
    EXPECT_EQ(panelViewOf(*device, Language::german).displayReading, "Anzeige dunkel");
    EXPECT_EQ(panelViewOf(*device, Language::english).displayReading, "Display dark");
}

// Status line and menu map, in both modes and languages.
TEST(StatusLine, ModePositionAndTheValueBeingSet) {
    struct Case {
        std::vector<Event> events;
        Language language;
        const char* status;
    };
    // At position 3 in setting mode, one back step lowers the zero point from 4.00 to 3.99, and
    // the status line adds the value.
    const Case cases[] = {
        {{}, Language::german, "Menümodus – Position 0 (Messwert): Simulation des Messwertes"},
        {{},
         Language::english,
         "Menu mode – Position 0 (measured value): Simulating the measured value"},
        {{Event::fwd, Event::fwd, Event::fwd},
         Language::german,
         "Menümodus – Position 3 „ZP  “: Einstellung des Messbereichsbeginns (Nullpunkt)"},
        {{Event::fwd, Event::fwd, Event::fwd, Event::both, Event::back},
         Language::german,
         "Einstellmodus – Position 3 „ZP  “: Einstellung des Messbereichsbeginns (Nullpunkt) – "
         "Wert: 3.99"},
        {{Event::fwd, Event::fwd, Event::fwd, Event::both, Event::back},
         Language::english,
         "Setting mode – Position 3 \"ZP  \": Setting the start of the measuring range (zero "
         "point) – value: 3.99"},
    };
    for (const Case& c : cases) {
        const auto device = startedDevice();
        for (const Event event : c.events) apply(device->simulator, event);
        EXPECT_EQ(viewOf(*device, c.language).status, c.status);
    }
}

TEST(MenuMapView, RowsWithTheirReadingsAndTheCurrentOne) {
    // A zero point of -1001 reads -10.01 under the factory decimal point; one forward step makes
    // position 1 current.
    const auto device = startedDevice(50, [](DeviceState& state) { state.zeropoint = -1001; });
    apply(device->simulator, Event::fwd);
    for (const Language language : kBoth) {
        const MenuMapView map = viewOf(*device, language).menuMap;
        EXPECT_NE(map.caption.find(" 19 "), std::string::npos) << map.caption;
        EXPECT_EQ(map.rows[0].label,
                  language == Language::german ? "(Messwert)" : "(measured value)");
        EXPECT_EQ(map.rows[3].number, "3");
        EXPECT_EQ(map.rows[3].label, "ZP  ");
        EXPECT_EQ(map.rows[3].value, "X0.01");
        EXPECT_EQ(map.rows[3].reading, "-10.01");
        // Row 1 has no reading, and row 2 shows "--.--".
        EXPECT_EQ(map.rows[1].reading, "");
        EXPECT_EQ(map.rows[2].reading, "--.--");
        // Exactly the row at position 1 is marked current.
        for (const MenuRowView& row : map.rows) EXPECT_EQ(row.current, row.position == 1);
    }
    EXPECT_EQ(viewOf(*device, Language::german).menuMap.headings[0], "Nr.");
    EXPECT_EQ(viewOf(*device, Language::english).menuMap.headings[3], "Value");
}

TEST(ControlViews, NamesAndDescriptionsOfTheControlsThatTakeInput) {
    struct Case {
        Language language;
        std::string_view control;
        const char* name;
        std::vector<std::string> description;
    };
    // The LCD991 and Label2 descriptions are built from controlText's hints, so they follow that
    // text rather than repeating it.
    const Case cases[] = {
        {Language::german,
         "SpeedButton2",
         "Taste vorwärts (▲)",
         {"Bedienelement zum Vorwärtssschalten durch das Menüsystem und zur Einstellung von "
          "Parametern",
          "Kurzbefehl: +"}},
        {Language::english,
         "SpeedButton1",
         "Backward key (▼)",
         {"Key for stepping backward through the menu system and for setting parameters",
          "Shortcut: -"}},
        {Language::german,
         "LCD991",
         "Beide Tasten: Einstellmodus ein/aus",
         {std::string(controlText("LCD991").hint.german()), "Kurzbefehl: *"}},
        {Language::german,
         "Label2",
         "Einheit wählen, noch keine gewählt",
         {std::string(controlText("Label2").hint.german()), "Kurzbefehl: /"}},
        {Language::english,
         "TrackBar1",
         "Measured-value simulator",
         {"Moving the slider simulates the measured value"}},
    };
    const auto device = startedDevice();
    for (const Case& c : cases) {
        const std::vector<ControlView> views = viewOf(*device, c.language).controls;
        // Controls are found by their control name; the ASSERT stops the case before found is
        // dereferenced if there is no match.
        const auto found = std::find_if(views.begin(), views.end(), [&c](const ControlView& v) {
            return v.control == c.control;
        });
        ASSERT_NE(found, views.end()) << c.control;
        EXPECT_EQ(found->name, c.name);
        EXPECT_EQ(found->description, c.description) << c.control;
    }
    // After one unit event, the unit control's name carries the unit now shown, bar; it is looked
    // up by event rather than by name.
    apply(device->simulator, Event::unit);
    const auto named = [&device](Language language) {
        for (const ControlView& view : viewOf(*device, language).controls) {
            if (view.event == Event::unit) return view.name;
        }
        return std::string();
    };
    EXPECT_EQ(named(Language::german), "Einheit wechseln, jetzt bar");
    EXPECT_EQ(named(Language::english), "Change the unit, now bar");
}

// A link to a page opened from its file opens only on the computer that holds the file.
TEST(CopiedLink, SaysWhereALinkToAFileOpens) {
    struct Case {
        const char* address;
        const char* text;
    };
    // Only an address that starts with the file scheme, in any letter case, gives copiedHere;
    // "file:" later in a path, a bare "file" or an empty address gives copied. Both results are
    // text keys.
    const Case cases[] = {
        {"file:///home/ada/talmun-simulator.html#s=AQaSvnz4", "session.copiedHere"},
        {"FILE:///C:/Users/ada/talmun.html", "session.copiedHere"},
        {"https://example.org/talmun/#s=AQaSvnz4", "session.copied"},
        {"http://localhost:8000/profile/file:x", "session.copied"},
        {"file", "session.copied"},
        {"", "session.copied"},
    };
    for (const Case& c : cases) EXPECT_EQ(copiedLinkText(c.address), c.text) << c.address;
}

}  // namespace
}  // namespace talmun
