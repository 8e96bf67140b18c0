/*
 * Runs one training session on a simulated device behind a headless front panel. A device is
 * started by create, by a session code or by a script's session line, and each start swaps in a
 * fresh Device. Each event then runs through run(), which copies a small Observed of the device
 * before and compares it after, so that a face redraws only what changed. The same events feed the
 * recording, the open exercise and the screen-reader state (cause_, shownAnew_,
 * eventSinceAnnounced_, heardLeds_) that announcements() reads. Scripts are first played on a
 * trial device and only then queued in playback_, to be played in slices.
 */
#include "session.h"

#include <algorithm>
#include <limits>

#include "builtin_exercises.h"
#include "excerpt.h"
#include "face_text_fill.h"
#include "panel_settings.h"
#include "session_code.h"
#include "state_fields.h"

namespace talmun {

namespace {

// Returned by apply() for every event but create while no device has been started.
constexpr std::string_view kNotStarted =
    "the device is not started: the first event must be "
    "\"create\" or \"session\"";
constexpr std::string_view kNoEvents = "the script holds no event";

// Builds a set in a constant expression, so the tables below are fixed at compile time.
constexpr Changes changes(std::initializer_list<Change> list) {
    Changes result;
    for (const Change change : list) result.add(change);
    return result;
}

// What a change of each state field changes, in the order of kStateFields. Every field is in
// the session code; the menu shows every field but the unit; the outputs' diagram follows the
// settings of the measurement and the switch points.
struct FieldChanges {
    std::string_view name;
    Changes changes;
};

constexpr Changes kMenu = changes({Change::menu, Change::sessionCode});
constexpr Changes kSetting = changes({Change::menu, Change::diagram, Change::sessionCode});

// Indexed in parallel with kStateFields: changesSince() takes entry i for field i, so the order
// must match.
constexpr std::array<FieldChanges, kStateFields.size()> kFieldChanges = {{
    {"menuposition", kMenu},
    {"menumode", kMenu},
    {"passwordoff", kMenu},
    {"decimalpoint", kSetting},
    {"zeropoint", kSetting},
    {"endpoint", kSetting},
    {"filtervalue", kSetting},
    {"hilo", kSetting},
    {"setpoint1", kSetting},
    {"resetpoint1", kSetting},
    {"setpoint2", kSetting},
    {"resetpoint2", kSetting},
    {"hymode1", kSetting},
    {"hymode2", kSetting},
    {"delay1on", kSetting},
    {"delay1off", kSetting},
    {"delay2on", kSetting},
    {"delay2off", kSetting},
    {"minimum", kMenu},
    {"maximum", kMenu},
    {"unitindex", changes({Change::unit, Change::sessionCode})},
}};

// Compares the names position by position, so a field reordered or added in kStateFields without
// the same entry here stops the build.
constexpr bool followsTheStateFields() {
    for (std::size_t i = 0; i < kStateFields.size(); ++i) {
        if (kFieldChanges[i].name != kStateFields[i].name) return false;
    }
    return true;
}
static_assert(followsTheStateFields());

// The slider moves the measured value, which the menu shows at position 0 and the diagram
// marks; an LED is an output's state.
constexpr Changes kSliderChanges =
    changes({Change::slider, Change::menu, Change::diagram, Change::sessionCode});
constexpr Changes kLedChanges = changes({Change::leds, Change::diagram, Change::sessionCode});

// Only the character and the decimal point before it are compared, cell by cell.
bool sameCells(const LcdCells& a, const LcdCells& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].character != b[i].character || a[i].pointBefore != b[i].pointBefore) {
            return false;
        }
    }
    return true;
}

// The range is inclusive at both ends: a position equal to the minimum or the maximum passes.
std::optional<std::string> sliderFault(int position) {
    if (position >= kTrackBar1Settings.minimum && position <= kTrackBar1Settings.maximum) {
        return std::nullopt;
    }
    return outOfSliderRange(std::to_string(position));
}

// The device as a reset leaves it, made once.
const Device& factoryDevice() {
    // Built on the first call only. The slider is set before FormCreate, as create() does with no
    // position, so that the start sees it. A reference is kept because Device cannot be copied.
    static const Device& device = []() -> const Device& {
        static Device made;
        made.panel.slider = kTrackBar1Settings.start;
        made.simulator.FormCreate();
        return made;
    }();
    return device;
}

}  // namespace

// A device exists before the start, so device(), panel() and view() always have one to read;
// started_ stays false until a start.
Session::Session(Clock clock) : device_(std::make_unique<Device>()), clock_(std::move(clock)) {}

Outcome Session::reset() {
    Outcome outcome = create();
    // The reset is acknowledged only when the create behind it succeeded.
    if (outcome) acknowledge_ = Cause::reset;
    return outcome;
}

