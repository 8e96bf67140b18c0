#pragma once

namespace talmun {

// Makes the embedded fonts available to the application. The window's texts are set in Arial;
// Liberation Sans stands in for it, being metric-compatible, so texts keep their widths.
// Call once after the QGuiApplication exists; later calls do nothing.
void registerFonts();

}  // namespace talmun
