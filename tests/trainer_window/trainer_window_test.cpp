#include "trainer_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "announcer.h"
#include "form1.h"
#include "instance_slot.h"
#include "session.h"
#include "side_panel.h"
#include "speed_button.h"
#include "track_bar.h"
#include "trainer_settings.h"

namespace talmun {
namespace {

constexpr int kWaitLimitMs = 5000;

QString labelText(const QWidget& parent, const char* name) {
    const auto* label = parent.findChild<QLabel*>(name);
    return label == nullptr ? QString("(no %1)").arg(name) : label->text();
}

void click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// A trainer window on a session of its own, shown off screen.
class TrainerWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        session.setLanguage(Language::german);
        session.create();
        window = std::make_unique<TTrainerWindow>(session, TrainerSettings{});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    TForm1& form() { return window->form(); }
    QWidget& panel() { return window->sidePanel(); }

    Session session;
    std::unique_ptr<TTrainerWindow> window;
};

// The device's form inside the trainer is the device's window, pixel for pixel.
TEST_F(TrainerWindowTest, TheFormIsTheDevicesWindowPixelForPixel) {
    // Each drawn in its active window, with the focus where the device's window starts it.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QImage inside = form().grab().toImage();
    window->hide();
    TForm1 alone;
    alone.show();
    alone.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&alone));
    const QImage own = alone.grab().toImage();
    ASSERT_EQ(inside.size(), QSize(640, 480));
    EXPECT_TRUE(inside == own);
}

// A key pressed on the form moves the status line and the menu map with it.
TEST_F(TrainerWindowTest, TheSidePanelFollowsTheDevice) {
    EXPECT_TRUE(labelText(panel(), "Status")
                    .startsWith(QString::fromUtf8("Menümodus – Position 0 (Messwert): ")))
        << labelText(panel(), "Status").toStdString();
    click(form().SpeedButton2);
    EXPECT_TRUE(
        labelText(panel(), "Status").startsWith(QString::fromUtf8("Menümodus – Position 1 „")))
        << labelText(panel(), "Status").toStdString();
    const auto* map = panel().findChild<QTableWidget*>("MenuMap");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->item(1, 0)->font().bold());
    EXPECT_FALSE(map->item(0, 0)->font().bold());
}

// English reaches the menus, the side panel, the description and the form's own captions; the
// heading, the simulator's name, stays as it was.
TEST_F(TrainerWindowTest, EnglishReachesTheMenusThePanelAndTheDescription) {
    const auto* heading = form().findChild<QLabel*>("StaticText3");
    ASSERT_NE(heading, nullptr);
    const QString caption = heading->text();
    window->setLanguage(Language::english);
    EXPECT_EQ(window->menuBar()->actions().at(0)->text(), "&File");
    EXPECT_EQ(window->action("window.reset")->text(),
              QString::fromUtf8("&Reset to factory settings…"));
    EXPECT_TRUE(labelText(panel(), "Status").startsWith("Menu mode"))
        << labelText(panel(), "Status").toStdString();
    EXPECT_TRUE(form().Memo1->toPlainText().contains("measured value", Qt::CaseInsensitive))
        << form().Memo1->toPlainText().toStdString();
    EXPECT_EQ(heading->text(), caption);
    EXPECT_EQ(labelText(form(), "StaticText14"), "Text explaining the function:");
    window->setLanguage(Language::german);
    EXPECT_EQ(labelText(form(), "StaticText14"),
              QString::fromUtf8("Begleittext zur Erklärung der Funktion:"));
}

// An exercise opened from the menu shows its task and goals, and is solved by the user's keys.
TEST_F(TrainerWindowTest, AnExerciseShowsItsGoalsAndIsSolvedByTheKeys) {
    QAction* first = nullptr;
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->data().toString() == "01-decimal-point") first = action;
        }
    }
    ASSERT_NE(first, nullptr);
    first->trigger();
    ASSERT_NE(session.exercise(), nullptr);
    EXPECT_FALSE(labelText(panel(), "Task").isEmpty());
    EXPECT_TRUE(labelText(panel(), "Goals").startsWith(QString::fromUtf8("○")))
        << labelText(panel(), "Goals").toStdString();
    EXPECT_EQ(labelText(panel(), "Verdict"),
              QString::fromUtf8("Das Ziel ist noch nicht erreicht."));
}

// The tutor says the next key, and shown the way it plays it through the keys to the goal, the
// events counted against the fewest.
TEST_F(TrainerWindowTest, TheTutorSaysTheNextStepAndShowsTheWay) {
    ASSERT_TRUE(session.openBuiltinExercise("01-decimal-point"));
    window->form().showSession();
    auto* next = panel().findChild<QPushButton*>("NextStep");
    auto* showMe = panel().findChild<QPushButton*>("ShowMe");
    ASSERT_NE(next, nullptr);
    ASSERT_NE(showMe, nullptr);
    next->click();
    EXPECT_TRUE(labelText(panel(), "Tutor").startsWith(QString::fromUtf8("Als Nächstes: ")))
        << labelText(panel(), "Tutor").toStdString();
    EXPECT_EQ(session.recording().find("fwd"), std::string::npos);  // saying plays nothing
    showMe->click();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return session.exercise()->verdict() == Verdict::solved; }, 30'000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return labelText(panel(), "Tutor")
                .endsWith(QString::fromUtf8("so wenigen wie möglich."));
        },
        kWaitLimitMs))
        << labelText(panel(), "Tutor").toStdString();
}

