#include "web_module.h"

#include <cmath>
#include <utility>
#include <vector>

#include "face_texts.h"
#include "module_calls.h"
#include "session_code.h"
#include "view_model.h"

namespace talmun {

namespace {

std::string& replyText() {
    static std::string text;
    return text;
}

// Writes `value` as the reply of `call`: a value of another type than the call declares
// does not compile.
template <typename Result>
Outcome answer(const CallOf<Result>&, const std::type_identity_t<Result>& value) {
    JsonWriter json(replyText());
    writeJson(json, value);
    return Outcome::ok;
}

Outcome fail(Outcome outcome, std::string message) {
    replyText() = std::move(message);
    return outcome;
}

// JavaScript hands over any number. A position is one within the slider's range; a fraction
// is dropped, as the slider would.
bool isSliderPosition(double position) {
    return position >= kTrackBar1Settings.minimum && position <= kTrackBar1Settings.maximum;
}

std::string sliderRangeMessage(double position) {
    return "slider position " + numberText(position) + " is out of range " +
           std::to_string(kTrackBar1Settings.minimum) + ".." +
           std::to_string(kTrackBar1Settings.maximum);
}

// The language of a tag that JavaScript hands over; a null pointer stands for the default.
std::optional<Language> languageOf(const char* tag) {
    return tag == nullptr ? Language::german : languageOfTag(tag);
}

std::string languageMessage(const char* tag) {
    std::string message = "language \"" + std::string(tag) + "\" is not one of ";
    for (const auto& [language, name] : kLanguageTags) {
        if (language != Language::german) message += ", ";
        message += '"';
        message += name;
        message += '"';
    }
    return message;
}

constexpr std::string_view kNotCreated = "the first event must be create";

struct DisplaySize {
    std::string_view name;
    double size;
};

// What keeps a display of this size from being drawn, or "" when nothing does. JSON has no
// infinite numbers, and a display of such a size could not be drawn anyway.
std::string sizeProblem(double width, double height) {
    if (!(width > 0) || !(height > 0)) return "display size: width and height must be positive";
    for (const DisplaySize& size : {DisplaySize{"width", width}, DisplaySize{"height", height}}) {
        if (!std::isfinite(size.size)) {
            return "display size: " + std::string(size.name) + " must be a finite number";
        }
    }
    return "";
}

DisplayGeometry geometryOf(const LcdMetrics& metrics) {
    const LcdGeometry geometry(metrics);
    DisplayGeometry reply;
    const LcdParts drawn = drawnUnlit();
    for (const auto& [part, name] : kPartNames) {
        reply.parts.push_back({part, drawn[static_cast<std::size_t>(part)]});
    }
    for (int cell = 0; cell < metrics.digits; ++cell) {
        std::vector<std::vector<LcdPoint>>& polygons = reply.cells.emplace_back();
        for (const LcdPolygon& polygon : geometry.partShapes(cell)) {
            polygons.emplace_back(polygon.corners.begin(), polygon.corners.begin() + polygon.count);
        }
    }
    return reply;
}

}  // namespace

std::optional<ScriptArgument> scriptArgument(const ScriptEvent& event) {
    if (event.syntax->argument == Argument::sessionCode) return event.argument;
    if (!event.argument.empty()) return *event.slider;
    return std::nullopt;
}

Record<std::string_view, Rgb> lookColours() {
    return {{
        {"window", kWindowColour},
        {"keyFace", kKeyFace},
        {"keyBevelOuterLight", kKeyBevel.outerLight},
        {"keyBevelInnerLight", kKeyBevel.innerLight},
        {"keyBevelInnerDark", kKeyBevel.innerDark},
        {"keyBevelOuterDark", kKeyBevel.outerDark},
        {"descriptionText", kDescriptionText},
        {"focusRing", kFocusRing},
    }};
}

Record<std::string_view, int> lookPixels() {
    return {{
        {"clientWidth", kClientWidth},
        {"clientHeight", kClientHeight},
        {"keyPressedShift", kKeyPressedShift},
        {"descriptionMargin", kDescriptionMargin},
        {"windowFontSize", kDefaultFontPixels},
    }};
}

Record<std::string_view, double> lookNumbers() {
    return {{{"descriptionLetterSpacing", kDescriptionLetterSpacing / 100.0}}};
}

Record<std::string_view, std::string_view> lookFonts() {
    return {{{"windowFont", kPageFontFamily}}};
}

Record<LedColor, int> ledSheetRows() {
    Record<LedColor, int> rows;
    for (const auto& [color, name] : kLedColorNames)
        rows.entries.emplace_back(color, ledSheetRow(color));
    return rows;
}

const std::string& moduleReply() {
    return replyText();
}

std::string& moduleInput() {
    static std::string text;
    return text;
}

Outcome WebSimulator::setLanguage(const char* tag) {
    const std::optional<Language> language = languageOf(tag);
    if (!language) return fail(Outcome::rangeError, languageMessage(tag));
    language_ = *language;
    return Outcome::ok;
}

Outcome WebSimulator::menu() const {
    if (!created_) return fail(Outcome::error, std::string(kNotCreated));
    return answer(simulator_calls::kMenu, menuMap(simulator_.state(), panel_.slider, language_));
}

Outcome WebSimulator::session() const {
    if (!created_) return fail(Outcome::error, std::string(kNotCreated));
    return answer(simulator_calls::kSession, encodeSession(snapshotOf(simulator_, panel_)));
}

Outcome WebSimulator::restore(std::string_view code) {
    if (created_) return fail(Outcome::error, "the simulator is created only once");
    const DecodedSession decoded = decodeSession(code);
    if (!decoded.snapshot) return fail(Outcome::error, decoded.error);
    panel_.slider = decoded.snapshot->slider;
    simulator_.FormRestore(*decoded.snapshot);
    created_ = true;
    return Outcome::ok;
}

Outcome WebSimulator::check(std::string_view text) const {
    if (!created_) return fail(Outcome::error, std::string(kNotCreated));
    const ExerciseReading reading = readExercise(text);
    if (!reading.exercise) return fail(Outcome::error, reading.fault);
    const std::vector<std::string> unmet = unmetGoals(*reading.exercise, device_);
    return answer(simulator_calls::kCheck, CheckResult{unmet.empty(), unmet});
}

Outcome WebSimulator::run(Event event, double position) {
    if (event == Event::create && created_) {
        return fail(Outcome::error, "the simulator is created only once");
    }
    if (event != Event::create && !created_) {
        return fail(Outcome::error, std::string(kNotCreated));
    }
    if (movesSlider(event)) {
        if (!isSliderPosition(position)) {
            return fail(Outcome::rangeError, sliderRangeMessage(position));
        }
        panel_.slider = static_cast<int>(position);
    }
    created_ = true;
    apply(simulator_, event);
    return Outcome::ok;
}

Outcome WebSimulator::panel() const {
    return answer(simulator_calls::kPanel, PanelState{
                                               .value = panel_.display.Value(),
                                               .cells = panel_.display.cells(),
                                               .led1 = panel_.led1,
                                               .led2 = panel_.led2,
                                               .description = description(),
                                               .unitCaption = panel_.label,
                                               .sliderPosition = panel_.slider,
                                               .reading = spokenReading(panel_.display.cells()),
                                               .measuredReading = measuredReading(),
                                           });
}

Outcome WebSimulator::outputs() const {
    if (!created_) return fail(Outcome::error, std::string(kNotCreated));
    return answer(simulator_calls::kOutputs,
                  switchdiagram(simulator_.state(), panel_.slider, {panel_.led1, panel_.led2}));
}

// Before the start the display's own text.
std::string WebSimulator::measuredReading() const {
    if (!created_) return spokenReading(panel_.display.cells());
    return measuredReadingOf(device_);
}

std::string WebSimulator::description() const {
    return descriptionIn(device_, language_);
}

namespace web_module {

Outcome readScript(std::string_view text) {
    const ScriptReading reading = talmun::readScript(text);
    if (!reading.fault.empty()) return fail(Outcome::error, reading.fault);
    return answer(module_calls::kReadScript, reading);
}

Outcome exercise(std::string_view text) {
    const ExerciseReading reading = readExercise(text);
    if (!reading.exercise) return fail(Outcome::error, reading.fault);
    return answer(module_calls::kExercise, *reading.exercise);
}

Outcome exercises() {
    return answer(module_calls::kExercises, builtinExercises());
}

Outcome window() {
    return answer(module_calls::kWindow, WindowSettings{});
}

Outcome controls(const char* tag) {
    const std::optional<Language> language = languageOf(tag);
    if (!language) return fail(Outcome::rangeError, languageMessage(tag));
    std::vector<Control> controls;
    for (const ControlLayout& layout : kControlLayout) controls.push_back({&layout, *language});
    return answer(module_calls::kControls, controls);
}

Outcome faceTexts(const char* tag) {
    const std::optional<Language> language = languageOf(tag);
    if (!language) return fail(Outcome::rangeError, languageMessage(tag));
    Record<std::string_view, std::string_view> texts;
    for (const FaceText& face : talmun::faceTexts()) {
        texts.entries.emplace_back(face.id, face.text.in(*language));
    }
    return answer(module_calls::kFaceTexts, texts);
}

// Which form of a counting text `count` takes in the language of `tag`.
Outcome pluralForm(const char* tag, double count) {
    const std::optional<Language> language = languageOf(tag);
    if (!language) return fail(Outcome::rangeError, languageMessage(tag));
    if (!std::isfinite(count) || count != std::trunc(count)) {
        return fail(Outcome::rangeError, "a count is a whole number");
    }
    return answer(module_calls::kPluralForm,
                  talmun::pluralForm(*language, static_cast<long>(count)));
}

Outcome languages() {
    std::vector<Language> languages;
    for (const auto& [language, tag] : kLanguageTags) languages.push_back(language);
    return answer(module_calls::kLanguages, languages);
}

Outcome displaySettings() {
    return answer(module_calls::kDisplaySettings, kLCD991Settings);
}

Outcome sliderSettings() {
    return answer(module_calls::kSliderSettings, kTrackBar1Settings);
}

Outcome sliderKeys() {
    return answer(module_calls::kSliderKeys, SliderKeys{});
}

Outcome shortcuts() {
    return answer(module_calls::kShortcuts, kControlShortcuts);
}

Outcome look() {
    return answer(module_calls::kLook, Look{});
}

Outcome ledColors() {
    return answer(module_calls::kLedColors, LedColors{});
}

Outcome ledSheet() {
    return answer(module_calls::kLedSheet, kLedSheet);
}

Outcome displayGeometry(double width, double height) {
    const std::string problem = sizeProblem(width, height);
    if (!problem.empty()) return fail(Outcome::rangeError, problem);
    return answer(module_calls::kDisplayGeometry,
                  geometryOf(lcdMetrics(kLCD991Settings, width, height)));
}

}  // namespace web_module

}  // namespace talmun
