#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "switch_diagram.h"
#include "texts.h"

namespace talmun {

// The switching diagrams of both outputs with every text worded and every case decided: which
// sentence, note and label shows for each rule, reach, course and verdict. A face only places
// them; their coordinates are its own.

// Where a threshold stands against the measuring range; one beyond it stands at the end it
// lies beyond, its label (already with its arrow) reaching inwards from there.
enum class Beyond { within, below, above, count };

struct ThresholdView {
    std::int32_t value = 0;
    Beyond beyond = Beyond::within;
    std::string label;  // "S 8.00", "R 3.99", "S 25.00 →"
    bool operator==(const ThresholdView&) const = default;
};

// One output's switching diagram with every text resolved; the core's facts for placing
// them (values, rule, reach, verdict, LED) are in `output`.
struct OutputDiagramView {
    OutputDiagram output;
    std::string summary;  // what a screen reader is told of the picture
    std::string heading;  // "Schaltausgang 1: Hysteresemodus (HY)"
    std::string led;      // "LED jetzt ein"
    std::string onLevel;  // the levels' words: "ein", "aus"
    std::string offLevel;
    std::string zeroPoint;  // "ZP 4.00", at the zero point's place
    std::string endPoint;   // "EP 20.00"
    // "Fallende Kennlinie" over the axis for a falling characteristic.
    std::optional<std::string> course;
    // The thresholds' guides and labels, drawn with a band or without one; none in
    // comparison mode.
    std::optional<ThresholdView> setpoint;
    std::optional<ThresholdView> resetpoint;
    // With a band, which way each step is taken: the rising step's words, then the falling's.
    std::vector<std::string> legend;
    // What confuses, in a word or two each, one under the other below the axis.
    std::vector<std::string> notes;
    std::string value;  // the measured value's reading at the marker
    // A verdict the LED does not show yet: the state it will take (a hollow marker there).
    std::optional<bool> pending;
    std::vector<std::string> sentences;  // the figure's caption, a paragraph each
    bool operator==(const OutputDiagramView&) const = default;
};

struct DiagramsView {
    std::string heading;
    SwitchDiagram diagram;  // the measuring range and the marker's value for the scale
    std::array<OutputDiagramView, 2> outputs;
};

// The diagrams of `diagram`, worded in `language`.
DiagramsView diagramsViewOf(const SwitchDiagram& diagram, Language language);

}  // namespace talmun
