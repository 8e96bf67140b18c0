/*
 * Implements the module's calls. Each call checks the numbers, tags and texts that JavaScript
 * hands over, then asks a session, a course or a constant table for its result. The result is
 * written as JSON into one shared reply text through answer, or a failure's message is stored
 * there through fail. Text arguments come from one shared input text that talmun_input sizes.
 * WebSession wraps a session and a course: exercises are added first, startCourse then fixes the
 * course, and only after it may course exercises be opened or reported on.
 */
#include "web_module.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "face_texts.h"
#include "module_calls.h"
#include "session_code.h"
#include "tutor.h"
#include "view_model.h"

namespace talmun {

namespace {

// The one reply text for every call, a function-local static built on first use; fail replaces it
// and answer writes into it, so what moduleReply returns holds only until the next call.
std::string& replyText() {
    static std::string text;
    return text;
}

// Writes `value` as the reply of `call`: a value of another type than the call declares
// does not compile.
template <typename Result>
CallOutcome answer(const CallOf<Result>&, const std::type_identity_t<Result>& value) {
    // Result is deduced from the call alone, since std::type_identity_t keeps `value` out of
    // deduction; the value is then written as JSON into the shared reply text.
    JsonWriter json(replyText());
    writeJson(json, value);
    return CallOutcome::ok;
}

// Returns the outcome it is given, so each caller picks error or rangeError; the message replaces
// the reply text that the page reads as the failure.
CallOutcome fail(CallOutcome outcome, std::string message) {
    replyText() = std::move(message);
    return outcome;
}

// JavaScript hands over any number. A position is one within the slider's range; a fraction
// is dropped, as the slider would.
bool isSliderPosition(double position) {
    // Both bounds are inclusive and NaN fails both tests; minimum + 0.5 passes and is later cut to
    // minimum by optionalPosition, while maximum + 0.5 fails.
    return position >= kTrackBar1Settings.minimum && position <= kTrackBar1Settings.maximum;
}

std::string sliderRangeMessage(double position) {
    return "slider position " + numberText(position) + " is out of range " +
           std::to_string(kTrackBar1Settings.minimum) + ".." +
           std::to_string(kTrackBar1Settings.maximum);
}

// The language of a tag that JavaScript hands over; a null pointer stands for the default.
std::optional<Language> languageOf(const char* tag) {
    // An unknown tag gives no language, and the callers then fail with rangeError.
    return tag == nullptr ? Language::german : languageOfTag(tag);
}

std::string languageMessage(const char* tag) {
    // `tag` is never null here, since languageOf maps a null tag to german and callers build this
    // message only when no language was found.
    std::string message = "language \"" + std::string(tag) + "\" is not one of ";
    for (const auto& [language, name] : kLanguageTags) {
        if (language != Language::german) message += ", ";
        message += '"';
        message += name;
        message += '"';
    }
    return message;
}

// Pairs a dimension's name with its value so that one loop can name whichever one fails.
struct DisplaySize {
    std::string_view name;
    double size;
};

// What keeps a display of this size from being drawn, or "" when nothing does. JSON has no
// infinite numbers, and a display of such a size could not be drawn anyway.
std::string sizeProblem(double width, double height) {
    // The negated tests also catch NaN, which fails every comparison, so a NaN size is reported as
    // not positive; +infinity passes here and is caught by the loop, e.g. width infinity gives
    // "display size: width must be a finite number".
    if (!(width > 0) || !(height > 0)) return "display size: width and height must be positive";
    for (const DisplaySize& size : {DisplaySize{"width", width}, DisplaySize{"height", height}}) {
        if (!std::isfinite(size.size)) {
            return "display size: " + std::string(size.name) + " must be a finite number";
        }
    }
    // An empty text means the size can be drawn; displayGeometry tests for it with empty().
    return "";
}

// Builds the reply from one LcdGeometry: each named part with its drawnUnlit entry, then for each
// of the metrics' digit cells the polygons that partShapes gives for it.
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
            // Only the first `count` corners of a polygon hold its shape, so the rest of its
            // corners are not copied.
            polygons.emplace_back(polygon.corners.begin(), polygon.corners.begin() + polygon.count);
        }
    }
    return reply;
}

