#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "application_setup.h"

// The trainer's tests draw without a display server, and keep their settings and lock files in
// folders of their own, never in the user's.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    talmun::prepareApplication();
    QApplication app(argc, argv);
    talmun::setUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
