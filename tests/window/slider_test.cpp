#include <QApplication>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>

#include "lcd99.h"
#include "led.h"
#include "panel_settings.h"
#include "slider_keys.h"
#include "speed_button.h"
#include "track_bar.h"
#include "window_fixture.h"

namespace talmun {
namespace {

struct KeyPress {
    const char* name;  // as in the slider's key table
    Qt::Key key;
    const char* display;  // the measured value after the key from 50, 4.00..20.00 over 0..100
};

const KeyPress kKeyPresses[] = {
    {"ArrowLeft", Qt::Key_Left, "11.84"},   {"ArrowUp", Qt::Key_Up, "11.84"},
    {"ArrowRight", Qt::Key_Right, "12.16"}, {"ArrowDown", Qt::Key_Down, "12.16"},
    {"PageUp", Qt::Key_PageUp, "11.84"},    {"PageDown", Qt::Key_PageDown, "12.16"},
    {"Home", Qt::Key_Home, " 4.00"},        {"End", Qt::Key_End, "20.00"},
};

// Where the table's move of the key leads from 50.
int positionAfter(const KeyPress& press) {
    const SliderKey* key = sliderKey(press.name);
    return key == nullptr ? -1 : movedSliderPosition(kTrackBar1Settings, key->move, 50);
}

void PrintTo(const KeyPress& key, std::ostream* out) {
    *out << key.name;
}

class WindowSliderKeys : public WindowTest, public testing::WithParamInterface<KeyPress> {};

TEST_P(WindowSliderKeys, MoveTheSliderAndShowTheMeasuredValue) {
    const KeyPress& k = GetParam();
    QTest::keyClick(form.TrackBar1, k.key);
    EXPECT_EQ(form.TrackBar1->value(), positionAfter(k));
    EXPECT_EQ(display(), QString(k.display));
}

// A key press returns from anywhere in the menu, also from a setting, to the measured value.
TEST_P(WindowSliderKeys, ReturnToTheMeasuredValueFromASetting) {
    const KeyPress& k = GetParam();
    click(form.SpeedButton2);
    click(form.SpeedButton2);
    click(form.LCD991);
    ASSERT_FALSE(state().menumode);
    QTest::keyClick(form.TrackBar1, k.key);
    EXPECT_TRUE(state().menumode);
    EXPECT_EQ(state().menuposition, 0);
    EXPECT_EQ(display(), QString(k.display));
}

INSTANTIATE_TEST_SUITE_P(FromFifty, WindowSliderKeys, testing::ValuesIn(kKeyPresses),
                         [](const testing::TestParamInfo<KeyPress>& info) {
                             return std::string(info.param.name);
                         });

using WindowSlider = WindowTest;

// Every key of the slider's table is pressed above.
TEST_F(WindowSlider, EveryKeyOfTheTableIsTried) {
    for (const SliderKey& key : kSliderKeys) {
        const auto tried =
            std::find_if(std::begin(kKeyPresses), std::end(kKeyPresses),
                         [&key](const KeyPress& press) { return press.name == key.name; });
        EXPECT_NE(tried, std::end(kKeyPresses)) << std::string(key.name);
    }
}

// On a track bar whose page is ten lines, each key moves by its own step of the table: the
// page keys by a page, the arrows by a line.
TEST_F(WindowSlider, KeysMoveByTheirStepsWhenPageAndLineDiffer) {
    const SliderSettings wide{0, 100, 50, 1, 10, 5};
    TTrackBar slider(wide, nullptr);
    const int wanted[] = {49, 49, 51, 51, 40, 60, 0, 100};
    static_assert(std::size(wanted) == std::size(kKeyPresses));
    for (std::size_t i = 0; i < std::size(kKeyPresses); ++i) {
        const KeyPress& press = kKeyPresses[i];
        const SliderKey* key = sliderKey(press.name);
        ASSERT_NE(key, nullptr) << press.name;
        slider.setValue(wide.start);
        QTest::keyClick(&slider, press.key);
        EXPECT_EQ(slider.value(), wanted[i]) << press.name;
        EXPECT_EQ(slider.value(), movedSliderPosition(wide, key->move, wide.start)) << press.name;
    }
}

// A turn of the wheel over the slider, in eighths of a degree as Qt counts them.
void turnWheel(QWidget* slider, QPoint angle) {
    const QPointF centre = QRectF(slider->rect()).center();
    QWheelEvent event(centre, slider->mapToGlobal(centre), QPoint(), angle, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &event);
}

// Each turn of the wheel moves the slider one step, notifying once: away from the user or to
// the right raises the value, toward the user or to the left lowers it, a fine wheel's part of
// a notch or a fast turn of three as much as one notch. A plain desktop slider with the same
// range and steps moves the same way.
TEST_F(WindowSlider, EachWheelTurnMovesOneStep) {
    const int notch = QWheelEvent::DefaultDeltasPerStep;
    const int step = sliderStep(kTrackBar1Settings, kSliderWheelNotch);
    QSlider plain(Qt::Horizontal);
    plain.setRange(kTrackBar1Settings.minimum, kTrackBar1Settings.maximum);
    plain.setSingleStep(kTrackBar1Settings.lineSize);
    plain.setPageStep(kTrackBar1Settings.pageSize);
    plain.setValue(form.TrackBar1->value());
    struct Turn {
        QPoint angle;
        int change;
    };
    const Turn turns[] = {
        {{0, notch}, step},  {{0, -notch}, -step}, {{0, 3 * notch}, step},
        {{-notch, 0}, step}, {{notch, 0}, -step},  {{0, notch / 2}, step},
    };
    for (const Turn& turn : turns) {
        const int before = form.TrackBar1->value();
        QSignalSpy changes(form.TrackBar1, &TTrackBar::OnChange);
        turnWheel(form.TrackBar1, turn.angle);
        turnWheel(&plain, turn.angle);
        const QString angle = QString("angle %1, %2").arg(turn.angle.x()).arg(turn.angle.y());
        EXPECT_EQ(form.TrackBar1->value() - before, turn.change) << qPrintable(angle);
        EXPECT_EQ(plain.value(), form.TrackBar1->value()) << qPrintable(angle);
        EXPECT_EQ(changes.count(), 1) << qPrintable(angle);
    }
    EXPECT_EQ(display(), QString("12.32"));
}

// Switch point 1 turns on at 8.00 and off at 7.00, switch point 2 on at 14.00 and off at
// 13.00; between the two an LED keeps its state.
TEST_F(WindowSlider, SwitchesTheLedsWithHysteresis) {
    struct Step {
        int position;
        bool led1, led2;
    };
    const Step steps[] = {
        {100, true, true},   // 20.00
        {57, true, true},    // 13.12
        {56, true, false},   // 12.96
        {19, true, false},   // 7.04
        {18, false, false},  // 6.88
        {19, false, false},  // 7.04
        {25, true, false},   // 8.00
    };
    for (const Step& step : steps) {
        form.TrackBar1->setValue(step.position);
        EXPECT_EQ(form.LED1->Lit(), step.led1) << "slider " << step.position;
        EXPECT_EQ(form.LED2->Lit(), step.led2) << "slider " << step.position;
    }
}

// Every notification counts, also one that leaves the position as it was.
TEST_F(WindowSlider, KeyPressAtTheEndStillReturnsToTheMeasuredValue) {
    QTest::keyClick(form.TrackBar1, Qt::Key_Home);
    click(form.SpeedButton2);
    ASSERT_EQ(state().menuposition, 1);
    QTest::keyClick(form.TrackBar1, Qt::Key_Home);
    EXPECT_EQ(state().menuposition, 0);
    EXPECT_EQ(display(), QString(" 4.00"));
}

QStyleOptionSlider optionOf(const QSlider& slider) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.subControls = QStyle::SC_All;
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    option.tickPosition = slider.tickPosition();
    option.tickInterval = slider.tickInterval();
    return option;
}

QRect partOf(const QSlider& slider, QStyle::SubControl part) {
    const QStyleOptionSlider option = optionOf(slider);
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, part, &slider);
}

