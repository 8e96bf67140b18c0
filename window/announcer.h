#pragma once

#include <QStringList>
#include <QWidget>

namespace talmun {

// The line a screen reader finds an announcement in: a notification inside the announcer.
class TAnnouncement : public QWidget {
    Q_OBJECT

  public:
    explicit TAnnouncement(QWidget* parent);
};

// Tells a screen reader what to say while the focus stays where it is: the trainer's
// announcements, delivered as their timing asks. Placed on a window it takes no room, draws
// nothing and takes neither the mouse nor the focus, so the window looks as without it.
//
// Qt 6.4 has no announcement of its own (QAccessibleAnnouncementEvent came with 6.8), and its
// AT-SPI bridge passes no object attributes, so neither a live region nor a politeness reaches
// the screen reader. What Orca does speak of an object that does not have the focus is a
// notification that is shown: the announcer is a status bar holding one, whose name is the text
// and which is shown anew for each. Inside a status bar Orca says the text alone, without the
// word "notification".
class TAnnouncer : public QWidget {
    Q_OBJECT

  public:
    explicit TAnnouncer(QWidget* parent);

    // Has `text` said: assertively (interrupting what the screen reader says) or politely.
    // Orca speaks every notification at once and cuts off what it was saying, whichever was
    // asked for; so texts announced before the window's next turn of its event loop are said
    // together, one line each, or the last would cut off the ones before.
    void announce(const QString& text, bool assertive);

  private:
    void deliver();

    TAnnouncement* announcement_;
    QStringList pending_;
};

}  // namespace talmun
