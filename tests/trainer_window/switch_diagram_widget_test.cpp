#include "switch_diagram_widget.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QEvent>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <vector>

#include "device_fixture.h"
#include "session.h"
#include "view_model.h"

namespace talmun {
namespace {

using namespace switch_diagram_layout;

// The diagram of output `number` (1 or 2) of a device, painted `width` pixels wide.
struct Painted {
    OutputDiagramView view;
    QImage image;
};

Painted paint(const DiagramsView& diagrams, int number, int width = kPreferredWidth) {
    TSwitchDiagram widget;
    const OutputDiagramView& view = diagrams.outputs.at(static_cast<std::size_t>(number - 1));
    widget.setView(view, diagrams.diagram);
    widget.resize(width, widget.heightForWidth(width));
    QImage image(widget.size(), QImage::Format_RGB32);
    widget.render(&image);
    return {view, image};
}

DiagramsView diagramsOf(const Device& device, Language language = Language::german) {
    return viewOf(device, language).diagrams;
}

// Ink is what is darker than the ground, in the diagram's neutral greys or its colours.
bool inked(QRgb pixel) {
    return qGray(pixel) < 200;
}

// Near black and grey, not a shade of an LED's colour.
bool neutral(QRgb pixel) {
    const int spread = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) -
                       std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return spread < 30;
}

// The columns in rows [top, bottom) of the drawing (rows counted from its origin) whose pixels
// `match`, from `left` on.
std::vector<int> columnsIn(const QImage& image, int top, int bottom,
                           const std::function<bool(QRgb)>& match, int left = kOriginX) {
    std::vector<int> columns;
    for (int x = left; x < image.width(); ++x) {
        for (int y = kOriginY + top; y < kOriginY + bottom; ++y) {
            if (match(image.pixel(x, y))) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

double middleOf(const std::vector<int>& columns) {
    if (columns.empty()) return -1;
    return (columns.front() + columns.back() + 1) / 2.0;
}

// Where the marker's line stands: the one near-black line between the off level and the axis.
double markerX(const QImage& image) {
    const int row = (kOffLevel + kAxis) / 2;
    return middleOf(columnsIn(image, row, row + 1,
                              [](QRgb pixel) { return neutral(pixel) && qGray(pixel) < 100; }));
}

// Where the value stands on the axis, from the lowest value of the range to the highest.
double axisX(const SwitchDiagram& diagram, std::int32_t value, int width = kPreferredWidth) {
    const std::int32_t low = std::min(diagram.from.value, diagram.to.value);
    const std::int32_t high = std::max(diagram.from.value, diagram.to.value);
    return axisLeft() + double(value - low) / (high - low) * (axisRight(width) - axisLeft());
}

TEST(SwitchDiagramWidget, MarkerFollowsTheMeasuredValue) {
    // Factory range 4.00..20.00; a falling one from 20.00 down to 4.00, where the slider going
    // up moves the value down and the marker left.
    struct Case {
        const char* what;
        std::function<void(DeviceState&)> change;
        bool rises;
    };
    const Case cases[] = {
        {"rising range", nullptr, true},
        {"falling range",
         [](DeviceState& s) {
             s.zeropoint = 2000;
             s.endpoint = 400;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<double> before;
        for (const int slider : {10, 40, 70, 95}) {
            const auto device = test::startedDevice(slider, c.change);
            const DiagramsView diagrams = diagramsOf(*device);
            for (const int number : {1, 2}) {
                SCOPED_TRACE(testing::Message() << "output " << number << ", slider " << slider);
                const double x = markerX(paint(diagrams, number).image);
                EXPECT_NEAR(x, axisX(diagrams.diagram, diagrams.diagram.value.value), 1.5);
                if (before && number == 1) {
                    EXPECT_EQ(x > *before, c.rises) << x << " after " << *before;
                }
                if (number == 1) before = x;
            }
        }
    }
}

TEST(SwitchDiagramWidget, MarkerMovesWithTheSlider) {
    Session session;
    ASSERT_TRUE(session.create(20));
    const double low = markerX(paint(diagramsOf(session.device()), 1).image);
    ASSERT_TRUE(session.apply(Event::slider, 80));
    const double high = markerX(paint(diagramsOf(session.device()), 1).image);
    EXPECT_GT(high, low + (axisRight(kPreferredWidth) - axisLeft()) / 2.0);
}

TEST(SwitchDiagramWidget, ThresholdBeyondTheRangeStandsAtItsEnd) {
    // Output 1's thresholds over the factory range 4.00..20.00.
    struct Case {
        const char* what;
        std::int32_t setpoint;
        std::int32_t resetpoint;
        std::optional<Beyond> beyond;  // none: within, where its value puts it
    };
    const Case cases[] = {
        {"within", 800, 700, std::nullopt},
        {"above the end", 2500, 2400, Beyond::above},
        {"below the zero point", 300, 200, Beyond::below},
    };
    constexpr int kArrowBearing = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto device = test::startedDevice(50, [&](DeviceState& s) {
            s.setpoint1 = c.setpoint;
            s.resetpoint1 = c.resetpoint;
        });
        const DiagramsView diagrams = diagramsOf(*device);
        const auto [view, image] = paint(diagrams, 1);
        ASSERT_TRUE(view.setpoint && view.resetpoint);
        ASSERT_EQ(view.setpoint->beyond, c.beyond.value_or(Beyond::within));
        const double end = c.beyond == Beyond::above   ? axisRight(kPreferredWidth)
                           : c.beyond == Beyond::below ? axisLeft()
                                                       : axisX(diagrams.diagram, c.setpoint);
        // S's guide, between its label and the on level, where nothing else is drawn.
        const std::vector<int> guide =
            columnsIn(image, kSetpointRow + 6, kOnLevel - 8, [](QRgb p) { return inked(p); });
        ASSERT_FALSE(guide.empty());
        EXPECT_NEAR(guide.front(), end, 1.5);
        EXPECT_NEAR(guide.back(), end, 1.5);
        // Both labels stay whole inside the drawing, reaching inwards from an end.
        const std::pair<int, std::int32_t> labels[] = {{kSetpointRow, c.setpoint},
                                                       {kResetpointRow, c.resetpoint}};
        for (const auto& [row, value] : labels) {
            SCOPED_TRACE(testing::Message() << "label of " << value);
            const std::vector<int> label =
                columnsIn(image, row - 10, row + 3, [](QRgb p) { return inked(p); });
            ASSERT_FALSE(label.empty());
            EXPECT_LT(label.back(), image.width() - kPadding);
            // The arrow's glyph leaves a few pixels of its advance blank.
            if (c.beyond == Beyond::above) {
                EXPECT_LE(label.back(), end + 1);
                EXPECT_GE(label.back(), end - kArrowBearing);
            } else if (c.beyond == Beyond::below) {
                EXPECT_GE(label.front(), end - 1);
                EXPECT_LE(label.front(), end + kArrowBearing);
            } else {
                EXPECT_NEAR(middleOf(label), axisX(diagrams.diagram, value), 3);
            }
        }
    }
}

TEST(SwitchDiagramWidget, HeadingFitsInEitherLanguage) {
    const std::function<void(DeviceState&)> modes[] = {
        nullptr,
        [](DeviceState& s) {
            s.hymode1 = false;
            s.hymode2 = false;
        },
    };
    for (const auto& mode : modes) {
        const auto device = test::startedDevice(50, mode);
        for (const Language language : {Language::german, Language::english}) {
            const DiagramsView diagrams = diagramsOf(*device, language);
            for (const int number : {1, 2}) {
                const auto [view, image] = paint(diagrams, number, kNarrowest);
                SCOPED_TRACE(view.heading);
                const std::vector<int> heading =
                    columnsIn(image, 0, kTitleRow + 4, [](QRgb p) { return inked(p); });
                ASSERT_FALSE(heading.empty());
                EXPECT_LT(heading.back(), image.width() - kPadding);
            }
        }
    }
}

TEST(SwitchDiagramWidget, TellsAScreenReaderItsHeadingAndSummary) {
    const auto device = test::startedDevice(50, [](DeviceState& s) { s.hymode2 = false; });
    const DiagramsView diagrams = diagramsOf(*device, Language::english);
    for (const OutputDiagramView& view : diagrams.outputs) {
        TSwitchDiagram widget;
        widget.setView(view, diagrams.diagram);
        EXPECT_EQ(widget.accessibleName().toStdString(), view.heading);
        EXPECT_EQ(widget.accessibleDescription().toStdString(), view.summary);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Graphic);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), view.heading);
    }
}

TEST(SwitchDiagramWidget, HeightFollowsTheWidth) {
    const auto device = test::startedDevice(50);
    const DiagramsView diagrams = diagramsOf(*device);
    TSwitchDiagram widget;
    widget.setView(diagrams.outputs[0], diagrams.diagram);
    // The caption wraps into more lines on a narrower widget.
    EXPECT_GT(widget.heightForWidth(kNarrowest), widget.heightForWidth(2 * kPreferredWidth));
    // Everything painted lies within the height: the last rows of the ground stay clear.
    const auto [view, image] = paint(diagrams, 1, kNarrowest);
    const int bottom = image.height() - kOriginY;
    EXPECT_TRUE(columnsIn(image, bottom - kPadding, bottom, inked, kBarWidth).empty());
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(object, event);
    }
};

TEST(SwitchDiagramWidget, RepaintsOnlyAfterAChange) {
    Session session;
    ASSERT_TRUE(session.create(30));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* diagram = new TSwitchDiagram;
    // Another widget of the same window: once it has painted, a diagram that had anything to
    // paint would have painted with it.
    auto* other = new QWidget;
    other->setMinimumSize(20, 20);
    layout->addWidget(diagram);
    layout->addWidget(other);
    DiagramsView diagrams = diagramsOf(session.device());
    diagram->setView(diagrams.outputs[0], diagrams.diagram);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PaintCounter diagramPaints(diagram);
    PaintCounter otherPaints(other);
    const auto settled = [&] {
        const int before = otherPaints.paints;
        other->update();
        return QTest::qWaitFor([&] { return otherPaints.paints > before; });
    };
    ASSERT_TRUE(settled());
    const int painted = diagramPaints.paints;

    // The same view again, and a change of the other output only.
    diagram->setView(diagrams.outputs[0], diagrams.diagram);
    SwitchDiagram otherChanged = diagrams.diagram;
    otherChanged.outputs[1].lit = !otherChanged.outputs[1].lit;
    diagram->setView(diagrams.outputs[0], otherChanged);
    ASSERT_TRUE(settled());
    EXPECT_EQ(diagramPaints.paints, painted);

    ASSERT_TRUE(session.apply(Event::slider, 60));
    diagrams = diagramsOf(session.device());
    diagram->setView(diagrams.outputs[0], diagrams.diagram);
    EXPECT_TRUE(QTest::qWaitFor([&] { return diagramPaints.paints > painted; }));
}

}  // namespace
}  // namespace talmun
