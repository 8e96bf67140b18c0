#include "face_texts.h"

#include <algorithm>
#include <array>

namespace talmun {

namespace {

// German first, then its English twin; ids name what the text is for, grouped by where it
// shows.
constexpr std::array kFaceTexts = std::to_array<FaceText>({
    // The page as a whole.
    {"page.heading", {"Korvex / Talmun Simulator", "Korvex / Talmun Simulator"}},
    {"language.german", {"Deutsch", "Deutsch"}},
    {"language.english", {"English", "English"}},
    {"language.label", {"Sprache", "Language"}},
    {"page.around", {"Rund um das Gerät", "Around the device"}},
    {"page.view", {"Ansicht", "View"}},

    // The device's controls for the keyboard and assistive technology.

    // Around the device: status, menu map, help, size, reset.
    {"status.heading", {"Zustand", "State"}},
    {"status.mode.menu", {"Menümodus", "Menu mode"}},
    {"status.mode.setting", {"Einstellmodus", "Setting mode"}},
    {"status.line", {"{mode} – {position}", "{mode} – {position}"}},
    {"status.lineSetting",
     {"{mode} – {position} – Wert: {value}", "{mode} – {position} – value: {value}"}},
    {"status.position",
     {"Position {number} „{label}“: {title}", "Position {number} \"{label}\": {title}"}},
    {"status.positionMeasured",
     {"Position {number} (Messwert): {title}", "Position {number} (measured value): {title}"}},
    {"map.heading", {"Menüübersicht", "Menu map"}},
    {"map.caption",
     {"Die {count} Positionen des Menüs mit dem Wert jedes Parameters; die aktuelle Position ist "
      "markiert. Die Übersicht zeigt nur an, sie bedient nichts.",
      "The menu's {count} positions with the value of each parameter; the current position is "
      "marked. The map only shows, it operates nothing."}},
    {"map.number", {"Nr.", "No."}},
    {"map.label", {"Anzeige", "Display"}},
    {"map.title", {"Funktion", "Function"}},
    {"map.value", {"Wert", "Value"}},
    {"map.measured", {"(Messwert)", "(measured value)"}},
    {"help.heading", {"So geht's", "How to use"}},
    {"help.keys",
     {"Tasten ▲ und ▼: im Menümodus zur nächsten oder vorigen Position, im Einstellmodus den Wert "
      "der Position ändern.",
      "Keys ▲ and ▼: in menu mode, to the next or previous position; in setting mode, change the "
      "position's value."}},
    {"help.display",
     {"Klick auf die Anzeige: wie beide Tasten zugleich; schaltet zwischen Menümodus und "
      "Einstellmodus um.",
      "Click on the display: like both keys at once; switches between menu mode and setting "
      "mode."}},
    {"help.slider",
     {"Schieber unter dem Gerät: gibt den Messwert vor, von {minimum} bis {maximum} % des "
      "Messbereichs zwischen Nullpunkt und Endpunkt.",
      "Slider below the device: sets the measured value, from {minimum} to {maximum} % of the "
      "measuring range between zero point and end point."}},
    {"help.unit",
     {"Klick auf das Einheitenschild: zeigt die nächste Einheit; der Messwert bleibt, wie er ist.",
      "Click on the unit label: shows the next unit; the measured value stays as it is."}},
    {"help.keyboard", {"Tastatur", "Keyboard"}},
    {"help.sliderKeys", {"Hat der Schieber den Fokus:", "With the focus on the slider:"}},
    {"help.wheel",
     {"Mausrad über dem Schieber: {step} % je Raste",
      "Mouse wheel over the slider: {step} % per notch"}},
    {"help.step.up", {"Schieber {step} % nach rechts", "Slider {step} % to the right"}},
    {"help.step.down", {"Schieber {step} % nach links", "Slider {step} % to the left"}},
    {"help.step.end", {"Schieber ganz nach rechts", "Slider all the way to the right"}},
    {"help.step.start", {"Schieber ganz nach links", "Slider all the way to the left"}},
    {"help.key.ArrowLeft", {"Pfeil links", "Left arrow"}},
    {"help.key.ArrowRight", {"Pfeil rechts", "Right arrow"}},
    {"help.key.ArrowUp", {"Pfeil oben", "Up arrow"}},
    {"help.key.ArrowDown", {"Pfeil unten", "Down arrow"}},
    {"help.key.PageUp", {"Bild auf", "Page Up"}},
    {"help.key.PageDown", {"Bild ab", "Page Down"}},
    {"help.key.Home", {"Pos1", "Home"}},
    {"help.key.End", {"Ende", "End"}},
    {"size.label", {"Größe des Geräts", "Size of the device"}},
    {"size.actual", {"1:1", "1:1"}},
    {"size.fit", {"An Fenster anpassen", "Fit to window"}},
    {"reset.button", {"Auf Werkseinstellung zurücksetzen", "Reset to factory settings"}},
    {"reset.title", {"Auf Werkseinstellung zurücksetzen?", "Reset to factory settings?"}},
    {"reset.question",
     {"Alle Parameter, der gespeicherte Minimal- und Maximalwert, die Einheit und der Schieber "
      "gehen in den Auslieferungszustand zurück; die Sprache bleibt.",
      "All parameters, the stored minimum and maximum, the unit and the slider go back to the "
      "factory state; the language stays."}},
    {"reset.confirm", {"Zurücksetzen", "Reset"}},
    {"reset.cancel", {"Abbrechen", "Cancel"}},

    // The switching diagrams of the two outputs.
});

}  // namespace

std::span<const FaceText> faceTexts() {
    return kFaceTexts;
}

const FaceText* faceText(std::string_view id) {
    const auto found = std::find_if(kFaceTexts.begin(), kFaceTexts.end(),
                                    [id](const FaceText& text) { return text.id == id; });
    return found == kFaceTexts.end() ? nullptr : &*found;
}

}  // namespace talmun
