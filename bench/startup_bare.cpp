// The floor that Qt sets for start-up: a white 640 x 480 window and nothing else, up to its
// first painted frame.
#include <QApplication>
#include <QWidget>

#include "bare_window.h"
#include "first_frame.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QWidget window;
    talmun::bench::makeBareWindow(window);
    talmun::bench::quitAfterFirstFrame(window);
    window.show();
    return app.exec();
}
