// The simulator for a web page: the core behind a headless panel, plus the window's tables,
// texts and the display's geometry, handed to JavaScript as plain objects and arrays.
//
// The binding uses embind rather than a plain C interface: embind turns the UTF-8 texts into
// JavaScript strings and builds plain objects and arrays (through emscripten::val), and it
// gives the simulator a JavaScript class with one method per event. With a C interface the
// page would read strings and structures out of the module's memory and manage their
// lifetime itself, which is simulator plumbing that the page should not hold.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <string>
#include <string_view>

#include "control_layout.h"
#include "display_model.h"
#include "events.h"
#include "headless_panel.h"
#include "lcd_geometry.h"
#include "panel_settings.h"
#include "simulator.h"
#include "texts.h"

namespace talmun {

namespace {

using emscripten::val;

val text(std::string_view utf8) {
    return val(std::string(utf8));
}

// Throws a JavaScript error of the given type. The message is a val already, so that no C++
// object is left behind when the throw leaves through the C++ frames.
[[noreturn]] void throwError(const char* type, const val& message) {
    val::global(type).new_(message).throw_();
}

constexpr std::array<std::string_view, 8> kKindNames = {
    "image", "led", "unitLabel", "key", "staticText", "display", "slider", "memo"};
constexpr std::array<std::string_view, 3> kCursorNames = {"arrow", "pointingHand", "forbidden"};
constexpr std::array<std::string_view, 3> kLedColorNames = {"red", "green", "yellow"};

constexpr std::array<std::pair<const char*, int>, 8> kSegmentBitNames = {{
    {"a", kSegA},
    {"b", kSegB},
    {"c", kSegC},
    {"d", kSegD},
    {"e", kSegE},
    {"f", kSegF},
    {"g", kSegG},
    {"colon", kColon},
}};

template <typename Enum, std::size_t N>
val nameOf(const std::array<std::string_view, N>& names, Enum value) {
    return text(names.at(static_cast<std::size_t>(value)));
}

val rgb(Rgb colour) {
    val result = val::object();
    result.set("red", colour.red);
    result.set("green", colour.green);
    result.set("blue", colour.blue);
    return result;
}

val point(LcdPoint p) {
    val result = val::object();
    result.set("x", p.x);
    result.set("y", p.y);
    return result;
}

val rect(const LcdRect& r) {
    val result = val::object();
    result.set("x", r.x);
    result.set("y", r.y);
    result.set("width", r.width);
    result.set("height", r.height);
    return result;
}

val cellsOf(const LcdCells& cells) {
    val result = val::array();
    for (const LcdCell& cell : cells) {
        val entry = val::object();
        entry.set("character", std::string(1, cell.character));
        entry.set("pointBefore", cell.pointBefore);
        entry.set("segments", int(segmentsOf(cell.character)));
        result.call<void>("push", entry);
    }
    return result;
}

bool isSliderPosition(int position) {
    return position >= kTrackBar1Settings.minimum && position <= kTrackBar1Settings.maximum;
}

// The simulated device behind one page, with the panel that the page draws from.
class WebSimulator {
  public:
    WebSimulator() : simulator_(panel_) {}

    void create(int sliderPosition) {
        if (created_) throwError("Error", text("the simulator is created only once"));
        requireSliderPosition(sliderPosition);
        panel_.slider = sliderPosition;
        created_ = true;
        apply(simulator_, Event::create);
    }
    void slider(int position) {
        requireCreated();
        requireSliderPosition(position);
        panel_.slider = position;
        apply(simulator_, Event::slider);
    }
    void back() { run(Event::back); }
    void fwd() { run(Event::fwd); }
    void both() { run(Event::both); }
    void unit() { run(Event::unit); }

    val panel() const {
        val result = val::object();
        result.set("value", panel_.display.Value());
        result.set("cells", cellsOf(panel_.display.cells()));
        result.set("led1", panel_.led1);
        result.set("led2", panel_.led2);
        result.set("description", panel_.memo);
        result.set("unitCaption", panel_.label);
        result.set("sliderPosition", panel_.slider);
        return result;
    }

  private:
    void run(Event event) {
        requireCreated();
        apply(simulator_, event);
    }
    void requireCreated() const {
        if (!created_) throwError("Error", text("the first event must be create"));
    }
    static void requireSliderPosition(int position) {
        if (isSliderPosition(position)) return;
        const val message("slider position " + std::to_string(position) + " is out of range " +
                          std::to_string(kTrackBar1Settings.minimum) + ".." +
                          std::to_string(kTrackBar1Settings.maximum));
        throwError("RangeError", message);
    }

