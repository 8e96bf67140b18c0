/*
 * Tests the TLCD99 seven-segment widget through what it draws and what it signals. The drawing
 * tests grab the widget as an image and sample the colour at the centres of the shapes the widget
 * reports for each segment, point and colon, so geometry and painting are checked together. Other
 * tests check the text kept from setValue, count paint events through an event filter to see when
 * the widget repaints, and spy on OnClick under synthetic mouse input.
 */
#include "lcd99.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Lets failures name colours instead of dumping their bytes.
void PrintTo(const QColor& color, std::ostream* out) {
    *out << "rgba(" << color.red() << ", " << color.green() << ", " << color.blue() << ", "
         << color.alpha() << ")";
}

namespace talmun {
namespace {

// The lit colour differs from each scheme's off and background colours, so one sample tells lit
// from unlit.
const QColor kRed(255, 0, 0);
const QColor kScrollBarGrey(200, 200, 200);

struct ColourScheme {
    const char* name;
    QColor off;
    QColor background;
};

// The window's own colours, where unlit parts vanish into the background, and a contrasting
// one that shows whether unlit segments and points are drawn at all.
const std::array<ColourScheme, 2> kSchemes = {{
    {"window", kScrollBarGrey, kScrollBarGrey},
    {"contrast", QColor(90, 90, 90), kScrollBarGrey},
}};

// The display as the window sets it up.
void setUpLikeTheWindow(TLCD99& lcd, const ColourScheme& scheme) {
    // Uses the window's size and spacing and sets every colour, so the comparisons below know what
    // each pixel should be.
    lcd.resize(201, 56);
    lcd.setDigitNum(4);
    lcd.setDigitSpacing(10);
    lcd.setSegmentSize(4);
    lcd.setOnColor(kRed);
    lcd.setOffColor(scheme.off);
    lcd.setColor(scheme.background);
}

// Logical coordinates are scaled by the image's device pixel ratio. At ratio 2, the point (100,
// 28) samples pixel (200, 56); any fraction is cut off.
QColor pixelAt(const QImage& image, QPointF logical) {
    const QPointF device = logical * image.devicePixelRatio();
    return image.pixelColor(int(device.x()), int(device.y()));
}

const std::array<std::pair<char, Segment>, 7> kSegmentNames = {{
    {'a', kSegA},
    {'b', kSegB},
    {'c', kSegC},
    {'d', kSegD},
    {'e', kSegE},
    {'f', kSegF},
    {'g', kSegG},
}};

// Lit segments per cell as letters a..g, ":" for the colon; points as '1' for a lit point in
// front of the cell.
struct Shown {
    const char* value;
    std::array<const char*, 4> cells;
    const char* points;
};

// Cells fill from the right: "12.00" lights 1, 2, 0, 0 with a point in front of cell 2 ("0010"). A
// trailing point is dropped. Two points in a row leave an empty cell between them, as in "1..2".
// Text holding a character that can't be shown, such as a comma or ä, shows nothing at all.
const Shown kShown[] = {
    {"12.00", {"bc", "abdeg", "abcdef", "abcdef"}, "0010"},
    {"X9.99", {"bcg", "abcdfg", "abcdfg", "abcdfg"}, "0010"},
    {"dP  ", {"bcdeg", "abefg", "", ""}, "0000"},
    {"on", {"", "", "cdeg", "ceg"}, "0000"},
    {"off", {"", "cdeg", "aefg", "aefg"}, "0000"},
    {"----.", {"g", "g", "g", "g"}, "0000"},
    {"--.--", {"g", "g", "g", "g"}, "0010"},
    {"-.---", {"g", "g", "g", "g"}, "0100"},
    {"-.005", {"g", "abcdef", "abcdef", "acdfg"}, "0100"},
    {".8888", {"abcdefg", "abcdefg", "abcdefg", "abcdefg"}, "1000"},
    {"1..2", {"", "bc", "", "abdeg"}, "0011"},
    {"12,00", {"", "", "", ""}, "0000"},
    {"8ä88", {"", "", "", ""}, "0000"},
    {":", {"", "", "", ":"}, "0000"},
    {"", {"", "", "", ""}, "0000"},
};

// Waiting for the window to be exposed and then processing events lets the first paint finish
// before the test goes on.
void showAndDraw(TLCD99& lcd) {
    lcd.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lcd));
    QCoreApplication::processEvents();
}

