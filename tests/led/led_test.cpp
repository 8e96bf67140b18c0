/*
 * Pixel and signal tests of the LED control. Each expected look is built from the shared cell
 * shape table: fixed letters map to fixed colours, 'b' to the look's body, 'K' to the background,
 * and any other letter to the highlight. That look is compared pixel by pixel with what the widget
 * grabs or what the window shows. QtEnvironment keeps one offscreen QApplication for the whole
 * run, LEDTest gives each test a 200 × 200 window on the plate colour, and shownLED places and
 * exposes an LED in it. Journal records paints and OnChangeState signals in the order they happen,
 * and the LEDBitmap tests follow the shared sheet holder from the first LED to the last.
 */
#include "led.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "led_cell_shape.h"

namespace talmun {
namespace {

// One QApplication for the whole run, on the offscreen platform so the tests need no display.
class QtEnvironment : public testing::Environment {
  public:
    // The platform must be chosen before the QApplication is constructed, because the application
    // reads it only at construction.
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv, so argc_ and argv_ are members that
        // outlive app_ rather than locals of SetUp.
        app_ = std::make_unique<QApplication>(argc_, argv_.data());
    }
    // GoogleTest calls TearDown once after the last test, so every widget a test made is already
    // gone when the application is destroyed.
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    // A writable array, because argv entries are char* and not const char*.
    char name_[16] = "talmun-test-led";
    // Ends with a null pointer, as a C argv does.
    std::array<char*, 2> argv_{name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// Registering at static initialization runs SetUp before any test; GoogleTest takes ownership of
// the environment, and the pointer itself is never read.
[[maybe_unused]] testing::Environment* const qtEnvironment =
    testing::AddGlobalTestEnvironment(new QtEnvironment);

using test_data::kLedCellShape;

const QColor kWhite(255, 255, 255);
const QColor kPlate(223, 216, 223);  // a ground that is neither white nor any sheet colour

// The two colours that vary per look: 'b' cells take body, and every letter that expectedImage
// does not list takes highlight.
struct Look {
    QColor body;
    QColor highlight;
};

// Each unlit look pairs a half-intensity body with a full-intensity highlight, and each lit look
// uses the full colour as body and white as highlight.
const Look kRedUnlit{QColor(128, 0, 0), QColor(255, 0, 0)};
const Look kRedLit{QColor(255, 0, 0), kWhite};
const Look kGreenUnlit{QColor(0, 128, 0), QColor(0, 255, 0)};
const Look kGreenLit{QColor(0, 255, 0), kWhite};
const Look kYellowUnlit{QColor(128, 128, 0), QColor(255, 255, 0)};
const Look kYellowLit{QColor(255, 255, 0), kWhite};

// The disabled LED is its bezel only: the body is the key colour and shows the background.
Look disabledLook(const QColor& background) {
    return {background, kWhite};
}

// Builds the cell pixel by pixel from the shape table, so one table serves every look and
// background.
QImage expectedImage(const Look& look, const QColor& background) {
    // RGB32 has no alpha, so the comparison is by colour only.
    QImage image(TLED::kWidth, TLED::kHeight, QImage::Format_RGB32);
    for (int y = 0; y < TLED::kHeight; ++y) {
        for (int x = 0; x < TLED::kWidth; ++x) {
            switch (kLedCellShape[y][x]) {
                case 'K':
                    image.setPixelColor(x, y, background);
                    break;
                case 'G':
                    image.setPixelColor(x, y, QColor(128, 128, 128));
                    break;
                case 'B':
                    image.setPixelColor(x, y, QColor(0, 0, 0));
                    break;
                case 'W':
                    image.setPixelColor(x, y, kWhite);
                    break;
                case 'b':
                    image.setPixelColor(x, y, look.body);
                    break;
                default:
                    image.setPixelColor(x, y, look.highlight);
                    break;
            }
        }
    }
    return image;
}

// For example, kPlate's rgb gives "(223,216,223)".
std::string colourText(QRgb rgb) {
    std::ostringstream text;
    text << "(" << qRed(rgb) << "," << qGreen(rgb) << "," << qBlue(rgb) << ")";
    return text.str();
}

// Empty when equal, else the first differing pixel, so a failure tells where the look is wrong.
std::string difference(const QImage& actualImage, const QImage& expectedImage) {
    // Both sides are converted, so a grab in another pixel format still compares equal when the
    // colours match.
    const QImage actual = actualImage.convertToFormat(QImage::Format_RGB32);
    const QImage expected = expectedImage.convertToFormat(QImage::Format_RGB32);
    // The size is checked first, because pixel() is only valid inside both images; a wrong size is
    // reported with the actual size, for example "size 12x14".
    if (actual.size() != expected.size()) {
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height());
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            // Row-major scanning makes the reported pixel the topmost, then leftmost, difference.
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + " is " +
                       colourText(actual.pixel(x, y)) + ", expected " +
                       colourText(expected.pixel(x, y));
            }
        }
    }
    return {};
}

