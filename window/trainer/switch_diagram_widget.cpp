#include "switch_diagram_widget.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include "accessibility.h"
#include "control_layout.h"
#include "look.h"
#include "qt_text.h"

namespace talmun {

namespace {

using namespace switch_diagram_layout;

constexpr int kTick = 5;
constexpr int kLabelGap = 4;
// A resetpoint's label hangs this far below the end of its guide.
constexpr int kLabelBelow = 14;
constexpr int kLedRadius = 6;
constexpr int kMarkerRadius = 5;
constexpr int kArrowSize = 5;
// A band narrower than this has no room for the arrows along its levels.
constexpr int kArrowRoom = 4 * kArrowSize;
// Room below a baseline for the descenders of the lowest row.
constexpr int kDescent = 4;
// Above each of the caption's paragraphs.
constexpr int kParagraphGap = 4;

// The widths of the strokes, and the dashes of the guides and of the pending marker.
constexpr qreal kThinStroke = 1;
constexpr qreal kStroke = 1.5;
constexpr qreal kCharacteristicStroke = 3;
constexpr qreal kGuideDash = 3;
constexpr qreal kPendingDash = 2;

// The texts' sizes in logical pixels: a label's, the heading's, a note's (which says what
// confuses, so it stands out) and the caption's.
struct TextStyle {
    int pixels;
    bool bold;
};
constexpr TextStyle kLabelText{12, false};
constexpr TextStyle kHeadingText{13, true};
constexpr TextStyle kNoteText{12, true};
constexpr TextStyle kCaptionText{13, false};

// Output 1 has LED1, output 2 LED2, each in its own colour.
constexpr std::array<LedColor, 2> kOutputLeds{kLED1Color, kLED2Color};

const DiagramShade& shadeOf(const OutputDiagram& output) {
    const auto index = static_cast<std::size_t>(std::clamp(output.number, 1, 2) - 1);
    return entryOf(kDiagramShades, kOutputLeds[index]);
}

QFont fontOf(TextStyle style) {
    QFont font(QString::fromLatin1(kArial));
    font.setPixelSize(style.pixels);
    font.setBold(style.bold);
    return font;
}

QColor colourOf(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// A one-pixel line along a whole pixel's middle, sharp instead of smeared over two.
qreal sharp(qreal coordinate) {
    return std::floor(coordinate) + 0.5;
}

// The drawing's rows end under the last row of texts: the last note, or else the lowest label.
int drawingHeight(const OutputDiagramView& view) {
    const auto notes = static_cast<int>(view.legend.size() + view.notes.size());
    if (notes > 0) return kNotesRow + (notes - 1) * kLine + kDescent;
    return (view.resetpoint ? kResetpointRow : kValueRow) + kDescent;
}

// The caption's paragraphs, each wrapped to the width, one under the other below the drawing.
std::vector<QRectF> paragraphsOf(const OutputDiagramView& view, int width) {
    const QFontMetricsF metrics(fontOf(kCaptionText));
    const qreal wrap = std::max(1, width - kOriginX - kPadding);
    std::vector<QRectF> paragraphs;
    qreal top = kOriginY + drawingHeight(view);
    for (const std::string& sentence : view.sentences) {
        top += kParagraphGap;
        const QRectF room(kOriginX, top, wrap, INT_MAX / 2);
        const QRectF used = metrics.boundingRect(room, Qt::TextWordWrap, qtext(sentence));
        paragraphs.emplace_back(kOriginX, top, wrap, used.height());
        top += used.height();
    }
    return paragraphs;
}

// Where a value lies on the axis, from the lowest value of the range to the highest.
class Scale {
  public:
    Scale(const CountText& from, const CountText& to, int width)
        : low_(std::min(from.value, to.value)),
          high_(std::max(from.value, to.value)),
          left_(axisLeft()),
          right_(axisRight(width)) {}

    qreal left() const { return left_; }
    qreal right() const { return right_; }
    qreal middle() const { return (left_ + right_) / 2; }

    qreal x(std::int32_t value) const {
        // A range of one value has its value in the middle.
        if (high_ == low_) return middle();
        const qreal share = qreal(value - low_) / qreal(high_ - low_);
        return std::clamp(left_ + share * (right_ - left_), left_, right_);
    }

    // A threshold's place: one beyond the range stands at the end it lies beyond.
    qreal threshold(const ThresholdView& threshold) const {
        switch (threshold.beyond) {
            case Beyond::below:
                return left_;
            case Beyond::above:
                return right_;
            case Beyond::within:
            case Beyond::count:
                break;
        }
        return x(threshold.value);
    }

  private:
    std::int32_t low_;
    std::int32_t high_;
    qreal left_;
    qreal right_;
};

// Which end of a text stands at its x.
enum class Anchor { start, middle, end };

// The drawing of one output's diagram on a painter in the widget's logical pixels, its rows
// measured from the drawing's origin.
class Drawing {
  public:
    Drawing(QPainter& painter, const OutputDiagramView& view, const CountText& from,
            const CountText& to, const CountText& value, QSize size)
        : painter_(painter),
          view_(view),
          from_(from),
          to_(to),
          value_(value),
          size_(size),
          scale_(from, to, size.width()),
          shade_(shadeOf(view.output)) {}

    void draw() {
        ground();
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.save();
        painter_.translate(0, kOriginY);
        title();
        levels();
        axis();
        if (view_.output.rule == SwitchRule::band) band();
        if (view_.output.rule == SwitchRule::noBand) noBand();
        legend();
        marker();
        status();
        painter_.restore();
        caption();
    }

  private:
    QColor line() const { return colourOf(shade_.line); }

    void pen(const QColor& colour, qreal width, qreal dash = 0) {
        QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap);
        if (dash > 0) pen.setDashPattern({dash / width, dash / width});
        painter_.setPen(pen);
        painter_.setBrush(Qt::NoBrush);
    }

    void text(const std::string& words, TextStyle style, qreal x, qreal baseline, Anchor anchor) {
        const QString shown = qtext(words);
        const QFont font = fontOf(style);
        const qreal advance = QFontMetricsF(font).horizontalAdvance(shown);
        const qreal shift = anchor == Anchor::start    ? 0
                            : anchor == Anchor::middle ? advance / 2
                                                       : advance;
        painter_.setFont(font);
        painter_.setPen(colourOf(kDiagramInk));
        painter_.drawText(QPointF(x - shift, baseline), shown);
    }

    void circle(qreal x, qreal y, qreal radius) {
        painter_.drawEllipse(QPointF(x, y), radius, radius);
    }

    void segment(qreal x1, qreal y1, qreal x2, qreal y2) {
        if (x1 == x2 && y1 == y2) return;
        painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }

    // The diagram's white ground and the bar in its LED's colour.
    void ground() {
        painter_.fillRect(QRect(QPoint(0, 0), size_), colourOf(kDiagramGround));
        painter_.fillRect(QRect(0, 0, kBarWidth, size_.height()), line());
    }

    void title() {
        text(view_.heading, kHeadingText, kOriginX + kLabelGap, kTitleRow, Anchor::start);
        // The LED on a line of its own: beside the heading it would leave the heading no room.
        const qreal led = size_.width() - kPadding - kLabelGap - kLedRadius;
        pen(colourOf(kDiagramInk), kStroke);
        painter_.setBrush(view_.output.lit ? colourOf(shade_.lit) : colourOf(kDiagramGround));
        circle(led, kLedRow - kLedRadius + 1, kLedRadius);
        text(view_.led, kLabelText, led - kLedRadius - kLabelGap, kLedRow, Anchor::end);
    }

    void levels() {
        for (const auto& [word, y] :
             {std::pair{&view_.onLevel, kOnLevel}, std::pair{&view_.offLevel, kOffLevel}}) {
            text(*word, kLabelText, scale_.left() - 2 * kLabelGap, y + kLabelGap, Anchor::end);
            pen(colourOf(kDiagramGrid), kThinStroke);
            segment(scale_.left(), sharp(y), scale_.right(), sharp(y));
        }
    }

    void axis() {
        pen(colourOf(kDiagramAxis), kStroke);
        segment(scale_.left(), kAxis, scale_.right(), kAxis);
        if (view_.course)
            text(*view_.course, kLabelText, scale_.middle(), kEndsRow, Anchor::middle);
        // One value at both ends: its two labels side by side, a gap between them.
        const bool same = from_.value == to_.value;
        const std::array ends{std::pair{&view_.zeroPoint, &from_},
                              std::pair{&view_.endPoint, &to_}};
        for (std::size_t index = 0; index < ends.size(); ++index) {
            const auto& [label, count] = ends[index];
            const qreal x = scale_.x(count->value);
            pen(colourOf(kDiagramAxis), kStroke);
            segment(x, kAxis, x, kAxis + kTick);
            if (!same) {
                text(*label, kLabelText, x, kEndsRow, Anchor::middle);
            } else if (index == 0) {
                text(*label, kLabelText, x - kLabelGap / 2.0, kEndsRow, Anchor::end);
            } else {
                text(*label, kLabelText, x + kLabelGap / 2.0, kEndsRow, Anchor::start);
            }
        }
    }

    // A threshold's guide and label, above the plot for S and below the axis for R. A
    // threshold beyond the range stands at its end, its label reaching inwards from there with
    // the arrow at the end, since the margins are too narrow for it.
    qreal threshold(const ThresholdView& threshold, bool setpoint) {
        const qreal x = scale_.threshold(threshold);
        const Anchor anchor = threshold.beyond == Beyond::within  ? Anchor::middle
                              : threshold.beyond == Beyond::above ? Anchor::end
                                                                  : Anchor::start;
        const int row = setpoint ? kSetpointRow : kResetpointRow;
        pen(colourOf(kDiagramGuide), kThinStroke, kGuideDash);
        if (setpoint) {
            segment(sharp(x), row + kLabelGap, sharp(x), kAxis);
        } else {
            segment(sharp(x), kAxis, sharp(x), row - kLabelBelow + kLabelGap);
        }
        text(threshold.label, kLabelText, x, row, anchor);
        return x;
    }

    void characteristic(qreal x1, qreal y1, qreal x2, qreal y2) {
        QPen stroke(line(), kCharacteristicStroke, Qt::SolidLine, Qt::SquareCap);
        painter_.setPen(stroke);
        segment(x1, y1, x2, y2);
    }

    // A filled arrowhead at (x, y) pointing along (dx, dy), a unit step.
    void arrow(qreal x, qreal y, qreal dx, qreal dy) {
        const QPointF back(x - dx * 2 * kArrowSize, y - dy * 2 * kArrowSize);
        const QPointF side(-dy * kArrowSize, dx * kArrowSize);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(line());
        painter_.drawPolygon(QPolygonF({QPointF(x, y), back + side, back - side}));
    }

    // On from S, off up to R, the band between them kept: off along the off level up to S and
    // a step up there, on along the on level down to R and a step down there.
    void band() {
        if (!view_.setpoint || !view_.resetpoint) return;
        const ThresholdView& setpoint = *view_.setpoint;
        const ThresholdView& resetpoint = *view_.resetpoint;
        const qreal xs = threshold(setpoint, true);
        const qreal xr = threshold(resetpoint, false);
        if (xs > xr) {
            QColor fill = line();
            fill.setAlphaF(kDiagramBandOpacity);
            painter_.fillRect(QRectF(xr, kOnLevel, xs - xr, kOffLevel - kOnLevel), fill);
        }
        characteristic(scale_.left(), kOffLevel, xs, kOffLevel);
        characteristic(xr, kOnLevel, scale_.right(), kOnLevel);
        if (setpoint.beyond == Beyond::within) {
            characteristic(xs, kOffLevel, xs, kOnLevel);
            arrow(xs, kOnLevel, 0, -1);
        }
        if (resetpoint.beyond == Beyond::within) {
            characteristic(xr, kOnLevel, xr, kOffLevel);
            arrow(xr, kOffLevel, 0, 1);
        }
        // Which way the band is run through: rightwards off, leftwards on.
        if (xs - xr >= kArrowRoom) {
            const qreal middle = (xs + xr) / 2;
            arrow(middle + kArrowSize, kOffLevel, 1, 0);
            arrow(middle - kArrowSize, kOnLevel, -1, 0);
        }
    }

    // Off up to R and on exactly above it: one step at R, both ways.
    void noBand() {
        if (!view_.setpoint || !view_.resetpoint) return;
        threshold(*view_.setpoint, true);
        const qreal xr = threshold(*view_.resetpoint, false);
        characteristic(scale_.left(), kOffLevel, xr, kOffLevel);
        characteristic(xr, kOnLevel, scale_.right(), kOnLevel);
        if (view_.resetpoint->beyond == Beyond::within) {
            characteristic(xr, kOffLevel, xr, kOnLevel);
        }
    }

    // The row of the next note under the axis.
    int noteRow() { return kNotesRow + notes_++ * kLine; }

    // Which way each step is taken, under the axis: the arrows as drawn, and their words, the
    // rising step's first.
    void legend() {
        constexpr std::array kDirections{-1, 1};
        const std::size_t lines = std::min(view_.legend.size(), kDirections.size());
        for (std::size_t index = 0; index < lines; ++index) {
            const int dy = kDirections[index];
            const int row = noteRow();
            const qreal tip = row - kArrowSize + (dy < 0 ? -kArrowSize : kArrowSize);
            arrow(scale_.left() + kArrowSize, tip, 0, dy);
            text(view_.legend[index], kLabelText, scale_.left() + 3 * kArrowSize, row,
                 Anchor::start);
        }
    }

    // The measured value on the axis and the output's state above it, as its LED shows it; a
    // verdict that the LED does not show yet stands beside it, hollow.
    void marker() {
        const qreal x = scale_.x(value_.value);
        const bool lit = view_.output.lit;
        const qreal y = lit ? kOnLevel : kOffLevel;
        pen(colourOf(kDiagramInk), kStroke);
        segment(x, kAxis, x, y);
        if (view_.pending) {
            pen(colourOf(kDiagramInk), kStroke, kPendingDash);
            circle(x, *view_.pending ? kOnLevel : kOffLevel, kMarkerRadius);
        }
        pen(colourOf(kDiagramInk), kStroke);
        painter_.setBrush(lit ? colourOf(shade_.lit) : colourOf(kDiagramGround));
        circle(x, y, kMarkerRadius);
        text(view_.value, kLabelText, x, kValueRow, Anchor::middle);
    }

    // What confuses, in a word or two each, one under the other below the axis.
    void status() {
        const qreal middle = kOriginX + (size_.width() - kOriginX - kPadding) / 2.0;
        for (const std::string& note : view_.notes) {
            text(note, kNoteText, middle, noteRow(), Anchor::middle);
        }
    }

    void caption() {
        const std::vector<QRectF> paragraphs = paragraphsOf(view_, size_.width());
        painter_.setFont(fontOf(kCaptionText));
        painter_.setPen(colourOf(kDiagramInk));
        for (std::size_t index = 0; index < paragraphs.size(); ++index) {
            painter_.drawText(paragraphs[index], Qt::TextWordWrap, qtext(view_.sentences[index]));
        }
    }

    QPainter& painter_;
    const OutputDiagramView& view_;
    const CountText& from_;
    const CountText& to_;
    const CountText& value_;
    QSize size_;
    Scale scale_;
    const DiagramShade& shade_;
    // How many notes stand under the axis so far.
    int notes_ = 0;
};

}  // namespace

namespace {

// A screen reader meets the diagram as a picture, named by its heading and described by its
// summary, rather than as a nameless filler.
QAccessibleInterface* accessibleDiagram(const QString& /*className*/, QObject* object) {
    if (auto* diagram = qobject_cast<TSwitchDiagram*>(object)) {
        return new QAccessibleWidget(diagram, QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

TSwitchDiagram::TSwitchDiagram(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleDiagram);
        return true;
    }();
    (void)installed;
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TSwitchDiagram::setView(const OutputDiagramView& view, const SwitchDiagram& diagram) {
    if (view == view_ && diagram.from == from_ && diagram.to == to_ && diagram.value == value_) {
        return;
    }
    const int height = heightForWidth(width());
    view_ = view;
    from_ = diagram.from;
    to_ = diagram.to;
    value_ = diagram.value;
    setAccessibleTexts(this, qtext(view.heading), qtext(view.summary));
    if (heightForWidth(width()) != height) updateGeometry();
    update();
}

int TSwitchDiagram::heightForWidth(int width) const {
    const std::vector<QRectF> paragraphs = paragraphsOf(view_, width);
    const qreal bottom =
        paragraphs.empty() ? kOriginY + drawingHeight(view_) : paragraphs.back().bottom();
    return static_cast<int>(std::ceil(bottom)) + kPadding;
}

QSize TSwitchDiagram::sizeHint() const {
    return {kPreferredWidth, heightForWidth(kPreferredWidth)};
}

QSize TSwitchDiagram::minimumSizeHint() const {
    return {kNarrowest, heightForWidth(kNarrowest)};
}

void TSwitchDiagram::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    Drawing(painter, view_, from_, to_, value_, size()).draw();
}

}  // namespace talmun