void expectShows(const TLCD99& lcd, const QImage& image, const Shown& shown,
                 const ColourScheme& scheme) {
    for (int cell = 0; cell < 4; ++cell) {
        const std::string lit = shown.cells[static_cast<std::size_t>(cell)];
        for (const auto& [name, segment] : kSegmentNames) {
            const QColor expected = lit.find(name) != std::string::npos ? kRed : scheme.off;
            const QPointF middle = lcd.segmentShape(cell, segment).boundingRect().center();
            EXPECT_EQ(pixelAt(image, middle), expected) << "cell " << cell << " segment " << name;
        }
        const bool pointLit = shown.points[cell] == '1';
        EXPECT_EQ(pixelAt(image, lcd.pointRect(cell).center()), pointLit ? kRed : scheme.off)
            << "point in front of cell " << cell;
        // Unlit segments and points must show the off colour, so they are drawn. Unlit colon
        // squares must show the background, so nothing is drawn there.
        const bool colonLit = lit.find(':') != std::string::npos;
        for (const QRectF& square : lcd.colonRects(cell)) {
            EXPECT_EQ(pixelAt(image, square.center()), colonLit ? kRed : scheme.background)
                << "colon of cell " << cell;
        }
    }
}

TEST(Lcd99Drawing, ShowsEachValueSegmentBySegment) {
    for (const ColourScheme& scheme : kSchemes) {
        for (const Shown& shown : kShown) {
            SCOPED_TRACE(std::string(scheme.name) + " colours, value \"" + shown.value + "\"");
            TLCD99 lcd;
            setUpLikeTheWindow(lcd, scheme);
            lcd.setValue("8.8.8.8");
            showAndDraw(lcd);  // what was drawn before must not linger
            lcd.setValue(QString::fromUtf8(shown.value));
            expectShows(lcd, lcd.grab().toImage(), shown, scheme);
        }
    }
}

TEST(Lcd99Drawing, FillsEverythingBetweenTheCellsWithTheBackground) {
    // Samples halfway between neighbouring cells at height 20, and the last column at x 200.5 of
    // the 201-wide widget. With the contrast scheme, an off-coloured pixel drawn there would
    // differ from the background.
    const ColourScheme& contrast = kSchemes[1];
    TLCD99 lcd;
    setUpLikeTheWindow(lcd, contrast);
    lcd.setValue("8888");
    const QImage image = lcd.grab().toImage();
    for (int cell = 0; cell < 3; ++cell) {
        const qreal between = (lcd.cellRect(cell).right() + lcd.cellRect(cell + 1).left()) / 2;
        EXPECT_EQ(pixelAt(image, {between, 20}), contrast.background) << "after cell " << cell;
    }
    EXPECT_EQ(pixelAt(image, {200.5, 28}), contrast.background) << "right margin";
}

TEST(Lcd99Drawing, KeepsTheValueRightAlignedWhenThereAreMoreCells) {
    TLCD99 lcd;
    setUpLikeTheWindow(lcd, kSchemes[1]);
    // With five cells, "12.00" leaves cell 0 blank, puts its digits in cells 1 to 4 and lights the
    // point in front of cell 3.
    lcd.resize(251, 56);
    lcd.setDigitNum(5);
    lcd.setValue("12.00");
    const QImage image = lcd.grab().toImage();
    const auto lit = [&](int cell, Segment segment) {
        return pixelAt(image, lcd.segmentShape(cell, segment).boundingRect().center()) == kRed;
    };
    EXPECT_FALSE(lit(0, kSegB));
    EXPECT_TRUE(lit(1, kSegB));
    EXPECT_FALSE(lit(1, kSegA));
    EXPECT_TRUE(lit(2, kSegA));
    EXPECT_EQ(pixelAt(image, lcd.pointRect(3).center()), kRed);
}

// Value returns the accepted form of the text: upper case, a trailing point dropped, and text that
// can't be shown turned into an empty string.
TEST(Lcd99Value, KeepsTheAcceptedFormOfTheText) {
    const std::pair<const char*, const char*> cases[] = {
        {"on", "ON"},
        {"12.00.", "12.00"},
        {"8ä88", ""},
    };
    for (const auto& [assigned, kept] : cases) {
        TLCD99 lcd;
        lcd.setValue(QString::fromUtf8(assigned));
        EXPECT_EQ(lcd.Value(), QString::fromUtf8(kept)) << assigned;
    }
}

class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Returning false lets the paint event reach the widget after it is counted.
        return false;
    }
};

struct RepaintCase {
    const char* name;
    std::vector<std::function<void(TLCD99&)>> changes;
    int paints;
};

