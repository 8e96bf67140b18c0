/*
 * Builds what the face shows and says of the device from the simulator's state and the front
 * panel: the display's cells and reading, the LEDs, the unit label, the description, the slider, a
 * status line, the menu map, the switch diagrams and the controls the keyboard reaches. viewOf
 * reads the state once, builds the menu map a single time and hands it to both the status line and
 * the map view, so that the two agree. unheard marks which LED states are said together with the
 * slider's value. Everything is worded through face texts in the chosen language, and the device
 * is only read.
 */
#include "view_model.h"

#include <algorithm>
#include <cctype>

#include "face_text_fill.h"
#include "face_texts.h"
#include "menu_map.h"
#include "shortcuts.h"
#include "simulator.h"
#include "switch_rule.h"

namespace talmun {

namespace {

// The unit label's name in the control table, used to fetch its caption before any unit is chosen.
constexpr std::string_view kUnitLabel = "Label2";

// The face text that names each control the keyboard reaches, by the event it sends; the unit
// label's name says its unit (unitName).
constexpr EnumTable<Event, std::string_view> kControlNames = {{
    {Event::create, ""},
    {Event::slider, "control.slider"},
    {Event::back, "control.key.back"},
    {Event::fwd, "control.key.fwd"},
    {Event::both, "control.display"},
    {Event::unit, ""},
}};
static_assert(coversEachInOrder(kControlNames));

// The map's column headings, in the order number, label, title, value.
constexpr std::array<std::string_view, 4> kMapHeadings = {"map.number", "map.label", "map.title",
                                                          "map.value"};

// The LED's number is said from 1: index 0 is LED 1.
std::string ledState(int number, bool lit, Language language) {
    return faceTextIn(lit ? "control.led.on" : "control.led.off", language,
                      {{"number", std::to_string(number)}});
}

std::string trimmedText(std::string_view text) {
    return std::string(trimmed(text));
}

// The unit label's name: what a press does and the unit it shows now; before any unit is
// chosen it says so.
std::string unitName(std::string_view caption, Language language) {
    const std::optional<std::string> unit = chosenUnit(caption);
    if (!unit) return faceTextIn("control.unit.none", language);
    return faceTextIn("control.unit", language, {{"unit", *unit}});
}

std::string descriptionOf(const Simulator& simulator, const FrontPanel& panel, Language language) {
    const std::string& written = panel.memo;
    // German, or an empty memo, is returned as written; other languages get the page built again
    // for the menu position.
    if (language == Language::german || written.empty()) return written;
    // The core writes the description in German, and after every event it is the page at the
    // menu position, which comes in each language.
    const DeviceState& state = simulator.state();
    return description(pageat(state, state.menuposition), language);
}

std::string measuredReadingOf(const Simulator& simulator, const FrontPanel& panel) {
    const DeviceState& state = simulator.state();
    // The value is measured from the zero point, the end point and the slider, then rendered as
    // the display would with the decimal point and read off as a person reads it.
    const std::int32_t value = measuredvalue(state.zeropoint, state.endpoint, panel.slider);
    return readingOfText(displaytext(decimaltext(value), value, state.decimalpoint));
}

}  // namespace

std::string descriptionIn(const Device& device, Language language) {
    return descriptionOf(device.simulator, device.panel, language);
}

std::string measuredReadingOf(const Device& device) {
    return measuredReadingOf(device.simulator, device.panel);
}

std::string readingOrDark(std::string_view reading, Language language) {
    if (reading.empty()) return faceTextIn("control.display.dark", language);
    return std::string(reading);
}

std::optional<std::string> chosenUnit(std::string_view unitCaption) {
    // Before any unit is chosen the label shows its caption from the control table.
    std::string unit = trimmedText(unitCaption);
    // Both sides are trimmed, so a label still showing the table's German caption, padded or not,
    // means no unit has been chosen.
    if (unit == trimmed(controlText(kUnitLabel).caption.german())) return std::nullopt;
    return unit;
}

std::string_view copiedLinkText(std::string_view address) {
    // A URL's scheme is case-insensitive; browsers write it in lower case.
    constexpr std::string_view kFileScheme = "file:";
    const bool fromFile =
        address.size() >= kFileScheme.size() &&
        std::equal(kFileScheme.begin(), kFileScheme.end(), address.begin(),
                   [](char scheme, char given) {
                       return scheme == std::tolower(static_cast<unsigned char>(given));
                   });
    return fromFile ? "session.copiedHere" : "session.copied";
}

std::string joinedParts(const std::vector<std::string>& parts, Language language) {
    std::string joined;
    for (const std::string& part : parts) {
        // Each part is joined to all said before it, so parts a, b and c become next(next(a, b),
        // c); while the joined text is still empty, a part simply starts it.
        joined = joined.empty()
                     ? part
                     : faceTextIn("say.next", language, {{"said", joined}, {"next", part}});
    }
    return joined;
}

PanelView panelViewOf(const Device& device, Language language, const SwitchesUnheard& unheard) {
    return panelViewOf(device.simulator, device.panel, language, unheard);
}

PanelView panelViewOf(const Simulator& simulator, const FrontPanel& panel, Language language,
                      const SwitchesUnheard& unheard) {
    PanelView view;
    const LcdCells& cells = panel.display.cells();
    // Each cell is paired with the parts of it that are lit, index by index.
    for (std::size_t i = 0; i < cells.size(); ++i) view.cells[i] = {cells[i], litParts(cells[i])};
    view.value = panel.display.Value();
    view.reading = spokenReading(cells);
    // An empty reading means the display is dark, which is said instead of a reading.
    view.displayReading = view.reading.empty() ? faceTextIn("control.display.dark", language)
                                               : faceTextIn("control.display.reading", language,
                                                            {{"reading", view.reading}});
    view.leds = {panel.led1, panel.led2};
    for (std::size_t i = 0; i < view.leds.size(); ++i) {
        view.ledStates[i] = ledState(static_cast<int>(i) + 1, view.leds[i], language);
    }
    view.unitCaption = panel.label;
    view.description = descriptionOf(simulator, panel, language);
    view.descriptionName = faceTextOf("control.description", language);
    view.sliderPosition = panel.slider;
    view.measuredReading = measuredReadingOf(simulator, panel);
    // The slider's value text always begins with its position and the measured reading, or the
    // dark text where there is none.
    std::vector<std::string> valueParts = {
        faceTextIn("control.slider.value", language,
                   {{"position", std::to_string(panel.slider)},
                    {"reading", readingOrDark(view.measuredReading, language)}})};
    // Only LEDs marked in unheard are said with the slider's value; with none marked, the text is
    // the position and reading alone.
    for (std::size_t i = 0; i < unheard.size(); ++i) {
        if (unheard[i]) valueParts.push_back(view.ledStates[i]);
    }
    view.sliderValueText = joinedParts(valueParts, language);
    return view;
}

std::string statusTextOf(const MenuMap& map, Language language) {
    // The position indexes the entries directly, so the map must hold an entry for it.
    const MenuEntry& current = map.entries[static_cast<std::size_t>(map.position)];
    const std::string mode =
        faceTextIn(map.menumode ? "status.mode.menu" : "status.mode.setting", language);
    const std::string number = std::to_string(map.position);
    // Position 0 has no label: the display shows the measured value there.
    const std::string position =
        current.label.empty()
            ? faceTextIn("status.positionMeasured", language,
                         {{"number", number}, {"title", current.title}})
            : faceTextIn("status.position", language,
                         {{"number", number}, {"label", current.label}, {"title", current.title}});
    // Without a setting shown, the line has no value part.
    if (map.setting.empty()) {
        return faceTextIn("status.line", language, {{"mode", mode}, {"position", position}});
    }
    return faceTextIn(
        "status.lineSetting", language,
        {{"mode", mode}, {"position", position}, {"value", readingOfText(map.setting)}});
}

MenuMapView menuMapViewOf(const MenuMap& map, Language language) {
    MenuMapView view;
    view.heading = faceTextOf("map.heading", language);
    view.caption =
        faceTextIn("map.caption", language, {{"count", std::to_string(map.entries.size())}});
    for (std::size_t i = 0; i < kMapHeadings.size(); ++i) {
        view.headings[i] = faceTextOf(kMapHeadings[i], language);
    }
    for (std::size_t i = 0; i < map.entries.size(); ++i) {
        const MenuEntry& entry = map.entries[i];
        MenuRowView& row = view.rows[i];
        row.position = entry.position;
        row.number = std::to_string(entry.position);
        // The entry without a label is the measured value, named by its own face text.
        row.label = entry.label.empty() ? std::string(faceTextOf("map.measured", language))
                                        : std::string(entry.label);
        row.title = entry.title;
        row.value = acceptedValue(entry.value);
        row.reading = readingOfText(entry.value);
        // Exactly one row is marked current: the one whose position is the map's.
        row.current = entry.position == map.position;
    }
    return view;
}

std::vector<ControlView> controlViewsOf(std::string_view unitCaption, Language language) {
    std::vector<ControlView> views;
    for (const ControlLayout& control : kControlLayout) {
        // Layout entries without an event are skipped; only controls that send an event are
        // listed.
        if (!control.event) continue;
        const Event event = *control.event;
        ControlView view;
        view.control = control.name;
        view.event = event;
        const std::string_view nameId = entryOf(kControlNames, event);
        view.name =
            event == Event::unit ? unitName(unitCaption, language) : faceTextIn(nameId, language);
        const std::string_view hint = controlText(control.name).hint.in(language);
        // A hint is added only where the control has one in this language.
        if (!hint.empty()) view.description.emplace_back(hint);
        // Every shortcut that sends this event adds its own line, so a control with two keys gets
        // two.
        for (const ControlShortcut& shortcut : kControlShortcuts) {
            if (shortcut.event != event) continue;
            view.description.push_back(
                faceTextIn("shortcut.key", language, {{"key", shortcut.key}}));
        }
        views.push_back(std::move(view));
    }
    return views;
}

View viewOf(const Device& device, Language language, const SwitchesUnheard& unheard) {
    const DeviceState& state = device.simulator.state();
    const FrontPanel& panel = device.panel;
    View view;
    view.language = language;
    view.menumode = state.menumode;
    view.position = state.menuposition;
    view.panel = panelViewOf(device, language, unheard);
    const MenuMap map = menuMap(state, panel.slider, language);
    view.statusHeading = faceTextOf("status.heading", language);
    view.status = statusTextOf(map, language);
    view.menuMap = menuMapViewOf(map, language);
    // The diagrams are drawn from the state, the slider and both LEDs as they stand.
    view.diagrams =
        diagramsViewOf(switchdiagram(state, panel.slider, {panel.led1, panel.led2}), language);
    view.controls = controlViewsOf(panel.label, language);
    return view;
}

}  // namespace talmun
