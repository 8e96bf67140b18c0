#pragma once

#include <QApplication>
#include <memory>

namespace talmun {

// What must be decided before the application object exists: the desktop's scale factor is
// rounded to a whole number, so the pixel art (front plate, keys, LEDs) and the display scale
// by whole pixels and stay crisp. Call once, before opening the application.
void prepareApplication();

// The application object on the window system. Where none can be reached (no display, an X
// server out of reach, a platform plugin that is missing) it says so in one line and ends the
// program with kNoDisplayStatus; it never returns without an application.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

inline constexpr int kNoDisplayStatus = 1;

// Gives the application the simulator's look before its window is created: Qt's own style on
// every desktop, the embedded fonts, the window's default font and the program icon.
// Call once, after the QApplication exists.
void setUpApplication();

}  // namespace talmun
