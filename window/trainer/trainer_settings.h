#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "texts.h"

namespace talmun {

class Session;

// What the trainer keeps from one start to the next, in the desktop's settings store.
struct TrainerSettings {
    std::optional<Language> language;  // none: the desktop's
    int sizePercent = 100;
    bool panelShown = true;
    QByteArray geometry;  // the window's place and size, as Qt saves them
    // The last session: the device's code and the exercise then open, a built-in one by its
    // id or another by its text.
    QString sessionCode;
    QString exerciseId;
    QString exerciseText;
    QStringList solved;  // the built-in exercises solved, by id
};

// The sizes the trainer offers, in percent of the form's pixels.
inline constexpr int kTrainerSizes[] = {100, 150, 200};

// Readable before the application object exists: the size decides the scale it starts with.
TrainerSettings loadTrainerSettings();
void saveTrainerSettings(const TrainerSettings& settings);

// The desktop's language where the trainer speaks it, English otherwise.
Language desktopLanguage();

// The last session started again: the device of its code, then its exercise on that device.
// What no longer opens (a code or an exercise of a damaged store) is left out; returns
// whether all of it opened.
bool restoreLastSession(const TrainerSettings& settings, Session& session);

}  // namespace talmun