// A slider position JavaScript may leave out (NaN): none for the default, else one in range.
struct OptionalPosition {
    // No position with inRange true stands for the default; no position with inRange false marks a
    // rejected number.
    std::optional<int> position;
    bool inRange = true;
};

OptionalPosition optionalPosition(double position) {
    // NaN gives the default; a number in range is truncated toward zero, so 2.9 becomes 2.
    if (std::isnan(position)) return {};
    if (!isSliderPosition(position)) return {std::nullopt, false};
    return {static_cast<int>(position)};
}

ExerciseStart exerciseStart(bool keepDevice) {
    return keepDevice ? ExerciseStart::keepDevice : ExerciseStart::play;
}

// The milliseconds of playFor as a budget; none for a time that is no finite number at or
// above 0, or beyond what a budget holds.
std::optional<std::chrono::microseconds> budgetOf(double milliseconds) {
    // At most 1e9 ms, i.e. 1e12 µs, far inside int64; NaN, negatives and infinity fail the test.
    // 16.6 ms becomes 16600 µs, and fractions of a microsecond are dropped, so 0.0004 ms becomes
    // 0.
    constexpr double kMostMilliseconds = 1e9;  // some eleven days: far beyond any frame
    if (!(milliseconds >= 0 && milliseconds <= kMostMilliseconds)) return std::nullopt;
    return std::chrono::microseconds(static_cast<std::int64_t>(milliseconds * 1000));
}

// startPace takes only whole numbers from 1 up to this bound, which an int holds.
constexpr double kMostStepsPerSecond = 1e6;

// A count that JavaScript hands over: none for one that is no whole number at or above 0 or
// beyond what a count holds here.
std::optional<std::size_t> countOf(double number) {
    // 1e15 lies below 2^53, so every whole number in range is exact; 3.0 gives 3, while 2.5, -1,
    // NaN and infinity give none.
    constexpr double kMostCount = 1e15;  // whole numbers a double holds exactly
    if (!(number >= 0 && number <= kMostCount) || number != std::trunc(number)) return {};
    return static_cast<std::size_t>(number);
}

std::string countMessage(std::string_view what, double number) {
    return std::string(what) + " " + numberText(number) + " is no whole number at or above 0";
}

// The message key that startCourse's reply carries when resuming the course fails.
constexpr std::string_view kResumeFailedText = "scorm.resumeFailed";

}  // namespace

// The whole exercise text is read again on every call just to take its title.
Bilingual builtinTitle(const BuiltinExercise& builtin) {
    // The built-ins are read in their own tests; one that did not read would have no title.
    const ExerciseReading reading = readExercise(builtin.text);
    return reading.exercise ? reading.exercise->title : Bilingual{};
}

// Changes appear in the order of kChangeNames, and only those set; no changes give an empty list.
std::vector<Change> changeList(Changes changes) {
    std::vector<Change> list;
    for (const auto& [change, word] : kChangeNames) {
        if (changes.has(change)) list.push_back(change);
    }
    return list;
}

// A session-code argument is handed over as its text; any other written argument is replaced by
// the slider value that the event holds, which this relies on being set; no argument gives none.
std::optional<ScriptArgument> scriptArgument(const ScriptEvent& event) {
    if (event.syntax->argument == Argument::sessionCode) return event.argument;
    if (!event.argument.empty()) return *event.slider;
    return std::nullopt;
}

// The names are the keys that JavaScript reads, in the listed order.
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
        {"diagramGround", kDiagramGround},
        {"diagramInk", kDiagramInk},
        {"diagramGrid", kDiagramGrid},
        {"diagramAxis", kDiagramAxis},
        {"diagramGuide", kDiagramGuide},
        {"diagramRedLine", entryOf(kDiagramShades, LedColor::red).line},
        {"diagramRedLit", entryOf(kDiagramShades, LedColor::red).lit},
        {"diagramGreenLine", entryOf(kDiagramShades, LedColor::green).line},
        {"diagramGreenLit", entryOf(kDiagramShades, LedColor::green).lit},
        {"diagramYellowLine", entryOf(kDiagramShades, LedColor::yellow).line},
        {"diagramYellowLit", entryOf(kDiagramShades, LedColor::yellow).lit},
    }};
}

