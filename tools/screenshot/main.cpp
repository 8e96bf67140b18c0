// Draws the simulator's window as a user first sees it, off screen, into a PNG file: the
// pictures of the README. With --trainer, the trainer's window with an exercise open.
//   talmun-screenshot [--trainer] FILE
#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "application_setup.h"
#include "form1.h"
#include "session.h"
#include "trainer_window.h"

namespace {

constexpr int kActivationLimitMs = 10000;
// The exercise the trainer's picture shows, with a few steps taken towards it.
constexpr std::string_view kShownExercise = "03-switch-points";
constexpr int kTrainerHeight = 720;  // the exercise and the first diagram beside the device

// The slider shows its keyboard focus only once the window is active, as in the program.
bool waitUntilActive(const QWidget& window) {
    const QDeadlineTimer deadline(kActivationLimitMs);
    while (!window.isActiveWindow() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return window.isActiveWindow();
}

}  // namespace

// Shows `window`, waits until it is active and writes what it draws to `file`, at `size`
// where one is given: the off-screen platform's screen is small.
int draw(QWidget& window, const char* file, QSize size = {}) {
    window.show();
    window.activateWindow();
    if (!waitUntilActive(window)) {
        std::fprintf(stderr, "talmun-screenshot: the window did not become active\n");
        return 1;
    }
    if (size.isValid()) {
        window.resize(size);
        // The layout and the scroll bars settle in the events the new size sends.
        QCoreApplication::processEvents();
    }
    if (!window.grab().toImage().save(QString::fromLocal8Bit(file), "PNG")) {
        std::fprintf(stderr, "talmun-screenshot: cannot write %s\n", file);
        return 1;
    }
    return 0;
}

int main(int argc, char* argv[]) {
    const bool trainer = argc == 3 && std::strcmp(argv[1], "--trainer") == 0;
    if (argc != 2 && !trainer) {
        std::fprintf(stderr, "usage: talmun-screenshot [--trainer] FILE\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The trainer keeps nothing of the picture's session in the user's settings.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    talmun::prepareApplication();
    QApplication app(argc, argv);
    talmun::setUpApplication();

    if (!trainer) {
        talmun::TForm1 Form1;
        return draw(Form1, argv[1]);
    }
    talmun::Session session;
    session.setLanguage(talmun::Language::german);
    session.create();
    session.openBuiltinExercise(kShownExercise);
    for (const talmun::Event event : {talmun::Event::fwd, talmun::Event::fwd, talmun::Event::fwd,
                                      talmun::Event::fwd, talmun::Event::fwd}) {
        session.apply(event);
    }
    talmun::TTrainerWindow window(session, {});
    return draw(window, argv[2], {window.sizeHint().width(), kTrainerHeight});
}