    HeadlessPanel panel_;
    Simulator simulator_;
    bool created_ = false;
};

val window() {
    val result = val::object();
    result.set("caption", text(kWindowCaption));
    result.set("clientWidth", kClientWidth);
    result.set("clientHeight", kClientHeight);
    result.set("fontFamily", text(kArial));
    result.set("defaultFontPixels", kDefaultFontPixels);
    return result;
}

val controls() {
    val result = val::array();
    for (const ControlLayout& layout : kControlLayout) {
        const ControlText& texts = controlText(layout.name);
        val control = val::object();
        control.set("name", text(layout.name));
        control.set("kind", nameOf(kKindNames, layout.kind));
        control.set("x", layout.x);
        control.set("y", layout.y);
        control.set("width", layout.width);
        control.set("height", layout.height);
        control.set("fontPixels", layout.fontPixels);
        control.set("bold", layout.bold);
        control.set("cursor", nameOf(kCursorNames, layout.cursor));
        control.set("caption", text(texts.caption));
        control.set("hint", text(texts.hint));
        result.call<void>("push", control);
    }
    return result;
}

val displaySettings() {
    const LcdSettings& settings = kLCD991Settings;
    val result = val::object();
    result.set("digitNum", settings.digitNum);
    result.set("digitSpacing", settings.digitSpacing);
    result.set("segmentSize", settings.segmentSize);
    result.set("dotSpacing", settings.dotSpacing);
    result.set("gapX", settings.gapX);
    result.set("gapY", settings.gapY);
    result.set("onColor", rgb(settings.onColor));
    result.set("offColor", rgb(settings.offColor));
    result.set("color", rgb(settings.color));
    return result;
}

val sliderSettings() {
    const SliderSettings& settings = kTrackBar1Settings;
    val result = val::object();
    result.set("minimum", settings.minimum);
    result.set("maximum", settings.maximum);
    result.set("start", settings.start);
    result.set("lineSize", settings.lineSize);
    result.set("pageSize", settings.pageSize);
    result.set("tickInterval", settings.tickInterval);
    return result;
}

val ledColors() {
    val result = val::object();
    result.set("LED1", nameOf(kLedColorNames, kLED1Color));
    result.set("LED2", nameOf(kLedColorNames, kLED2Color));
    return result;
}

val ledSheet() {
    val rows = val::object();
    for (const LedColor color : {LedColor::red, LedColor::green, LedColor::yellow}) {
        rows.set(nameOf(kLedColorNames, color), ledSheetRow(color));
    }
    val result = val::object();
    result.set("cellWidth", kLedSheet.cellWidth);
    result.set("cellHeight", kLedSheet.cellHeight);
    result.set("unlitColumn", kLedSheet.unlitColumn);
    result.set("litColumn", kLedSheet.litColumn);
    result.set("disabledRow", kLedSheet.disabledRow);
    result.set("rows", rows);
    return result;
}

val segmentBits() {
    val result = val::object();
    for (const auto& [name, bit] : kSegmentBitNames) result.set(name, bit);
    return result;
}

val metricsObject(const LcdMetrics& metrics) {
    val result = val::object();
    result.set("width", metrics.width);
    result.set("height", metrics.height);
    result.set("digits", metrics.digits);
    result.set("digitSpacing", metrics.digitSpacing);
    result.set("segmentSize", metrics.segmentSize);
    result.set("gapX", metrics.gapX);
    result.set("gapY", metrics.gapY);
    return result;
}

val displayMetrics(double width, double height) {
    return metricsObject(lcdMetrics(kLCD991Settings, width, height));
}

// More cells than this would be far too narrow to draw on any screen.
constexpr int kMostDigits = 64;

LcdMetrics metricsFrom(const val& object) {
    LcdMetrics metrics{object["width"].as<double>(),       object["height"].as<double>(),
                       object["digits"].as<int>(),         object["digitSpacing"].as<double>(),
                       object["segmentSize"].as<double>(), object["gapX"].as<double>(),
                       object["gapY"].as<double>()};
    if (metrics.digits < 1 || metrics.digits > kMostDigits) {
        throwError("RangeError", text("display metrics: digits must be 1..64"));
    }
    if (!(metrics.width > 0) || !(metrics.height > 0)) {
        throwError("RangeError", text("display metrics: width and height must be positive"));
    }
    return metrics;
}

val displayGeometry(const val& metricsObject) {
    const LcdMetrics metrics = metricsFrom(metricsObject);
    const LcdGeometry geometry(metrics);
    val result = val::array();
    for (int cell = 0; cell < metrics.digits; ++cell) {
        val segments = val::array();
        for (Segment segment : kSevenSegments) {
            const LcdPolygon polygon = geometry.segmentShape(cell, segment);
            val corners = val::array();
            for (int i = 0; i < polygon.count; ++i)
                corners.call<void>("push", point(polygon.corners[i]));
            segments.call<void>("push", corners);
        }
        const auto colon = geometry.colonRects(cell);
        val colonRects = val::array();
        colonRects.call<void>("push", rect(colon[0]));
        colonRects.call<void>("push", rect(colon[1]));
        val entry = val::object();
        entry.set("rect", rect(geometry.cellRect(cell)));
        entry.set("segments", segments);
        entry.set("point", rect(geometry.pointRect(cell)));
        entry.set("colon", colonRects);
        result.call<void>("push", entry);
    }
    return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(talmun) {
    emscripten::class_<WebSimulator>("Simulator")
        .constructor<>()
        .function("create", &WebSimulator::create)
        .function("slider", &WebSimulator::slider)
        .function("back", &WebSimulator::back)
        .function("fwd", &WebSimulator::fwd)
        .function("both", &WebSimulator::both)
        .function("unit", &WebSimulator::unit)
        .function("panel", &WebSimulator::panel);
    emscripten::function("window", &window);
    emscripten::function("controls", &controls);
    emscripten::function("displaySettings", &displaySettings);
    emscripten::function("sliderSettings", &sliderSettings);
    emscripten::function("ledColors", &ledColors);
    emscripten::function("ledSheet", &ledSheet);
    emscripten::function("segmentBits", &segmentBits);
    emscripten::function("displayMetrics", &displayMetrics);
    emscripten::function("displayGeometry", &displayGeometry);
}

}  // namespace talmun
