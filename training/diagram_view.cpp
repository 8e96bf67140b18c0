/*
 * Turns a switch diagram into the texts a face shows and reads out for it, in the chosen language.
 * Small tables map each case of the rule, reach, mode, beyond-the-range side and slider course to
 * face-text ids, and static_asserts check each table against its enum. diagramsViewOf sets the
 * shared heading, then calls outputViewOf once per output. outputViewOf fills that output's
 * labels, notes and spoken sentences from those tables, using helpers for thresholds and for a
 * verdict the LED does not yet show. Each id goes to faceTextIn with the named values it fills in.
 */
#include "diagram_view.h"

#include <algorithm>
#include <string_view>

#include "display_model.h"
#include "enum_table.h"
#include "face_text_fill.h"

namespace talmun {

namespace {

// The face texts of each case; "" where the case needs no word. What a rule says: short
// under the axis, as the figure's first sentence, and as the picture's summary.
struct RuleTexts {
    std::string_view shortText;
    std::string_view sentence;
    std::string_view summary;
};
constexpr EnumTable<SwitchRule, RuleTexts> kRuleTexts = {{
    {SwitchRule::band, {"", "diagram.rule.band", "diagram.summary.band"}},
    {SwitchRule::noBand, {"diagram.short.noBand", "diagram.rule.noBand", "diagram.summary.noBand"}},
    {SwitchRule::none, {"diagram.short.none", "diagram.rule.none", "diagram.summary.none"}},
}};
static_assert(coversEachInOrder(kRuleTexts));

// What a reach says, short under the axis and as a sentence; only hysteresis mode has one,
// comparison mode says so by its rule.
struct ReachTexts {
    std::string_view shortText;
    std::string_view sentence;
};
constexpr EnumTable<SwitchReach, ReachTexts> kReachTexts = {{
    {SwitchReach::bothWays, {"", ""}},
    {SwitchReach::neverOn, {"diagram.short.neverOn", "diagram.reach.neverOn"}},
    {SwitchReach::neverOff, {"diagram.short.neverOff", "diagram.reach.neverOff"}},
    {SwitchReach::never, {"diagram.short.never", "diagram.reach.never"}},
}};
static_assert(coversEachInOrder(kReachTexts));

constexpr EnumTable<SwitchMode, std::string_view> kModeTexts = {{
    {SwitchMode::hysteresis, "diagram.mode.hysteresis"},
    {SwitchMode::comparison, "diagram.mode.comparison"},
}};
static_assert(coversEachInOrder(kModeTexts));

// A threshold's label beyond the range carries an arrow to the side it lies beyond.
constexpr EnumTable<Beyond, std::string_view> kBeyondTexts = {{
    {Beyond::within, ""},
    {Beyond::below, "diagram.beyond.below"},
    {Beyond::above, "diagram.beyond.above"},
}};
static_assert(coversEachInOrder(kBeyondTexts));

// A course says a sentence where it confuses: a falling one, or a range of one value.
constexpr EnumTable<SliderCourse, std::string_view> kCourseSentence = {{
    {SliderCourse::rising, ""},
    {SliderCourse::falling, "diagram.course.falling"},
    {SliderCourse::constant, "diagram.course.constant"},
}};
static_assert(coversEachInOrder(kCourseSentence));

constexpr std::string_view kRisingLegend = "diagram.rising";
constexpr std::string_view kFallingLegend = "diagram.falling";

std::string stateText(bool lit, Language language) {
    return faceTextIn(lit ? "diagram.state.on" : "diagram.state.off", language);
}

// The axis runs from the lowest value of the range to the highest, whichever way the slider
// turns it.
Beyond beyondOf(std::int32_t value, const SwitchDiagram& diagram) {
    // Taking the minimum and maximum keeps a falling diagram right: from 100 to 0, a value of -5
    // is below and 120 is above.
    const std::int32_t low = std::min(diagram.from.value, diagram.to.value);
    const std::int32_t high = std::max(diagram.from.value, diagram.to.value);
    if (value < low) return Beyond::below;
    if (value > high) return Beyond::above;
    return Beyond::within;
}

// The label is built in two passes. The reading first fills the threshold's own id. Only beyond
// the range is that label then wrapped in the arrow text, so a threshold within the range keeps
// the plain label.
ThresholdView thresholdOf(std::string_view id, const CountText& count, const SwitchDiagram& diagram,
                          Language language) {
    ThresholdView view;
    view.value = count.value;
    view.beyond = beyondOf(count.value, diagram);
    const std::string reading = readingOfText(count.text);
    view.label = faceTextIn(id, language, {{"value", reading}});
    const std::string_view arrow = entryOf(kBeyondTexts, view.beyond);
    if (!arrow.empty()) view.label = faceTextIn(arrow, language, {{"label", view.label}});
    return view;
}

// The verdict that the LED does not show yet, if any.
std::optional<bool> pendingOf(const OutputDiagram& output) {
    // A verdict of keeps means no change is due. Otherwise the verdict is pending only while it
    // differs from the LED: on with the LED dark gives true, while on with it lit gives nothing.
    if (output.verdict == SwitchVerdict::keeps) return std::nullopt;
    const bool on = output.verdict == SwitchVerdict::on;
    if (on == output.lit) return std::nullopt;
    return on;
}

OutputDiagramView outputViewOf(const SwitchDiagram& diagram, const OutputDiagram& output,
                               Language language) {
    OutputDiagramView view;
    view.output = output;
    const std::string number = std::to_string(output.number);
    const std::string on = readingOfText(output.setpoint.text);
    const std::string off = readingOfText(output.resetpoint.text);
    const std::string value = readingOfText(diagram.value.text);
    const std::string state = stateText(output.lit, language);
    const bool hysteresis = output.mode == SwitchMode::hysteresis;
    const RuleTexts& ruleTexts = entryOf(kRuleTexts, output.rule);

    // One set of values is passed to each of the three summary ids, whichever rule is chosen.
    view.summary = faceTextIn(
        ruleTexts.summary, language,
        {{"number", number}, {"on", on}, {"off", off}, {"state", state}, {"value", value}});
    view.heading = faceTextIn(
        "diagram.title", language,
        {{"number", number}, {"mode", faceTextIn(entryOf(kModeTexts, output.mode), language)}});
    view.led = faceTextIn("diagram.led", language, {{"state", state}});
    view.onLevel = stateText(true, language);
    view.offLevel = stateText(false, language);
    view.zeroPoint =
        faceTextIn("diagram.zeroPoint", language, {{"value", readingOfText(diagram.from.text)}});
    view.endPoint =
        faceTextIn("diagram.endPoint", language, {{"value", readingOfText(diagram.to.text)}});
    // Only a falling diagram gets a short course note under the axis. The course sentence further
    // down is chosen from diagram.course instead.
    if (diagram.falling) view.course = faceTextIn("diagram.short.falling", language);
    // With the none rule, setpoint and resetpoint are left as the view's defaults.
    if (output.rule != SwitchRule::none) {
        view.setpoint = thresholdOf("diagram.setpoint", output.setpoint, diagram, language);
        view.resetpoint = thresholdOf("diagram.resetpoint", output.resetpoint, diagram, language);
    }
    if (output.rule == SwitchRule::band) {
        view.legend = {faceTextIn(kRisingLegend, language), faceTextIn(kFallingLegend, language)};
    }
    const ReachTexts& reach = entryOf(kReachTexts, output.reach);
    // The reach note is added only in hysteresis mode, and empty ids are skipped, so notes hold
    // zero, one or two entries. For example, band with bothWays gives none, and noBand in
    // hysteresis with neverOn gives two.
    for (const std::string_view id : {ruleTexts.shortText, hysteresis ? reach.shortText : ""}) {
        if (!id.empty()) view.notes.push_back(faceTextIn(id, language));
    }
    view.value = value;
    view.pending = pendingOf(output);

    // The rule's sentence always comes first. The reach, course and pending sentences follow in
    // that order, each only when it has something to say.
    view.sentences.push_back(faceTextIn(ruleTexts.sentence, language, {{"on", on}, {"off", off}}));
    if (hysteresis && !reach.sentence.empty()) {
        view.sentences.push_back(faceTextIn(reach.sentence, language));
    }
    if (const std::string_view course = entryOf(kCourseSentence, diagram.course); !course.empty()) {
        view.sentences.push_back(faceTextIn(course, language,
                                            {{"from", readingOfText(diagram.from.text)},
                                             {"to", readingOfText(diagram.to.text)},
                                             {"value", value}}));
    }
    // The last sentence tells the state the LED is about to take, from the pending value set
    // above.
    if (view.pending) {
        view.sentences.push_back(faceTextIn("diagram.pending", language,
                                            {{"state", stateText(*view.pending, language)}}));
    }
    return view;
}

}  // namespace

DiagramsView diagramsViewOf(const SwitchDiagram& diagram, Language language) {
    DiagramsView view;
    view.heading = faceTextIn("diagram.heading", language);
    view.diagram = diagram;
    // Assigns into view.outputs by index rather than appending, so it relies on view.outputs
    // already having a slot for each entry of diagram.outputs.
    for (std::size_t i = 0; i < diagram.outputs.size(); ++i) {
        view.outputs[i] = outputViewOf(diagram, diagram.outputs[i], language);
    }
    return view;
}

}  // namespace talmun
