#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <array>

#include "click_label.h"
#include "lcd99.h"
#include "led.h"
#include "speed_button.h"
#include "texts.h"
#include "track_bar.h"
#include "window_fixture.h"

namespace talmun {
namespace {

struct Placement {
    const char* name;
    QRect geometry;
};

// Where the window's controls lie, in creation order.
const std::array<Placement, 24> kPlacements = {{
    {"Image1", {328, 88, 297, 297}},      {"Image2", {472, 8, 153, 65}},
    {"LED1", {377, 156, 12, 13}},         {"LED2", {560, 156, 12, 13}},
    {"Label2", {428, 136, 92, 32}},       {"SpeedButton1", {402, 305, 49, 49}},
    {"SpeedButton2", {498, 305, 49, 49}}, {"StaticText1", {24, 440, 598, 20}},
    {"StaticText2", {48, 456, 550, 20}},  {"StaticText3", {16, 24, 301, 33}},
    {"LCD991", {373, 206, 201, 56}},      {"TrackBar1", {328, 392, 297, 33}},
    {"StaticText4", {392, 420, 168, 20}}, {"Memo1", {16, 248, 305, 177}},
    {"StaticText5", {16, 68, 357, 20}},   {"StaticText6", {16, 84, 314, 20}},
    {"StaticText7", {16, 100, 329, 20}},  {"StaticText8", {16, 116, 295, 20}},
    {"StaticText9", {16, 132, 323, 20}},  {"StaticText10", {16, 148, 319, 20}},
    {"StaticText11", {16, 164, 264, 20}}, {"StaticText12", {16, 180, 299, 20}},
    {"StaticText13", {16, 196, 166, 20}}, {"StaticText14", {16, 228, 250, 20}},
}};

struct Caption {
    const char* name;
    const char* text;
};

// The heading, the introduction and the captions, word for word.
const std::array<Caption, 12> kCaptions = {{
    {"StaticText3", "Korvex / Talmun Simulator"},
    {"StaticText4", "Messwertsimulator 0-100%"},
    {"StaticText5", "Der Korvex / Talmun Simulator ermöglicht die simulierte"},
    {"StaticText6", "Bedienung der Geräte der Korvex / Talmun Serie."},
    {"StaticText7", "Dadurch besteht die Möglichkeit die verschiedenen"},
    {"StaticText8", "Funktionen interaktiv am PC kennenzulernen."},
    {"StaticText9", "Jede Funktion wird durch einen Begleittext genau"},
    {"StaticText10", "beschrieben. Durch die Simulation des Messwerts"},
    {"StaticText11", "kann die Schaltfunktion getestet werden."},
    {"StaticText12", "Die einzelnen Bedienelemente des Simulators"},
    {"StaticText13", "erklären sich selbständig."},
    {"StaticText14", "Begleittext zur Erklärung der Funktion:"},
}};

QStringList lines(const QPlainTextEdit& memo) {
    QStringList result;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
        result << block.text();
    return result;
}

using WindowStartup = WindowTest;

// Where the window starts, on screens of every size and scale, is the screens test's matter.
TEST_F(WindowStartup, WindowIsAFixedDialogOfTheGivenSizeAndCaption) {
    EXPECT_EQ(form.windowTitle(), QString("Korvex / Talmun Simulator"));
    EXPECT_EQ(form.size(), QSize(640, 480));
    form.resize(800, 600);
    EXPECT_EQ(form.size(), QSize(640, 480)) << "the window can be resized";
}

TEST_F(WindowStartup, ControlsExistInCreationOrder) {
    QStringList names;
    for (QObject* child : form.children())
        if (child->isWidgetType()) names << child->objectName();
    QStringList expected;
    for (const Placement& placement : kPlacements) expected << placement.name;
    EXPECT_EQ(names, expected);
}

TEST_F(WindowStartup, ControlsLieWhereTheWindowPlacesThem) {
    for (const Placement& placement : kPlacements) {
        QWidget* widget = control(placement.name);
        ASSERT_NE(widget, nullptr);
        if (widget == form.Label2) continue;  // sized to its text, below
        EXPECT_EQ(widget->geometry(), placement.geometry) << placement.name;
    }
}

// The label fits "Einheit" in its bold font; the font rasteriser may make that a pixel or
// two narrower or lower than the 92 x 32 of the classic desktop.
TEST_F(WindowStartup, UnitLabelIsSizedToItsText) {
    EXPECT_EQ(form.Label2->pos(), QPoint(428, 136));
    EXPECT_EQ(form.Label2->size(), form.Label2->sizeHint());
    EXPECT_NEAR(form.Label2->width(), 92, 2);
    EXPECT_NEAR(form.Label2->height(), 32, 1);
}

TEST_F(WindowStartup, FixedTextsReadAsWritten) {
    for (const Caption& caption : kCaptions) {
        auto* label = qobject_cast<QLabel*>(control(caption.name));
        ASSERT_NE(label, nullptr) << caption.name;
        EXPECT_EQ(label->text(), QString(caption.text)) << caption.name;
    }
}

// The footer names the maker: company and address, then telephone, fax and e-mail.
TEST_F(WindowStartup, FooterListsItsItemsSeparatedByStars) {
    for (const char* name : {"StaticText1", "StaticText2"}) {
        auto* label = qobject_cast<QLabel*>(control(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_GE(label->text().split(" * ").size(), 3) << name;
    }
}

TEST_F(WindowStartup, ShowsTheMeasuredValueAtMenuPositionZero) {
    EXPECT_EQ(display(), QString("12.00"));
    EXPECT_TRUE(form.LED1->Lit());
    EXPECT_FALSE(form.LED2->Lit());
    EXPECT_EQ(form.Label2->text(), QString("Einheit"));
    EXPECT_EQ(form.TrackBar1->value(), 50);
    EXPECT_TRUE(state().menumode);
    EXPECT_EQ(state().menuposition, 0);
}

TEST_F(WindowStartup, DescriptionPanelShowsTitleEmptyLineAndBodyOfPositionZero) {
    const QString text = QString::fromStdString(description(kPages[0]));
    EXPECT_EQ(lines(*form.Memo1), text.split("\r\n"));
    const QStringList shown = lines(*form.Memo1);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], QString("Simulation des Messwertes"));
    EXPECT_EQ(shown[1], QString());
    EXPECT_TRUE(shown[2].startsWith("Durch Verschieben des Messwertsimulators"))
        << shown[2].toStdString();
}

// The panel only shows: the mouse selects nothing in it, the keyboard changes nothing, and no
// description, however long, brings up a scroll bar.
TEST_F(WindowStartup, DescriptionPanelTakesNoInputAndShowsNoScrollBars) {
    const QString shown = form.Memo1->toPlainText();
    const QPoint from = inWindow(form.Memo1, QPoint(4, 4));
    const QPoint to = inWindow(form.Memo1, QPoint(250, 60));
    press(from);
    moveTo(to);
    release(to);
    EXPECT_FALSE(form.Memo1->textCursor().hasSelection());
    QTest::keyClicks(form.Memo1, "abc");
    QTest::keyClick(form.Memo1, Qt::Key_Delete);
    EXPECT_EQ(form.Memo1->toPlainText(), shown);

    // More than fits, in height and in an unbreakable width: cut off, never scrolled.
    form.Memo1->setPlainText(QString(40, QChar('\n')) + QString(200, QChar('W')));
    QCoreApplication::processEvents();
    ASSERT_GT(form.Memo1->verticalScrollBar()->maximum(), 0) << "the text does not overflow";
    EXPECT_FALSE(form.Memo1->verticalScrollBar()->isVisible());
    EXPECT_FALSE(form.Memo1->horizontalScrollBar()->isVisible());
    EXPECT_EQ(form.Memo1->viewport()->geometry(), form.Memo1->contentsRect());
}

// Only the slider takes the keyboard focus: it has it once the window is active, and
// operating the other controls with the mouse leaves it there (Tab does too, below).
TEST_F(WindowStartup, SliderHasTheKeyboardFocusWhenTheWindowIsActive) {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), form.TrackBar1);
    for (const char* name :
         {"SpeedButton2", "LCD991", "Label2", "Memo1", "StaticText3", "LED1", "Image1", "Image2"}) {
        click(control(name));
        EXPECT_EQ(QApplication::focusWidget(), form.TrackBar1) << name;
    }
}

}  // namespace
}  // namespace talmun