Record<std::string_view, int> lookPixels() {
    return {{
        {"clientWidth", kClientWidth},
        {"clientHeight", kClientHeight},
        {"keyPressedShift", kKeyPressedShift},
        {"descriptionMargin", kDescriptionMargin},
        {"windowFontSize", kDefaultFontPixels},
        {"focusRingWidth", kFocusRingWidth},
        {"focusRingOffset", kFocusRingOffset},
    }};
}

// The letter spacing constant is divided by 100, so a constant of 50 would be handed over as 0.5.
Record<std::string_view, double> lookNumbers() {
    return {{
        {"descriptionLetterSpacing", kDescriptionLetterSpacing / 100.0},
        {"diagramBandOpacity", kDiagramBandOpacity},
    }};
}

Record<std::string_view, std::string_view> lookFonts() {
    return {{{"windowFont", kPageFontFamily}}};
}

// One row per colour, in the order of kLedColorNames, each from ledSheetRow.
Record<LedColor, int> ledSheetRows() {
    Record<LedColor, int> rows;
    for (const auto& [color, name] : kLedColorNames)
        rows.entries.emplace_back(color, ledSheetRow(color));
    return rows;
}

const std::string& moduleReply() {
    return replyText();
}

// The one input text: talmun_input sizes it, JavaScript fills it, and calls that take text read it
// as a string_view, so it must stay unchanged during the call.
std::string& moduleInput() {
    static std::string text;
    return text;
}

// On success nothing is written, so the reply text still holds the previous call's reply.
CallOutcome WebSession::done(const Outcome& outcome) {
    if (!outcome) return fail(CallOutcome::error, outcome.fault);
    return CallOutcome::ok;
}

// A position out of range is refused before the session is touched.
CallOutcome WebSession::create(double position) {
    const OptionalPosition slider = optionalPosition(position);
    if (!slider.inRange) return fail(CallOutcome::rangeError, sliderRangeMessage(position));
    return done(session_.create(slider.position));
}

CallOutcome WebSession::restore(std::string_view code) {
    return done(session_.restore(code));
}

CallOutcome WebSession::start(std::optional<std::string_view> code, double position) {
    const OptionalPosition slider = optionalPosition(position);
    if (!slider.inRange) return fail(CallOutcome::rangeError, sliderRangeMessage(position));
    SessionStart reply;
    // A damaged code does not fail the call: it still reports ok, with a problem that carries
    // kDamagedCodeText and the session's fault.
    if (std::optional<std::string> fault = session_.open(code, slider.position)) {
        reply.problem = StartProblem{kDamagedCodeText, std::move(*fault)};
    }
    return answer(session_calls::kStart, reply);
}

CallOutcome WebSession::reset() {
    return done(session_.reset());
}

// The word is checked before the position; a refused event gives error, an applied one the list of
// changes it made.
CallOutcome WebSession::event(const char* word, double position) {
    const std::optional<Event> event = eventOfWord(word);
    if (!event) {
        return fail(CallOutcome::rangeError, "no event \"" + std::string(word) + "\"");
    }
    const OptionalPosition slider = optionalPosition(position);
    if (!slider.inRange) return fail(CallOutcome::rangeError, sliderRangeMessage(position));
    const Outcome outcome = session_.apply(*event, slider.position);
    if (!outcome) return fail(CallOutcome::error, outcome.fault);
    return answer(session_calls::kEvent, changeList(outcome.changes));
}

// A null tag sets german, like languageOf everywhere.
CallOutcome WebSession::setLanguage(const char* tag) {
    const std::optional<Language> language = languageOf(tag);
    if (!language) return fail(CallOutcome::rangeError, languageMessage(tag));
    session_.setLanguage(*language);
    return CallOutcome::ok;
}

CallOutcome WebSession::differsFromFactory() const {
    return answer(session_calls::kDiffersFromFactory, session_.differsFromFactory());
}

CallOutcome WebSession::recording() const {
    return answer(session_calls::kRecording, session_.recording());
}

CallOutcome WebSession::recordingSince(double recording, double byteOffset) const {
    const std::string& script = session_.recording();
    // The tail starts as the whole recording from byte 0.
    RecordingTail tail{session_.recordingNumber(), 0, {}, script.size()};
    // A copy of this recording that holds no more than it gets the rest; any other, all of it.
    if (recording == static_cast<double>(tail.recording) && byteOffset >= 0 &&
        byteOffset <= static_cast<double>(script.size()) && byteOffset == std::trunc(byteOffset)) {
        tail.from = static_cast<std::size_t>(byteOffset);
    }
    tail.text = script.substr(tail.from);
    return answer(session_calls::kRecordingSince, tail);
}