void Session::setLanguage(Language language) {
    // The same language again changes nothing; another one marks the next announcements as caused
    // by the language.
    if (language == language_) return;
    language_ = language;
    cause_ = Cause::language;
}

void Session::hearAnew() {
    // The LEDs as they stand count as heard, and the gap before the next event is measured from
    // now.
    heardLeds_ = {device_->panel.led1, device_->panel.led2};
    unheard_ = {};
    lastEvent_ = clock_();
}

std::vector<Announcement> Session::announcements(std::string_view focus, SliderVoice slider) {
    std::vector<Announcement> said;
    // Nothing is said before the start.
    if (!started_) return said;
    View now = view();
    // Changes are said only when a view was told before, an event came since, and no start has
    // shown the device anew; otherwise the current view is just remembered.
    if (!shownAnew_ && announced_ && eventSinceAnnounced_) {
        said = talmun::announcements(*announced_, now, cause_, {focus, unheard_, slider});
    }
    shownAnew_ = false;
    eventSinceAnnounced_ = false;
    announced_ = std::move(now);
    if (acknowledge_ == Cause::reset) {
        said.push_back(
            {std::string(faceTextOf("say.reset", language_)), Politeness::polite, Timing::atOnce});
    }
    if (acknowledge_ == Cause::exercise && exercise_) {
        const Exercise& exercise = exercise_->exercise();
        said.push_back({faceTextIn("say.exercise", language_,
                                   {{"title", inLanguage(exercise.title, language_)},
                                    {"task", inLanguage(exercise.task, language_)}}),
                        Politeness::polite, Timing::atOnce});
    }
    // Cleared, so a reset or an exercise is said once.
    acknowledge_.reset();
    return said;
}

Outcome Session::create(std::optional<int> slider) {
    const int position = slider.value_or(kTrackBar1Settings.start);
    // The position is checked before anything changes, so a refused create leaves the old device
    // and recording alone.
    if (const auto fault = sliderFault(position)) return {{}, *fault};
    Outcome outcome = start(std::nullopt, position);
    recording_.startCreate(position);
    return outcome;
}

Outcome Session::restore(std::string_view code) {
    DecodedSession decoded = decodeSession(code);
    // The decoder's error is passed on unchanged; the session stays as it was.
    if (!decoded.snapshot) return {{}, decoded.error};
    Outcome outcome = start(decoded.snapshot, decoded.snapshot->slider);
    recording_.startSession(code);
    return outcome;
}

std::optional<std::string> Session::open(std::optional<std::string_view> code,
                                         std::optional<int> slider) {
    std::optional<std::string> fault;
    // A code is tried first. If it fails, its fault is kept and the device is created instead.
    // With a bad code and no slider, for example, the device starts at the slider's start and the
    // decoder's fault is returned. A failing create returns the create's fault instead.
    if (code) {
        Outcome restored = restore(*code);
        if (restored) return fault;
        fault = std::move(restored.fault);
    }
    if (Outcome created = create(slider); !created) return created.fault;
    return fault;
}

Outcome Session::start(const std::optional<Snapshot>& snapshot, int slider) {
    // The new device is fully made before it replaces the old one, so device_ never points at a
    // half-started device.
    auto fresh = std::make_unique<Device>();
    fresh->panel.slider = slider;
    if (snapshot) {
        fresh->simulator.FormRestore(*snapshot);
    } else {
        fresh->simulator.FormCreate();
    }
    device_ = std::move(fresh);
    started_ = true;
    // The next announcements() then says nothing of the change, since the face shows the device
    // anew.
    shownAnew_ = true;
    cause_ = Cause::create;
    hearAnew();
    if (exercise_) exercise_->follow(*device_, byUser_);
    // A new device: whatever a face shows of the old one goes.
    return {Changes::all(), ""};
}

Outcome Session::apply(Event event, std::optional<int> slider) {
    // create is the one event allowed before the start.
    if (event == Event::create) return create(slider);
    if (!started_) return {{}, std::string(kNotStarted)};
    // An event that moves the slider needs a position, and any other event refuses one. For
    // example, slider without a position gets "needs a slider position".
    if (movesSlider(event) != slider.has_value()) {
        return {{},
                quotedExcerpt(wordOf(event)) +
                    (slider ? " takes no slider position" : " needs a slider position")};
    }
    if (slider) {
        if (const auto fault = sliderFault(*slider)) return {{}, *fault};
    }
    // Events that do not move the slider pass the current position, which run() records but does
    // not assign.
    return {run(event, slider.value_or(device_->panel.slider), byUser_), ""};
}

