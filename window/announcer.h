#pragma once

#include <QStringList>
#include <QWidget>
#include <array>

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
// word "notification". The screen reader asks for the notification's name only when it comes
// to the event, which on a busy machine can be after the next text was announced: each text
// goes into the next of a few notifications in turn, so none is overwritten before it is read.
class TAnnouncer : public QWidget {
    Q_OBJECT

  public:
    explicit TAnnouncer(QWidget* parent);

    // Has `text` said: assertively (interrupting what the screen reader says) or politely.
    // Orca speaks every notification at once and cuts off what it was saying, whichever was
    // asked for; so texts announced before the window's next turn of its event loop are said
    // together, one line each, or the last would cut off the ones before.
    void announce(const QString& text, bool assertive);
    // The notification that holds the text told last; none before the first.
    const TAnnouncement* lastTold() const { return lastTold_; }

  private:
    void deliver();

    static constexpr int kNotifications = 4;
    std::array<TAnnouncement*, kNotifications> notifications_{};
    std::size_t next_ = 0;
    TAnnouncement* lastTold_ = nullptr;
    QStringList pending_;
};

}  // namespace talmun
