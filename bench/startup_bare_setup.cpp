// The bare white 640 x 480 window after the simulator's application set-up (talmun::
// setUpApplication: fonts, style, default font, icon): between the floor and the simulator, it
// tells apart what the set-up costs and what the window's controls cost.
#include <QApplication>
#include <QWidget>

#include "application_setup.h"
#include "bare_window.h"
#include "first_frame.h"

int main(int argc, char* argv[]) {
    talmun::prepareApplication();
    const auto app = talmun::openApplication(argc, argv);
    talmun::setUpApplication();

    QWidget window;
    talmun::bench::makeBareWindow(window);
    talmun::bench::quitAfterFirstFrame(window);
    window.show();
    return app->exec();
}
