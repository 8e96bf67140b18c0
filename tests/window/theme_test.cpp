#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>

#include "form1.h"
#include "window_fixture.h"

namespace talmun {
namespace {

// A dark desktop theme's colours: light text on dark grounds in every role and every state.
QPalette darkPalette() {
    const QColor ground(45, 45, 45);
    const QColor text(220, 220, 220);
    QPalette dark(text, QColor(60, 60, 60), QColor(90, 90, 90), QColor(20, 20, 20),
                  QColor(40, 40, 40), text, Qt::white, QColor(30, 30, 30), ground);
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    dark.setColor(QPalette::HighlightedText, text);
    dark.setColor(QPalette::AlternateBase, QColor(50, 50, 50));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(130, 130, 130));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(130, 130, 130));
    dark.setColor(QPalette::Disabled, QPalette::Base, QColor(35, 35, 35));
    return dark;
}

// The simulator window as it is drawn once shown, under the application's palette of the moment.
QImage shownWindow() {
    TForm1 form;
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    return form.grab().toImage();
}

// Where two pictures of one size first differ, and in how many pixels.
struct Difference {
    QPoint first{-1, -1};
    int pixels = 0;
};

Difference differenceOf(const QImage& a, const QImage& b) {
    Difference difference;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            if (difference.pixels == 0) difference.first = QPoint(x, y);
            ++difference.pixels;
        }
    }
    return difference;
}

// A dark desktop theme leaves the window as it is: dark texts on its white, the slider and the
// description panel in their light colours, pixel for pixel.
TEST(WindowTheme, DarkDesktopPaletteLeavesTheWindowAsItIs) {
    const QPalette desktop = QApplication::palette();
    const QImage light = shownWindow();
    QApplication::setPalette(darkPalette());
    const QImage dark = shownWindow();
    QApplication::setPalette(desktop);

    ASSERT_EQ(dark.size(), light.size());
    const Difference difference = differenceOf(light, dark);
    EXPECT_EQ(difference.pixels, 0)
        << "first at " << difference.first.x() << ", " << difference.first.y() << ": "
        << testing::PrintToString(light.pixelColor(difference.first)) << " light, "
        << testing::PrintToString(dark.pixelColor(difference.first)) << " dark";
}

}  // namespace
}  // namespace talmun
