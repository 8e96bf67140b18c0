#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "announcements.h"
#include "device_event.h"
#include "enum_table.h"
#include "exercise_run.h"
#include "playback.h"
#include "recording.h"
#include "script.h"
#include "state_fields.h"
#include "texts.h"

namespace talmun {

// What an event can change of what a face shows: the display, the LEDs, the description
// panel, the unit label, the slider, the menu (its mode, position or a value), the outputs'
// diagram, the open exercise's goals or verdict, and the session code.
enum class Change {
    display,
    leds,
    description,
    unit,
    slider,
    menu,
    diagram,
    goals,
    sessionCode,
    count
};

// A set of changes.
class Changes {
  public:
    constexpr Changes() = default;
    static constexpr Changes all() {
        Changes changes;
        changes.bits_ = (1u << kEnumCount<Change>)-1;
        return changes;
    }
    constexpr bool has(Change change) const { return (bits_ & bit(change)) != 0; }
    constexpr bool any() const { return bits_ != 0; }
    constexpr Changes& add(Change change) {
        bits_ |= bit(change);
        return *this;
    }
    constexpr Changes& operator|=(Changes other) {
        bits_ |= other.bits_;
        return *this;
    }
    constexpr bool operator==(const Changes&) const = default;

  private:
    static constexpr std::uint16_t bit(Change change) {
        return static_cast<std::uint16_t>(1u << static_cast<unsigned>(change));
    }
    std::uint16_t bits_ = 0;
};

// What became of a request to the session: done, with what it changed, or refused, with why
// ("fault"); a refused one changed nothing.
struct Outcome {
    Changes changes;
    std::string fault;
    explicit operator bool() const { return fault.empty(); }
};

// What a slice of playback did: the events it played, what they changed, and whether the
// script has played to its end.
struct PlayedSlice {
    std::size_t played = 0;
    Changes changes;
    bool finished = false;
};

// The face text that says a session code held no device, with the decoder's fault as its
// {reason}.
inline constexpr std::string_view kDamagedCodeText = "session.damaged";

// How an exercise opened finds the device: started by the exercise's own start, or as it
// stands (a link that brings a session code with the exercise).
enum class ExerciseStart { play, keepDevice };

// One training session, the same for every face: the device behind its front panel, the
// language of what the trainer words, the recording of the events since the start, a script
// waiting to be played, the open exercise and what a screen reader was told. A face forwards
// its input as events and redraws what each event changed.
class Session {
  public:
    using Clock = std::function<TrainerClock::time_point()>;

    // The device not started yet: the first event must be create, or a restore. `clock` tells
    // when each event comes, for what a screen reader's user has heard (announcements()).
    explicit Session(Clock clock = TrainerClock::now);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The start. create: the device switched on with its slider at `slider`, by default where
    // the slider's settings start it. restore: in the state of a session code; a bad code
    // leaves the session as it was and says why. reset: a new create at the default position.
    // Each starts a new recording.
    Outcome create(std::optional<int> slider = std::nullopt);
    Outcome restore(std::string_view code);
    Outcome reset();
    // A face's first start: the device in the state of `code` where it brings one that holds
    // a device, otherwise switched on at `slider`. Returns the decoder's fault of a code that
    // held none, which the face reports (kDamagedCodeText); the device runs either way.
    std::optional<std::string> open(std::optional<std::string_view> code,
                                    std::optional<int> slider = std::nullopt);
    bool started() const { return started_; }

    // One event of the user's; create and slider take the slider's new position, create by
    // default the slider's start. Refused before the start (but for create) and for a slider
    // position out of range, changing nothing.
    Outcome apply(Event event, std::optional<int> slider = std::nullopt);
    // One event as a script holds it, a session start among them.
    Outcome apply(const ScriptEvent& event);

    // Whether anything a user can change differs from the device as a reset leaves it: a
    // parameter, the recorded extremes, the menu's position or mode, the unit, the slider or
    // an LED. A device not started yet does not.
    bool differsFromFactory() const;

    // The replay script of every event since the start or the last reset.
    const std::string& recording() const { return recording_.script(); }
    // Which recording it is: one more with each start (recording.h).
    std::size_t recordingNumber() const { return recording_.number(); }
    // The session code of the device as it stands; "" before the start.
    std::string sessionCode() const;

    Language language() const { return language_; }
    void setLanguage(Language language);

    const Device& device() const { return *device_; }
    const FrontPanel& panel() const { return device_->panel; }
    const DeviceState& state() const { return device_->simulator.state(); }

