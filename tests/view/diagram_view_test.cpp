/*
 * Tests the sentences, notes and labels of each output's switching diagram. Each case starts a
 * device at a slider position, applies its change to DeviceState and reads
 * viewOf(...).diagrams.outputs. Thresholds and points are counts read through the decimal point,
 * so setpoint1 = 700 reads 7.00 under the factory point and 2500 with decimalpoint 1 reads 2.500.
 * Cases cover the band, no band, comparison mode, thresholds outside the range, a falling
 * characteristic and a range of one value.
 */
#include "diagram_view.h"

#include <gtest/gtest.h>

#include "device_fixture.h"
#include "view_model.h"

namespace talmun {
namespace {

using test::startedDevice;

// Output 1 of the factory settings (S 8.00, R 7.00 over 4.00..20.00) at the slider's middle,
// changed by each case.
struct Case {
    const char* what;
    // Applied to the state before the device starts; nullptr keeps the factory settings, as the
    // first cases' summaries show.
    std::function<void(DeviceState&)> change;
    int slider;
    Language language;
    // Expected one-line summary; notes are short tags, sentences the full explanation.
    const char* summary;
    std::vector<std::string> notes;
    std::vector<std::string> sentences;
};

TEST(DiagramView, EachCaseHasItsSentencesAndNotes) {
    // At slider 50 the factory range 4.00..20.00 reads 12.00 (4.00 + 0.5 × 16.00), above S, so the
    // output is on.
    const Case cases[] = {
        {"band",
         nullptr,
         50,
         Language::german,
         "Schaltausgang 1, Hysterese: ein ab 8.00, aus bis 7.00, jetzt ein bei 12.00.",
         {},
         {"Steigt der Messwert, schaltet der Ausgang bei S = 8.00 ein; fällt er, schaltet er bei "
          "R = 7.00 aus. Dazwischen, im Band, behält er seinen Zustand."}},
        {"band",
         nullptr,
         50,
         Language::english,
         "Switch output 1, hysteresis: on from 8.00, off up to 7.00, now on at 12.00.",
         {},
         {"As the measured value rises, the output switches on at S = 8.00; as it falls, the "
          "output switches off at R = 7.00. In between, in the band, it keeps its state."}},
        {"no band, switching at R",
         [](DeviceState& s) { s.setpoint1 = 700; },
         50,
         Language::english,
         "Switch output 1, hysteresis without a band: on above 7.00, off up to 7.00, now on at "
         "12.00.",
         {"No band: on above R"},
         {"S = 7.00 does not lie above R = 7.00, so there is no band: the output is on exactly "
          "while the measured value lies above 7.00."}},
        {"comparison mode",
         [](DeviceState& s) { s.hymode1 = false; },
         50,
         Language::german,
         "Schaltausgang 1, Vergleichsmodus ohne Schaltregel: jetzt ein bei 12.00.",
         {"Keine Schaltregel: behält den Zustand"},
         {"Im Vergleichsmodus legt der Simulator keine Schaltregel fest: Der Ausgang behält den "
          "Zustand, den er hatte."}},
        {"never on: S beyond the end",
         [](DeviceState& s) {
             // 25.00 lies above the end point 20.00, so no value in range reaches S and the note
             // says it never switches on.
             s.setpoint1 = 2500;
             s.resetpoint1 = 2400;
         },
         50,
         Language::german,
         "Schaltausgang 1, Hysterese: ein ab 25.00, aus bis 24.00, jetzt aus bei 12.00.",
         {"Schaltet nie ein"},
         {"Steigt der Messwert, schaltet der Ausgang bei S = 25.00 ein; fällt er, schaltet er bei "
          "R = 24.00 aus. Dazwischen, im Band, behält er seinen Zustand.",
          "Schaltet nie ein: Kein Wert im Messbereich schaltet den Ausgang ein."}},
        {"never off, falling characteristic",
         [](DeviceState& s) {
             // Zero 20.00 and end 4.00 make the characteristic fall; at 50 % it still reads 12.00,
             // and R 2.00 lies below the whole range, so the output never switches off.
             s.zeropoint = 2000;
             s.endpoint = 400;
             s.setpoint1 = 300;
             s.resetpoint1 = 200;
         },
         50,
         Language::english,
         "Switch output 1, hysteresis: on from 3.00, off up to 2.00, now on at 12.00.",
         {"Never switches off"},
         {"As the measured value rises, the output switches on at S = 3.00; as it falls, the "
          "output switches off at R = 2.00. In between, in the band, it keeps its state.",
          "Never switches off: no value in the measuring range switches the output off.",
          "Falling characteristic: the end point 4.00 lies below the zero point 20.00, the "
          "measured value falls as the slider rises. The axis shows the values in ascending "
          "order."}},
        {"never: a range of one value inside the band",
         [](DeviceState& s) {
             // Zero and end point are equal, so every slider position reads 7.50, between R 7.00
             // and S 8.00: the whole range lies in the band.
             s.zeropoint = 750;
             s.endpoint = 750;
         },
         50,
         Language::german,
         "Schaltausgang 1, Hysterese: ein ab 8.00, aus bis 7.00, jetzt ein bei 7.50.",
         {"Schaltet nie"},
         {"Steigt der Messwert, schaltet der Ausgang bei S = 8.00 ein; fällt er, schaltet er bei "
          "R = 7.00 aus. Dazwischen, im Band, behält er seinen Zustand.",
          "Schaltet nie: Der ganze Messbereich liegt im Band, der Ausgang behält seinen Zustand.",
          "Nullpunkt und Endpunkt ergeben bei jeder Schieberstellung den Messwert 7.50."}},
    };
    for (const Case& c : cases) {
        // Each case gets its own device with its change applied.
        const auto device = startedDevice(c.slider, c.change);
        // The diagrams are copied out of the temporary view first, so the reference taken next
        // does not outlive its object.
        const DiagramsView diagrams = viewOf(*device, c.language).diagrams;
        const OutputDiagramView& view = diagrams.outputs[0];
        EXPECT_EQ(view.summary, c.summary) << c.what;
        EXPECT_EQ(view.notes, c.notes) << c.what;
        EXPECT_EQ(view.sentences, c.sentences) << c.what;
    }
}

// Away from position 0 the measurement does not run: the LED shows the state it had.
TEST(DiagramView, AVerdictTheLedDoesNotShowYet) {
    const auto device = startedDevice();
    // Position 5 is away from 0, so the measurement does not run and the LED keeps its start
    // state, on.
    device->simulator.mutableState().menuposition = 5;
    // A setpoint beyond the end means the output would now be off.
    device->simulator.mutableState().setpoint1 = 2500;
    device->simulator.mutableState().resetpoint1 = 2400;
    const struct {
        Language language;
        const char* sentence;
    } cases[] = {
        {Language::german,
         "Die LED folgt erst, wenn der Messwert wieder angezeigt wird (Menüposition 0): dann aus."},
        {Language::english,
         "The LED follows only when the measured value is shown again (menu position 0): then "
         "off."},
    };
    for (const auto& c : cases) {
        const DiagramsView diagrams = viewOf(*device, c.language).diagrams;
        const OutputDiagramView& view = diagrams.outputs[0];
        // pending holds the state the LED will take, false here; output 2 is unchanged, so it has
        // none.
        EXPECT_EQ(view.pending, std::optional<bool>(false));
        EXPECT_EQ(view.sentences.back(), c.sentence);
        EXPECT_FALSE(diagrams.outputs[1].pending);
    }
}

TEST(DiagramView, LabelsOfTheFigure) {
    // decimalpoint 1 gives three decimals: the zero point -500 reads -0.500, the end stays at
    // 2000, so "EP 2.000". At 50 % the value is -0.500 + 0.5 × 2.500 = 0.750.
    const auto device = startedDevice(50, [](DeviceState& s) {
        s.setpoint1 = 2500;
        s.resetpoint1 = 300;
        s.decimalpoint = 1;
        s.zeropoint = -500;
    });
    struct Case {
        Language language;
        const char* heading;
        const char* led;
        const char* on;
        const char* off;
    };
    const Case cases[] = {
        {Language::german, "Schaltausgang 1: Hysteresemodus (HY)", "LED jetzt ein", "ein", "aus"},
        {Language::english, "Switch output 1: Hysteresis mode (HY)", "LED now on", "on", "off"},
    };
    for (const Case& c : cases) {
        const DiagramsView diagrams = viewOf(*device, c.language).diagrams;
        const OutputDiagramView& view = diagrams.outputs[0];
        EXPECT_EQ(view.heading, c.heading);
        EXPECT_EQ(view.led, c.led);
        EXPECT_EQ(view.onLevel, c.on);
        EXPECT_EQ(view.offLevel, c.off);
        EXPECT_EQ(view.zeroPoint, "ZP -0.500");
        EXPECT_EQ(view.endPoint, "EP 2.000");
        EXPECT_FALSE(view.course);
        ASSERT_TRUE(view.setpoint && view.resetpoint);
        // S 2.500 lies above the range, so it is marked above with an arrow; R 0.300 lies within.
        EXPECT_EQ(view.setpoint->beyond, Beyond::above);
        EXPECT_EQ(view.setpoint->label, "S 2.500 →");
        EXPECT_EQ(view.resetpoint->beyond, Beyond::within);
        EXPECT_EQ(view.resetpoint->label, "R 0.300");
        EXPECT_EQ(view.legend.size(), 2u);
        EXPECT_EQ(view.value, "0.750");
        EXPECT_EQ(diagrams.outputs[1].output.number, 2);
    }
    EXPECT_EQ(viewOf(*device, Language::german).diagrams.outputs[0].legend[0],
              "steigend: ein bei S");
    EXPECT_EQ(viewOf(*device, Language::english).diagrams.heading, "Switching diagrams");
}

TEST(DiagramView, ComparisonModeHasNoThresholdsNorLegend) {
    // Output 2 is put in comparison mode; output 1's S of -3.00 lies below the zero point 1.00.
    const auto device = startedDevice(50, [](DeviceState& s) {
        s.hymode2 = false;
        s.setpoint1 = -300;
        s.zeropoint = 100;
    });
    const DiagramsView diagrams = viewOf(*device, Language::german).diagrams;
    // Comparison mode gives output 2 neither a setpoint marker nor a legend.
    EXPECT_FALSE(diagrams.outputs[1].setpoint);
    EXPECT_TRUE(diagrams.outputs[1].legend.empty());
    // A threshold below the range is labelled with a leading arrow.
    EXPECT_EQ(diagrams.outputs[0].setpoint->label, "← S -3.00");
    EXPECT_EQ(diagrams.outputs[0].setpoint->beyond, Beyond::below);
}

}  // namespace
}  // namespace talmun