std::function<void(TLCD99&)> assign(const char* text) {
    return [text](TLCD99& lcd) { lcd.setValue(QString::fromUtf8(text)); };
}

TEST(Lcd99Repaint, RepaintsOnlyWhenWhatItShowsChanges) {
    // "on" and "ON" are both kept as ON. "1,2" and "ä" both become empty, so only the first change
    // repaints. kRed is already the on colour from the set-up.
    const RepaintCase cases[] = {
        {"same text twice", {assign("12.00"), assign("12.00")}, 1},
        {"same text in other case", {assign("on"), assign("ON")}, 1},
        {"two unshowable texts", {assign("1,2"), assign("ä")}, 1},
        {"two different texts", {assign("1"), assign("2")}, 2},
        {"the text already shown", {assign("8888")}, 0},
        {"unchanged setting", {[](TLCD99& lcd) { lcd.setOnColor(kRed); }}, 0},
        {"changed setting", {[](TLCD99& lcd) { lcd.setOnColor(Qt::green); }}, 1},
    };
    // Each case starts from "8888" already drawn, so only paints caused by the changes count.
    // Events are processed after each change so two updates can't merge into one paint.
    for (const RepaintCase& test : cases) {
        SCOPED_TRACE(test.name);
        TLCD99 lcd;
        setUpLikeTheWindow(lcd, kSchemes[0]);
        lcd.setValue("8888");
        showAndDraw(lcd);

        PaintCounter counter;
        lcd.installEventFilter(&counter);
        for (const auto& change : test.changes) {
            change(lcd);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(counter.paints, test.paints);
    }
}

enum class Mouse { Press, Release, DoubleClick };

struct MouseStep {
    Mouse action;
    Qt::MouseButton button;
    QPoint position;
};

struct ClickCase {
    const char* name;
    std::vector<MouseStep> steps;
    int clicks;
};

// kInside lies within the 201x56 widget and kOutside past its right edge.
const QPoint kInside(100, 28);
const QPoint kOutside(260, 28);

void perform(TLCD99& lcd, const MouseStep& step) {
    switch (step.action) {
        case Mouse::Press:
            QTest::mousePress(&lcd, step.button, {}, step.position);
            break;
        case Mouse::Release:
            QTest::mouseRelease(&lcd, step.button, {}, step.position);
            break;
        case Mouse::DoubleClick:
            QTest::mouseDClick(&lcd, step.button, {}, step.position);
            break;
    }
}

// A double click counts as one click together with its first press and release. A release outside
// the widget, or the right button, gives no click.
TEST(Lcd99Click, ClicksOnceForEachLeftClickInside) {
    using enum Mouse;
    const ClickCase cases[] = {
        {"single click", {{Press, Qt::LeftButton, kInside}, {Release, Qt::LeftButton, kInside}}, 1},
        {"double click",
         {{Press, Qt::LeftButton, kInside},
          {Release, Qt::LeftButton, kInside},
          {DoubleClick, Qt::LeftButton, kInside},
          {Release, Qt::LeftButton, kInside}},
         1},
        {"double click, then a click",
         {{Press, Qt::LeftButton, kInside},
          {Release, Qt::LeftButton, kInside},
          {DoubleClick, Qt::LeftButton, kInside},
          {Release, Qt::LeftButton, kInside},
          {Press, Qt::LeftButton, kInside},
          {Release, Qt::LeftButton, kInside}},
         2},
        {"released outside",
         {{Press, Qt::LeftButton, kInside}, {Release, Qt::LeftButton, kOutside}},
         0},
        {"right button",
         {{Press, Qt::RightButton, kInside}, {Release, Qt::RightButton, kInside}},
         0},
    };
    for (const ClickCase& test : cases) {
        SCOPED_TRACE(test.name);
        TLCD99 lcd;
        lcd.resize(201, 56);
        QSignalSpy clicks(&lcd, &TLCD99::OnClick);
        for (const MouseStep& step : test.steps) perform(lcd, step);
        EXPECT_EQ(clicks.count(), test.clicks);
    }
}

// QTest::mouseClick sends a press and a release in one call, and it must count the same as a
// manual pair.
TEST(Lcd99Click, ClicksWithQtTestsOwnClick) {
    TLCD99 lcd;
    lcd.resize(201, 56);
    QSignalSpy clicks(&lcd, &TLCD99::OnClick);
    QTest::mouseClick(&lcd, Qt::LeftButton, {}, kInside);
    EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
}  // namespace talmun