Outcome Session::apply(const ScriptEvent& event) {
    // A session line starts the device from its snapshot, and the code as written starts the
    // recording.
    if (event.snapshot) {
        Outcome outcome = start(event.snapshot, event.snapshot->slider);
        recording_.startSession(event.argument);
        return outcome;
    }
    const Event kind = event.syntax->event;
    return apply(kind, movesSlider(kind) ? event.slider : std::nullopt);
}

Changes Session::run(Event event, int slider, bool byUser) {
    const Observed before = observe();
    // Left long enough, the user heard the last event's response to its end.
    const TrainerClock::time_point now = clock_();
    // With a gap of at least kHeardMilliseconds since the last event, the LEDs as they stood
    // before this event count as heard, so only switches made after that moment stay unheard.
    if (now - lastEvent_ >= std::chrono::milliseconds(kHeardMilliseconds)) {
        heardLeds_ = {before.led1, before.led2};
    }
    lastEvent_ = now;
    if (movesSlider(event)) device_->panel.slider = slider;
    talmun::apply(device_->simulator, event);
    recording_.add(event, slider);
    unheard_ = {device_->panel.led1 != heardLeds_[0], device_->panel.led2 != heardLeds_[1]};
    cause_ = causeOf(event);
    eventSinceAnnounced_ = true;
    Changes changed = changesSince(before);
    // Only the user's own events count toward the exercise; an exercise's start plays with byUser_
    // false.
    if (exercise_ && byUser) exercise_->count(event);
    // The exercise follows every event, and the goals are marked changed when follow() reports a
    // change.
    if (exercise_ && exercise_->follow(*device_, byUser)) changed.add(Change::goals);
    return changed;
}

Session::Observed Session::observe() const {
    const FrontPanel& panel = device_->panel;
    const DeviceState& state = device_->simulator.state();
    // The page is kept as a pointer and compared by address in changesSince().
    Observed observed{
        panel.display.cells(), panel.led1, panel.led2, &pageat(state, state.menuposition),
        panel.slider,          {}};
    for (std::size_t i = 0; i < kStateFields.size(); ++i) {
        observed.fields[i] = valueOf(state, kStateFields[i]);
    }
    return observed;
}

Changes Session::changesSince(const Observed& before) const {
    const Observed now = observe();
    Changes changed;
    if (!sameCells(now.cells, before.cells)) changed.add(Change::display);
    if (now.led1 != before.led1 || now.led2 != before.led2) changed |= kLedChanges;
    if (now.page != before.page) changed.add(Change::description);
    if (now.slider != before.slider) changed |= kSliderChanges;
    for (std::size_t i = 0; i < kStateFields.size(); ++i) {
        // A changed field adds its whole set. For example, setpoint1 adds the menu, the diagram
        // and the session code.
        if (now.fields[i] != before.fields[i]) changed |= kFieldChanges[i].changes;
    }
    return changed;
}

bool Session::differsFromFactory() const {
    if (!started_) return false;
    // Compares every state field, the slider and both LEDs with the device a reset leaves; the
    // display is not compared.
    const Device& factory = factoryDevice();
    const DeviceState& state = device_->simulator.state();
    for (const StateField& field : kStateFields) {
        if (valueOf(state, field) != valueOf(factory.simulator.state(), field)) return true;
    }
    const FrontPanel& panel = device_->panel;
    return panel.slider != factory.panel.slider || panel.led1 != factory.panel.led1 ||
           panel.led2 != factory.panel.led2;
}

std::string Session::sessionCode() const {
    if (!started_) return "";
    return encodeSession(snapshotOf(device_->simulator, device_->panel));
}

Outcome Session::openScript(std::string_view text) {
    // With a device already started, the script may go on from it; otherwise its first event has
    // to start the device.
    const ScriptReader::Start mode =
        started_ ? ScriptReader::Start::before : ScriptReader::Start::byScript;
    // The trial device copies the current state through a snapshot, so the check never touches the
    // session's own device.
    Device trial;
    if (started_) {
        const Snapshot snapshot = snapshotOf(device_->simulator, device_->panel);
        trial.panel.slider = snapshot.slider;
        trial.simulator.FormRestore(snapshot);
    }
    LineReader lines(text);
    ScriptReader reader(mode);
    std::size_t total = 0;
    const EventsRead read = readEvents(lines, reader, [&](ScriptEvent& event, std::string_view) {
        talmun::play(event, trial);
        ++total;
        return true;
    });
    // A bad line is refused before anything is queued; the session's device and any waiting script
    // stay as they were.
    if (read.end == EventsRead::End::badLine) return {{}, read.fault};
    // A text of only blank and comment lines holds no event and is refused.
    if (total == 0) return {{}, std::string(kNoEvents)};
    playback_ = std::make_unique<Playback>(std::string(text), mode, total);
    return {};
}

