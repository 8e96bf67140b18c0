#include "application_setup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

#include "form_layout.h"
#include "resources.h"

namespace talmun {

void setUpApplication() {
    registerFonts();
    QApplication::setStyle("Fusion");
    QFont font(kArial);
    font.setPixelSize(kDefaultFontPixels);
    QApplication::setFont(font);
    QApplication::setWindowIcon(QIcon(":/icons/icon-32.png"));
}

}  // namespace talmun
