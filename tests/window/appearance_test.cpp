#include <QCursor>
#include <QFont>
#include <QFontInfo>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <ostream>
#include <set>
#include <string>

#include "click_label.h"
#include "lcd99.h"
#include "led.h"
#include "speed_button.h"
#include "texts.h"
#include "track_bar.h"
#include "window_fixture.h"

namespace talmun {
namespace {

QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct Hint {
    const char* name;
    const char* text;
};

// The controls that explain themselves when the mouse rests on them, word for word.
const std::array<Hint, 8> kHints = {{
    {"LED1", "Indikator LED (grün) für Schaltpunkt 1"},
    {"LED2", "Indikator LED (gelb) für Schaltpunkt 2"},
    {"Label2",
     "Standardmässig können die Module für die Einheiten bar, mbar und mWS geliefert werden"},
    {"SpeedButton1",
     "Bedienelement zum Rückwärtssschalten durch das Menüsystem und zur "
     "Einstellung von Parametern"},
    {"SpeedButton2",
     "Bedienelement zum Vorwärtssschalten durch das Menüsystem und zur "
     "Einstellung von Parametern"},
    {"LCD991",
     "Die vierstellige Anzeige hat eine Ziffernhöhe von 7,62mm - Im Simulationsbetrieb "
     "kann bei Berührung der Anzeige die gleichzeitige Betätigung beider Taster "
     "simuliert werden"},
    {"TrackBar1", "Durch Betätigen des Schiebers kann der Messwert simuliert werden"},
    {"Memo1", "In diesem Anzeigefeld werden die einzelnen Funktionen des Moduls erklärt"},
}};

using WindowHints = WindowTest;

TEST_F(WindowHints, EightControlsHaveTheirHint) {
    for (const Hint& hint : kHints)
        EXPECT_EQ(control(hint.name)->toolTip(), QString(hint.text)) << hint.name;
}

TEST_F(WindowHints, NoOtherWidgetHasOne) {
    std::set<std::string> withHints;
    for (const Hint& hint : kHints) withHints.insert(hint.name);
    EXPECT_TRUE(form.toolTip().isEmpty());
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const bool hinted = widget->parentWidget() == &form &&
                            withHints.count(widget->objectName().toStdString()) > 0;
        if (hinted) continue;

        EXPECT_TRUE(widget->toolTip().isEmpty())
            << widget->metaObject()->className() << " '" << widget->objectName().toStdString()
            << "' has a hint";
    }
}

// Notes when the window system asks a widget for its hint, which it does once the mouse has
// rested on it.
class HintRequests : public QObject {
  public:
    explicit HintRequests(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) ++count;
        return false;
    }
    int count = 0;
};

// The hint pops up when the mouse rests on the control, on the disabled description panel too,
// and the texts without a hint show none, also once they have been asked for one.
TEST_F(WindowHints, ShowWhenTheMouseRests) {
    for (const char* name : {"Memo1", "LED1", "SpeedButton2", "StaticText5"}) {
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        QWidget* target = control(name);
        HintRequests requests(target);
        QTest::mouseMove(form.windowHandle(), inWindow(target, QPoint(3, 3)));
        QTest::mouseMove(form.windowHandle(), inWindow(target));
        const auto hinted = std::find_if(kHints.begin(), kHints.end(), [&](const Hint& hint) {
            return std::string_view(hint.name) == name;
        });
        if (hinted == kHints.end()) {
            // Qt's QTRY_ macros report to QTest alone: a wait of GoogleTest's own fails here.
            ASSERT_TRUE(QTest::qWaitFor([&] { return requests.count > 0; }, 5000)) << name;
            EXPECT_FALSE(QToolTip::isVisible()) << name << ": " << QToolTip::text().toStdString();
        } else {
            ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000)) << name;
            EXPECT_EQ(QToolTip::text(), QString(hinted->text)) << name;
        }
    }
    QToolTip::hideText();
}

struct CursorCase {
    const char* name;
    Qt::CursorShape shape;
};

const std::array<CursorCase, 10> kCursors = {{
    {"Label2", Qt::PointingHandCursor},
    {"SpeedButton1", Qt::PointingHandCursor},
    {"SpeedButton2", Qt::PointingHandCursor},
    {"LCD991", Qt::PointingHandCursor},
    {"TrackBar1", Qt::PointingHandCursor},
    {"LED1", Qt::ForbiddenCursor},
    {"LED2", Qt::ForbiddenCursor},
    {"Memo1", Qt::ForbiddenCursor},
    {"Image1", Qt::ArrowCursor},
    {"StaticText3", Qt::ArrowCursor},
}};

using WindowCursors = WindowTest;

TEST_F(WindowCursors, ShowWhatCanBeOperated) {
    for (const CursorCase& c : kCursors)
        EXPECT_EQ(control(c.name)->cursor().shape(), c.shape) << c.name;
}

