#pragma once

#include <QPalette>
#include <QWidget>

namespace talmun::bench {

// Makes `window` the baseline window: white, 640 x 480 like the simulator's, nothing in it.
inline void makeBareWindow(QWidget& window) {
    window.setFixedSize(640, 480);
    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    window.setAutoFillBackground(true);
}

}  // namespace talmun::bench