// A point of the slider's channel near its left or right end.
QPoint inChannel(const QSlider& slider, bool right) {
    const QRect groove = partOf(slider, QStyle::SC_SliderGroove);
    return QPoint(right ? groove.right() - 4 : groove.left() + 4, groove.center().y());
}

// How far the thumb travels from one position to another, in pixels.
int thumbTravel(const QSlider& slider, int from, int to) {
    const int span = partOf(slider, QStyle::SC_SliderGroove).width() -
                     partOf(slider, QStyle::SC_SliderHandle).width();
    return QStyle::sliderPositionFromValue(slider.minimum(), slider.maximum(), to, span) -
           QStyle::sliderPositionFromValue(slider.minimum(), slider.maximum(), from, span);
}

// Dragging the thumb notifies at every move and once more at the end; the display follows.
TEST_F(WindowSlider, DragFromFiftyToSeventyFive) {
    QSignalSpy changes(form.TrackBar1, &TTrackBar::OnChange);
    const QPoint start =
        inWindow(form.TrackBar1, partOf(*form.TrackBar1, QStyle::SC_SliderHandle).center());
    const int travel = thumbTravel(*form.TrackBar1, 50, 75);
    press(start);
    for (int step = 1; step <= 5; ++step) moveTo(start + QPoint(travel * step / 5, 0));
    EXPECT_EQ(display(), QString("16.00")) << "the display follows the thumb while dragging";
    release(start + QPoint(travel, 0));
    EXPECT_EQ(form.TrackBar1->value(), 75);
    EXPECT_GE(changes.count(), 6);  // five moves and the end of the drag
    EXPECT_EQ(display(), QString("16.00"));
    EXPECT_EQ(state().menuposition, 0);
}

