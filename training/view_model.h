#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control_layout.h"
#include "diagram_view.h"
#include "display_model.h"
#include "menu_map.h"
#include "script.h"
#include "switch_diagram.h"
#include "texts.h"

namespace talmun {

// What every face shows of the device and around it, and what it gives to assistive
// technology, in the language chosen: built from the device as it stands, worded and decided
// here, so that a face only places and draws it. Every reading of a displayed number comes
// from the display's own rule (spokenReading), so that all of them agree.

// Which outputs have switched since a screen reader's user last heard them, output 1 first
// (announcements.h): a response says them again until they are heard.
using SwitchesUnheard = std::array<bool, 2>;

// One of the display's four cells: its character and point, and which parts it lights.
struct CellView {
    LcdCell cell;
    LcdParts lit{};
};

// The device's front in the chosen language.
struct PanelView {
    std::array<CellView, kLcdDigits> cells{};
    std::string value;    // the display's Value, after its rules
    std::string reading;  // as a person reads it off the display; "" while it is dark
    // The display's description for a screen reader: "Anzeige: 12.00", "Anzeige dunkel".
    std::string displayReading;
    std::array<bool, 2> leds{};            // output 1 first
    std::array<std::string, 2> ledStates;  // each LED's name: "Schaltausgang 1 ein"
    std::string unitCaption;               // as the unit label shows it
    // The description panel's text: the page at the menu position, in the chosen language;
    // "" before the device has written one.
    std::string description;
    // The description panel's accessible name: "Beschreibung der Menüfunktion".
    std::string_view descriptionName;
    int sliderPosition = 0;
    // The measured value at the slider as position 0 would show it, as it reads.
    std::string measuredReading;
    // The slider's accessible value: "50 % – 12.00", followed by each output switched and not
    // heard yet, "63 % – 14.08 – Schaltausgang 2 ein": a move of the slider that switches an
    // output is heard in the slider's own response.
    std::string sliderValueText;
};

// One row of the menu map, its cells left to right.
struct MenuRowView {
    std::int32_t position = 0;
    std::string number;      // "3"
    std::string label;       // "ZP  ", or "(Messwert)" at position 0
    std::string_view title;  // its description's title
    std::string value;       // its parameter's value as the display would show it
    std::string reading;     // that value as it reads: the cell a face shows
    bool current = false;
};

struct MenuMapView {
    std::string_view heading;
    std::string caption;
    std::array<std::string_view, 4> headings{};  // number, label, title, value
    std::array<MenuRowView, kMenuPositions> rows;
};

// A control that takes input: its accessible name and the lines of its description.
struct ControlView {
    std::string_view control;  // its name in the control table
    Event event = Event::back;
    std::string name;                      // "Taste vorwärts (▲)", "Einheit wechseln, jetzt bar"
    std::vector<std::string> description;  // its hint, then its shortcut: "Kurzbefehl: +"
};

struct View {
    Language language = Language::german;
    bool menumode = true;
    std::int32_t position = 0;
    PanelView panel;
    std::string_view statusHeading;
    std::string status;  // the status line
    MenuMapView menuMap;
    DiagramsView diagrams;
    std::vector<ControlView> controls;  // in the control table's order
};

// The view of `device` in `language`, with the switches a user has not heard yet.
View viewOf(const Device& device, Language language, const SwitchesUnheard& unheard = {});

// The parts of the view, each on its own, for a face that needs only one.
PanelView panelViewOf(const Device& device, Language language, const SwitchesUnheard& unheard = {});
// The same of a core and the panel it writes to, for a face that holds the core itself: the
// panel is what the face's controls were given.
PanelView panelViewOf(const Simulator& simulator, const FrontPanel& panel, Language language,
                      const SwitchesUnheard& unheard = {});
std::string statusTextOf(const MenuMap& map, Language language);
MenuMapView menuMapViewOf(const MenuMap& map, Language language);
std::vector<ControlView> controlViewsOf(std::string_view unitCaption, Language language);

// The description panel's text in `language`, "" before the device has written one.
std::string descriptionIn(const Device& device, Language language);
// The measured value at the slider as position 0 would show it, as it reads.
std::string measuredReadingOf(const Device& device);

// A reading as the face says it: "Anzeige dunkel" ("Display dark") for a dark display.
std::string readingOrDark(std::string_view reading, Language language);

// The unit the unit label shows by its caption ("bar" for "  bar"), or none before a unit is
// chosen, while it shows its own caption.
std::optional<std::string> chosenUnit(std::string_view unitCaption);

// The face text that confirms the link `address` to a session copied to the clipboard: a link
// to a page opened from a file (file:) opens only on the computer that holds the file, and the
// confirmation says so.
std::string_view copiedLinkText(std::string_view address);

// Texts that follow one another in one response, as a screen reader says them: "63 % – 14.08 –
// Schaltausgang 2 ein".
std::string joinedParts(const std::vector<std::string>& parts, Language language);

}  // namespace talmun
