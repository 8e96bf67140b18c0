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

    // The device's controls for the keyboard and assistive technology.
    {"control.key.back", {"Taste rückwärts (▼)", "Backward key (▼)"}},
    {"control.key.fwd", {"Taste vorwärts (▲)", "Forward key (▲)"}},
    {"control.display", {"Beide Tasten: Einstellmodus ein/aus", "Both keys: setting mode on/off"}},
    {"control.display.reading", {"Anzeige: {reading}", "Display: {reading}"}},
    {"control.display.dark", {"Anzeige dunkel", "Display dark"}},
    {"control.unit", {"Einheit wechseln, jetzt {unit}", "Change the unit, now {unit}"}},
    {"control.unit.none", {"Einheit wählen, noch keine gewählt", "Choose a unit, none chosen yet"}},
    {"control.slider", {"Messwert-Simulator", "Measured-value simulator"}},
    {"control.slider.value", {"{position} % – {reading}", "{position} % – {reading}"}},
    {"control.led.on", {"Schaltausgang {number} ein", "Switch output {number} on"}},
    {"control.led.off", {"Schaltausgang {number} aus", "Switch output {number} off"}},
    {"control.description", {"Beschreibung der Menüfunktion", "Description of the menu function"}},
    {"shortcut.key", {"Kurzbefehl: {key}", "Shortcut: {key}"}},

    // Around the device: status, menu map, help, size, reset.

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