CallOutcome WebSession::sessionCode() const {
    return answer(session_calls::kSessionCode, session_.sessionCode());
}

CallOutcome WebSession::view() const {
    return answer(session_calls::kView, session_.view());
}

CallOutcome WebSession::announcements(std::string_view focus) {
    return answer(session_calls::kAnnouncements, session_.announcements(focus));
}

CallOutcome WebSession::openScript(std::string_view text) {
    return done(session_.openScript(text));
}

CallOutcome WebSession::playStep() {
    return answer(session_calls::kPlayStep, session_.playStep());
}

CallOutcome WebSession::playAll() {
    return answer(session_calls::kPlayAll, session_.playAll());
}

CallOutcome WebSession::playFor(double milliseconds) {
    const std::optional<std::chrono::microseconds> budget = budgetOf(milliseconds);
    if (!budget) {
        return fail(CallOutcome::rangeError,
                    "playing time " + numberText(milliseconds) + " is no time to play for");
    }
    return answer(session_calls::kPlayFor, session_.playFor(*budget));
}

CallOutcome WebSession::startPace(double stepsPerSecond) {
    // NaN, 0, 2.5 and anything above 1e6 are refused; 1e6 still fits in an int.
    if (!(stepsPerSecond >= 1 && stepsPerSecond <= kMostStepsPerSecond) ||
        stepsPerSecond != std::trunc(stepsPerSecond)) {
        return fail(CallOutcome::rangeError,
                    "pace " + numberText(stepsPerSecond) + " is no whole number of steps above 0");
    }
    session_.startPace(static_cast<int>(stepsPerSecond));
    return CallOutcome::ok;
}

CallOutcome WebSession::pausePace() {
    session_.pausePace();
    return CallOutcome::ok;
}

CallOutcome WebSession::playDue() {
    return answer(session_calls::kPlayDue, session_.playDue());
}

CallOutcome WebSession::stopPlayback() {
    session_.stopPlayback();
    return CallOutcome::ok;
}

CallOutcome WebSession::playback() const {
    const PlaybackProgress progress = session_.playbackProgress();
    return answer(session_calls::kPlayback,
                  PlaybackState{session_.playbackPending(), progress.played, progress.total,
                                session_.paced()});
}

// Leaves the course before opening, and if the opening fails puts course_ back as it was; only
// course_ is restored by this code.
template <typename Open>
Outcome WebSession::leavingCourse(Open open) {
    // The course as it stood, should the session refuse: a few small texts, copied rarely.
    const Course before = course_;
    course_.leave(session_);
    Outcome outcome = open();
    if (!outcome) course_ = before;
    return outcome;
}

CallOutcome WebSession::openExercise(std::string_view text, bool keepDevice) {
    return done(
        leavingCourse([&] { return session_.openExercise(text, exerciseStart(keepDevice)); }));
}

CallOutcome WebSession::openBuiltinExercise(const char* id, bool keepDevice) {
    return done(
        leavingCourse([&] { return session_.openBuiltinExercise(id, exerciseStart(keepDevice)); }));
}

CallOutcome WebSession::closeExercise() {
    // The outcome of leavingCourse is ignored, so closing always reports ok.
    leavingCourse([&] {
        session_.closeExercise();
        return Outcome{};
    });
    return CallOutcome::ok;
}

CallOutcome WebSession::exercise() const {
    std::optional<ExerciseState> state;
    if (const ExerciseRun* run = session_.exercise()) state = ExerciseState{run, session_.goals()};
    return answer(session_calls::kExercise, state);
}

CallOutcome WebSession::addCourseExercise(const char* id, std::string_view text) {
    // Exercises can be added only until startCourse sets courseStarted_.
    if (courseStarted_) return fail(CallOutcome::error, "the course has started already");
    return done(course_.add(id, text));
}

