/*
 * Holds every text the simulator shows, in German and English: each menu page's label, title and
 * body, the locked-password page, the unit texts, and the captions and hints of the window's
 * controls. description joins a page's title and body in one language, controlText finds a
 * control's texts by name, and languageOfTag maps a tag back to its language. everyTranslatedText
 * and everyText gather these texts into flat lists. The first holds the translated pairs; the
 * second holds every string in each language, together with the labels and untranslated texts.
 */
#include "texts.h"

#include <algorithm>

#include "face_texts.h"

namespace talmun {

// Each page's German text, then its English twin. The English uses one word for each thing
// throughout: the keys, switch point and switch output, the switch-on and switch-off point,
// hysteresis and comparison mode, zero point and end point (span).
const std::array<Page, kMenuPositions> kPages = {{
    {"",
     {"Simulation des Messwertes", "Simulating the measured value"},
     {"Durch Verschieben des Messwertsimulators kann der Messwert zwischen Messbereichsanfang und "
      "Messbereichsende simuliert werden",
      "Moving the slider of the measured value simulator simulates a measured value between the "
      "start and the end of the measuring range."}},
    {"PAOf",
     {"Passwortsicherung - entsicherter Zustand", "Password protection - unlocked"},
     {"Ist das Passwort inaktiv, kann man nach Betätigen der beiden Bedientaster das Passwort "
      "aktivieren indem man eine vorher gewählte Geheimzahl eingibt. Im entsicherten Zustand ist "
      "ein Blättern innerhalb des Menüsystems möglich.",
      "While the password is inactive, it can be activated by pressing both keys and entering a "
      "secret number chosen beforehand. While it is unlocked, the keys step freely through the "
      "menu system."}},
    {"dP  ",
     {"Einstellung der Dezimalpunkt Position", "Setting the decimal point position"},
     {"Nach gleichzeitigem Betätigen der beiden Taster kann die Position des Dezimalpunktes "
      "gewählt werden. Zur Auswahl ist der jeweilige Taster einzeln zu betätigen. Um die "
      "Einstellung abzuschließen müssen beide Taster gleichzeitig betätigt werden. ",
      "After both keys have been pressed together, the position of the decimal point can be "
      "selected. Press either key on its own to move it. To finish the setting, press both keys "
      "together."}},
    {"ZP  ",
     {"Einstellung des Messbereichsbeginns (Nullpunkt)",
      "Setting the start of the measuring range (zero point)"},
     {"Nach gleichzeitigem Betätigen der beiden Taster kann der Nullpunkt eingestellt werden. "
      "Dieser Wert wird angezeigt wenn das Sensorsignal dem Nullpunkt des physikalischen "
      "Messbereichs des Messumformers entspricht. Um die Einstellung abzuschließen müssen beide "
      "Taster gleichzeitig betätigt werden.",
      "After both keys have been pressed together, the zero point can be set. This value is "
      "displayed when the sensor signal is at the zero point of the transmitter's physical "
      "measuring range. To finish the setting, press both keys together."}},
    {"EP  ",
     {"Einstellung Messbereichsende (Spanne)", "Setting the end of the measuring range (span)"},
     {"Nach gleichzeitigem Betätigen der beiden Taster kann der Endpunkt eingestellt werden. "
      "Dieser Wert wird angezeigt wenn das Sensorsignal dem Endpunkt (Spanne) des physikalischen "
      "Messbereichs des Messumformers entspricht. Um die Einstellung abzuschließen müssen beide "
      "Taster gleichzeitig betätigt werden.",
      "After both keys have been pressed together, the end point can be set. This value is "
      "displayed when the sensor signal is at the end point (span) of the transmitter's physical "
      "measuring range. To finish the setting, press both keys together."}},
    {"FILT",
     {"Einstellung der Dämpfung (Filter)", "Setting the damping (filter)"},
     {"Nach gleichzeitigem Betätigen der beiden Taster kann die Zeitspanne eingestellt werden "
      "über die eine Messwertfilterung zur Dämpfung durchgeführt wird. Der Einstellbereich reicht "
      "von 0,3 bis 30 Sekunden. Um die Einstellung abzuschließen müssen beide Taster gleichzeitig "
      "betätigt werden.",
      "After both keys have been pressed together, the time over which the measured value is "
      "filtered for damping can be set. The setting range is 0.3 to 30 seconds. To finish the "
      "setting, press both keys together."}},
    {"HILO",
     {"Aktivierung der Bereichsüberschreitungsmeldung", "Activating the out-of-range message"},
     {"Nach gleichzeitigem Betätigen der beiden Taster kann die "
      "Messbereichsüberschreitungsmeldung aktiviert werden. Es kann nur zwischen dem Zustand "
      "\"ON\" oder \"OFF\" gewählt werden. Um die Einstellung abzuschließen müssen beide Taster "
      "gleichzeitig betätigt werden.",
      "After both keys have been pressed together, the message for a value outside the measuring "
      "range can be activated. The only choices are \"ON\" and \"OFF\". To finish the setting, "
      "press both keys together."}},
    {"S1on",
     {"Einstellung des Schaltpunkts 1 (ON)", "Setting switch point 1 (ON)"},
     {"Nach gleichzeitigem Betätigen der beiden Taster kann der Wert festgelegt werden, ab dem der "
      "Schaltausgang 1 aktiviert wird. Um die Einstellung abzuschließen müssen beide Taster "
      "gleichzeitig betätigt werden.",
      "After both keys have been pressed together, the value at which switch output 1 switches on "
      "can be set. To finish the setting, press both keys together."}},
    {"S1of",
     {"Einstellung des Schaltpunkts 1 (OFF)", "Setting switch point 1 (OFF)"},
     {"Nach gleichzeitigem Betätigen der beiden Taster kann der Wert festgelegt werden, ab dem der "
      "Schaltausgang 1 deaktiviert wird. Um die Einstellung abzuschließen müssen beide Taster "
      "gleichzeitig betätigt werden.",
      "After both keys have been pressed together, the value at which switch output 1 switches "
      "off can be set. To finish the setting, press both keys together."}},
    {"S2on",
     {"Einstellung des Schaltpunkts 2 (ON)", "Setting switch point 2 (ON)"},
     {"Nach gleichzeitigem Betätigen der beiden Taster kann der Wert festgelegt werden, ab dem der "
      "Schaltausgang 2 aktiviert wird. Um die Einstellung abzuschließen müssen beide Taster "
      "gleichzeitig betätigt werden.",
      "After both keys have been pressed together, the value at which switch output 2 switches on "
      "can be set. To finish the setting, press both keys together."}},
    {"S2of",
     {"Einstellung des Schaltpunkts 2 (OFF)", "Setting switch point 2 (OFF)"},
     {"Nach gleichzeitigem Betätigen der beiden Taster kann der Wert festgelegt werden, ab dem der "
      "Schaltausgang 2 deaktiviert wird. Um die Einstellung abzuschließen müssen beide Taster "
      "gleichzeitig betätigt werden.",
      "After both keys have been pressed together, the value at which switch output 2 switches "
      "off can be set. To finish the setting, press both keys together."}},
    {"HY 1",
     {"Hysterese- und Vergleichsmodus Schaltpunkt 1",
      "Hysteresis or comparison mode for switch point 1"},
     {"Nach gleichzeitigem Betätigen der beiden Taster kann zwischen dem Hysteresemodus und dem "
      "Vergleichsmodus von Schaltausgang 1 umgeschaltet werden. Um die Einstellung abzuschließen "
      "müssen beide Taster gleichzeitig betätigt werden.",
      "After both keys have been pressed together, switch output 1 can be switched between "
      "hysteresis mode and comparison mode. To finish the setting, press both keys together."}},
    {"HY 2",
     {"Hysterese- und Vergleichsmodus Schaltpunkt 2",
      "Hysteresis or comparison mode for switch point 2"},
     {"Nach gleichzeitigem Betätigen der beiden Taster kann zwischen dem Hysteresemodus und dem "
      "Vergleichsmodus von Schaltausgang 2 umgeschaltet werden. Um die Einstellung abzuschließen "
      "müssen beide Taster gleichzeitig betätigt werden.",
      "After both keys have been pressed together, switch output 2 can be switched between "
      "hysteresis mode and comparison mode. To finish the setting, press both keys together."}},
    {"d1on",
     {"Einstellung der Verzögerung (ON) für Schaltpunkt 1",
      "Setting the switch-on delay (ON) for switch point 1"},
     {"Nach gleichzeitigem Betätigen der beiden Taster kann die Einschaltverzögerung nach "
      "Erreichen des Einschaltpunktes 1 eingestellt werden. Der einstellbare Bereich liegt dabei "
      "zwischen 0 bis 100 Sekunden. Um die Einstellung abzuschließen müssen beide Taster "
      "gleichzeitig betätigt werden.",
      "After both keys have been pressed together, the delay between reaching switch-on point 1 "
      "and switching on can be set. It can be set from 0 to 100 seconds. To finish the setting, "
      "press both keys together."}},
    {"d1of",
     {"Einstellung der Verzögerung (OFF) für Schaltpunkt 1",
      "Setting the switch-off delay (OFF) for switch point 1"},
     {"Nach gleichzeitigem Betätigen der beiden Taster kann die Ausschaltverzögerung nach "
      "Erreichen des Ausschaltpunktes 1 eingestellt werden. Der einstellbare Bereich liegt dabei "
      "zwischen 0 bis 100 Sekunden. Um die Einstellung abzuschließen müssen beide Taster "
      "gleichzeitig betätigt werden.",
      "After both keys have been pressed together, the delay between reaching switch-off point 1 "
      "and switching off can be set. It can be set from 0 to 100 seconds. To finish the setting, "
      "press both keys together."}},
    {"d2on",
     {"Einstellung der Verzögerung (ON) für Schaltpunkt 2",
      "Setting the switch-on delay (ON) for switch point 2"},
     {"Nach gleichzeitigem Betätigen der beiden Taster kann die Einschaltverzögerung nach "
      "Erreichen des Einschaltpunktes 2 eingestellt werden. Der einstellbare Bereich liegt dabei "
      "zwischen 0 bis 100 Sekunden. Um die Einstellung abzuschließen müssen beide Taster "
      "gleichzeitig betätigt werden.",
      "After both keys have been pressed together, the delay between reaching switch-on point 2 "
      "and switching on can be set. It can be set from 0 to 100 seconds. To finish the setting, "
      "press both keys together."}},
    {"d2of",
     {"Einstellung der Verzögerung (OFF) für Schaltpunkt 2",
      "Setting the switch-off delay (OFF) for switch point 2"},
     {"Nach gleichzeitigem Betätigen der beiden Taster kann die Ausschaltverzögerung nach "
      "Erreichen des Ausschaltpunktes 2 eingestellt werden. Der einstellbare Bereich liegt dabei "
      "zwischen 0 bis 100 Sekunden. Um die Einstellung abzuschließen müssen beide Taster "
      "gleichzeitig betätigt werden.",
      "After both keys have been pressed together, the delay between reaching switch-off point 2 "
      "and switching off can be set. It can be set from 0 to 100 seconds. To finish the setting, "
      "press both keys together."}},
    {"LoPr",
     {"Anzeige des Messwertminimums", "Showing the minimum measured value"},
     {"Nach gleichzeitigem Betätigen der beiden Taster wird der minimale Messwert der bisher "
      "erfaßt wurde angezeigt. Durch eine weitere kurze gleichzeitige Betätigung beider Taster "
      "wird der gespeicherte Minimalwert gelöscht.",
      "After both keys have been pressed together, the lowest measured value recorded so far is "
      "displayed. Pressing both keys together briefly once more clears the stored minimum."}},
    {"HiPr",
     {"Anzeige des Messwertmaximums", "Showing the maximum measured value"},
     {"Nach gleichzeitigem Betätigen der beiden Taster wird der maximale Messwert der bisher "
      "erfaßt wurde angezeigt. Durch eine weitere kurze gleichzeitige Betätigung beider Taster "
      "wird der gespeicherte Maximalwert gelöscht.",
      "After both keys have been pressed together, the highest measured value recorded so far is "
      "displayed. Pressing both keys together briefly once more clears the stored maximum."}},
}};

// The page of the locked state, with its own label. It is not part of kPages, so
// everyTranslatedText and everyText add it separately.
const Page kPasswordSecuredPage = {
    "PAON",
    {"Passwortsicherung - gesicherter Zustand", "Password protection - locked"},
    {"Ist das Passwort aktiv, wird man nach Betätigen der beiden Bedientaster aufgefordert den "
     "Entsperrcode einzugeben um Einstellungen an den Betriebsparametern vornehmen zu können.",
     "While the password is active, pressing both keys asks for the unlock code, which has to be "
     "entered before any operating parameter can be changed."}};

// Indexed by unitindex, whose valid range rangeOf gives as 0..kUnitCount - 1. Entry 0 is also
// Label2's caption in kControlTexts. The other entries begin with two spaces.
const std::array<std::string_view, kUnitCount> kUnitTexts = {
    "Einheit", "  bar", "  mbar", "  mWs", "  PSI", "  Pa", "  kPa", "  MPa", "  °C", "  mWC"};

std::string description(const Page& page, Language language) {
    const std::string_view title = page.title.in(language);
    const std::string_view body = page.body.in(language);
    std::string text;
    // Reserving the sum of the three lengths first lets the appends fill the string without
    // reallocating. The result is the title, then the separator, then the body.
    text.reserve(title.size() + kDescriptionSeparator.size() + body.size());
    text.append(title).append(kDescriptionSeparator).append(body);
    return text;
}

// In creation order. The footer names the maker of the device. The introduction's lines are
// broken in each language to fit the window's left column, as one paragraph.
const std::array<ControlText, 24> kControlTexts = {{
    {"Image1", {"", ""}, {"", ""}},
    {"Image2", {"", ""}, {"", ""}},
    {"LED1",
     {"", ""},
     {"Indikator LED (grün) für Schaltpunkt 1", "Indicator LED (green) for switch point 1"}},
    {"LED2",
     {"", ""},
     {"Indikator LED (gelb) für Schaltpunkt 2", "Indicator LED (yellow) for switch point 2"}},
    {"Label2",
     Text::untranslated(kUnitTexts[0]),
     {"Standardmässig können die Module für die Einheiten bar, mbar und mWS geliefert werden",
      "As standard, the modules can be supplied for the units bar, mbar and mWS"}},
    {"SpeedButton1",
     {"", ""},
     {"Bedienelement zum Rückwärtssschalten durch das Menüsystem und zur Einstellung von "
      "Parametern",
      "Key for stepping backward through the menu system and for setting parameters"}},
    {"SpeedButton2",
     {"", ""},
     {"Bedienelement zum Vorwärtssschalten durch das Menüsystem und zur Einstellung von "
      "Parametern",
      "Key for stepping forward through the menu system and for setting parameters"}},
    {"StaticText1",
     {"Korvex Messtechnik GmbH * Am Sensorpark 12 * 71234 Musterstadt * Deutschland",
      "Korvex Messtechnik GmbH * Am Sensorpark 12 * 71234 Musterstadt * Germany"},
     {"", ""}},
    {"StaticText2",
     {"Tel. +49 7000 555010 * Fax +49 7000 555019 * E-Mail: info@korvex-messtechnik.example",
      "Phone +49 7000 555010 * Fax +49 7000 555019 * Email: info@korvex-messtechnik.example"},
     {"", ""}},
    {"StaticText3", Text::untranslated(kWindowCaption), {"", ""}},
    {"LCD991",
     {"", ""},
     {"Die vierstellige Anzeige hat eine Ziffernhöhe von 7,62mm - Im Simulationsbetrieb kann bei "
      "Berührung der Anzeige die gleichzeitige Betätigung beider Taster simuliert werden",
      "The four-digit display has a digit height of 7.62 mm - in the simulation, a touch on the "
      "display stands for pressing both keys together"}},
    {"TrackBar1",
     {"", ""},
     {"Durch Betätigen des Schiebers kann der Messwert simuliert werden",
      "Moving the slider simulates the measured value"}},
    {"StaticText4", {"Messwertsimulator 0-100%", "Measured value 0-100%"}, {"", ""}},
    {"Memo1",
     {"", ""},
     {"In diesem Anzeigefeld werden die einzelnen Funktionen des Moduls erklärt",
      "This field explains each function of the module"}},
    {"StaticText5",
     {"Der Korvex / Talmun Simulator ermöglicht die simulierte",
      "The Korvex / Talmun Simulator simulates how"},
     {"", ""}},
    {"StaticText6",
     {"Bedienung der Geräte der Korvex / Talmun Serie.",
      "the devices of the Korvex / Talmun series are"},
     {"", ""}},
    {"StaticText7",
     {"Dadurch besteht die Möglichkeit die verschiedenen",
      "operated. This is a chance to get to know their"},
     {"", ""}},
    {"StaticText8",
     {"Funktionen interaktiv am PC kennenzulernen.", "various functions interactively on a PC."},
     {"", ""}},
    {"StaticText9",
     {"Jede Funktion wird durch einen Begleittext genau",
      "Each function is described in detail by an"},
     {"", ""}},
    {"StaticText10",
     {"beschrieben. Durch die Simulation des Messwerts",
      "accompanying text. Simulating the measured"},
     {"", ""}},
    {"StaticText11",
     {"kann die Schaltfunktion getestet werden.", "value lets you test the switching function."},
     {"", ""}},
    {"StaticText12",
     {"Die einzelnen Bedienelemente des Simulators", "The simulator's individual controls"},
     {"", ""}},
    {"StaticText13", {"erklären sich selbständig.", "explain themselves."}, {"", ""}},
    {"StaticText14",
     {"Begleittext zur Erklärung der Funktion:", "Text explaining the function:"},
     {"", ""}},
}};

std::vector<Text> everyTranslatedText() {
    std::vector<Text> texts;
    // Each page's title and body, in kPages order, then the locked page's pair.
    for (const Page& page : kPages) texts.insert(texts.end(), {page.title, page.body});
    texts.insert(texts.end(), {kPasswordSecuredPage.title, kPasswordSecuredPage.body});
    for (const ControlText& control : kControlTexts) {
        // A control's caption is listed only when it is translated, but its hint is always listed,
        // even an empty one. Captions made by Text::untranslated are left to everyText.
        if (control.caption.translated()) texts.push_back(control.caption);
        texts.push_back(control.hint);
    }
    return texts;
}

// Builds one flat list in a fixed order: page labels, the fixed short texts, unit texts,
// untranslated captions, the window caption, then each translated text and each face text once for
// every language. Empty strings, such as position 0's label and empty hints, and repeated strings
// are kept.
std::vector<std::string_view> everyText() {
    std::vector<std::string_view> texts;
    for (const Page& page : kPages) texts.push_back(page.label);
    // The locked page's label, the separator that description places between title and body, and
    // the two comparison labels.
    texts.insert(texts.end(), {kPasswordSecuredPage.label, kDescriptionSeparator, kComparisonLabel1,
                               kComparisonLabel2});
    texts.insert(texts.end(), kUnitTexts.begin(), kUnitTexts.end());
    for (const ControlText& control : kControlTexts) {
        if (!control.caption.translated()) texts.push_back(control.caption.german());
    }
    texts.push_back(kWindowCaption);
    for (const Text& text : everyTranslatedText()) {
        // One entry per tag in kLanguageTags, so adding a language adds one entry for every
        // translated text.
        for (const auto& [language, tag] : kLanguageTags) texts.push_back(text.in(language));
    }
    for (const FaceText& face : faceTexts()) {
        // The face texts from faceTexts, listed per language in the same way as the translated
        // texts above.
        for (const auto& [language, tag] : kLanguageTags) texts.push_back(face.text.in(language));
    }
    return texts;
}

// A linear search of kLanguageTags with exact comparison, so a tag that differs only in letter
// case gives nothing.
std::optional<Language> languageOfTag(std::string_view tag) {
    for (const auto& [language, name] : kLanguageTags) {
        if (name == tag) return language;
    }
    return std::nullopt;
}

const ControlText& controlText(std::string_view name) {
    // Any unknown name gets this shared static entry, whose texts are all empty, so callers can
    // read the result without checking it.
    static const ControlText none{"", {"", ""}, {"", ""}};
    const auto found = std::find_if(kControlTexts.begin(), kControlTexts.end(),
                                    [name](const ControlText& t) { return t.name == name; });
    // If a name occurs twice, the first entry in creation order wins.
    return found == kControlTexts.end() ? none : *found;
}

}  // namespace talmun
