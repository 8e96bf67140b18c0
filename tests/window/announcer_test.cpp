#include "announcer.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QImage>
#include <QString>

#include "window_fixture.h"

namespace talmun {
namespace {

// The window with an announcer on it. What a screen reader makes of it (the notification shown
// anew for each text, and spoken) takes the platform's accessibility, which the window tests do
// without: the AT-SPI tests (tests/atspi) listen to Orca for that.
class WindowAnnouncer : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        before = grabWindow();
        announcer = new TAnnouncer(&form);
    }

    QAccessibleInterface* bar() const { return QAccessible::queryAccessibleInterface(announcer); }
    // What the notification told last holds, as a screen reader reads it.
    QString told() const {
        const TAnnouncement* last = announcer->lastTold();
        if (last == nullptr) return {};
        return QAccessible::queryAccessibleInterface(const_cast<TAnnouncement*>(last))
            ->text(QAccessible::Name);
    }

    QImage before;
    TAnnouncer* announcer = nullptr;
};

// A screen reader finds a status bar on the window holding a notification, neither of which
// any key reaches.
TEST_F(WindowAnnouncer, OfferANotificationInAStatusBar) {
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->role(), QAccessible::StatusBar);
    EXPECT_EQ(bar()->parent()->object(), &form);
    ASSERT_GE(bar()->childCount(), 1);
    for (int i = 0; i < bar()->childCount(); ++i) {
        EXPECT_EQ(bar()->child(i)->role(), QAccessible::Notification);
        EXPECT_FALSE(bar()->child(i)->state().focusable);
    }
    EXPECT_FALSE(bar()->state().focusable);
    EXPECT_EQ(told(), QString());
}

// An announcement is told once the window's turn is over; the texts of one turn together, one
// line each, in their order, whatever their politeness, since the screen reader cuts off a
// notification when the next one comes.
TEST_F(WindowAnnouncer, TellTheTextsOfOneTurnTogether) {
    announcer->announce("Schaltausgang 2 ein", true);
    EXPECT_EQ(told(), QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(told(), QString("Schaltausgang 2 ein"));

    announcer->announce("Anzeige: 20.00", false);
    announcer->announce("Schaltausgang 1 aus", true);
    announcer->announce("Schaltausgang 2 aus", true);
    QCoreApplication::processEvents();
    EXPECT_EQ(told(), QString("Anzeige: 20.00\nSchaltausgang 1 aus\nSchaltausgang 2 aus"));
}

// A text told stays in its notification while the next ones are told, for a screen reader that
// reads it late.
TEST_F(WindowAnnouncer, KeepATextWhileTheNextIsTold) {
    announcer->announce("Schaltausgang 1 aus", true);
    QCoreApplication::processEvents();
    const TAnnouncement* first = announcer->lastTold();
    announcer->announce("4.00", false);
    QCoreApplication::processEvents();
    EXPECT_EQ(told(), QString("4.00"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->accessibleName(), QString("Schaltausgang 1 aus"));
}

// The window looks and works as without the announcer: no pixel changes, the focus stays, and
// the mouse reaches what lies under it.
TEST_F(WindowAnnouncer, LeaveTheWindowAsItWas) {
    QWidget* focused = form.focusWidget();
    announcer->announce("Schaltausgang 2 ein", true);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.focusWidget(), focused);
    EXPECT_EQ(grabWindow(), before);
    EXPECT_TRUE(announcer->isVisible());
    EXPECT_TRUE(announcer->rect().isEmpty());
    const QWidget* under = form.childAt(announcer->pos());
    EXPECT_TRUE(under == nullptr || (under != announcer && !announcer->isAncestorOf(under)));
}

}  // namespace
}  // namespace talmun
