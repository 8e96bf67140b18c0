// The cost of one user event in the real window, up to the painted frame that shows its result;
// and, as the floor that Qt sets, a label's text change in a bare window with its repaint.
//
// Runs without a display server (QT_QPA_PLATFORM=offscreen) unless QT_QPA_PLATFORM says
// otherwise. The counters give the paint events per event: they show that the frame measured
// is the one that shows the change.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <array>

#include "application_setup.h"
#include "bare_window.h"
#include "form1.h"
#include "lcd99.h"
#include "led.h"
#include "speed_button.h"
#include "track_bar.h"

namespace {

using talmun::TForm1;

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
  public:
    void watch(QWidget* widget) { widget->installEventFilter(this); }
    int paints(const QObject* widget) const { return counts_.value(widget); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++counts_[watched];
        return false;
    }

  private:
    QHash<const QObject*, int> counts_;
};

// What the event loop does once the handler has returned: the update requests posted by the
// changed widgets paint them and hand the frame to the window system.
void paintPendingFrame() {
    QCoreApplication::processEvents();
}

bool showAndWaitForFirstFrame(QWidget& window, PaintCounter& counter) {
    counter.watch(&window);
    window.show();
    QElapsedTimer clock;
    clock.start();
    while (counter.paints(&window) == 0 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    paintPendingFrame();
    return counter.paints(&window) > 0;
}

// The simulator's window, shown, with its changing parts watched.
struct ShownForm {
    PaintCounter counter;  // outlives the form it watches
    TForm1 form;
    bool shown = false;

    ShownForm() {
        for (QWidget* part : std::array<QWidget*, 5>{form.LCD991, form.LED1, form.LED2,
                                                     form.Memo1->viewport(), form.SpeedButton2})
            counter.watch(part);
        shown = showAndWaitForFirstFrame(form, counter);
    }
};

// Paint events per event of the watched parts, so the table shows what each frame painted.
void reportPaints(benchmark::State& state, const ShownForm& shown,
                  const std::array<int, 4>& start) {
    const std::array<const QObject*, 4> parts{shown.form.LCD991, shown.form.LED1, shown.form.LED2,
                                              shown.form.Memo1->viewport()};
    const std::array<const char*, 4> names{"lcd", "led1", "led2", "memo"};
    for (std::size_t i = 0; i < parts.size(); ++i)
        state.counters[names[i]] = benchmark::Counter(shown.counter.paints(parts[i]) - start[i],
                                                      benchmark::Counter::kAvgIterations);
}

std::array<int, 4> paintsSoFar(const ShownForm& shown) {
    return {shown.counter.paints(shown.form.LCD991), shown.counter.paints(shown.form.LED1),
            shown.counter.paints(shown.form.LED2),
            shown.counter.paints(shown.form.Memo1->viewport())};
}

// The slider moved at menu position 0, alternating between two positions, until the window
// shows the new measurement. Between 10 (560: both outputs off) and 90 (1840: both on) every
// part changes: the display text, both LEDs and the description; between 50 and 51 (1200,
// 1216) the LEDs stay.
void sliderChange(benchmark::State& state, int from, int to) {
    ShownForm shown;
    if (!shown.shown) return state.SkipWithError("the window was never painted");
    shown.form.TrackBar1->setValue(from);
    paintPendingFrame();
    const std::array<int, 4> start = paintsSoFar(shown);
    int position = to;
    for (auto _ : state) {
        const int lcdPaints = shown.counter.paints(shown.form.LCD991);
        shown.form.TrackBar1->setValue(position);
        paintPendingFrame();
        if (shown.counter.paints(shown.form.LCD991) == lcdPaints)
            return state.SkipWithError("the display was not painted in the frame");
        position = position == to ? from : to;
    }
    reportPaints(state, shown, start);
}

void BM_SliderChangeAllParts(benchmark::State& state) {
    sliderChange(state, 10, 90);
}
BENCHMARK(BM_SliderChangeAllParts);

void BM_SliderChangeDisplayOnly(benchmark::State& state) {
    sliderChange(state, 50, 51);
}
BENCHMARK(BM_SliderChangeDisplayOnly);

void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButtons buttons) {
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent event(type, centre, widget->mapToGlobal(centre), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// A click on the forward key in setting mode at the zero point (position 3), as the user
// makes it: the press, with the frame that shows the key pressed in, and the release, with
// the frame that shows it raised again and the next value on the display.
void BM_SettingStepClick(benchmark::State& state) {
    ShownForm shown;
    if (!shown.shown) return state.SkipWithError("the window was never painted");
    for (int i = 0; i < 3; ++i) shown.form.SpeedButton2->click();
    shown.form.LCD991Click();
    paintPendingFrame();
    const auto& device = shown.form.simulator().state();
    if (device.menumode || device.menuposition != 3)
        return state.SkipWithError("not in setting mode at the zero point");
    const std::array<int, 4> start = paintsSoFar(shown);
    const int keyStart = shown.counter.paints(shown.form.SpeedButton2);
    for (auto _ : state) {
        const int lcdPaints = shown.counter.paints(shown.form.LCD991);
        sendMouse(shown.form.SpeedButton2, QEvent::MouseButtonPress, Qt::LeftButton);
        paintPendingFrame();
        sendMouse(shown.form.SpeedButton2, QEvent::MouseButtonRelease, Qt::NoButton);
        paintPendingFrame();
        if (shown.counter.paints(shown.form.LCD991) == lcdPaints)
            return state.SkipWithError("the display was not painted in the frame");
    }
    reportPaints(state, shown, start);
    state.counters["key"] =
        benchmark::Counter(shown.counter.paints(shown.form.SpeedButton2) - keyStart,
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SettingStepClick);

// The floor: a label's text changed in a bare white 640 x 480 window, until it is painted.
void BM_BareLabelChange(benchmark::State& state) {
    PaintCounter counter;
    QWidget window;
    talmun::bench::makeBareWindow(window);
    auto* label = new QLabel("12.00", &window);
    label->setGeometry(373, 206, 201, 56);
    counter.watch(label);
    if (!showAndWaitForFirstFrame(window, counter))
        return state.SkipWithError("the window was never painted");
    const std::array<QString, 2> texts{"16.00", "12.00"};
    std::size_t next = 0;
    for (auto _ : state) {
        const int paints = counter.paints(label);
        label->setText(texts[next]);
        paintPendingFrame();
        if (counter.paints(label) == paints)
            return state.SkipWithError("the label was not painted in the frame");
        next = 1 - next;
    }
}
BENCHMARK(BM_BareLabelChange);

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    talmun::prepareApplication();
    QApplication app(argc, argv);
    talmun::setUpApplication();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
