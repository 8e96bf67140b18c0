// The simulator's window with an announcer on it, for the tests that listen to a screen reader:
// each line read from standard input is announced, "assertive TEXT" or "polite TEXT"; the texts
// of one line, separated by tabs, are announced one after another in the same turn of the
// event loop, as the trainer's announcements of one event are. The window is the one that
// talmun-simulator opens.
#include <unistd.h>

#include <QByteArray>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>
#include <array>
#include <iostream>

#include "announcer.h"
#include "application_setup.h"
#include "form1.h"

namespace {

// "assertive TEXT" or "polite TEXT" announced; anything else named on standard error.
void announceLine(talmun::TAnnouncer& announcer, const QString& line) {
    for (const QString& item : line.split('\t')) {
        const qsizetype blank = item.indexOf(' ');
        const QString politeness = item.left(blank);
        if (blank < 0 || (politeness != "assertive" && politeness != "polite")) {
            std::cerr << "talmun-test-announcer: expected \"assertive TEXT\" or \"polite TEXT\", "
                         "got \""
                      << item.toStdString() << "\"\n";
            continue;
        }
        announcer.announce(item.mid(blank + 1), politeness == "assertive");
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    talmun::prepareApplication();
    const auto app = talmun::openApplication(argc, argv);
    talmun::setUpApplication();
    talmun::TForm1 Form1;
    talmun::TAnnouncer announcer(&Form1);
    Form1.show();

    // Read as it comes, unbuffered: lines that arrive together are all announced.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray received;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::array<char, 4096> chunk{};
        const ssize_t count = ::read(STDIN_FILENO, chunk.data(), chunk.size());
        if (count <= 0) {
            input.setEnabled(false);  // the test closed its end: the window stays until ended
            return;
        }
        received.append(chunk.data(), count);
        for (qsizetype end = received.indexOf('\n'); end >= 0; end = received.indexOf('\n')) {
            announceLine(announcer, QString::fromUtf8(received.left(end)));
            received.remove(0, end + 1);
        }
    });
    return app->exec();
}
