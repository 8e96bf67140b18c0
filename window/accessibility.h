#pragma once

#include <QString>

class QWidget;

namespace talmun {

// What a screen reader gets of the painted controls, which Qt's own accessibility sees only as
// nameless fillers: the display and the unit label as buttons, the LEDs as pictures, and the
// slider with the value text the window gives it; the announcer as a status bar holding its
// notification. Their names and descriptions are the widgets' accessible name and description.
void installAccessibleControls();

// A control's accessible name and description, each announced as a change when it differs.
void setAccessibleTexts(QWidget* control, const QString& name, const QString& description);

// A control's value as a screen reader reads it ("12.00", "50 % – 12.00"), announced as a
// change when it differs from the last.
void setAccessibleValueText(QWidget* control, const QString& text);

}  // namespace talmun
