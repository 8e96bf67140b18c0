#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <ostream>
#include <string_view>

#include "form1.h"

// Lets failures name texts and colours instead of dumping their bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QColor& color, std::ostream* out) {
    *out << "rgb(" << color.red() << ", " << color.green() << ", " << color.blue() << ")";
}

namespace talmun {

// A freshly started simulator window, shown (off screen) and ready for the mouse. Clicks go
// through the window system, as the user's would: Qt finds the control under the pointer,
// turns quick press pairs into double clicks and grabs the mouse for the pressed control.
class WindowTest : public testing::Test {
  protected:
    void SetUp() override;

    // The control of that object name; fails the test if there is none.
    QWidget* control(std::string_view name) const;

    // A point of the control (its centre by default) in window coordinates.
    QPoint inWindow(const QWidget* control) const;
    QPoint inWindow(const QWidget* control, QPoint local) const;

    void click(const QWidget* control);
    void doubleClick(const QWidget* control);
    void press(QPoint inWindow);
    void moveTo(QPoint inWindow);
    void release(QPoint inWindow);

    QString display() const;
    const DeviceState& state() const { return form.simulator().state(); }

    // The window as it is drawn now, one image pixel per window pixel.
    QImage grabWindow();

    TForm1 form;
};

}  // namespace talmun
