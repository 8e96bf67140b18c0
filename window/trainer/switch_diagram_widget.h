#pragma once

#include <QWidget>

#include "diagram_view.h"

namespace talmun {

// Where the parts of an output's switching diagram stand, in logical pixels of the widget.
// The diagram sits on its own white ground with a bar in the output's LED colour at its left,
// as the page's figure does. Its rows are fixed; the value axis runs from the lowest to the
// highest value of the range, left to right, across the widget's width, so that a rising value
// always moves right whichever way the slider turns it.
namespace switch_diagram_layout {

inline constexpr int kBarWidth = 6;
inline constexpr int kPadding = 8;
// The drawing's own origin, inside the bar and the padding.
inline constexpr int kOriginX = kBarWidth + kPadding;
inline constexpr int kOriginY = kPadding;
// The margins left and right of the axis hold the levels' words and half of a label centred
// on an end.
inline constexpr int kMargin = 36;

// The rows, from the drawing's top: the heights of the on and off levels and of the axis,
// and the baselines of the rows of texts; the notes (the legend's lines, then what confuses)
// one under the other from the first note's row.
inline constexpr int kTitleRow = 14;
inline constexpr int kLedRow = 32;
inline constexpr int kSetpointRow = 50;
inline constexpr int kOnLevel = 68;
inline constexpr int kOffLevel = 112;
inline constexpr int kAxis = 132;
inline constexpr int kEndsRow = 150;
inline constexpr int kValueRow = 166;
inline constexpr int kResetpointRow = 184;
inline constexpr int kNotesRow = 204;
inline constexpr int kLine = 16;

// The narrowest width it is laid out for: the longest heading and the band's arrows keep
// their room.
inline constexpr int kNarrowest = 300;
// The width the trainer's side panel gives it.
inline constexpr int kPreferredWidth = 340;

// The ends of the axis in a widget `width` wide.
constexpr int axisLeft() {
    return kOriginX + kMargin;
}
constexpr int axisRight(int width) {
    return width - kPadding - kMargin;
}

}  // namespace switch_diagram_layout

// One output's switching diagram, painted from the trainer's view of it alone: the heading,
// the LED's state, the on and off levels, the axis with the zero and end points, the thresholds
// with their guides and labels, the characteristic with its band, the legend and the notes,
// the measured value's marker (and a hollow one where a verdict waits) and the caption's
// sentences below. Every text and every case comes from the view; the widget only places them.
// Its height follows its width (the caption wraps); a screen reader hears the heading as its
// name and the summary as its description.
class TSwitchDiagram : public QWidget {
    Q_OBJECT

  public:
    explicit TSwitchDiagram(QWidget* parent = nullptr);

    // Shows `view` over the range and at the value of `diagram`; repaints only when something
    // it shows has changed.
    void setView(const OutputDiagramView& view, const SwitchDiagram& diagram);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // What the widget shows: the view and the parts of the diagram it draws.
    OutputDiagramView view_;
    CountText from_;
    CountText to_;
    CountText value_;
};

}  // namespace talmun