// Sets the colour of whatever role the widget currently paints its background with, so a test that
// changes the role must change it before calling this.
void setBackground(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(widget.backgroundRole(), colour);
    widget.setPalette(palette);
}

// Delivers queued events such as update requests first, and then lets the loop handle whatever
// they scheduled.
void processPendingEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// What the window shows at the LED's place right now, read from the window's backing store
// without giving the event loop a chance to paint.
QImage shownOnScreen(const TLED& led) {
    // mapTo gives the LED's offset inside its top-level window, which is the frame grabWindow
    // reads; the fixed kWidth × kHeight size is grabbed.
    const QWidget* window = led.window();
    const QPoint origin = led.mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), origin.x(), origin.y(), TLED::kWidth, TLED::kHeight)
        .toImage();
}

// Writes "paint" for every paint of the LED and "signal" for every OnChangeState it raises.
class Journal : public QObject {
  public:
    // The filter sees each event before the LED handles it, so "paint" is logged before the draw
    // runs.
    explicit Journal(TLED& led) : led_(led) {
        led.installEventFilter(this);
        connect(&led, &TLED::OnChangeState, this, [this](TLED* sender) {
            // The signal's argument is compared with the watched LED, so a wrong sender makes
            // every entries comparison fail.
            entries.push_back(sender == &led_ ? "signal" : "signal from another LED");
        });
    }

    // Returning false passes the event on, so recording never suppresses a paint.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &led_ && event->type() == QEvent::Paint) {
            entries.push_back("paint");
        }
        return false;
    }

    // For example, two writes that each draw give 2 for "paint".
    long count(std::string_view entry) const {
        return std::count(entries.begin(), entries.end(), entry);
    }

    std::vector<std::string> entries;

  private:
    TLED& led_;
};

class LEDTest : public testing::Test {
  protected:
    // The plate colour differs from white and from every sheet colour, so misplaced key pixels
    // cannot pass by accident.
    void SetUp() override {
        window.resize(200, 200);
        setBackground(window, kPlate);
    }

    // Shows the window with a positioned LED and lets every pending paint happen.
    std::unique_ptr<TLED> shownLED(bool lit, TLEDColor color) {
        // The LED is a child of window but is owned by the returned pointer, so it must be
        // destroyed before the fixture; a test's locals always are.
        auto led = std::make_unique<TLED>(&window);
        led->move(40, 30);
        led->setLit(lit);
        led->setColor(color);
        led->show();  // a child added to an already shown window stays hidden until shown
        window.show();
        // This spins the event loop until the window can be drawn; a failure is recorded, but the
        // helper still returns the LED.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // All start-up paints finish here, so a Journal attached afterwards counts only the paints
        // the test causes.
        processPendingEvents();
        return led;
    }

    QWidget window;
};