// Answers the modal dialogs that open from now on, one answer each in turn, as a user would:
// each as soon as it is up.
void answerDialogs(QObject* owner, std::vector<std::function<void(QWidget*)>> answers) {
    auto* poll = new QTimer(owner);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, answers = std::move(answers), next = std::size_t{0}]() mutable {
                         QWidget* dialog = QApplication::activeModalWidget();
                         if (dialog == nullptr || !dialog->isVisible()) return;
                         if (dialog->property("answered").toBool()) return;
                         dialog->setProperty("answered", true);
                         answers[next++](dialog);
                         if (next == answers.size()) poll->deleteLater();
                     });
    poll->start();
}

// A row of the menu map set to a typed value: the device goes there by its keys, each an
// event of the recording, and the status bar says in how many; a value the position does not
// show is refused in a message box and changes nothing.
TEST_F(TrainerWindowTest, TakeMeThereSetsARowByTheKeys) {
    auto* map = panel().findChild<QTableWidget*>("MenuMap");
    ASSERT_NE(map, nullptr);
    QString prompt;
    answerDialogs(window.get(), {[&](QWidget* dialog) {
                      auto* input = qobject_cast<QInputDialog*>(dialog);
                      ASSERT_NE(input, nullptr);
                      prompt = input->labelText();
                      input->setTextValue("14.00");
                      input->accept();
                  }});
    emit map->cellActivated(7, 3);
    EXPECT_EQ(prompt,
              QString::fromUtf8("Wert für Menüposition 7 (S1on), wie die Anzeige ihn zeigt, z. B. "
                                "8.00:"));
    EXPECT_EQ(session.device().simulator.state().setpoint1, 1400);
    EXPECT_EQ(map->item(7, 3)->text(), "14.00");
    const QString said = window->statusBar()->currentMessage();
    EXPECT_TRUE(said.startsWith(QString::fromUtf8("Menüposition 7 steht auf 14.00, in ")))
        << said.toStdString();
    EXPECT_NE(session.recording().find("fwd"), std::string::npos);

    QString fault;
    answerDialogs(window.get(), {[&](QWidget* dialog) {
                                     auto* input = qobject_cast<QInputDialog*>(dialog);
                                     ASSERT_NE(input, nullptr);
                                     input->setTextValue("140.00");
                                     input->accept();
                                 },
                                 [&](QWidget* dialog) {
                                     auto* box = qobject_cast<QMessageBox*>(dialog);
                                     ASSERT_NE(box, nullptr);
                                     fault = box->text();
                                     box->accept();
                                 }});
    emit map->cellActivated(7, 3);
    EXPECT_TRUE(fault.startsWith(QString::fromUtf8("„140.00“ ist kein Wert von Menüposition 7")))
        << fault.toStdString();
    EXPECT_EQ(session.device().simulator.state().setpoint1, 1400);
}

// What changed is said as the trainer words it, without the focus moving: a switch output at
// once (the second output switches on at the slider's end), the display's reading once the
// slider has come to rest.
TEST_F(TrainerWindowTest, AScreenReaderHearsWhatChanged) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const auto* announcer = window->findChild<TAnnouncer*>();
    ASSERT_NE(announcer, nullptr);
    const auto told = [announcer] {
        return announcer->lastTold() == nullptr ? QString()
                                                : announcer->lastTold()->accessibleName();
    };
    // With the focus on the slider, its value says what its move switched.
    form().TrackBar1->setFocus();
    form().TrackBar1->setValue(100);
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(form().TrackBar1);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->text(QAccessible::Value),
              QString::fromUtf8("100 % – 20.00 – Schaltausgang 2 ein"));
    // Elsewhere the announcer says the whole response, the switch not heard yet again.
    form().SpeedButton2->setFocus();
    click(form().SpeedButton2);
    const QString said = QString::fromUtf8(
        "PAOF – Position 1: Passwortsicherung - entsicherter Zustand – Schaltausgang 2 ein");
    EXPECT_TRUE(QTest::qWaitFor([&] { return told() == said; }, kWaitLimitMs))
        << told().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), form().SpeedButton2);
}

// Tab runs through the device's controls in the front plate's order and then on into the
// side panel, and Shift+Tab comes back.
TEST_F(TrainerWindowTest, TabLeavesTheDeviceForTheSidePanelAndComesBack) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    form().TrackBar1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(form().isAncestorOf(next)) << next->objectName().toStdString();
    QTest::keyClick(next, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), form().TrackBar1);
}

// What the window keeps is there at the next start: language, size, panel and the session.
TEST_F(TrainerWindowTest, TheNextStartFindsWhatTheLastOneLeft) {
    window->setLanguage(Language::english);
    click(form().SpeedButton2);
    const std::string code = session.sessionCode();
    window->close();
    const TrainerSettings kept = loadTrainerSettings();
    EXPECT_EQ(kept.language, Language::english);
    EXPECT_TRUE(kept.panelShown);
    EXPECT_EQ(kept.sessionCode.toStdString(), code);
    Session next;
    EXPECT_TRUE(restoreLastSession(kept, next));
    EXPECT_EQ(next.sessionCode(), code);
}

// Simulators running at once each hold a slot of their own and open apart; a slot let go is
// taken again by the next.
TEST(InstanceSlot, EachRunningSimulatorOpensApart) {
    auto first = std::make_unique<InstanceSlot>();
    const InstanceSlot second;
    EXPECT_EQ(second.number(), first->number() + 1);
    EXPECT_GT(second.offset(), first->offset());
    const int freed = first->number();
    first.reset();
    const InstanceSlot third;
    EXPECT_EQ(third.number(), freed);
}

}  // namespace
}  // namespace talmun
