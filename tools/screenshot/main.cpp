// Draws the simulator's window as a user first sees it, off screen, into a PNG file: the
// picture of the README.
//   talmun-screenshot FILE
#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <cstdio>

#include "application_setup.h"
#include "form1.h"

namespace {

constexpr int kActivationLimitMs = 10000;

// The slider shows its keyboard focus only once the window is active, as in the program.
bool waitUntilActive(const QWidget& window) {
    const QDeadlineTimer deadline(kActivationLimitMs);
    while (!window.isActiveWindow() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return window.isActiveWindow();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: talmun-screenshot FILE\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    talmun::prepareApplication();
    QApplication app(argc, argv);
    talmun::setUpApplication();

    talmun::TForm1 Form1;
    Form1.show();
    Form1.activateWindow();
    if (!waitUntilActive(Form1)) {
        std::fprintf(stderr, "talmun-screenshot: the window did not become active\n");
        return 1;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    if (!Form1.grab().toImage().save(file, "PNG")) {
        std::fprintf(stderr, "talmun-screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
