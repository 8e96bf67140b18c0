#pragma once

namespace talmun {

// Gives the application the simulator's look before its window is created: Qt's own style on
// every desktop, the embedded fonts, the window's default font and the program icon.
// Call once, after the QApplication exists.
void setUpApplication();

}  // namespace talmun
