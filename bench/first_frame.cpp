#include "first_frame.h"

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace talmun::bench {

namespace {

// Watches every paint event of the application. The repaint manager paints a window top-down
// (the window itself first, then each child) and flushes the frame in one go, all inside one
// event; so a call queued at the window's first paint event runs once that frame is complete.
class FirstFrameWatch : public QObject {
  public:
    FirstFrameWatch(QWidget& window) : QObject(&window), window_(window) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !finished_) notePaint(watched);
        return false;
    }

  private:
    void notePaint(QObject* watched) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->window() != &window_) return;
        painted_.insert(widget);
        if (widget != &window_ || finishQueued_) return;
        finishQueued_ = true;
        QMetaObject::invokeMethod(this, &FirstFrameWatch::finish, Qt::QueuedConnection);
    }

    void finish() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        finished_ = true;
        std::printf("first-frame-ns %lld\nwidgets-painted %lld\n",
                    static_cast<long long>(std::chrono::nanoseconds(now).count()),
                    static_cast<long long>(painted_.size()));
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QWidget& window_;
    QSet<QWidget*> painted_;
    bool finishQueued_ = false;
    bool finished_ = false;
};

}  // namespace

void quitAfterFirstFrame(QWidget& window) {
    new FirstFrameWatch(window);  // owned by the window
}

}  // namespace talmun::bench
