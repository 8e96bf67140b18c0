#include "screen_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace talmun {

QSize outerSize(const QWidget& window, int frameAllowance) {
    // Qt counts a top-level window's frame only once the window manager has told it.
    const QSize outer = window.frameGeometry().size();
    if (outer != window.size()) return outer;
    return outer + QSize(frameAllowance, frameAllowance);
}

void placeOnScreen(QWidget& window, ScreenPoint wanted, int frameAllowance) {
    window.move(wanted.x, wanted.y);
    const QScreen* screen = QGuiApplication::screenAt(window.pos());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const bool framed = window.frameGeometry().size() != window.size();
    const QSize outer = outerSize(window, frameAllowance);
    const ScreenPoint fitted = fittedPosition(wanted, outer.width(), outer.height(),
                                              {area.x(), area.y(), area.width(), area.height()});
    // A window whose frame is not known yet is placed by its inside (Qt asks the window manager
    // for static gravity): the title bar goes above it, within the room left for it.
    window.move(fitted.x, fitted.y + (framed ? 0 : frameAllowance));
}

}  // namespace talmun
