#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QToolTip>
#include <array>
#include <string>
#include <vector>

#include "click_label.h"
#include "lcd99.h"
#include "led.h"
#include "speed_button.h"
#include "track_bar.h"
#include "window_fixture.h"

namespace talmun {
namespace {

// What the device shows, to compare a window worked from the keyboard with one clicked.
struct Shown {
    QString display;
    bool led1, led2;
    QString unit;
    int slider;
    std::int32_t menuposition;
    bool menumode;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.display.toStdString() << " LED1 " << shown.led1 << " LED2 " << shown.led2 << " \""
         << shown.unit.toStdString() << "\" slider " << shown.slider << " menu "
         << shown.menuposition << (shown.menumode ? " (menu mode)" : "");
}

Shown shown(const TForm1& form) {
    const DeviceState& state = form.simulator().state();
    return {form.LCD991->Value(),    form.LED1->Lit(),   form.LED2->Lit(), form.Label2->text(),
            form.TrackBar1->value(), state.menuposition, state.menumode};
}

// Where two grabs differ.
QRect differing(const QImage& a, const QImage& b) {
    QRect diff;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) diff |= QRect(x, y, 1, 1);
        }
    }
    return diff;
}

// The window, and a twin of it worked with the mouse alone.
class WindowKeyboard : public WindowTest {
  protected:
    void SetUp() override {
        twin.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&twin));
        WindowTest::SetUp();
    }

    // A key pressed and released where the window has its focus.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focused(), key, modifiers);
    }
    QWidget* focused() const { return form.focusWidget(); }
    QString focusedName() const { return focused() == nullptr ? "" : focused()->objectName(); }

    void clickTwin(std::string_view name) {
        auto* control = twin.findChild<QWidget*>(QString::fromUtf8(name.data(), name.size()));
        ASSERT_NE(control, nullptr) << name;
        QTest::mouseClick(twin.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          control->mapTo(&twin, control->rect().center()));
    }

    bool ringShows() const {
        const auto* ring = form.findChild<QWidget*>("FocusRing");
        return ring != nullptr && ring->isVisible();
    }

    TForm1 twin;
};

const std::vector<QString> kTabOrder = {"Label2", "LCD991", "SpeedButton1", "SpeedButton2",
                                        "TrackBar1"};

TEST_F(WindowKeyboard, TabReachesTheControlsInTheirOrderOnTheFrontPlate) {
    ASSERT_EQ(focusedName(), QString("TrackBar1"));
    std::vector<QString> forward;
    for (std::size_t i = 0; i < kTabOrder.size(); ++i) {
        type(Qt::Key_Tab);
        forward.push_back(focusedName());
    }
    EXPECT_EQ(forward, kTabOrder);
    std::vector<QString> backward;
    for (std::size_t i = 0; i < kTabOrder.size(); ++i) {
        backward.insert(backward.begin(), focusedName());
        type(Qt::Key_Backtab);
    }
    EXPECT_EQ(backward, kTabOrder);
    EXPECT_EQ(focusedName(), QString("TrackBar1"));
    type(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), QString("SpeedButton2"));
    EXPECT_EQ(shown(form), shown(twin));  // moving the focus changes nothing on the device
}

// Space and Enter, three times on each control, against three clicks on the twin's.
struct ButtonKeyCase {
    const char* control;
    Qt::Key key;
};

const ButtonKeyCase kButtonKeyCases[] = {
    {"Label2", Qt::Key_Space},       {"Label2", Qt::Key_Return},
    {"LCD991", Qt::Key_Space},       {"LCD991", Qt::Key_Enter},
    {"SpeedButton1", Qt::Key_Space}, {"SpeedButton1", Qt::Key_Return},
    {"SpeedButton2", Qt::Key_Space}, {"SpeedButton2", Qt::Key_Enter},
};

class WindowButtonKeys : public WindowKeyboard,
                         public testing::WithParamInterface<ButtonKeyCase> {};

