/*
 * Keeps the trainer's settings between starts in a per-user INI store through QSettings. Loading
 * reads each key with a default and checks the size against the offered sizes; saving writes every
 * field and syncs at once. restoreLastSession replays what was saved into a Session, first the
 * device's code and then the exercise, and reports whether each part that was present opened.
 */
#include "trainer_settings.h"

#include <QLocale>
#include <QSettings>
#include <algorithm>

#include "qt_text.h"
#include "session.h"

namespace talmun {

namespace {

// The store's names: the organisation and the program, as the desktop files them
// (~/.config/Korvex/Talmun Simulator.conf).
constexpr const char* kOrganisation = "Korvex";
constexpr const char* kProgram = "Talmun Simulator";

constexpr const char* kLanguageKey = "view/language";
constexpr const char* kSizeKey = "view/size";
constexpr const char* kPanelKey = "view/sidePanel";
constexpr const char* kGeometryKey = "window/geometry";
constexpr const char* kCodeKey = "session/code";
constexpr const char* kExerciseIdKey = "session/exerciseId";
constexpr const char* kExerciseTextKey = "session/exerciseText";
constexpr const char* kSolvedKey = "exercises/solved";

// A fresh QSettings on the same per-user INI file for each call, so loading and saving each open
// their own and none lives between calls.
QSettings store() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, kOrganisation, kProgram);
}

}  // namespace

TrainerSettings loadTrainerSettings() {
    QSettings settings = store();
    TrainerSettings loaded;
    // The stored tag is turned back into a language by languageOfTag; saving writes a tag only
    // when a language was chosen.
    loaded.language = languageOfTag(utf8(settings.value(kLanguageKey).toString()));
    // A missing key reads as 100. A size not in kTrainerSizes, say 125 from a hand-edited file, is
    // ignored and the struct's default of 100 stays.
    const int size = settings.value(kSizeKey, 100).toInt();
    if (std::find(std::begin(kTrainerSizes), std::end(kTrainerSizes), size) !=
        std::end(kTrainerSizes)) {
        loaded.sizePercent = size;
    }
    loaded.panelShown = settings.value(kPanelKey, true).toBool();
    loaded.geometry = settings.value(kGeometryKey).toByteArray();
    loaded.sessionCode = settings.value(kCodeKey).toString();
    loaded.exerciseId = settings.value(kExerciseIdKey).toString();
    loaded.exerciseText = settings.value(kExerciseTextKey).toString();
    loaded.solved = settings.value(kSolvedKey).toStringList();
    return loaded;
}

void saveTrainerSettings(const TrainerSettings& saved) {
    QSettings settings = store();
    // With no language chosen nothing is written, so a tag saved at an earlier start stays in the
    // store.
    if (saved.language) {
        const std::string_view tag = entryOf(kLanguageTags, *saved.language);
        settings.setValue(kLanguageKey, QString::fromUtf8(tag.data(), qsizetype(tag.size())));
    }
    settings.setValue(kSizeKey, saved.sizePercent);
    settings.setValue(kPanelKey, saved.panelShown);
    settings.setValue(kGeometryKey, saved.geometry);
    settings.setValue(kCodeKey, saved.sessionCode);
    settings.setValue(kExerciseIdKey, saved.exerciseId);
    settings.setValue(kExerciseTextKey, saved.exerciseText);
    settings.setValue(kSolvedKey, saved.solved);
    // Written out now, because the window's size choice may start a new program right after
    // saving.
    settings.sync();
}

Language desktopLanguage() {
    // Only German is told apart; any other desktop language gives English.
    return QLocale::system().language() == QLocale::German ? Language::german : Language::english;
}

bool restoreLastSession(const TrainerSettings& settings, Session& session) {
    // Starts true, so with neither a code nor an exercise saved the result is true.
    bool whole = true;
    if (!settings.sessionCode.isEmpty()) whole = bool(session.restore(utf8(settings.sessionCode)));
    // If the session reports itself started, as after a restored code, the exercise keeps that
    // device; otherwise it opens with play.
    const ExerciseStart start = session.started() ? ExerciseStart::keepDevice : ExerciseStart::play;
    // A built-in id is tried before a saved text; the window keeps only one of the two set.
    if (!settings.exerciseId.isEmpty()) {
        // The call comes before && whole, so the exercise is still opened when the code failed to
        // restore.
        whole = bool(session.openBuiltinExercise(utf8(settings.exerciseId), start)) && whole;
    } else if (!settings.exerciseText.isEmpty()) {
        whole = bool(session.openExercise(utf8(settings.exerciseText), start)) && whole;
    }
    return whole;
}

}  // namespace talmun
