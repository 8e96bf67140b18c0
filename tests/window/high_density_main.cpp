#include <gtest/gtest.h>

#include <QApplication>

#include "application_setup.h"

// The window on a screen with two device pixels to every pixel, drawn without a display server.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    talmun::setUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