    // What every face shows of the device, in the session's language.
    View view() const { return viewOf(*device_, language_, unheard_); }
    // The outputs that switched since a screen reader's user last heard of them: each event's
    // response says them (announcements.h) until the user has left one kHeardMilliseconds
    // before the next event, time to hear it to its end.
    const SwitchesUnheard& switchesUnheard() const { return unheard_; }
    // What a screen reader is told since this was last asked (or the start), the keyboard focus
    // on the control named `focus` ("" for none of the device's) and the face's slider saying
    // what `slider` says: the changes of the events since, for the last one's cause, then that
    // the device was reset or an exercise begun (with its task). After a start, a restore or
    // another language the face shows the device anew and nothing of it is said.
    std::vector<Announcement> announcements(std::string_view focus = "",
                                            SliderVoice slider = SliderVoice::valueText);

    // A script to play: one that starts the device (create or session first), or one that
    // goes on from the device as it stands, its lines counted as its own. It is checked on a
    // device of its own before anything plays; a rejected one leaves the session alone and
    // the fault names its line. Then it waits, replacing one that waited before.
    Outcome openScript(std::string_view text);
    bool playbackPending() const { return playback_ != nullptr; }
    PlaybackProgress playbackProgress() const;
    // Plays the waiting script: the next event, every event, or events while `budget` on
    // `clock` has room for one more as long as the longest of the slice so far; at a pace, the
    // events due by now. A face plays a long script in such slices, between its frames.
    PlayedSlice playStep();
    PlayedSlice playAll();
    PlayedSlice playFor(std::chrono::microseconds budget, const Clock& clock = TrainerClock::now);
    void startPace(int stepsPerSecond, const Clock& clock = TrainerClock::now);
    void pausePace();
    bool paced() const;
    PlayedSlice playDue(std::chrono::microseconds budget = kPlaybackSlice,
                        const Clock& clock = TrainerClock::now);
    // Stops playing: what has not played of the script is dropped.
    void stopPlayback();

    // An exercise opened: a built-in one by its id (builtin_exercises.h) or one from a text.
    // Read once, a varied one in the variant of `seed`; a bad one is refused and changes
    // nothing. With ExerciseStart::play (or on a device not started yet) its start plays, and
    // its steps are no solution.
    Outcome openExercise(std::string_view text, ExerciseStart start = ExerciseStart::play,
                         std::uint64_t seed = kDefaultExerciseSeed);
    Outcome openBuiltinExercise(std::string_view id, ExerciseStart start = ExerciseStart::play,
                                std::uint64_t seed = kDefaultExerciseSeed);
    void closeExercise() { exercise_.reset(); }
    const ExerciseRun* exercise() const { return exercise_ ? &*exercise_ : nullptr; }
    // The open exercise's goals as they stand; none without one.
    std::vector<GoalState> goals() const;

  private:
    // What the changes of an event are read from: small, copied before and compared after.
    struct Observed {
        LcdCells cells;
        bool led1 = false;
        bool led2 = false;
        const Page* page = nullptr;
        int slider = 0;
        std::array<std::int32_t, kStateFields.size()> fields{};
    };
    Observed observe() const;
    Changes changesSince(const Observed& before) const;

    Outcome start(const std::optional<Snapshot>& snapshot, int slider);
    // Whatever the outputs show now counts as heard: the face shows the device anew.
    void hearAnew();
    // Runs an event already checked, and follows it with the exercise and the recording.
    Changes run(Event event, int slider, bool byUser);
    Outcome open(std::optional<std::string> id, std::string_view text, ExerciseStart start,
                 std::uint64_t seed);
    PlayedSlice play(std::size_t most, std::optional<std::chrono::microseconds> budget,
                     const Clock* clock, bool dueOnly);

    std::unique_ptr<Device> device_;
    bool started_ = false;
    Language language_ = Language::german;
    Recording recording_;
    std::unique_ptr<Playback> playback_;
    std::optional<ExerciseRun> exercise_;
    bool byUser_ = true;  // false while an exercise's start plays

    // What a screen reader was told: the view it was last told, what caused the changes since,
    // and whether the device was started anew since.
    Clock clock_;
    std::optional<View> announced_;
    Cause cause_ = Cause::create;
    bool shownAnew_ = true;
    bool eventSinceAnnounced_ = false;
    // Reset or exercise, told once.
    std::optional<Cause> acknowledge_;
    // The outputs as the user last heard them, and when the last event came.
    std::array<bool, 2> heardLeds_{};
    SwitchesUnheard unheard_{};
    TrainerClock::time_point lastEvent_{};
};

}  // namespace talmun