// A new LED draws the unlit red cell; Lit and Color are properties of the control, read and
// written through its meta-object like those of any other component.
TEST_F(LEDTest, StartsUnlitRedAndExposesItsProperties) {
    // The LED is never shown; grab() paints it anyway.
    TLED led(&window);
    EXPECT_EQ(difference(led.grab().toImage(), expectedImage(kRedUnlit, kPlate)), "");
    EXPECT_EQ(led.property("Lit").toBool(), false);
    EXPECT_EQ(led.property("Color").value<TLEDColor>(), lcRed);

    // setProperty returns true only for a property the meta-object declares; a dynamic property
    // would give false.
    EXPECT_TRUE(led.setProperty("Lit", true));
    EXPECT_TRUE(led.setProperty("Color", QVariant::fromValue(lcYellow)));
    EXPECT_EQ(difference(led.grab().toImage(), expectedImage(kYellowLit, kPlate)), "");
}

// The LED keeps 12 × 13 for every request, while the position follows move and setGeometry: (560,
// 156, 30, 30) gives pos (560, 156) and size 12 × 13.
TEST_F(LEDTest, KeepsItsFixedSizeWhateverSizeIsAsked) {
    struct Case {
        const char* name;
        std::function<void(TLED&)> ask;
        QPoint position;
    };
    const Case cases[] = {
        {"as created", [](TLED&) {}, QPoint(0, 0)},
        {"moved", [](TLED& led) { led.move(377, 156); }, QPoint(377, 156)},
        {"width 30", [](TLED& led) { led.resize(30, led.height()); }, QPoint(0, 0)},
        {"resized to 30 x 30", [](TLED& led) { led.resize(30, 30); }, QPoint(0, 0)},
        {"resized to 1 x 1", [](TLED& led) { led.resize(1, 1); }, QPoint(0, 0)},
        {"geometry 30 x 30", [](TLED& led) { led.setGeometry(560, 156, 30, 30); },
         QPoint(560, 156)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh LED per case, so one request's result cannot carry into the next.
        TLED led(&window);
        c.ask(led);
        EXPECT_EQ(led.width(), 12);
        EXPECT_EQ(led.height(), 13);
        EXPECT_EQ(led.pos(), c.position);
    }
}

// Covers each colour both lit and unlit, and expects the same disabled look for every disabled
// combination of lit and colour.
TEST_F(LEDTest, DrawsTheCellOfItsLookOnTheParentsColour) {
    struct Case {
        bool enabled;
        bool lit;
        TLEDColor color;
        Look look;
    };
    const Case cases[] = {
        {true, false, lcRed, kRedUnlit},
        {true, true, lcRed, kRedLit},
        {true, false, lcGreen, kGreenUnlit},
        {true, true, lcGreen, kGreenLit},
        {true, false, lcYellow, kYellowUnlit},
        {true, true, lcYellow, kYellowLit},
        {false, false, lcRed, disabledLook(kPlate)},
        {false, true, lcRed, disabledLook(kPlate)},
        {false, true, lcGreen, disabledLook(kPlate)},
        {false, false, lcYellow, disabledLook(kPlate)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "enabled " << c.enabled << ", lit " << c.lit << ", colour " << c.color);
        TLED led(&window);
        led.setLit(c.lit);
        led.setColor(c.color);
        // Enabled is set last, after the lit and colour values that a disabled LED must not show.
        led.setEnabled(c.enabled);
        EXPECT_EQ(difference(led.grab().toImage(), expectedImage(c.look, kPlate)), "");
    }
}

// Key-colour pixels must take the parent's background from the role it paints with, whatever that
// colour is.
TEST_F(LEDTest, KeyColourPixelsShowTheParentsBackgroundColour) {
    struct Case {
        QPalette::ColorRole parentRole;
        QColor background;
    };
    const Case cases[] = {
        {QPalette::Window, kWhite},
        {QPalette::Window, QColor(200, 100, 50)},
        {QPalette::Window, QColor(0, 0, 0)},
        // The parent's own background, whichever palette role it paints with.
        {QPalette::Base, QColor(40, 160, 220)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(colourText(c.background.rgb()));
        QWidget parent;
        // The Window role keeps kPlate after the role switch, so in the Base case only the Base
        // colour matches the expected image.
        setBackground(parent, kPlate);
        parent.setBackgroundRole(c.parentRole);
        setBackground(parent, c.background);
        TLED led(&parent);
        led.setColor(lcGreen);
        EXPECT_EQ(difference(led.grab().toImage(), expectedImage(kGreenUnlit, c.background)), "");
    }
}

// A yellow lit LED rendered at ratios 2 and 3 must equal the sheet scaled by nearest neighbour; at
// ratio 3 that is a 36 × 39 image.
TEST_F(LEDTest, StaysSharpAtHigherDevicePixelRatios) {
    TLED led(&window);
    led.setLit(true);
    led.setColor(lcYellow);
    const QImage expected = expectedImage(kYellowLit, kPlate);
    for (const int ratio : {2, 3}) {
        SCOPED_TRACE(ratio);
        QImage rendered(TLED::kWidth * ratio, TLED::kHeight * ratio, QImage::Format_RGB32);
        rendered.setDevicePixelRatio(ratio);
        led.render(&rendered);
        // Every sheet pixel must become a solid block, with no blending at its edges.
        const QImage blocky =
            expected.scaled(expected.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_EQ(difference(rendered, blocky), "");
    }
}

// Writing a value the LED already holds must neither draw nor signal, and each real change draws
// once and signals once.
TEST_F(LEDTest, DrawsAndSignalsOnlyWhenLitOrColorReallyChanges) {
    struct Case {
        const char* name;
        std::function<void(TLED&)> write;
        long draws;
    };
    // The comma operator runs both writes in order within one statement.
    const Case cases[] = {
        {"Lit true twice", [](TLED& led) { led.setLit(true), led.setLit(true); }, 1},
        {"Lit false on an unlit LED", [](TLED& led) { led.setLit(false); }, 0},
        {"Lit true, then false", [](TLED& led) { led.setLit(true), led.setLit(false); }, 2},
        {"Color lcRed on a red LED", [](TLED& led) { led.setColor(lcRed); }, 0},
        {"Color lcGreen twice", [](TLED& led) { led.setColor(lcGreen), led.setColor(lcGreen); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a shown, unlit red LED, so "Lit false" and "Color lcRed" write
        // values it already has.
        const auto led = shownLED(false, lcRed);
        Journal journal(*led);
        QSignalSpy spy(led.get(), &TLED::OnChangeState);

        c.write(*led);
        // Each draw happens at once, within the write, and is followed by its signal.
        EXPECT_EQ(journal.count("paint"), c.draws);
        // Running the loop afterwards checks that no deferred update adds another paint.
        processPendingEvents();
        EXPECT_EQ(journal.count("paint"), c.draws);
        // ASSERT stops the case before the argument loop when the count is wrong.
        ASSERT_EQ(spy.count(), c.draws);
        for (const QList<QVariant>& arguments : spy) {
            EXPECT_EQ(arguments.at(0).value<TLED*>(), led.get());
        }
    }
}

TEST_F(LEDTest, ColourChangeOfALitLEDShowsTheNewCellAtOnce) {
    const auto led = shownLED(true, lcRed);
    // The starting look is asserted, so a later mismatch can only come from the colour change.
    ASSERT_EQ(difference(shownOnScreen(*led), expectedImage(kRedLit, kPlate)), "");
    Journal journal(*led);

    led->setColor(lcGreen);

    EXPECT_EQ(difference(shownOnScreen(*led), expectedImage(kGreenLit, kPlate)), "");
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"paint", "signal"}));
}

// The test expects a disabled LED still to store, draw and signal each write, although its look
// does not change.
TEST_F(LEDTest, WritingWhileDisabledSignalsAndDrawsTheDisabledLook) {
    const auto led = shownLED(false, lcGreen);
    led->setEnabled(false);
    processPendingEvents();
    Journal journal(*led);

    led->setLit(true);
    EXPECT_EQ(difference(shownOnScreen(*led), expectedImage(disabledLook(kPlate), kPlate)), "");
    led->setColor(lcYellow);
    EXPECT_EQ(difference(shownOnScreen(*led), expectedImage(disabledLook(kPlate), kPlate)), "");

    EXPECT_EQ(journal.entries, (std::vector<std::string>{"paint", "signal", "paint", "signal"}));
    EXPECT_TRUE(led->Lit());
    EXPECT_EQ(led->Color(), lcYellow);
}

// For an enabled change the signal comes before the paint, which is the reverse of Lit and Color;
// setting the same enabled state again gives no entries.
TEST_F(LEDTest, EnabledChangeSignalsBeforeTheRepaint) {
    struct Step {
        bool enabled;
        std::vector<std::string> entries;
        Look look;
    };
    const Step steps[] = {
        {false, {"signal", "paint"}, disabledLook(kPlate)},
        {false, {}, disabledLook(kPlate)},
        {true, {"signal", "paint"}, kYellowLit},
    };
    const auto led = shownLED(true, lcYellow);
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "enabled " << step.enabled);
        // A new Journal per step, so each step's entries stand alone.
        Journal journal(*led);
        QSignalSpy spy(led.get(), &TLED::OnChangeState);

        led->setEnabled(step.enabled);
        // This paint arrives through the event loop, so events are processed before the entries
        // are checked.
        processPendingEvents();

        EXPECT_EQ(journal.entries, step.entries);
        EXPECT_EQ(difference(shownOnScreen(*led), expectedImage(step.look, kPlate)), "");
        EXPECT_TRUE(led->Lit());
        EXPECT_EQ(led->Color(), lcYellow);
    }
}

