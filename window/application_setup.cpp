#include "application_setup.h"

#include <QFont>
#include <QIcon>
#include <QList>
#include <cstdio>
#include <cstdlib>

#include "control_layout.h"
#include "resources.h"

namespace talmun {

namespace {

constexpr const char* kNoDisplayMessage =
    "talmun-simulator: no display could be opened; start the simulator on a desktop, or under "
    "an X server such as Xvfb (xvfb-run talmun-simulator)\n";

// What Qt reports while it opens the window system, held back until it is clear whether that
// worked: a failure ends in our own line instead of Qt's advice to reinstall.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> heldMessages;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt would abort (and dump core) after this; nothing of its half-made state needs to
        // be torn down, so the program ends here.
        std::fputs(kNoDisplayMessage, stderr);
        std::fflush(stderr);
        std::_Exit(kNoDisplayStatus);
    }
    heldMessages.append({type, QByteArray(context.category), text});
}

// Passes the held messages on, as they would have gone out without holding.
void releaseMessages() {
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

}  // namespace

void prepareApplication() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

std::unique_ptr<QApplication> openApplication(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    releaseMessages();
    return application;
}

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