CallOutcome WebSession::startCourse(const char* entry,
                                    std::optional<std::string_view> suspendData) {
    // An empty course fails before courseStarted_ is set, so exercises can still be added after
    // it.
    if (course_.empty()) return fail(CallOutcome::error, "the course holds no exercise");
    // Set before the course starts, so a course whose resume failed counts as started too, and
    // adding is refused from then on.
    courseStarted_ = true;
    SessionStart reply;
    // A null entry is handed on as none.
    const std::optional<std::string_view> entered =
        entry == nullptr ? std::nullopt : std::optional<std::string_view>(entry);
    if (std::optional<std::string> fault = course_.start(session_, entered, suspendData)) {
        reply.problem = StartProblem{kResumeFailedText, std::move(*fault)};
    }
    return answer(session_calls::kStartCourse, reply);
}

CallOutcome WebSession::beforeCourse() const {
    return fail(CallOutcome::error, "the course has not started");
}

CallOutcome WebSession::openCourseExercise(double number) {
    if (!courseStarted_) return beforeCourse();
    std::size_t index = course_.current();
    // NaN means the course's current exercise. Otherwise the number must be a whole index below
    // the count: with 3 exercises, 3 gives "the course holds no exercise 3 (from 0 to 2)". Since
    // startCourse refused an empty course and adding stops after it, size() - 1 cannot wrap.
    if (!std::isnan(number)) {
        const std::optional<std::size_t> count = countOf(number);
        if (!count || *count >= course_.exercises().size()) {
            return fail(CallOutcome::rangeError,
                        "the course holds no exercise " + numberText(number) + " (from 0 to " +
                            std::to_string(course_.exercises().size() - 1) + ")");
        }
        index = *count;
    }
    return done(course_.open(session_, index));
}

CallOutcome WebSession::courseReport(double milliseconds) {
    if (!courseStarted_) return beforeCourse();
    // Negative, NaN and infinite times are refused.
    if (!(milliseconds >= 0) || !std::isfinite(milliseconds)) {
        return fail(CallOutcome::rangeError,
                    "time " + numberText(milliseconds) + " is no time since the learner began");
    }
    // Huge times are capped at half of int64's maximum before the cast, so 1e30 ms is taken as
    // that cap.
    const auto elapsed = std::chrono::milliseconds(static_cast<std::int64_t>(
        std::min(milliseconds, static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2))));
    return answer(session_calls::kCourseReport, course_.report(session_, elapsed));
}

CallOutcome WebSession::tutorStep() const {
    if (session_.exercise() == nullptr) return fail(CallOutcome::error, "no exercise is open");
    const Language language = session_.language();
    // With no event left, the text is the way's problem if it has one, else the done text;
    // otherwise `next` is the first event and the text adds how many remain, e.g. 3 events give
    // stepsLeft 3.
    const TutorWay way = tutorWay(session_);
    TutorStep step;
    step.stepsLeft = way.events.size();
    if (way.events.empty()) {
        step.text = way.problem.empty() ? tutorDoneText(language) : way.problem;
    } else {
        step.next = way.events.front();
        step.text = tutorStepText(*step.next, language) + " " +
                    tutorStepsLeftText(way.events.size(), language);
    }
    return answer(session_calls::kTutorStep, step);
}

CallOutcome WebSession::tutorSolved() const {
    return answer(session_calls::kTutorSolved, tutorSolvedText(session_));
}

