#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointingDevice>
#include <QTest>
#include <array>
#include <ostream>
#include <string_view>
#include <vector>

#include "click_label.h"
#include "lcd99.h"
#include "speed_button.h"
#include "texts.h"
#include "window_fixture.h"

namespace talmun {
namespace {

enum class Gesture { click, doubleClick };

struct Action {
    std::string_view control;
    Gesture gesture = Gesture::click;
};

const Action kBackward{"SpeedButton1"};
const Action kForward{"SpeedButton2"};
const Action kBothKeys{"LCD991"};
const Action kBackwardTwice{"SpeedButton1", Gesture::doubleClick};
const Action kForwardTwice{"SpeedButton2", Gesture::doubleClick};
const Action kBothKeysDoubled{"LCD991", Gesture::doubleClick};
const Action kUnit{"Label2"};

struct ClickCase {
    const char* what;
    std::vector<Action> actions;
    const char* display;  // as the display holds it: upper-cased, a final point dropped
    int menuposition;
    bool menumode;
};

// Every sequence starts at start-up: menu mode, position 0, 12.00 on the display.
const ClickCase kClickCases[] = {
    {"forward steps to the password page", {kForward}, "PAOF", 1, true},
    {"backward wraps round to the maximum page", {kBackward}, "HIPR", 18, true},
    {"both keys at the decimal point page begin setting it",
     {kForward, kForward, kBothKeys},
     "--.--",
     2,
     false},
    {"forward while setting moves the decimal point",
     {kForward, kForward, kBothKeys, kForward},
     "---.-",
     2,
     false},
    {"both keys again end the setting",
     {kForward, kForward, kBothKeys, kBothKeys},
     "DP  ",
     2,
     true},
    {"both keys at position 0 keep the measured value", {kBothKeys}, "12.00", 0, false},
    {"keys do nothing while setting at position 0",
     {kBothKeys, kForward, kBackward},
     "12.00",
     0,
     false},
    {"a double click on the display is one press of both keys",
     {kForward, kForward, kBothKeysDoubled},
     "--.--",
     2,
     false},
    {"a double click on the display ends a setting once",
     {kForward, kForward, kBothKeys, kBothKeysDoubled},
     "DP  ",
     2,
     true},
    {"a double click on the forward key is two steps", {kForwardTwice}, "DP  ", 2, true},
    {"a double click on the backward key is two steps", {kBackwardTwice}, "LOPR", 17, true},
    {"a double click on a key while setting is two steps",
     {kForward, kForward, kBothKeys, kBackwardTwice},
     "----",  // decimal point 2, 1, then round to 4: "----." without its final point
     2,
     false},
    {"the unit label leaves the menu alone", {kForward, kUnit, kUnit}, "PAOF", 1, true},
};

void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.what;
}

class WindowClicks : public WindowTest, public testing::WithParamInterface<ClickCase> {
  protected:
    void perform(const Action& action) {
        const QWidget* target = control(action.control);
        ASSERT_NE(target, nullptr);
        if (action.gesture == Gesture::click)
            click(target);
        else
            doubleClick(target);
    }
};

TEST_P(WindowClicks, DriveTheMenu) {
    const ClickCase& c = GetParam();
    for (const Action& action : c.actions) perform(action);
    EXPECT_EQ(display(), QString(c.display));
    EXPECT_EQ(state().menuposition, c.menuposition);
    EXPECT_EQ(state().menumode, c.menumode);
    // The panel describes the page of the position, also while its value is being set.
    const QString description =
        QString::fromStdString(talmun::description(kPages[std::size_t(c.menuposition)]));
    EXPECT_EQ(form.Memo1->toPlainText(), QString(description).replace("\r\n", "\n"));
}

INSTANTIATE_TEST_SUITE_P(FromStartup, WindowClicks, testing::ValuesIn(kClickCases));

using WindowUnitLabel = WindowTest;

// The unit texts in click order from start-up: ten steps round, the eleventh starts again.
const std::array<const char*, 11> kUnitsInClickOrder = {"  bar", "  mbar",  "  mWs", "  PSI",
                                                        "  Pa",  "  kPa",   "  MPa", "  °C",
                                                        "  mWC", "Einheit", "  bar"};

TEST_F(WindowUnitLabel, ClicksCycleThroughTheUnits) {
    for (const char* unit : kUnitsInClickOrder) {
        click(form.Label2);
        EXPECT_EQ(form.Label2->text(), QString(unit));
        // The label fits its text, its left edge fixed.
        EXPECT_EQ(form.Label2->pos(), QPoint(428, 136)) << unit;
        EXPECT_EQ(form.Label2->size(), form.Label2->sizeHint()) << unit;
    }
}

TEST_F(WindowUnitLabel, DoubleClickMovesOnByOne) {
    doubleClick(form.Label2);
    EXPECT_EQ(form.Label2->text(), QString("  bar"));
    doubleClick(form.Label2);
    EXPECT_EQ(form.Label2->text(), QString("  mbar"));
}

// Back at the first text after a full round, the label has the size it had at start-up.
TEST_F(WindowUnitLabel, FullRoundRestoresTheStartupSize) {
    const QRect startup = form.Label2->geometry();
    for (int i = 0; i < 10; ++i) click(form.Label2);
    ASSERT_EQ(form.Label2->text(), QString("Einheit"));
    EXPECT_EQ(form.Label2->geometry(), startup);
}

using WindowKeys = WindowTest;

// How light the key's face is at its top-left edge, where a raised face is lit and a pressed
// one is in shadow.
int topLeftLightness(const QImage& window, const QWidget* key) {
    return window.pixelColor(key->pos() + QPoint(1, 1)).lightness();
}

TEST_F(WindowKeys, KeyShowsPressedWhileHeldAndClicksOnRelease) {
    const QPoint centre = inWindow(form.SpeedButton2);
    const int raised = topLeftLightness(grabWindow(), form.SpeedButton2);
    press(centre);
    EXPECT_TRUE(form.SpeedButton2->isDown());
    EXPECT_LT(topLeftLightness(grabWindow(), form.SpeedButton2), raised);
    EXPECT_EQ(state().menuposition, 0) << "a key clicks on release, not on press";
    release(centre);
    EXPECT_FALSE(form.SpeedButton2->isDown());
    EXPECT_EQ(topLeftLightness(grabWindow(), form.SpeedButton2), raised);
    EXPECT_EQ(state().menuposition, 1);
}

// A held key clicks once, on release: while it is held nothing is even scheduled that could
// repeat it.
TEST_F(WindowKeys, HeldKeyDoesNotRepeat) {
    const QPoint centre = inWindow(form.SpeedButton2);
    press(centre);
    QCoreApplication::processEvents();
    EXPECT_TRUE(
        QAbstractEventDispatcher::instance()->registeredTimers(form.SpeedButton2).isEmpty());
    EXPECT_EQ(state().menuposition, 0);
    release(centre);
    EXPECT_EQ(state().menuposition, 1);
}

// A finger held on a key repeats its step on the device's schedule, each step a click; lifted,
// it steps no more. A short tap is one step, at the lift.
TEST_F(WindowKeys, AFingerHeldOnAKeyRepeatsItsStep) {
    // One for the program's life, as a real screen is: Qt keeps it registered, and frees it
    // never.
    static QPointingDevice* const screen = QTest::createTouchDevice();
    const QPoint centre = inWindow(form.SpeedButton2);
    QTest::touchEvent(form.windowHandle(), screen).press(0, centre);
    EXPECT_TRUE(QTest::qWaitFor([&] { return state().menuposition >= 3; }, 10000))
        << "held, the key has stepped to " << state().menuposition;
    QTest::touchEvent(form.windowHandle(), screen).release(0, centre);
    const int lifted = state().menuposition;
    EXPECT_FALSE(form.SpeedButton2->isDown());
    QTest::touchEvent(form.windowHandle(), screen).press(0, centre);
    QTest::touchEvent(form.windowHandle(), screen).release(0, centre);
    EXPECT_EQ(state().menuposition, lifted + 1) << "a tap is one step, none for the lift before";
}

// Press on the control, move off it with the button held, release outside: no click.
TEST_F(WindowKeys, MovingOffBeforeTheReleaseCancelsTheClick) {
    for (const char* name : {"SpeedButton1", "SpeedButton2", "LCD991", "Label2"}) {
        const QWidget* target = control(name);
        ASSERT_NE(target, nullptr);
        const QPoint outside = inWindow(target, QPoint(target->width() + 20, -20));
        press(inWindow(target));
        moveTo(outside);
        release(outside);
        EXPECT_EQ(display(), QString("12.00")) << name;
        EXPECT_EQ(state().menuposition, 0) << name;
        EXPECT_TRUE(state().menumode) << name;
        EXPECT_EQ(form.Label2->text(), QString("Einheit")) << name;
    }
}

// The face follows the mouse while the button is held: raised once the mouse is off the key,
// pressed in again when it comes back.
TEST_F(WindowKeys, KeyShowsRaisedAgainWhenTheMouseMovesOff) {
    const QPoint centre = inWindow(form.SpeedButton1);
    const QPoint off = inWindow(form.SpeedButton1, QPoint(-30, -30));
    const int raised = topLeftLightness(grabWindow(), form.SpeedButton1);
    press(centre);
    moveTo(off);
    EXPECT_EQ(topLeftLightness(grabWindow(), form.SpeedButton1), raised);
    moveTo(centre);
    EXPECT_LT(topLeftLightness(grabWindow(), form.SpeedButton1), raised);
    moveTo(off);
    release(off);
    EXPECT_EQ(topLeftLightness(grabWindow(), form.SpeedButton1), raised);
    EXPECT_EQ(state().menuposition, 0);
}

// Only the left button operates the device.
TEST_F(WindowKeys, RightButtonClicksDoNothing) {
    for (const char* name : {"SpeedButton1", "SpeedButton2", "LCD991", "Label2"}) {
        QTest::mouseClick(form.windowHandle(), Qt::RightButton, Qt::NoModifier,
                          inWindow(control(name)));
        EXPECT_EQ(display(), QString("12.00")) << name;
        EXPECT_TRUE(state().menumode) << name;
        EXPECT_EQ(form.Label2->text(), QString("Einheit")) << name;
    }
}

}  // namespace
}  // namespace talmun
