/*
 * These tests check what a screen reader learns about the window's controls through Qt's
 * accessibility interfaces. The WindowAccessibility fixture looks up each control's
 * QAccessibleInterface and reads its texts. A table-driven test checks the role, name and
 * description of eight controls. The other tests click keys, click the unit label or move the
 * slider, then read back the display's value, the label's name and the LEDs' names. Each parameter
 * struct has a PrintTo, so GoogleTest reports a case by its control name or slider position.
 */
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleValueInterface>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>

#include "click_label.h"
#include "lcd99.h"
#include "led.h"
#include "speed_button.h"
#include "track_bar.h"
#include "window_fixture.h"

namespace talmun {
namespace {

class WindowAccessibility : public WindowTest {
  protected:
    // EXPECT_NE rather than ASSERT_NE lets the test go on after a control without an interface, so
    // callers still receive null and must check it before use.
    static QAccessibleInterface* accessible(QWidget* control) {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(control);
        // Streaming objectName makes the failure say which control lacked an interface.
        EXPECT_NE(found, nullptr) << control->objectName().toStdString();
        return found;
    }
    static QString text(QWidget* control, QAccessible::Text kind) {
        QAccessibleInterface* found = accessible(control);
        // An empty QString stands in for a missing interface, so the caller's comparison fails
        // instead of dereferencing null.
        return found == nullptr ? QString() : found->text(kind);
    }
};

struct Named {
    const char* control;
    QAccessible::Role role;
    const char* name;
    const char* description;
};

// GoogleTest uses this overload, found by argument-dependent lookup, to print a parameter by its
// control name instead of as raw bytes.
void PrintTo(const Named& named, std::ostream* out) {
    *out << named.control;
}

// Each control as the page names it, with its hint and its shortcut.
const Named kNamed[] = {
    {"SpeedButton1", QAccessible::Button, "Taste rückwärts (▼)",
     "Bedienelement zum Rückwärtssschalten durch das Menüsystem und zur Einstellung von "
     "Parametern\nKurzbefehl: -"},
    {"SpeedButton2", QAccessible::Button, "Taste vorwärts (▲)",
     "Bedienelement zum Vorwärtssschalten durch das Menüsystem und zur Einstellung von "
     "Parametern\nKurzbefehl: +"},
    {"LCD991", QAccessible::Button, "Beide Tasten: Einstellmodus ein/aus",
     "Anzeige: 12.00\nDie vierstellige Anzeige hat eine Ziffernhöhe von 7,62mm - Im "
     "Simulationsbetrieb kann bei Berührung der Anzeige die gleichzeitige Betätigung beider "
     "Taster simuliert werden\nKurzbefehl: *"},
    {"Label2", QAccessible::Button, "Einheit wählen, noch keine gewählt",
     "Standardmässig können die Module für die Einheiten bar, mbar und mWS geliefert "
     "werden\nKurzbefehl: /"},
    {"TrackBar1", QAccessible::Slider, "Messwert-Simulator",
     "Durch Betätigen des Schiebers kann der Messwert simuliert werden"},
    {"LED1", QAccessible::Graphic, "Schaltausgang 1 ein", "Indikator LED (grün) für Schaltpunkt 1"},
    {"LED2", QAccessible::Graphic, "Schaltausgang 2 aus", "Indikator LED (gelb) für Schaltpunkt 2"},
    {"Memo1", QAccessible::EditableText, "Beschreibung der Menüfunktion",
     "In diesem Anzeigefeld werden die einzelnen Funktionen des Moduls erklärt"},
};

class WindowControlNames : public WindowAccessibility, public testing::WithParamInterface<Named> {};

TEST_P(WindowControlNames, NameAndDescribeEachControl) {
    const Named& named = GetParam();
    QWidget* shown = control(named.control);
    QAccessibleInterface* found = accessible(shown);
    // This must be an ASSERT because found is dereferenced in the next three checks.
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->role(), named.role);
    EXPECT_EQ(found->text(QAccessible::Name), QString(named.name));
    EXPECT_EQ(found->text(QAccessible::Description), QString(named.description));
}

INSTANTIATE_TEST_SUITE_P(Controls, WindowControlNames, testing::ValuesIn(kNamed));

// The display reads what it shows, after each key.
TEST_F(WindowAccessibility, ReadTheDisplayAfterEachChange) {
    EXPECT_EQ(text(form.LCD991, QAccessible::Value), QString("12.00"));
    click(form.SpeedButton2);
    // One forward step leaves position 0, so the display shows its menu text instead of the
    // measured value.
    EXPECT_EQ(text(form.LCD991, QAccessible::Value), QString("PAOF"));
    // The description starts with "Anzeige: " followed by the shown text, as the LCD991 entry in
    // kNamed does with 12.00.
    EXPECT_TRUE(text(form.LCD991, QAccessible::Description).startsWith("Anzeige: PAOF\n"));
    click(form.SpeedButton1);
    EXPECT_EQ(text(form.LCD991, QAccessible::Value), QString("12.00"));
}

// The unit label's name follows the unit it shows.
TEST_F(WindowAccessibility, NameTheUnitShown) {
    click(form.Label2);
    // The label pads its unit with leading spaces ("  bar"), hence trimmed.
    EXPECT_EQ(form.Label2->text().trimmed(), QString("bar"));
    EXPECT_EQ(text(form.Label2, QAccessible::Name), QString("Einheit wechseln, jetzt bar"));
}

struct SliderCase {
    int position;
    const char* valueText;
    const char* led1;
    const char* led2;
};

void PrintTo(const SliderCase& slider, std::ostream* out) {
    *out << slider.position;
}

// The value scales linearly from 4.00 at 0 to 20.00 at 100, so 50 gives 4 + 16 × 50/100 = 12.00,
// the start-up value. That is why the 50 case names no switched output: both LEDs keep the states
// kNamed lists.
const SliderCase kSliderCases[] = {
    {0, "0 % – 4.00 – Schaltausgang 1 aus", "Schaltausgang 1 aus", "Schaltausgang 2 aus"},
    {50, "50 % – 12.00", "Schaltausgang 1 ein", "Schaltausgang 2 aus"},
    {100, "100 % – 20.00 – Schaltausgang 2 ein", "Schaltausgang 1 ein", "Schaltausgang 2 ein"},
};

class WindowSliderAccessibility : public WindowAccessibility,
                                  public testing::WithParamInterface<SliderCase> {};

// A move of the slider words its value as the page does, followed by the output it switched,
// and tells each output's state.
TEST_P(WindowSliderAccessibility, WordTheValueAndTheOutputs) {
    const SliderCase& c = GetParam();
    // The value is set directly, not through a key or drag, so the announced text must follow any
    // value change.
    form.TrackBar1->setValue(c.position);
    QAccessibleInterface* slider = accessible(form.TrackBar1);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->text(QAccessible::Value), QString(c.valueText));
    ASSERT_NE(slider->valueInterface(), nullptr);
    EXPECT_EQ(slider->valueInterface()->currentValue().toInt(), c.position);
    EXPECT_EQ(text(form.LED1, QAccessible::Name), QString(c.led1));
    EXPECT_EQ(text(form.LED2, QAccessible::Name), QString(c.led2));
    // This cross-check ties each LED's name to its actual Lit() state, not only to the table.
    EXPECT_EQ(text(form.LED1, QAccessible::Name).endsWith(" ein"), form.LED1->Lit());
    EXPECT_EQ(text(form.LED2, QAccessible::Name).endsWith(" ein"), form.LED2->Lit());
}

INSTANTIATE_TEST_SUITE_P(Positions, WindowSliderAccessibility, testing::ValuesIn(kSliderCases));

}  // namespace
}  // namespace talmun
