/*
 * Holds every text the simulator's faces show, each under an id with its German and its English
 * wording, in one constant table. Callers either walk the whole table or look up one text by its
 * exact id; a text whose wording depends on a number is found by first choosing a plural form from
 * the count and the language, then appending that form's name to the id and looking that up. Which
 * count takes the singular is kept per language in a small table. A compile-time check ties that
 * table to the Language enum. The texts table has no such check, so its ids are only found, not
 * checked.
 */
#include "face_texts.h"

#include <algorithm>
#include <array>
#include <string>

namespace talmun {

namespace {

// The one count that each language says in the singular ("1 Schritt", "1 step"); every other
// count, 0 included, takes the plural.
constexpr EnumTable<Language, long> kSingularCount = {{
    {Language::german, 1},
    {Language::english, 1},
}};
// entryOf below indexes this table by the language's numeric value and never reads the key. This
// assert is what makes entry i belong to language i. If a language is added to the enum without a
// row here, or the two rows swap places, the build stops. Otherwise the lookup would read the
// wrong count or go past the end of the array.
static_assert(coversEachInOrder(kSingularCount));

// German first, then its English twin; ids name what the text is for, grouped by where it
// shows.
constexpr std::array kFaceTexts = std::to_array<FaceText>({
    // The page as a whole.
    {"page.heading", {"Korvex / Talmun Simulator", "Korvex / Talmun Simulator"}},
    {"language.german", {"Deutsch", "Deutsch"}},
    {"language.english", {"English", "English"}},
    {"language.label", {"Sprache", "Language"}},
    {"page.around", {"Rund um das Gerät", "Around the device"}},
    // The page's toolbar and its dialogs.
    {"toolbar.help", {"Hilfe", "Help"}},
    {"toolbar.helpMark", {"?", "?"}},
    {"toolbar.preferences", {"Einstellungen", "Settings"}},
    {"preferences.title", {"Einstellungen", "Settings"}},
    {"dialog.close", {"Schließen", "Close"}},
    // Written into the page when it is built, shown without any script: while the page's script
    // has not replaced it after a while (scripts switched off, blocked or not understood).
    {"page.notStarted",
     {"Der Simulator ist nicht gestartet: dieser Browser führt die Skripte der Seite nicht aus. "
      "Bitte schalten Sie JavaScript ein oder öffnen Sie die Seite in einem aktuellen Browser "
      "(Chrome, Edge, Firefox oder Safari).",
      "The simulator has not started: this browser does not run the page's scripts. Please "
      "switch JavaScript on or open the page in a current browser (Chrome, Edge, Firefox or "
      "Safari)."}},

    // The device's controls for the keyboard and assistive technology.
    {"control.key.back", {"Taste rückwärts (▼)", "Backward key (▼)"}},
    {"control.key.fwd", {"Taste vorwärts (▲)", "Forward key (▲)"}},
    {"control.display", {"Beide Tasten: Einstellmodus ein/aus", "Both keys: setting mode on/off"}},
    {"control.display.reading", {"Anzeige: {reading}", "Display: {reading}"}},
    {"control.display.dark", {"Anzeige dunkel", "Display dark"}},
    {"control.unit", {"Einheit wechseln, jetzt {unit}", "Change the unit, now {unit}"}},
    {"control.unit.none",
     {"Einheit wählen, noch keine gewählt", "Einheit: choose a unit, none chosen yet"}},
    {"control.slider", {"Messwert-Simulator", "Measured-value simulator"}},
    {"control.slider.value", {"{position} % – {reading}", "{position} % – {reading}"}},
    {"control.led.on", {"Schaltausgang {number} ein", "Switch output {number} on"}},
    {"control.led.off", {"Schaltausgang {number} aus", "Switch output {number} off"}},
    {"control.description", {"Beschreibung der Menüfunktion", "Description of the menu function"}},
    {"shortcut.key", {"Kurzbefehl: {key}", "Shortcut: {key}"}},

    // What a screen reader is told of the device after an event, one response of parts.
    {"say.next", {"{said} – {next}", "{said} – {next}"}},
    {"say.position", {"Position {number}: {title}", "Position {number}: {title}"}},
    {"say.unit", {"Einheit {unit}", "Unit {unit}"}},
    {"say.unit.none", {"Keine Einheit", "No unit"}},
    {"say.reset",
     {"Das Gerät ist auf Werkseinstellung zurückgesetzt.",
      "The device is back in its factory settings."}},
    {"say.exercise", {"Übung „{title}“: {task}", "Exercise \"{title}\": {task}"}},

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
    {"help.shortcuts",
     {"Hat ein Bedienelement des Geräts den Fokus:",
      "With the focus on one of the device's controls:"}},
    {"help.shortcut.back", {"wie die Taste ▼", "like the ▼ key"}},
    {"help.shortcut.fwd", {"wie die Taste ▲", "like the ▲ key"}},
    {"help.shortcut.both",
     {"wie beide Tasten zugleich (Klick auf die Anzeige)",
      "like both keys at once (a click on the display)"}},
    {"help.shortcut.unit",
     {"wie ein Klick auf das Einheitenschild", "like a click on the unit label"}},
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
    {"keys.mouseRepeat",
     {"Gehaltene Taste wiederholt auch mit der Maus", "A held key repeats with the mouse too"}},
    {"size.note",
     {"Bei 1:1 zeigt die Seite das Fenster Pixel für Pixel, wo es auf den Bildschirm passt, und "
      "sonst die Frontplatte des Geräts groß genug für den Finger, die Texte des Fensters "
      "darunter. „An Fenster anpassen“ zeigt immer das ganze Fenster, größer oder kleiner.",
      "At 1:1 the page shows the window pixel for pixel where it fits on the screen, and "
      "otherwise the device's front plate large enough for a finger, the window's texts below "
      "it. \"Fit to window\" always shows the whole window, larger or smaller."}},
    {"reset.button", {"Auf Werkseinstellung zurücksetzen", "Reset to factory settings"}},
    {"reset.title", {"Auf Werkseinstellung zurücksetzen?", "Reset to factory settings?"}},
    {"reset.question",
     {"Alle Parameter, der gespeicherte Minimal- und Maximalwert, die Einheit und der Schieber "
      "gehen in den Auslieferungszustand zurück; die Sprache bleibt.",
      "All parameters, the stored minimum and maximum, the unit and the slider go back to the "
      "factory state; the language stays."}},
    {"reset.confirm", {"Zurücksetzen", "Reset"}},
    {"reset.cancel", {"Abbrechen", "Cancel"}},

    // Sessions, links and exercises.
    {"session.heading", {"Sitzung", "Session"}},
    {"session.copy", {"Link kopieren", "Copy link"}},
    {"session.copied",
     {"Der Link zu diesem Gerät ist in der Zwischenablage.",
      "The link to this device is on the clipboard."}},
    {"session.copiedHere",
     {"Der Link zu diesem Gerät ist in der Zwischenablage. Die Seite ist als Datei von diesem "
      "Computer geöffnet: Der Link öffnet sie nur hier, auf einem anderen Computer nicht.",
      "The link to this device is on the clipboard. The page was opened as a file on this "
      "computer: the link opens it only here, not on another computer."}},
    {"session.copyRefused",
     {"Der Browser lässt nichts in die Zwischenablage. Kopieren Sie den Link bitte aus der "
      "Adresszeile.",
      "The browser lets nothing onto the clipboard. Please copy the link from the address bar."}},
    {"session.damaged",
     {"Der Link enthält keine gültige Sitzung ({reason}). Das Gerät startet in der "
      "Werkseinstellung.",
      "The link holds no valid session ({reason}). The device starts in its factory settings."}},
    {"script.save", {"Skript speichern", "Save script"}},
    {"script.open", {"Skript öffnen", "Open script"}},
    {"script.rejected",
     {"Das Skript wurde nicht abgespielt, die Sitzung bleibt, wie sie war: {reason}",
      "The script was not played, the session stays as it was: {reason}"}},
    {"script.played.one", {"Skript abgespielt: {count} Schritt.", "Script played: {count} step."}},
    {"script.played.other",
     {"Skript abgespielt: {count} Schritte.", "Script played: {count} steps."}},
    {"script.opened.one",
     {"Skript „{file}“ geöffnet: {count} Schritt, noch nicht abgespielt.",
      "Script \"{file}\" opened: {count} step, not played yet."}},
    {"script.opened.other",
     {"Skript „{file}“ geöffnet: {count} Schritte, noch keiner abgespielt.",
      "Script \"{file}\" opened: {count} steps, none played yet."}},
    {"script.drop",
     {"Eine Skriptdatei lässt sich auch auf die Seite ziehen.",
      "A script file can also be dropped anywhere on the page."}},
    {"script.playAll.does", {"Spielt alle Schritte auf einmal ab.", "Plays every step at once."}},
    {"script.step.does",
     {"Spielt bei jedem Druck einen Schritt ab.", "Plays one step at each press."}},
    {"script.play.does",
     {"Spielt die Schritte im gewählten Tempo ab, bis „Pause“.",
      "Plays the steps at the chosen pace, until \"Pause\"."}},
    {"script.progress",
     {"Schritt {step} von {count} abgespielt.", "Step {step} of {count} played."}},
    {"script.playAll", {"Alles abspielen", "Play all"}},
    {"script.step", {"Nächster Schritt", "Next step"}},
    {"script.pace", {"Tempo", "Pace"}},
    {"script.paceSteps", {"{steps} Schritte pro Sekunde", "{steps} steps a second"}},
    {"script.play", {"Abspielen", "Play"}},
    {"script.pause", {"Pause", "Pause"}},
    {"exercise.heading", {"Übungen", "Exercises"}},
    {"exercise.choose", {"Übung", "Exercise"}},
    {"exercise.start", {"Übung beginnen", "Start the exercise"}},
    {"exercise.open", {"Übungsdatei öffnen", "Open an exercise file"}},
    {"exercise.hint", {"Hinweis", "Hint"}},
    // Asked before an exercise's own start replaces a device the user changed.
    {"exercise.keep",
     {"Das Gerät weicht von der Werkseinstellung ab. Die Übung beginnt mit ihrem eigenen "
      "Startzustand; die Einstellungen gehen verloren. Trotzdem beginnen?",
      "The device differs from its factory settings. The exercise starts from its own state; "
      "the settings are lost. Start anyway?"}},

    {"exercise.met",
     {"Ziel erreicht: Die Aufgabe ist gelöst.", "Goal reached: the task is solved."}},
    {"exercise.notMet", {"Das Ziel ist noch nicht erreicht.", "The goal is not reached yet."}},
    {"exercise.solvedTitle", {"{title} (gelöst)", "{title} (solved)"}},
    {"exercise.goals", {"Ziele", "Goals"}},
    {"exercise.goalMet", {"erfüllt", "met"}},
    {"exercise.goalOpen", {"offen", "open"}},
    {"exercise.bad",
     {"Die Übung lässt sich nicht öffnen: {reason}", "The exercise cannot be opened: {reason}"}},
    // A learning package's page, which reports to a learning platform (SCORM): what it says of
    // the platform and the course, and the package's titles on the platform.
    {"scorm.heading", {"Lernplattform", "Learning platform"}},
    {"scorm.connected",
     {"Ihr Ergebnis geht an die Lernplattform.", "Your result goes to the learning platform."}},
    {"scorm.none",
     {"Keine Lernplattform gefunden: Das Ergebnis wird nirgends gemeldet.",
      "No learning platform found: the result is reported nowhere."}},
    {"scorm.score", {"Ergebnis: {score} von {max}.", "Score: {score} of {max}."}},
    {"scorm.progress",
     {"Übung {number} von {count}, {solved} gelöst. Ergebnis: {score} von {max}.",
      "Exercise {number} of {count}, {solved} solved. Score: {score} of {max}."}},
    {"scorm.passed", {"Bestanden: Jede Übung ist gelöst.", "Passed: every exercise is solved."}},
    {"scorm.next", {"Nächste Übung", "Next exercise"}},
    {"scorm.back",
     {"Zurück zur Übung der Lernplattform", "Back to the learning platform's exercise"}},
    {"scorm.aside",
     {"Die Übung der Lernplattform ist nicht offen: Was Sie jetzt tun, zählt nicht für Ihr "
      "Ergebnis.",
      "The learning platform's exercise is not open: what you do now does not count for your "
      "result."}},
    {"scorm.refused",
     {"Die Lernplattform hat {call} abgelehnt (Fehler {code}: {reason}). Ihr Ergebnis ist "
      "womöglich nicht gespeichert.",
      "The learning platform refused {call} (error {code}: {reason}). Your result may not be "
      "stored."}},
    {"scorm.resumeFailed",
     {"Der gespeicherte Stand lässt sich nicht fortsetzen ({reason}). Die Übungen beginnen "
      "von vorn.",
      "The saved state cannot be resumed ({reason}). The exercises start from the beginning."}},
    {"scorm.title", {"{title} – Korvex / Talmun Simulator", "{title} – Korvex / Talmun Simulator"}},
    {"scorm.courseTitle",
     {"Übungen – Korvex / Talmun Simulator", "Exercises – Korvex / Talmun Simulator"}},
    // An exercise's goals, each worded from the field it names, its comparison and its target,
    // the values as the device shows them.
    {"goal.equal", {"{field} ist {target}", "{field} is {target}"}},
    {"goal.notEqual", {"{field} ist nicht {target}", "{field} is not {target}"}},
    {"goal.less", {"{field} kleiner als {target}", "{field} below {target}"}},
    {"goal.lessOrEqual", {"{field} höchstens {target}", "{field} at most {target}"}},
    {"goal.greater", {"{field} größer als {target}", "{field} above {target}"}},
    {"goal.greaterOrEqual", {"{field} mindestens {target}", "{field} at least {target}"}},
    {"goal.cleared", {"{field} gelöscht", "{field} cleared"}},
    {"goal.recorded", {"{field} aufgezeichnet", "{field} recorded"}},
    {"goal.now", {"jetzt {current}", "now {current}"}},
    {"goal.yes", {"ja", "yes"}},
    {"goal.no", {"nein", "no"}},
    {"goal.nothingRecorded", {"nichts aufgezeichnet", "nothing recorded"}},
    {"goal.field.menuposition", {"Menüposition", "Menu position"}},
    {"goal.field.menumode", {"Menümodus", "Menu mode"}},
    {"goal.field.passwordoff", {"Passwortsicherung aus", "Password protection off"}},
    {"goal.field.decimalpoint",
     {"Dezimalpunkt (Stellen vor dem Punkt)", "Decimal point (digits before the point)"}},
    {"goal.field.zeropoint", {"Nullpunkt", "Zero point"}},
    {"goal.field.endpoint", {"Endpunkt", "End point"}},
    {"goal.field.filtervalue", {"Filter (Zehntelsekunden)", "Filter (tenths of a second)"}},
    {"goal.field.hilo", {"Bereichsüberschreitungsmeldung", "Out-of-range message"}},
    {"goal.field.setpoint1", {"Schaltpunkt 1 (ON)", "Switch point 1 (ON)"}},
    {"goal.field.resetpoint1", {"Schaltpunkt 1 (OFF)", "Switch point 1 (OFF)"}},
    {"goal.field.setpoint2", {"Schaltpunkt 2 (ON)", "Switch point 2 (ON)"}},
    {"goal.field.resetpoint2", {"Schaltpunkt 2 (OFF)", "Switch point 2 (OFF)"}},
    {"goal.field.hymode1", {"Hysteresemodus Schaltpunkt 1", "Hysteresis mode of switch point 1"}},
    {"goal.field.hymode2", {"Hysteresemodus Schaltpunkt 2", "Hysteresis mode of switch point 2"}},
    {"goal.field.delay1on", {"Verzögerung 1 ON (Sekunden)", "Delay 1 ON (seconds)"}},
    {"goal.field.delay1off", {"Verzögerung 1 OFF (Sekunden)", "Delay 1 OFF (seconds)"}},
    {"goal.field.delay2on", {"Verzögerung 2 ON (Sekunden)", "Delay 2 ON (seconds)"}},
    {"goal.field.delay2off", {"Verzögerung 2 OFF (Sekunden)", "Delay 2 OFF (seconds)"}},
    {"goal.field.minimum", {"Messwertminimum", "Minimum measured value"}},
    {"goal.field.maximum", {"Messwertmaximum", "Maximum measured value"}},
    {"goal.field.unitindex", {"Nummer der Einheit", "Number of the unit"}},
    {"goal.field.led1", {"Schaltausgang 1", "Switch output 1"}},
    {"goal.field.led2", {"Schaltausgang 2", "Switch output 2"}},
    {"goal.field.slider", {"Schieber (%)", "Slider (%)"}},
    {"goal.field.unit", {"Einheit", "Unit"}},
    {"goal.field.value", {"Anzeige", "Display"}},
    {"goal.field.text", {"Anzeigetext", "Display text"}},
    // Why the solver finds no way to an exercise's goals: {field} is a field's name as above,
    // {goals} its goals as the exercise writes them.
    {"solver.unchangeable",
     {"{field} lässt sich am Gerät nicht ändern, die Ziele verlangen aber: {goals}",
      "{field} cannot be changed on the device, yet the goals ask: {goals}"}},
    {"solver.noValue",
     {"Kein Wert von {field} erfüllt zugleich: {goals}",
      "No value of {field} meets all of: {goals}"}},
    {"solver.unmeasurable",
     {"Kein Messwert, den der Schieber erreicht, erfüllt zugleich: {goals}",
      "No measured value that the slider reaches meets all of: {goals}"}},
    {"solver.neverShown",
     {"Die Anzeige zeigt nie, was die Ziele verlangen: {goals}",
      "The display never shows what the goals ask: {goals}"}},
    {"solver.noWay",
     {"Kein Bedienweg erfüllt alle Ziele zugleich, wenn sich nur die Einstellungen ändern, die "
      "die Ziele nennen, und der Schieber sich nur für Ziele an der Messung bewegt.",
      "No way of operating the device meets all the goals at once while only the settings that "
      "the goals name change and the slider moves only for goals on the measurement."}},
    {"solver.tooLarge",
     {"Die Suche nach dem kürzesten Weg hat nach {states} Zuständen aufgegeben: die Ziele lassen "
      "zu viele Wege offen.",
      "The search for the shortest way gave up after {states} states: the goals leave too many "
      "ways open."}},
    {"solver.unverified",
     {"Der gefundene Weg erfüllt die Ziele nicht, als er gespielt wurde: ein Fehler des Lösers.",
      "The way found did not meet the goals when it was played: a fault of the solver."}},
    // The switching diagrams of the two outputs.
    {"diagram.heading", {"Schaltdiagramme", "Switching diagrams"}},
    {"diagram.title", {"Schaltausgang {number}: {mode}", "Switch output {number}: {mode}"}},
    {"diagram.mode.hysteresis", {"Hysteresemodus (HY)", "Hysteresis mode (HY)"}},
    {"diagram.mode.comparison", {"Vergleichsmodus (CP)", "Comparison mode (CP)"}},
    {"diagram.state.on", {"ein", "on"}},
    {"diagram.state.off", {"aus", "off"}},
    {"diagram.led", {"LED jetzt {state}", "LED now {state}"}},
    {"diagram.zeroPoint", {"ZP {value}", "ZP {value}"}},
    {"diagram.endPoint", {"EP {value}", "EP {value}"}},
    {"diagram.setpoint", {"S {value}", "S {value}"}},
    {"diagram.resetpoint", {"R {value}", "R {value}"}},
    {"diagram.beyond.above", {"{label} →", "{label} →"}},
    {"diagram.beyond.below", {"← {label}", "← {label}"}},
    {"diagram.rising", {"steigend: ein bei S", "rising: on at S"}},
    {"diagram.falling", {"fallend: aus bei R", "falling: off at R"}},
    {"diagram.short.noBand", {"Kein Band: ein oberhalb von R", "No band: on above R"}},
    {"diagram.short.none",
     {"Keine Schaltregel: behält den Zustand", "No switching rule: keeps its state"}},
    {"diagram.short.neverOn", {"Schaltet nie ein", "Never switches on"}},
    {"diagram.short.neverOff", {"Schaltet nie aus", "Never switches off"}},
    {"diagram.short.never", {"Schaltet nie", "Never switches"}},
    {"diagram.short.falling", {"Fallende Kennlinie", "Falling characteristic"}},
    {"diagram.summary.band",
     {"Schaltausgang {number}, Hysterese: ein ab {on}, aus bis {off}, jetzt {state} bei {value}.",
      "Switch output {number}, hysteresis: on from {on}, off up to {off}, now {state} at "
      "{value}."}},
    {"diagram.summary.noBand",
     {"Schaltausgang {number}, Hysterese ohne Band: ein oberhalb von {off}, aus bis {off}, jetzt "
      "{state} bei {value}.",
      "Switch output {number}, hysteresis without a band: on above {off}, off up to {off}, now "
      "{state} at {value}."}},
    {"diagram.summary.none",
     {"Schaltausgang {number}, Vergleichsmodus ohne Schaltregel: jetzt {state} bei {value}.",
      "Switch output {number}, comparison mode without a switching rule: now {state} at {value}."}},
    {"diagram.rule.band",
     {"Steigt der Messwert, schaltet der Ausgang bei S = {on} ein; fällt er, schaltet er bei R = "
      "{off} aus. Dazwischen, im Band, behält er seinen Zustand.",
      "As the measured value rises, the output switches on at S = {on}; as it falls, the output "
      "switches off at R = {off}. In between, in the band, it keeps its state."}},
    {"diagram.rule.noBand",
     {"S = {on} liegt nicht über R = {off}, also gibt es kein Band: Der Ausgang ist genau dann "
      "ein, wenn der Messwert über {off} liegt.",
      "S = {on} does not lie above R = {off}, so there is no band: the output is on exactly while "
      "the measured value lies above {off}."}},
    {"diagram.rule.none",
     {"Im Vergleichsmodus legt der Simulator keine Schaltregel fest: Der Ausgang behält den "
      "Zustand, den er hatte.",
      "In comparison mode the simulator defines no switching rule: the output keeps the state it "
      "had."}},
    {"diagram.reach.neverOn",
     {"Schaltet nie ein: Kein Wert im Messbereich schaltet den Ausgang ein.",
      "Never switches on: no value in the measuring range switches the output on."}},
    {"diagram.reach.neverOff",
     {"Schaltet nie aus: Kein Wert im Messbereich schaltet den Ausgang aus.",
      "Never switches off: no value in the measuring range switches the output off."}},
    {"diagram.reach.never",
     {"Schaltet nie: Der ganze Messbereich liegt im Band, der Ausgang behält seinen Zustand.",
      "Never switches: the whole measuring range lies in the band, the output keeps its state."}},
    {"diagram.course.falling",
     {"Fallende Kennlinie: Der Endpunkt {to} liegt unter dem Nullpunkt {from}, der Messwert fällt, "
      "wenn der Schieber steigt. Die Achse zeigt die Werte aufsteigend.",
      "Falling characteristic: the end point {to} lies below the zero point {from}, the measured "
      "value falls as the slider rises. The axis shows the values in ascending order."}},
    {"diagram.course.constant",
     {"Nullpunkt und Endpunkt ergeben bei jeder Schieberstellung den Messwert {value}.",
      "The zero point and the end point give the measured value {value} at every slider "
      "position."}},
    {"diagram.pending",
     {"Die LED folgt erst, wenn der Messwert wieder angezeigt wird (Menüposition 0): dann "
      "{state}.",
      "The LED follows only when the measured value is shown again (menu position 0): then "
      "{state}."}},

    // The tutor: the way to an open exercise's goals, a step at a time or shown whole.
    {"tutor.showMe", {"Zeig mir wie", "Show me how"}},
    {"tutor.nextStep", {"Nächster Schritt", "Next step"}},
    {"tutor.step.back", {"Als Nächstes: Taste rückwärts (▼)", "Next: the backward key (▼)"}},
    {"tutor.step.fwd", {"Als Nächstes: Taste vorwärts (▲)", "Next: the forward key (▲)"}},
    {"tutor.step.both",
     {"Als Nächstes: beide Tasten zugleich (Klick auf die Anzeige)",
      "Next: both keys at once (a click on the display)"}},
    {"tutor.step.unit",
     {"Als Nächstes: Klick auf das Einheitenschild", "Next: a click on the unit label"}},
    {"tutor.step.slider",
     {"Als Nächstes: den Schieber auf {position} % stellen", "Next: the slider to {position} %"}},
    {"tutor.stepsLeft.one", {"Noch {count} Schritt bis zum Ziel.", "{count} step to the goal."}},
    {"tutor.stepsLeft.other",
     {"Noch {count} Schritte bis zum Ziel.", "{count} steps to the goal."}},
    {"tutor.done", {"Alle Ziele sind erreicht.", "Every goal is met."}},
    {"tutor.noWay", {"Kein Weg zum Ziel: {reason}", "No way to the goal: {reason}"}},
    // Take me there: a parameter of the menu map set to a typed value by the device's keys.
    {"takeTo.title", {"Dorthin stellen", "Take me there"}},
    {"takeTo.prompt",
     {"Wert für Menüposition {position} ({label}), wie die Anzeige ihn zeigt, z. B. {current}:",
      "The value for menu position {position} ({label}) as the display shows it, e.g. {current}:"}},
    {"takeTo.nothingToSet",
     {"Menüposition {position} hat keinen Wert, den man einstellen kann.",
      "Menu position {position} has no value that can be set."}},
    {"takeTo.empty", {"Bitte einen Wert eingeben.", "Please type a value."}},
    {"takeTo.notShown",
     {"„{typed}“ ist kein Wert von Menüposition {position}: ihre Werte reichen von {lowest} bis "
      "{highest} und sind so geschrieben wie {current}.",
      "\"{typed}\" is not a value of menu position {position}: its values run from {lowest} to "
      "{highest} and are written as {current} is."}},
    {"takeTo.done.one",
     {"Menüposition {position} steht auf {value}, in {count} Schritt.",
      "Menu position {position} stands at {value}, in {count} step."}},
    {"takeTo.done.other",
     {"Menüposition {position} steht auf {value}, in {count} Schritten.",
      "Menu position {position} stands at {value}, in {count} steps."}},
    {"tutor.solvedIn",
     {"Gelöst mit {used} Ereignissen; am wenigsten sind {fewest}.",
      "Solved in {used} events; the fewest are {fewest}."}},
    {"tutor.solvedInFewest",
     {"Gelöst mit {used} Ereignissen, so wenigen wie möglich.",
      "Solved in {used} events, as few as can be."}},

    // The desktop window round the device: its menus, dialogs and messages. An "&" marks the
    // letter that opens a menu or takes its entry with Alt.
    {"window.menu.file", {"&Datei", "&File"}},
    {"window.menu.view", {"&Ansicht", "&View"}},
    {"window.menu.help", {"&Hilfe", "&Help"}},
    {"window.script.open", {"Skript ö&ffnen …", "&Open script…"}},
    {"window.script.save", {"Skript &speichern …", "&Save script…"}},
    {"window.exercises", {"Ü&bungen", "E&xercises"}},
    {"window.exercise.open", {"Übungs&datei öffnen …", "Open an &exercise file…"}},
    {"window.exercise.close", {"Übung sch&ließen", "C&lose the exercise"}},
    {"window.session.copy", {"Sitzungscode &kopieren", "&Copy the session code"}},
    {"window.session.open", {"Sitzungscode ei&ngeben …", "E&nter a session code…"}},
    {"window.session.label", {"Sitzungscode:", "Session code:"}},
    {"window.session.copied",
     {"Der Sitzungscode ist in der Zwischenablage: {code}",
      "The session code is on the clipboard: {code}"}},
    {"window.session.bad",
     {"Der Sitzungscode enthält keine gültige Sitzung ({reason}). Das Gerät bleibt, wie es war.",
      "The session code holds no valid session ({reason}). The device stays as it was."}},
    {"window.reset", {"Auf &Werkseinstellung zurücksetzen …", "&Reset to factory settings…"}},
    {"window.quit", {"&Beenden", "&Quit"}},
    {"window.size", {"&Größe", "Si&ze"}},
    {"window.size.percent", {"{percent} %", "{percent} %"}},
    {"window.size.restart",
     {"Die neue Größe gilt nach einem Neustart des Simulators. Jetzt neu starten? Das Gerät und "
      "die Übung bleiben, wie sie sind.",
      "The new size takes effect when the simulator starts again. Restart now? The device and "
      "the exercise stay as they are."}},
    {"window.size.restartNow", {"Neu starten", "Restart"}},
    {"window.size.later", {"Später", "Later"}},
    {"window.panel", {"&Seitenleiste", "Side &panel"}},
    {"window.help", {"&Hilfe und Tastenkürzel", "&Help and keyboard shortcuts"}},
    {"window.help.commands", {"Befehle des Fensters:", "The window's commands:"}},
    {"window.about", {"Ü&ber den Simulator", "&About the simulator"}},
    {"window.about.text",
     {"Korvex / Talmun Simulator, Version {version}\n\n"
      "Simuliert das Anzeige- und Bedienmodul Talmun eines elektronischen Druckschalters von "
      "Korvex.\n\n"
      "© 2026 Korvex Messtechnik GmbH, unter der MIT-Lizenz.\n"
      "Mit Qt {qt} (GNU LGPL 3) und der Schrift Liberation Sans (SIL Open Font License 1.1). Die "
      "Lizenztexte liegen in {licences}.",
      "Korvex / Talmun Simulator, version {version}\n\n"
      "Simulates the display and operating module Talmun of a Korvex electronic pressure "
      "switch.\n\n"
      "© 2026 Korvex Messtechnik GmbH, under the MIT licence.\n"
      "Built with Qt {qt} (GNU LGPL 3) and the Liberation Sans font (SIL Open Font License 1.1). "
      "The licence texts are in {licences}."}},
    {"window.exercise.none",
     {"Keine Übung geöffnet: Datei › Übungen.", "No exercise open: File › Exercises."}},
    {"window.exercise.opened", {"Übung: {title}", "Exercise: {title}"}},
    {"window.file.unreadable",
     {"Die Datei „{file}“ lässt sich nicht lesen: {reason}",
      "The file \"{file}\" cannot be read: {reason}"}},
    {"window.file.unwritable",
     {"Die Datei „{file}“ lässt sich nicht schreiben: {reason}",
      "The file \"{file}\" cannot be written: {reason}"}},
    {"window.file.scripts",
     {"Skripte (*.txt);;Alle Dateien (*)", "Scripts (*.txt);;All files (*)"}},
    {"window.file.exercises",
     {"Übungen (*.txt);;Alle Dateien (*)", "Exercises (*.txt);;All files (*)"}},
});

}  // namespace

// The whole table, in the order it is written above: German wording first within each entry,
// entries grouped by where they show. The span views constant storage that lives as long as the
// program, so callers may keep it.
std::span<const FaceText> faceTexts() {
    return kFaceTexts;
}

// A linear search from the top of the table, comparing each entry's id with the given one. The
// first entry whose id matches is returned, so with a duplicated id the later entry is never
// found. An id not in the table gives nullptr, which callers must check before dereferencing. The
// cost grows with the table's length, one comparison per entry up to the match.
const FaceText* faceText(std::string_view id) {
    const auto found = std::find_if(kFaceTexts.begin(), kFaceTexts.end(),
                                    [id](const FaceText& text) { return text.id == id; });
    return found == kFaceTexts.end() ? nullptr : &*found;
}

// One count per language is singular, and all others are plural. With both languages at 1, a count
// of 1 gives PluralForm::one. Counts of 0, 2 or -1 give PluralForm::other. The language must be
// one of the enum's real values below count, since entryOf indexes the table without a bounds
// check.
PluralForm pluralForm(Language language, long count) {
    return count == entryOf(kSingularCount, language) ? PluralForm::one : PluralForm::other;
}

// The lookup id is the given base id, a dot, and the name that kPluralFormNames holds for the
// chosen form. For example, base "tutor.stepsLeft" with count 3 in English takes
// PluralForm::other's name. The base id itself is never looked up. If the composed id has no
// entry, the result is nullptr, as with the plain lookup.
const FaceText* faceText(std::string_view id, long count, Language language) {
    std::string form(id);
    form += '.';
    form += entryOf(kPluralFormNames, pluralForm(language, count));
    return faceText(form);
}

}  // namespace talmun
