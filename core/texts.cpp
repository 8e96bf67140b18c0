#include "texts.h"

#include <algorithm>

namespace talmun {

const std::array<Page, kMenuPositions> kPages = {{
    {"", "Simulation des Messwertes",
     "Durch Verschieben des Messwertsimulators kann der Messwert zwischen Messbereichsanfang und "
     "Messbereichsende simuliert werden"},
    {"PAOf", "Passwortsicherung - entsicherter Zustand",
     "Ist das Passwort inaktiv, kann man nach Betätigen der beiden Bedientaster das Passwort "
     "aktivieren indem man eine vorher gewählte Geheimzahl eingibt. Im entsicherten Zustand ist "
     "ein Blättern innerhalb des Menüsystems möglich."},
    {"dP  ", "Einstellung der Dezimalpunkt Position",
     "Nach gleichzeitigem Betätigen der beiden Taster kann die Position des Dezimalpunktes gewählt "
     "werden. Zur Auswahl ist der jeweilige Taster einzeln zu betätigen. Um die Einstellung "
     "abzuschließen müssen beide Taster gleichzeitig betätigt werden. "},
    {"ZP  ", "Einstellung des Messbereichsbeginns (Nullpunkt)",
     "Nach gleichzeitigem Betätigen der beiden Taster kann der Nullpunkt eingestellt werden. "
     "Dieser Wert wird angezeigt wenn das Sensorsignal dem Nullpunkt des physikalischen "
     "Messbereichs des Messumformers entspricht. Um die Einstellung abzuschließen müssen beide "
     "Taster gleichzeitig betätigt werden."},
    {"EP  ", "Einstellung Messbereichsende (Spanne)",
     "Nach gleichzeitigem Betätigen der beiden Taster kann der Endpunkt eingestellt werden. Dieser "
     "Wert wird angezeigt wenn das Sensorsignal dem Endpunkt (Spanne) des physikalischen "
     "Messbereichs des Messumformers entspricht. Um die Einstellung abzuschließen müssen beide "
     "Taster gleichzeitig betätigt werden."},
    {"FILT", "Einstellung der Dämpfung (Filter)",
     "Nach gleichzeitigem Betätigen der beiden Taster kann die Zeitspanne eingestellt werden über "
     "die eine Messwertfilterung zur Dämpfung durchgeführt wird. Der Einstellbereich reicht von "
     "0,3 bis 30 Sekunden. Um die Einstellung abzuschließen müssen beide Taster gleichzeitig "
     "betätigt werden."},
    {"HILO", "Aktivierung der Bereichsüberschreitungsmeldung",
     "Nach gleichzeitigem Betätigen der beiden Taster kann die Messbereichsüberschreitungsmeldung "
     "aktiviert werden. Es kann nur zwischen dem Zustand \"ON\" oder \"OFF\" gewählt werden. Um "
     "die Einstellung abzuschließen müssen beide Taster gleichzeitig betätigt werden."},
    {"S1on", "Einstellung des Schaltpunkts 1 (ON)",
     "Nach gleichzeitigem Betätigen der beiden Taster kann der Wert festgelegt werden, ab dem der "
     "Schaltausgang 1 aktiviert wird. Um die Einstellung abzuschließen müssen beide Taster "
     "gleichzeitig betätigt werden."},
    {"S1of", "Einstellung des Schaltpunkts 1 (OFF)",
     "Nach gleichzeitigem Betätigen der beiden Taster kann der Wert festgelegt werden, ab dem der "
     "Schaltausgang 1 deaktiviert wird. Um die Einstellung abzuschließen müssen beide Taster "
     "gleichzeitig betätigt werden."},
    {"S2on", "Einstellung des Schaltpunkts 2 (ON)",
     "Nach gleichzeitigem Betätigen der beiden Taster kann der Wert festgelegt werden, ab dem der "
     "Schaltausgang 2 aktiviert wird. Um die Einstellung abzuschließen müssen beide Taster "
     "gleichzeitig betätigt werden."},
    {"S2of", "Einstellung des Schaltpunkts 2 (OFF)",
     "Nach gleichzeitigem Betätigen der beiden Taster kann der Wert festgelegt werden, ab dem der "
     "Schaltausgang 2 deaktiviert wird. Um die Einstellung abzuschließen müssen beide Taster "
     "gleichzeitig betätigt werden."},
    {"HY 1", "Hysterese- und Vergleichsmodus Schaltpunkt 1",
     "Nach gleichzeitigem Betätigen der beiden Taster kann zwischen dem Hysteresemodus und dem "
     "Vergleichsmodus von Schaltausgang 1 umgeschaltet werden. Um die Einstellung abzuschließen "
     "müssen beide Taster gleichzeitig betätigt werden."},
    {"HY 2", "Hysterese- und Vergleichsmodus Schaltpunkt 2",
     "Nach gleichzeitigem Betätigen der beiden Taster kann zwischen dem Hysteresemodus und dem "
     "Vergleichsmodus von Schaltausgang 2 umgeschaltet werden. Um die Einstellung abzuschließen "
     "müssen beide Taster gleichzeitig betätigt werden."},
    {"d1on", "Einstellung der Verzögerung (ON) für Schaltpunkt 1",
     "Nach gleichzeitigem Betätigen der beiden Taster kann die Einschaltverzögerung nach Erreichen "
     "des Einschaltpunktes 1 eingestellt werden. Der einstellbare Bereich liegt dabei zwischen 0 "
     "bis 100 Sekunden. Um die Einstellung abzuschließen müssen beide Taster gleichzeitig betätigt "
     "werden."},
    {"d1of", "Einstellung der Verzögerung (OFF) für Schaltpunkt 1",
     "Nach gleichzeitigem Betätigen der beiden Taster kann die Ausschaltverzögerung nach Erreichen "
     "des Ausschaltpunktes 1 eingestellt werden. Der einstellbare Bereich liegt dabei zwischen 0 "
     "bis 100 Sekunden. Um die Einstellung abzuschließen müssen beide Taster gleichzeitig betätigt "
     "werden."},
    {"d2on", "Einstellung der Verzögerung (ON) für Schaltpunkt 2",
     "Nach gleichzeitigem Betätigen der beiden Taster kann die Einschaltverzögerung nach Erreichen "
     "des Einschaltpunktes 2 eingestellt werden. Der einstellbare Bereich liegt dabei zwischen 0 "
     "bis 100 Sekunden. Um die Einstellung abzuschließen müssen beide Taster gleichzeitig betätigt "
     "werden."},
    {"d2of", "Einstellung der Verzögerung (OFF) für Schaltpunkt 2",
     "Nach gleichzeitigem Betätigen der beiden Taster kann die Ausschaltverzögerung nach Erreichen "
     "des Ausschaltpunktes 2 eingestellt werden. Der einstellbare Bereich liegt dabei zwischen 0 "
     "bis 100 Sekunden. Um die Einstellung abzuschließen müssen beide Taster gleichzeitig betätigt "
     "werden."},
    {"LoPr", "Anzeige des Messwertminimums",
     "Nach gleichzeitigem Betätigen der beiden Taster wird der minimale Messwert der bisher erfaßt "
     "wurde angezeigt. Durch eine weitere kurze gleichzeitige Betätigung beider Taster wird der "
     "gespeicherte Minimalwert gelöscht."},
    {"HiPr", "Anzeige des Messwertmaximums",
     "Nach gleichzeitigem Betätigen der beiden Taster wird der maximale Messwert der bisher erfaßt "
     "wurde angezeigt. Durch eine weitere kurze gleichzeitige Betätigung beider Taster wird der "
     "gespeicherte Maximalwert gelöscht."},
}};

const Page kPasswordSecuredPage = {
    "PAON", "Passwortsicherung - gesicherter Zustand",
    "Ist das Passwort aktiv, wird man nach Betätigen der beiden Bedientaster aufgefordert den "
    "Entsperrcode einzugeben um Einstellungen an den Betriebsparametern vornehmen zu können."};

const std::array<std::string_view, kUnitCount> kUnitTexts = {
    "Einheit", "  bar", "  mbar", "  mWs", "  PSI", "  Pa", "  kPa", "  MPa", "  °C", "  mWC"};

std::string description(const Page& page) {
    std::string text;
    text.reserve(page.title.size() + kDescriptionSeparator.size() + page.body.size());
    text.append(page.title).append(kDescriptionSeparator).append(page.body);
    return text;
}

// In creation order. The footer names the maker of the device.
const std::array<ControlText, 24> kControlTexts = {{
    {"Image1", "", ""},
    {"Image2", "", ""},
    {"LED1", "", "Indikator LED (grün) für Schaltpunkt 1"},
    {"LED2", "", "Indikator LED (gelb) für Schaltpunkt 2"},
    {"Label2", "Einheit",
     "Standardmässig können die Module für die Einheiten bar, mbar und mWS geliefert werden"},
    {"SpeedButton1", "",
     "Bedienelement zum Rückwärtssschalten durch das Menüsystem und zur Einstellung von "
     "Parametern"},
    {"SpeedButton2", "",
     "Bedienelement zum Vorwärtssschalten durch das Menüsystem und zur Einstellung von "
     "Parametern"},
    {"StaticText1", "Korvex Messtechnik GmbH * Am Sensorpark 12 * 71234 Musterstadt * Deutschland",
     ""},
    {"StaticText2",
     "Tel. +49 7000 555010 * Fax +49 7000 555019 * E-Mail: info@korvex-messtechnik.example", ""},
    {"StaticText3", "Korvex / Talmun Simulator", ""},
    {"LCD991", "",
     "Die vierstellige Anzeige hat eine Ziffernhöhe von 7,62mm - Im Simulationsbetrieb kann bei "
     "Berührung der Anzeige die gleichzeitige Betätigung beider Taster simuliert werden"},
    {"TrackBar1", "", "Durch Betätigen des Schiebers kann der Messwert simuliert werden"},
    {"StaticText4", "Messwertsimulator 0-100%", ""},
    {"Memo1", "", "In diesem Anzeigefeld werden die einzelnen Funktionen des Moduls erklärt"},
    {"StaticText5", "Der Korvex / Talmun Simulator ermöglicht die simulierte", ""},
    {"StaticText6", "Bedienung der Geräte der Korvex / Talmun Serie.", ""},
    {"StaticText7", "Dadurch besteht die Möglichkeit die verschiedenen", ""},
    {"StaticText8", "Funktionen interaktiv am PC kennenzulernen.", ""},
    {"StaticText9", "Jede Funktion wird durch einen Begleittext genau", ""},
    {"StaticText10", "beschrieben. Durch die Simulation des Messwerts", ""},
    {"StaticText11", "kann die Schaltfunktion getestet werden.", ""},
    {"StaticText12", "Die einzelnen Bedienelemente des Simulators", ""},
    {"StaticText13", "erklären sich selbständig.", ""},
    {"StaticText14", "Begleittext zur Erklärung der Funktion:", ""},
}};

std::vector<std::string_view> everyText() {
    std::vector<std::string_view> texts;
    for (const Page& page : kPages) texts.insert(texts.end(), {page.label, page.title, page.body});
    texts.insert(texts.end(),
                 {kPasswordSecuredPage.label, kPasswordSecuredPage.title, kPasswordSecuredPage.body,
                  kDescriptionSeparator, kComparisonLabel1, kComparisonLabel2});
    texts.insert(texts.end(), kUnitTexts.begin(), kUnitTexts.end());
    for (const ControlText& control : kControlTexts)
        texts.insert(texts.end(), {control.caption, control.hint});
    texts.push_back(kWindowCaption);
    return texts;
}

const ControlText& controlText(std::string_view name) {
    static const ControlText none{};
    const auto found = std::find_if(kControlTexts.begin(), kControlTexts.end(),
                                    [name](const ControlText& t) { return t.name == name; });
    return found == kControlTexts.end() ? none : *found;
}

}  // namespace talmun