PlaybackProgress Session::playbackProgress() const {
    return playback_ ? playback_->progress() : PlaybackProgress{};
}

// Plays at most `most` events. Without a clock there is no budget or pace check.
PlayedSlice Session::play(std::size_t most, std::optional<std::chrono::microseconds> budget,
                          const Clock* clock, bool dueOnly) {
    PlayedSlice slice;
    if (!playback_) return slice;
    const TrainerClock::time_point begin =
        clock != nullptr ? (*clock)() : TrainerClock::time_point{};
    // The longest that one event took in this slice: the next may take as long, and must
    // still end within the budget.
    TrainerClock::time_point last = begin;
    TrainerClock::duration longest{};
    while (slice.played < most) {
        if (clock != nullptr) {
            const TrainerClock::time_point now = (*clock)();
            longest = std::max(longest, now - last);
            last = now;
            // Stops when the time spent plus the longest event so far would pass the budget. For
            // example, with a budget of 10 ms, 8 ms spent and a longest event of 3 ms, 8 + 3 = 11
            // > 10, so the slice ends.
            if (budget && now - begin + longest > *budget) break;
            if (dueOnly && !playback_->due(now)) break;
        }
        std::optional<ScriptEvent> event = playback_->next();
        if (!event) break;
        if (dueOnly) playback_->tookDue();
        slice.changes |= apply(*event).changes;
        ++slice.played;
    }
    // A finished script is dropped, so playbackPending() turns false.
    if (playback_->done()) {
        playback_.reset();
        slice.finished = true;
    }
    return slice;
}

PlayedSlice Session::playStep() {
    return play(1, std::nullopt, nullptr, false);
}

PlayedSlice Session::playAll() {
    return play(std::numeric_limits<std::size_t>::max(), std::nullopt, nullptr, false);
}

PlayedSlice Session::playFor(std::chrono::microseconds budget, const Clock& clock) {
    return play(std::numeric_limits<std::size_t>::max(), budget, &clock, false);
}

void Session::startPace(int stepsPerSecond, const Clock& clock) {
    // A rate of zero or below is ignored, as is a call with no script waiting.
    if (playback_ && stepsPerSecond > 0) playback_->startPace(stepsPerSecond, clock());
}

void Session::pausePace() {
    if (playback_) playback_->pausePace();
}

bool Session::paced() const {
    return playback_ && playback_->paced();
}

PlayedSlice Session::playDue(std::chrono::microseconds budget, const Clock& clock) {
    // Without a pace, nothing is due, and an empty slice is returned.
    if (!paced()) return {};
    return play(std::numeric_limits<std::size_t>::max(), budget, &clock, true);
}

void Session::stopPlayback() {
    playback_.reset();
}

Outcome Session::openExercise(std::string_view text, ExerciseStart start, std::uint64_t seed) {
    return open(std::nullopt, text, start, seed);
}

Outcome Session::openBuiltinExercise(std::string_view id, ExerciseStart start, std::uint64_t seed) {
    for (const BuiltinExercise& builtin : builtinExercises()) {
        // The built-in's id is kept with the run; an exercise from a text has none.
        if (builtin.id == id) return open(std::string(id), builtin.text, start, seed);
    }
    return {{}, "no built-in exercise " + quotedExcerpt(id)};
}

Outcome Session::open(std::optional<std::string> id, std::string_view text, ExerciseStart start,
                      std::uint64_t seed) {
    // A text that does not read as an exercise is refused before the open exercise is replaced.
    ExerciseReading reading = readExercise(text, seed);
    if (!reading.exercise) return {{}, reading.fault};
    exercise_.emplace(std::move(*reading.exercise), std::move(id));
    Changes changed = changes({Change::goals});
    // The start plays only when asked to, or when there is no device yet to keep.
    if (start == ExerciseStart::play || !started_) {
        byUser_ = false;
        // An exercise with no start lines starts with a default create.
        if (exercise_->exercise().start.empty()) {
            changed |= create().changes;
        } else {
            for (const ScriptEvent& event : exercise_->exercise().start) {
                changed |= apply(event).changes;
            }
        }
        // Restored after the start, so the user's later events count again.
        byUser_ = true;
        // Its start is the device the face shows anew, none of the user's changes.
        shownAnew_ = true;
        hearAnew();
    }
    // The exercise takes the device as it stands now, not counted as the user's doing.
    exercise_->follow(*device_, false);
    acknowledge_ = Cause::exercise;
    return {changed, ""};
}

std::vector<GoalState> Session::goals() const {
    return exercise_ ? exercise_->goals(*device_) : std::vector<GoalState>{};
}

}  // namespace talmun
