// The floor of a window that shows text: the bare white 640 x 480 window with one label in
// Qt's default font. Its first frame loads the system's font configuration and renders
// glyphs, which every window with text pays and the empty bare window does not.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "bare_window.h"
#include "first_frame.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QWidget window;
    talmun::bench::makeBareWindow(window);
    auto* label = new QLabel("Simulation des Messwertes", &window);
    label->move(16, 24);
    talmun::bench::quitAfterFirstFrame(window);
    window.show();
    return app.exec();
}