TEST_P(WindowButtonKeys, PressTheFocusedControlAsAClickDoes) {
    const ButtonKeyCase& c = GetParam();
    while (focusedName() != c.control) type(Qt::Key_Tab);
    for (int i = 0; i < 3; ++i) {
        type(c.key);
        clickTwin(c.control);
        EXPECT_EQ(shown(form), shown(twin)) << c.control << " press " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(EachControl, WindowButtonKeys, testing::ValuesIn(kButtonKeyCases));

TEST_F(WindowKeyboard, SpaceHoldsTheKeyDownAndClicksAtTheRelease) {
    while (focusedName() != "SpeedButton2") type(Qt::Key_Tab);
    const Shown before = shown(form);
    QTest::keyPress(focused(), Qt::Key_Space);
    EXPECT_TRUE(form.SpeedButton2->isDown());
    EXPECT_EQ(shown(form), before);
    QTest::keyRelease(focused(), Qt::Key_Space);
    EXPECT_FALSE(form.SpeedButton2->isDown());
    clickTwin("SpeedButton2");
    EXPECT_EQ(shown(form), shown(twin));
}

TEST_F(WindowKeyboard, EnterClicksAtThePress) {
    while (focusedName() != "SpeedButton2") type(Qt::Key_Tab);
    QTest::keyPress(focused(), Qt::Key_Return);
    EXPECT_TRUE(form.SpeedButton2->isDown());
    clickTwin("SpeedButton2");
    EXPECT_EQ(shown(form), shown(twin));
    QTest::keyRelease(focused(), Qt::Key_Return);
    EXPECT_FALSE(form.SpeedButton2->isDown());
    EXPECT_EQ(shown(form), shown(twin));
}

TEST_F(WindowKeyboard, SpaceAndEnterOnTheSliderPressNothing) {
    type(Qt::Key_Space);
    type(Qt::Key_Return);
    EXPECT_EQ(shown(form), shown(twin));
}

// The device's shortcuts, on the main keys and on the number pad, with the focus on the slider
// and on a key: each presses its control as a click does, and the slider keeps its value.
struct ShortcutCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* control;
};

const ShortcutCase kShortcutCases[] = {
    {Qt::Key_Minus, Qt::NoModifier, "SpeedButton1"},
    {Qt::Key_Minus, Qt::KeypadModifier, "SpeedButton1"},
    {Qt::Key_Plus, Qt::ShiftModifier, "SpeedButton2"},
    {Qt::Key_Plus, Qt::KeypadModifier, "SpeedButton2"},
    {Qt::Key_Asterisk, Qt::ShiftModifier, "LCD991"},
    {Qt::Key_Asterisk, Qt::KeypadModifier, "LCD991"},
    {Qt::Key_Slash, Qt::ShiftModifier, "Label2"},
    {Qt::Key_Slash, Qt::KeypadModifier, "Label2"},
};

class WindowShortcuts : public WindowKeyboard, public testing::WithParamInterface<ShortcutCase> {};

TEST_P(WindowShortcuts, PressTheirControlsWhereverTheFocusIs) {
    const ShortcutCase& c = GetParam();
    for (const char* at : {"TrackBar1", "SpeedButton1", "Label2"}) {
        while (focusedName() != at) type(Qt::Key_Tab);
        for (int i = 0; i < 2; ++i) {
            type(c.key, c.modifiers);
            clickTwin(c.control);
            EXPECT_EQ(shown(form), shown(twin)) << "focus on " << at << ", press " << i + 1;
        }
        EXPECT_EQ(focusedName(), QString(at));
    }
}

INSTANTIATE_TEST_SUITE_P(EachShortcut, WindowShortcuts, testing::ValuesIn(kShortcutCases));

// A key event as the system gives it, with the physical key's scan code.
void sendKey(QWidget* to, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
             quint32 scanCode, const QString& text, bool autoRepeat = false) {
    QKeyEvent event(type, key, modifiers, scanCode, 0, 0, text, autoRepeat);
    QApplication::sendEvent(to, &event);
}

// The X keyboard's code of the key that types "=" and, with Shift, "+".
constexpr quint32 kEqualsKeyScanCode = 21;

// Held, a key's shortcut steps again at each of the keyboard's repeats; that of the display
// does not, which would only flip the mode back and forth.
TEST_F(WindowKeyboard, TheKeyboardsRepeatOfAKeysShortcutStepsAgain) {
    const struct {
        Qt::Key key;
        const char* text;
        const char* control;
        int steps;
    } held[] = {{Qt::Key_Plus, "+", "SpeedButton2", 4}, {Qt::Key_Asterisk, "*", "LCD991", 1}};
    for (const auto& h : held) {
        for (int press = 0; press < 4; ++press) {
            sendKey(focused(), QEvent::KeyPress, h.key, Qt::ShiftModifier, 0, h.text, press > 0);
        }
        sendKey(focused(), QEvent::KeyRelease, h.key, Qt::ShiftModifier, 0, h.text);
        for (int step = 0; step < h.steps; ++step) clickTwin(h.control);
        EXPECT_EQ(shown(form), shown(twin)) << h.text;
    }
}

// "+" typed with Shift, and Shift let go first: the key comes up as "=", and the forward key
// comes up with it, so that the next press counts.
TEST_F(WindowKeyboard, AShortcutComesUpWhenShiftIsLetGoFirst) {
    sendKey(focused(), QEvent::KeyPress, Qt::Key_Plus, Qt::ShiftModifier, kEqualsKeyScanCode, "+");
    sendKey(focused(), QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, 50, "");
    sendKey(focused(), QEvent::KeyRelease, Qt::Key_Equal, Qt::NoModifier, kEqualsKeyScanCode, "=");
    EXPECT_FALSE(form.SpeedButton2->isDown());
    type(Qt::Key_Plus, Qt::ShiftModifier);
    clickTwin("SpeedButton2");
    clickTwin("SpeedButton2");
    EXPECT_EQ(shown(form), shown(twin));
}

TEST_F(WindowKeyboard, AShortcutHeldWithCtrlOrAltPressesNothing) {
    type(Qt::Key_Minus, Qt::ControlModifier);
    type(Qt::Key_Plus, Qt::AltModifier);
    EXPECT_EQ(shown(form), shown(twin));
}

TEST_F(WindowKeyboard, TheSliderKeepsItsKeys) {
    type(Qt::Key_Right);
    EXPECT_EQ(form.TrackBar1->value(), 51);
    type(Qt::Key_Escape);
    EXPECT_EQ(form.TrackBar1->value(), 51);
    EXPECT_TRUE(form.isVisible());
}

// The ring shows round the control the keyboard moved the focus to, and only then: a press of
// the mouse leaves the window exactly as a mouse user sees it.
TEST_F(WindowKeyboard, FocusRingShowsOnlyWhileTheKeyboardMovedTheFocus) {
    const QImage atStart = grabWindow();
    EXPECT_FALSE(ringShows());
    type(Qt::Key_Right);
    ASSERT_TRUE(ringShows());  // the slider, focused at the start, by the keyboard now
    type(Qt::Key_Left);
    for (const QString& name : kTabOrder) {
        type(Qt::Key_Tab);
        ASSERT_TRUE(ringShows()) << name.toStdString();
        const QImage withRing = grabWindow();
        EXPECT_NE(withRing, atStart) << name.toStdString();
        const QWidget* ring = form.findChild<QWidget*>("FocusRing");
        EXPECT_TRUE(ring->geometry().contains(focused()->geometry())) << name.toStdString();
    }
    while (focusedName() != "SpeedButton2") type(Qt::Key_Tab);
    click(control("Image2"));  // the logo: a press that changes nothing on the device
    EXPECT_FALSE(ringShows());
    EXPECT_EQ(focusedName(), QString("SpeedButton2"));
    EXPECT_EQ(differing(grabWindow(), atStart), QRect());
    // A key pressed with the mouse, after the keyboard moved the focus to it, looks as at start.
    type(Qt::Key_Tab);
    press(inWindow(form.SpeedButton1));
    EXPECT_FALSE(ringShows());
    release(inWindow(form.SpeedButton1));
    clickTwin("SpeedButton1");
    EXPECT_EQ(shown(form), shown(twin));
}

// The keyboard shows each control's hint as the resting mouse does, and the mouse takes it away.
TEST_F(WindowKeyboard, TheKeyboardShowsTheHintOfTheControlItReaches) {
    for (const QString& name : kTabOrder) {
        type(Qt::Key_Tab);
        ASSERT_EQ(focusedName(), name);
        if (focused()->toolTip().isEmpty()) continue;
        EXPECT_TRUE(QToolTip::isVisible()) << name.toStdString();
        EXPECT_EQ(QToolTip::text(), focused()->toolTip()) << name.toStdString();
    }
    click(control("Image2"));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

// The unit label sizes itself to each unit; the ring stays round it.
TEST_F(WindowKeyboard, FocusRingFollowsTheUnitLabelsSize) {
    type(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), QString("Label2"));
    const QWidget* ring = form.findChild<QWidget*>("FocusRing");
    ASSERT_NE(ring, nullptr);
    for (int i = 0; i < 3; ++i) {
        const QSize before = form.Label2->size();
        type(Qt::Key_Space);
        EXPECT_NE(form.Label2->size(), before);
        EXPECT_TRUE(ring->isVisible());
        EXPECT_TRUE(ring->geometry().contains(form.Label2->geometry())) << i;
        EXPECT_EQ(ring->geometry().center(), form.Label2->geometry().center()) << i;
    }
}

TEST_F(WindowKeyboard, CtrlQClosesTheWindow) {
    type(Qt::Key_Tab);
    type(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace talmun