// A widget inside a control (the description panel's text area) that sets a cursor of its own
// shows the control's, over the text as over the frame, also after the text has changed.
TEST_F(WindowCursors, PartsOfAControlShowItsCursor) {
    click(form.SpeedButton2);
    for (const CursorCase& c : kCursors) {
        for (const QWidget* part : control(c.name)->findChildren<QWidget*>()) {
            if (!part->testAttribute(Qt::WA_SetCursor)) continue;
            EXPECT_EQ(part->cursor().shape(), c.shape)
                << c.name << " " << part->metaObject()->className();
        }
    }
    EXPECT_EQ(form.Memo1->viewport()->cursor().shape(), Qt::ForbiddenCursor);
}

struct FontCase {
    const char* name;
    int pixels;
    bool bold;
};

// Arial of the original is set in its metric twin, Liberation Sans.
const std::array<FontCase, 17> kFonts = {{
    {"Label2", 27, true},
    {"StaticText3", 24, true},
    {"StaticText1", 13, true},
    {"StaticText2", 13, true},
    {"StaticText4", 13, true},
    {"StaticText5", 13, true},
    {"StaticText6", 13, true},
    {"StaticText7", 13, true},
    {"StaticText8", 13, true},
    {"StaticText9", 13, true},
    {"StaticText10", 13, true},
    {"StaticText11", 13, true},
    {"StaticText12", 13, true},
    {"StaticText13", 13, true},
    {"StaticText14", 13, true},
    {"Memo1", 13, false},
    {"TrackBar1", 11, false},
}};

using WindowFonts = WindowTest;

TEST_F(WindowFonts, TextsUseTheirFonts) {
    for (const FontCase& f : kFonts) {
        const QWidget* widget = control(f.name);
        const QFontInfo font(widget->font());
        EXPECT_EQ(font.family(), QString("Liberation Sans")) << f.name;
        EXPECT_EQ(font.pixelSize(), f.pixels) << f.name;
        EXPECT_EQ(font.bold(), f.bold) << f.name;
    }
}

using WindowPixels = WindowTest;

const QColor kWhite(255, 255, 255);
const QColor kPlate(223, 216, 223);
const QColor kDisplayWindow(191, 184, 191);
const QColor kDisplayGrey(200, 200, 200);
const QColor kRed(255, 0, 0);

QColor at(const QImage& image, QPoint p) {
    return image.pixelColor(p);
}

// A pixel of the LED's round body, and one of the corners around it.
constexpr QPoint kLedBody(5, 6);
constexpr QPoint kLedCorners[] = {{0, 0}, {11, 0}, {0, 12}, {11, 12}};

TEST_F(WindowPixels, LedsShowTheirStateOnTheWindowsWhite) {
    const QImage image = grabWindow();
    EXPECT_EQ(at(image, form.LED1->pos() + kLedBody), QColor(0, 255, 0));
    EXPECT_EQ(at(image, form.LED2->pos() + kLedBody), QColor(128, 128, 0));
    for (QPoint corner : kLedCorners) {
        EXPECT_EQ(at(image, form.LED1->pos() + corner), kWhite) << corner.x() << "," << corner.y();
        EXPECT_EQ(at(image, form.LED2->pos() + corner), kWhite) << corner.x() << "," << corner.y();
    }
}

TEST_F(WindowPixels, LedGoesOutWhenTheValueFalls) {
    QTest::keyClick(form.TrackBar1, Qt::Key_Home);
    const QImage image = grabWindow();
    EXPECT_EQ(at(image, form.LED1->pos() + kLedBody), QColor(0, 128, 0));
}

// The drawing lies at its natural size from the top-left corner of its box.
TEST_F(WindowPixels, FrontPlateShowsOffTheControls) {
    const QPoint plate(328, 88);
    const QImage image = grabWindow();
    for (QPoint onDisc : {QPoint(145, 240), QPoint(15, 145), QPoint(145, 20), QPoint(275, 145)})
        EXPECT_EQ(at(image, plate + onDisc), kPlate) << onDisc.x() << "," << onDisc.y();
    // The margin of the drawing's display window left and right of the display control.
    EXPECT_EQ(at(image, plate + QPoint(38, 145)), kDisplayWindow);
    EXPECT_EQ(at(image, plate + QPoint(252, 145)), kDisplayWindow);
    // The box beyond the 290 x 291 picture shows the window's white.
    EXPECT_EQ(at(image, plate + QPoint(293, 293)), kWhite);
}

