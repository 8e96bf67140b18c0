#include "screen_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace talmun {

void placeOnScreen(QWidget& window, ScreenPoint wanted) {
    window.move(wanted.x, wanted.y);
    const QScreen* screen = QGuiApplication::screenAt(window.pos());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window.frameGeometry().size();
    const ScreenPoint fitted = fittedPosition(wanted, outer.width(), outer.height(),
                                              {area.x(), area.y(), area.width(), area.height()});
    window.move(fitted.x, fitted.y);
}

}  // namespace talmun