// The palette change reaches the child LED by Qt's palette propagation, and the LED must repaint
// with the new key colour.
TEST_F(LEDTest, RedrawsWhenTheParentsColourChanges) {
    const auto led = shownLED(false, lcYellow);
    const QColor newBackground(30, 60, 90);

    setBackground(window, newBackground);
    processPendingEvents();

    EXPECT_EQ(difference(shownOnScreen(*led), expectedImage(kYellowUnlit, newBackground)), "");
}

TEST(LEDBitmapTest, TheSheetLivesFromTheFirstLEDToTheLast) {
    QWidget window;
    // Every earlier test has destroyed its LEDs, so no sheet holder should exist yet.
    ASSERT_EQ(LEDBitmap, nullptr);

    auto* first = new TLED(&window);
    TLEDBitmap* const holder = LEDBitmap;
    ASSERT_NE(holder, nullptr);
    // The test pins the sheet's size and key colour.
    EXPECT_EQ(holder->Bitmap.size(), QSize(24, 52));
    EXPECT_EQ(holder->TransparentColor, qRgb(0, 128, 128));
    // LEDList is expected in creation order, with each deletion removing only that LED.
    EXPECT_EQ(holder->LEDList, QList<TLED*>{first});

    auto* second = new TLED(&window);
    EXPECT_EQ(LEDBitmap, holder);
    EXPECT_EQ(holder->LEDList, (QList<TLED*>{first, second}));

    delete first;
    EXPECT_EQ(LEDBitmap, holder);
    EXPECT_EQ(holder->LEDList, QList<TLED*>{second});

    delete second;
    // Deleting the last LED is expected to free the holder and reset the pointer.
    EXPECT_EQ(LEDBitmap, nullptr);

    TLED again(&window);
    ASSERT_NE(LEDBitmap, nullptr);
    EXPECT_EQ(LEDBitmap->LEDList, QList<TLED*>{&again});
    // The background is set after the LED exists, so the key colour is read at paint time.
    setBackground(window, kWhite);
    EXPECT_EQ(difference(again.grab().toImage(), expectedImage(kRedUnlit, kWhite)), "");
}

TEST(LEDBitmapTest, DestroyingTheWindowFreesTheSheetWithItsLEDs) {
    auto window = std::make_unique<QWidget>();
    // The window owns both LEDs, so destroying it deletes them; the test expects that to free the
    // sheet as well.
    new TLED(window.get());
    new TLED(window.get());
    ASSERT_NE(LEDBitmap, nullptr);
    EXPECT_EQ(LEDBitmap->LEDList.size(), 2);

    window.reset();

    EXPECT_EQ(LEDBitmap, nullptr);
}

}  // namespace
}  // namespace talmun