// Runs of marked (not white) pixels along one row of a picture.
int markedRuns(const QImage& image, int y) {
    int runs = 0;
    for (int x = 0; x < image.width(); ++x) {
        const bool marked = image.pixelColor(x, y) != QColor(Qt::white);
        const bool before = x > 0 && image.pixelColor(x - 1, y) != QColor(Qt::white);
        if (marked && !before) ++runs;
    }
    return runs;
}

// A tick mark for every second position from 0 to 100, 51 in all, above the channel and none
// below it; the ends of the slider's range are the ends of the channel.
TEST_F(WindowSlider, ShowsATickEveryTwoPositionsAboveItsChannel) {
    const QImage slider = grabWindow().copy(form.TrackBar1->geometry());
    const QRect handle = partOf(*form.TrackBar1, QStyle::SC_SliderHandle);
    int ticks = 0;
    for (int y = 0; y < handle.top(); ++y) ticks = std::max(ticks, markedRuns(slider, y));
    EXPECT_EQ(ticks, 51);
    // Below the channel, where the slider's caption overlaps it in the window.
    const QImage alone = form.TrackBar1->grab().toImage();
    for (int y = handle.bottom() + 1; y < alone.height(); ++y)
        EXPECT_EQ(markedRuns(alone, y), 0) << "row " << y;

    QTest::keyClick(form.TrackBar1, Qt::Key_End);
    EXPECT_EQ(form.TrackBar1->value(), 100);
    QTest::keyClick(form.TrackBar1, Qt::Key_Right);
    EXPECT_EQ(form.TrackBar1->value(), 100);
    QTest::keyClick(form.TrackBar1, Qt::Key_Home);
    EXPECT_EQ(form.TrackBar1->value(), 0);
    QTest::keyClick(form.TrackBar1, Qt::Key_Left);
    EXPECT_EQ(form.TrackBar1->value(), 0);
}

// A click in the channel beside the thumb moves it one step toward the click, however far.
TEST_F(WindowSlider, ClickInTheChannelMovesByOne) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      inWindow(form.TrackBar1, inChannel(*form.TrackBar1, true)));
    EXPECT_EQ(form.TrackBar1->value(), 51);
    EXPECT_EQ(display(), QString("12.16"));
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      inWindow(form.TrackBar1, inChannel(*form.TrackBar1, false)));
    EXPECT_EQ(form.TrackBar1->value(), 50);
    EXPECT_EQ(display(), QString("12.00"));
}

// The whole height of the slider takes a click, as a desktop track bar does: a click at its top,
// middle or bottom row, at either end, moves the thumb one step toward it.
TEST_F(WindowSlider, ClickAnywhereInItsHeightMovesByOne) {
    const QRect area = form.TrackBar1->rect();
    const int rows[] = {area.top(), area.center().y(), area.bottom()};
    for (const int row : rows) {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          inWindow(form.TrackBar1, QPoint(area.right(), row)));
        EXPECT_EQ(form.TrackBar1->value(), 51) << "row " << row;
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          inWindow(form.TrackBar1, QPoint(area.left(), row)));
        EXPECT_EQ(form.TrackBar1->value(), 50) << "row " << row;
    }
    EXPECT_EQ(display(), QString("12.00"));
}

}  // namespace
}  // namespace talmun
