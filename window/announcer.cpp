#include "announcer.h"

#include <QAccessible>
#include <QTimer>

#include "accessibility.h"

namespace talmun {

namespace {

// Neither takes the mouse, the focus or room: the window under them shows through.
void makeUnseen(QWidget& widget) {
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
    widget.setFocusPolicy(Qt::NoFocus);
    widget.setGeometry(0, 0, 0, 0);
}

}  // namespace

TAnnouncement::TAnnouncement(QWidget* parent) : QWidget(parent) {
    makeUnseen(*this);
}

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
    // Before the first interface of either exists: they are made in their roles.
    installAccessibleControls();
    setObjectName("Announcer");
    makeUnseen(*this);
    for (std::size_t i = 0; i < notifications_.size(); ++i) {
        notifications_[i] = new TAnnouncement(this);
        notifications_[i]->setObjectName(QStringLiteral("Announcement%1").arg(i + 1));
    }
    show();  // at once on a window already shown, with the window on one still to be shown
}

// The politeness has no way to the screen reader on this Qt (see the class).
void TAnnouncer::announce(const QString& text, [[maybe_unused]] bool assertive) {
    if (pending_.isEmpty()) QTimer::singleShot(0, this, &TAnnouncer::deliver);
    pending_.append(text);
}

// The notification hidden and shown again: Orca speaks it on being shown, and a second text
// that equals the first is heard again too.
void TAnnouncer::deliver() {
    const QString text = pending_.join('\n');
    pending_.clear();
    TAnnouncement* announcement = notifications_[next_];
    next_ = (next_ + 1) % notifications_.size();
    lastTold_ = announcement;
    announcement->setAccessibleName(text);
    QAccessibleEvent hidden(announcement, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace talmun
