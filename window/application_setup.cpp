#include "application_setup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

#include "control_layout.h"
#include "resources.h"

namespace talmun {

void setUpApplication() {
    registerFonts();
    QApplication::setStyle("Fusion");
    QFont font(kArial);
    font.setPixelSize(kDefaultFontPixels);
    QApplication::setFont(font);
    QApplication::setWindowIcon(QIcon(":/icons/icon-32.png"));
    // Lets the desktop match the running window to its menu entry and icon.
    QGuiApplication::setDesktopFileName("com.korvex.TalmunSimulator");
}

}  // namespace talmun
