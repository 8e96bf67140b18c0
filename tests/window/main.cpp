#include <gtest/gtest.h>

#include <QApplication>

#include "application_setup.h"

// The window tests need an application object set up like the program's, and they draw
// without a display server.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    talmun::prepareApplication();
    QApplication app(argc, argv);
    talmun::setUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