namespace web_module {

CallOutcome readScript(std::string_view text) {
    // The qualified name reaches the reading function rather than this web_module::readScript; any
    // fault text fails the call.
    const ScriptReading reading = talmun::readScript(text);
    if (!reading.fault.empty()) return fail(CallOutcome::error, reading.fault);
    return answer(module_calls::kReadScript, reading);
}

CallOutcome copiedLinkText(std::string_view address) {
    return answer(module_calls::kCopiedLinkText, talmun::copiedLinkText(address));
}

CallOutcome exercise(std::string_view text) {
    const ExerciseReading reading = readExercise(text);
    if (!reading.exercise) return fail(CallOutcome::error, reading.fault);
    return answer(module_calls::kExercise, *reading.exercise);
}

CallOutcome exercises() {
    return answer(module_calls::kExercises, builtinExercises());
}

CallOutcome window() {
    return answer(module_calls::kWindow, WindowSettings{});
}

CallOutcome controls(const char* tag) {
    const std::optional<Language> language = languageOf(tag);
    if (!language) return fail(CallOutcome::rangeError, languageMessage(tag));
    std::vector<Control> controls;
    // One Control per kControlLayout entry, each pointing at its layout entry and carrying the
    // language.
    for (const ControlLayout& layout : kControlLayout) controls.push_back({&layout, *language});
    return answer(module_calls::kControls, controls);
}

CallOutcome faceTexts(const char* tag) {
    const std::optional<Language> language = languageOf(tag);
    if (!language) return fail(CallOutcome::rangeError, languageMessage(tag));
    Record<std::string_view, std::string_view> texts;
    for (const FaceText& face : talmun::faceTexts()) {
        texts.entries.emplace_back(face.id, face.text.in(*language));
    }
    return answer(module_calls::kFaceTexts, texts);
}

// Which form of a counting text `count` takes in the language of `tag`.
CallOutcome pluralForm(const char* tag, double count) {
    const std::optional<Language> language = languageOf(tag);
    if (!language) return fail(CallOutcome::rangeError, languageMessage(tag));
    // NaN, infinity and fractions are refused while negative whole numbers pass; 2.0 is handed on
    // as 2.
    if (!std::isfinite(count) || count != std::trunc(count)) {
        return fail(CallOutcome::rangeError, "a count is a whole number");
    }
    return answer(module_calls::kPluralForm,
                  talmun::pluralForm(*language, static_cast<long>(count)));
}

CallOutcome languages() {
    std::vector<Language> languages;
    // Languages are listed in the order of kLanguageTags.
    for (const auto& [language, tag] : kLanguageTags) languages.push_back(language);
    return answer(module_calls::kLanguages, languages);
}

CallOutcome playbackSettings() {
    return answer(module_calls::kPlaybackSettings, PlaybackSettings{});
}

CallOutcome displaySettings() {
    return answer(module_calls::kDisplaySettings, kLCD991Settings);
}

CallOutcome sliderSettings() {
    return answer(module_calls::kSliderSettings, kTrackBar1Settings);
}

CallOutcome sliderKeys() {
    return answer(module_calls::kSliderKeys, SliderKeys{});
}

CallOutcome shortcuts() {
    return answer(module_calls::kShortcuts, kControlShortcuts);
}

CallOutcome look() {
    return answer(module_calls::kLook, Look{});
}

CallOutcome ledColors() {
    return answer(module_calls::kLedColors, LedColors{});
}

CallOutcome ledSheet() {
    return answer(module_calls::kLedSheet, kLedSheet);
}

CallOutcome displayGeometry(double width, double height) {
    // The size is checked before lcdMetrics sees it.
    const std::string problem = sizeProblem(width, height);
    if (!problem.empty()) return fail(CallOutcome::rangeError, problem);
    return answer(module_calls::kDisplayGeometry,
                  geometryOf(lcdMetrics(kLCD991Settings, width, height)));
}

CallOutcome scormScore(double goalsMet, double goalsTotal, double eventsUsed, double fewestEvents) {
    // All four numbers are converted first and then checked in this order; goals met of 5 with 4
    // in all gives "goals met 5 are more than the 4 goals in all".
    const std::optional<std::size_t> met = countOf(goalsMet);
    const std::optional<std::size_t> total = countOf(goalsTotal);
    const std::optional<std::size_t> used = countOf(eventsUsed);
    const std::optional<std::size_t> fewest = countOf(fewestEvents);
    if (!met) return fail(CallOutcome::rangeError, countMessage("goals met", goalsMet));
    if (!total) return fail(CallOutcome::rangeError, countMessage("goals in all", goalsTotal));
    if (!used) return fail(CallOutcome::rangeError, countMessage("events used", eventsUsed));
    // A NaN for the fewest events is allowed and reaches scormScore as none; any other invalid
    // number fails.
    if (!std::isnan(fewestEvents) && !fewest) {
        return fail(CallOutcome::rangeError, countMessage("fewest events", fewestEvents));
    }
    if (*met > *total) {
        return fail(CallOutcome::rangeError, "goals met " + numberText(goalsMet) +
                                                 " are more than the " + numberText(goalsTotal) +
                                                 " goals in all");
    }
    return answer(module_calls::kScormScore, talmun::scormScore({*met, *total, *used, fewest}));
}

}  // namespace web_module

}  // namespace talmun
