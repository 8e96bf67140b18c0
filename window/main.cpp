#include <QApplication>
#include <QIcon>

#include "form1.h"
#include "form_layout.h"
#include "resources.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    talmun::registerFonts();
    // The same look on every desktop: Qt's own style, the window's fixed fonts.
    QApplication::setStyle("Fusion");
    QFont font(talmun::kArial);
    font.setPixelSize(talmun::kDefaultFontPixels);
    QApplication::setFont(font);
    QApplication::setWindowIcon(QIcon(":/icons/icon-32.png"));

    talmun::TForm1 Form1;
    Form1.show();
    return app.exec();
}