TEST_F(WindowPixels, DisplayShowsTheMeasuredValueOnItsGrey) {
    const TLCD99& lcd = *form.LCD991;
    const QImage image = grabWindow();
    const QPoint origin = lcd.pos();
    const QRectF first = lcd.cellRect(0), second = lcd.cellRect(1);
    const QPointF gap((first.right() + second.left()) / 2, first.center().y());
    EXPECT_EQ(at(image, origin + gap.toPoint()), kDisplayGrey);
    EXPECT_EQ(at(image, origin + QPoint(1, 1)), kDisplayGrey);
    // "1" lights b and c, not a; "2" lights a, not c.
    EXPECT_EQ(at(image, origin + lcd.segmentShape(0, kSegB).boundingRect().center().toPoint()),
              kRed);
    EXPECT_EQ(at(image, origin + lcd.segmentShape(0, kSegA).boundingRect().center().toPoint()),
              kDisplayGrey);
    EXPECT_EQ(at(image, origin + lcd.segmentShape(1, kSegA).boundingRect().center().toPoint()),
              kRed);
    EXPECT_EQ(at(image, origin + lcd.segmentShape(1, kSegC).boundingRect().center().toPoint()),
              kDisplayGrey);
    // The point after the "2" sits in front of the third cell.
    EXPECT_EQ(at(image, origin + lcd.pointRect(2).center().toPoint()), kRed);
    EXPECT_EQ(at(image, origin + lcd.pointRect(1).center().toPoint()), kDisplayGrey);
}

// The glyph's grey-violet ground is transparent: the key's face shows through it.
TEST_F(WindowPixels, KeyGlyphGroundIsTransparent) {
    const QImage image = grabWindow();
    for (const QWidget* key : {control("SpeedButton1"), control("SpeedButton2")}) {
        const QColor face = at(image, key->pos() + QPoint(2, 24));
        EXPECT_NE(face, kPlate);
        EXPECT_EQ(at(image, key->pos() + QPoint(24, 13)), face) << key->objectName().toStdString();
    }
}

// The unit label paints the window's white around its text over the drawing.
TEST_F(WindowPixels, UnitLabelStandsOnWhite) {
    const QImage image = grabWindow();
    const QRect label = form.Label2->geometry();
    EXPECT_EQ(at(image, label.topLeft()), kWhite);
    EXPECT_EQ(at(image, label.bottomRight()), kWhite);
}

}  // namespace
}  // namespace talmun

namespace talmun {
namespace {

using WindowDescription = WindowTest;

const QColor kGreyText(109, 109, 109);

// The panel's inside, without its frame, as the window shows it.
QImage panelInside(const QImage& window, const QPlainTextEdit& memo) {
    const int frame = memo.frameWidth();
    return window.copy(memo.geometry().adjusted(frame, frame, -frame, -frame));
}

// The disabled panel keeps its white ground and draws its text in the desktop's grey-text
// colour: fully covered pixels are that grey, the glyphs' edges blend it into the white.
TEST_F(WindowDescription, ShowsGreyTextOnWhite) {
    const QImage inside = panelInside(grabWindow(), *form.Memo1);
    int fullyCovered = 0;
    for (int y = 0; y < inside.height(); ++y) {
        for (int x = 0; x < inside.width(); ++x) {
            const QColor pixel = inside.pixelColor(x, y);
            ASSERT_TRUE(pixel.red() == pixel.green() && pixel.green() == pixel.blue())
                << "pixel " << x << "," << y << " is not grey";
            ASSERT_GE(pixel.red(), kGreyText.red()) << "pixel " << x << "," << y;
            if (pixel == kGreyText) ++fullyCovered;
        }
    }
    EXPECT_GT(fullyCovered, 100);
    EXPECT_EQ(inside.pixelColor(inside.width() - 2, inside.height() - 2), kWhite);
}

// The leftmost ink lies about a pixel inside the frame, as in a desktop edit control, not
// four pixels in.
TEST_F(WindowDescription, TextStartsAPixelInsideTheFrame) {
    const QImage inside = panelInside(grabWindow(), *form.Memo1);
    int leftmost = inside.width();
    for (int y = 0; y < inside.height(); ++y) {
        for (int x = 0; x < leftmost; ++x) {
            if (inside.pixelColor(x, y) != kWhite) leftmost = x;
        }
    }
    EXPECT_GE(leftmost, 1);
    EXPECT_LE(leftmost, 2);
}

// Every title stands on a line of its own, the longest ("... (OFF) für Schaltpunkt 1") too:
// no lone digit wraps onto a second line. The long bodies wrap at word boundaries.
TEST_F(WindowDescription, TitlesFitOnOneLineAndBodiesWrapAtWords) {
    for (int position = 0; position < kMenuPositions; ++position) {
        SCOPED_TRACE(testing::Message() << "menu position " << position);
        ASSERT_EQ(state().menuposition, position);
        const QTextBlock title = form.Memo1->document()->firstBlock();
        ASSERT_EQ(title.text(), qtext(kPages[static_cast<std::size_t>(position)].title.german()));
        EXPECT_EQ(title.layout()->lineCount(), 1);

        const QTextBlock body = form.Memo1->document()->lastBlock();
        const QString text = body.text();
        const QTextLayout& layout = *body.layout();
        EXPECT_GT(layout.lineCount(), 1);
        for (int i = 0; i + 1 < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            EXPECT_LE(line.naturalTextWidth(), form.Memo1->viewport()->width());
            const int end = line.textStart() + line.textLength();
            EXPECT_EQ(text.at(end - 1), QChar(' ')) << "line " << i << " breaks inside a word";
        }
        click(form.SpeedButton2);
    }
}

}  // namespace
}  // namespace talmun
