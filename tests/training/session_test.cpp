// The training session: its start, the changes each event reports, the reset check, the
// recording and scripts that go on from the device as it stands.
#include "session.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "panel_settings.h"

namespace talmun {
namespace {

// Plays `events` (script lines after the start) on `session`, failing on a refused one.
void playLines(Session& session, std::initializer_list<std::string_view> lines) {
    // Each line is read as the second line of a script after a bare "create", since a script's
    // first event must start the device; only the event at index 1 is applied, so the session
    // keeps the state it already has and the create is never played.
    for (const std::string_view line : lines) {
        const ScriptReading reading = readScript("create\n" + std::string(line) + "\n");
        ASSERT_EQ(reading.fault, "") << line;
        ASSERT_TRUE(session.apply(reading.events.at(1))) << line;
    }
}

TEST(Session, StartsByCreateAtTheSlidersStartOrAGivenPosition) {
    Session session;
    EXPECT_FALSE(session.started());
    ASSERT_TRUE(session.create());
    EXPECT_TRUE(session.started());
    // The default start is 50, as the recording's "create 50" shows.
    EXPECT_EQ(session.panel().slider, kTrackBar1Settings.start);
    EXPECT_EQ(session.recording(), "create 50\n");

    // A second create starts the recording over rather than adding to it: only "create 30"
    // remains.
    ASSERT_TRUE(session.create(30));
    EXPECT_EQ(session.panel().slider, 30);
    EXPECT_EQ(session.recording(), "create 30\n");
}

TEST(Session, RestoresFromASessionCodeAndABadCodeLeavesItAsItWas) {
    Session first;
    first.create(20);
    playLines(first, {"fwd", "unit", "slider 70"});
    const std::string code = first.sessionCode();

    Session session;
    session.create(40);
    session.apply(Event::unit);
    const std::string before = session.sessionCode();
    // A code that fails to read is refused with a fault beginning "session code: ", and both the
    // code and the recording stay exactly as before.
    const Outcome bad = session.restore("not-a-code");
    EXPECT_FALSE(bad);
    EXPECT_TRUE(bad.fault.starts_with("session code: ")) << bad.fault;
    EXPECT_EQ(session.sessionCode(), before);
    EXPECT_EQ(session.recording(), "create 40\nunit\n");

    ASSERT_TRUE(session.restore(code));
    EXPECT_EQ(session.sessionCode(), code);
    EXPECT_EQ(session.panel().slider, 70);
    // After a restore the recording begins at the restored state as one "session" line, not with
    // the history that led there.
    EXPECT_EQ(session.recording(), "session " + code + "\n");
}

// A face's first start: a code that holds a device, none, or one that holds none.
TEST(Session, OpensFromACodeOrSwitchesOnAndSaysWhyACodeHeldNoDevice) {
    Session first;
    first.create(20);
    playLines(first, {"fwd", "unit"});
    const std::string code = first.sessionCode();
    // An empty code stands for opening with no code; damaged says whether open must report a
    // fault.
    struct Case {
        std::optional<std::string_view> code;
        std::string recording;
        bool damaged;
    };
    const std::vector<Case> cases = {
        {code, "session " + code + "\n", false},
        {std::nullopt, "create 35\n", false},
        {"not-a-code", "create 35\n", true},
    };
    for (const Case& each : cases) {
        Session session;
        // The 35 is the slider position used whenever no device comes from the code: both the
        // missing code and the bad one start by "create 35", and only the bad one returns a fault.
        const std::optional<std::string> fault = session.open(each.code, 35);
        EXPECT_TRUE(session.started());
        EXPECT_EQ(session.recording(), each.recording);
        EXPECT_EQ(fault.has_value(), each.damaged);
        if (fault) {
            EXPECT_TRUE(fault->starts_with("session code: ")) << *fault;
        }
    }
}

// Each start begins a recording of another number, so a copy kept elsewhere knows it is stale.
TEST(Session, NumbersEachRecording) {
    Session session;
    session.create();
    // The number stays the same across events and changes only when a new start begins a
    // recording.
    const std::size_t first = session.recordingNumber();
    session.apply(Event::fwd);
    EXPECT_EQ(session.recordingNumber(), first);
    session.reset();
    EXPECT_NE(session.recordingNumber(), first);
}

TEST(Session, ResetStartsANewCreateAtTheDefaultPosition) {
    Session session;
    session.create(10);
    playLines(session, {"fwd", "both", "fwd"});
    // The reset ignores the earlier "create 10" and starts at the default position 50.
    ASSERT_TRUE(session.reset());
    EXPECT_FALSE(session.differsFromFactory());
    EXPECT_EQ(session.recording(), "create 50\n");
    EXPECT_EQ(session.state().menuposition, 0);
}

TEST(Session, RefusesAnEventBeforeTheStartAndASliderOutOfRange) {
    Session session;
    // Before any start every event is refused, and nothing is started or recorded.
    const Outcome early = session.apply(Event::fwd);
    EXPECT_FALSE(early);
    EXPECT_NE(early.fault.find("the first event must be"), std::string::npos) << early.fault;
    EXPECT_FALSE(session.started());
    EXPECT_EQ(session.recording(), "");

    // 101 lies just outside 0..100, so the create itself is refused and the session stays
    // unstarted.
    EXPECT_EQ(session.create(101).fault, "slider position 101 is out of range 0..100");
    EXPECT_FALSE(session.started());

    session.create();
    const std::string code = session.sessionCode();
    // Both positions lie one step outside the range; each fault is worded by outOfSliderRange, and
    // a refused event reports no change at all.
    for (const int position : {-1, 101}) {
        const Outcome outcome = session.apply(Event::slider, position);
        EXPECT_EQ(outcome.fault, outOfSliderRange(std::to_string(position)));
        EXPECT_FALSE(outcome.changes.any());
    }
    // A slider event without a position and a fwd event with one are both refused, and neither
    // touches the code or the recording.
    EXPECT_FALSE(session.apply(Event::slider));
    EXPECT_FALSE(session.apply(Event::fwd, 20));
    EXPECT_EQ(session.sessionCode(), code);
    EXPECT_EQ(session.recording(), "create 50\n");
}

// Lines in before are played after a default create; changed lists every Change the event must
// report and no more.
struct ChangeCase {
    std::initializer_list<std::string_view> before;  // lines played first
    std::string_view event;                          // the event's line
    std::initializer_list<Change> changed;
};

using enum Change;

// Each event kind with exactly what it changes, from a device started at the slider's start,
// where LED1 is lit and LED2 is not.
const ChangeCase kChangeCases[] = {
    {{}, "slider 55", {display, slider, menu, diagram, sessionCode}},
    {{}, "slider 50", {}},
    {{}, "slider 75", {display, leds, slider, menu, diagram, sessionCode}},
    {{}, "fwd", {display, description, menu, sessionCode}},
    {{}, "back", {display, description, menu, sessionCode}},
    {{}, "unit", {unit, sessionCode}},
    {{"fwd", "fwd"}, "both", {display, menu, sessionCode}},
    {{"fwd", "fwd", "both"}, "fwd", {display, menu, diagram, sessionCode}},
    {{"fwd"},
     "create",
     {display, leds, description, unit, slider, menu, diagram, goals, sessionCode}},
};

// Each case starts a fresh session at the default position, so "slider 50" moves nothing and
// reports no change.
TEST(Session, ReportsWhatEachEventChanged) {
    for (const ChangeCase& each : kChangeCases) {
        SCOPED_TRACE(std::string(each.event));
        Session session;
        session.create();
        playLines(session, each.before);
        // The event line is again read after a bare "create" and the last event taken, then
        // applied by its kind and slider value.
        const ScriptReading reading = readScript("create\n" + std::string(each.event) + "\n");
        const ScriptEvent& event = reading.events.back();
        const Outcome outcome = session.apply(event.syntax->event, event.slider);
        ASSERT_TRUE(outcome) << outcome.fault;
        Changes expected;
        for (const Change change : each.changed) expected.add(change);
        // Every Change value is checked both ways, so an extra change fails the case as surely as
        // a missing one.
        for (std::size_t i = 0; i < kEnumCount<Change>; ++i) {
            const auto change = static_cast<Change>(i);
            EXPECT_EQ(outcome.changes.has(change), expected.has(change)) << "change " << i;
        }
    }
}

// lines are played after a default create; differs is what differsFromFactory must then say.
struct ResetCase {
    std::string_view name;
    std::initializer_list<std::string_view> lines;
    bool differs;
};

// One change each from the factory state, and the ways back to it.
const ResetCase kResetCases[] = {
    {"nothing", {}, false},
    {"the slider", {"slider 49"}, true},
    {"the recorded extremes", {"slider 49", "slider 50"}, true},
    {"the menu position", {"fwd"}, true},
    {"the menu position and back", {"fwd", "back"}, false},
    {"the mode", {"fwd", "fwd", "both"}, true},
    {"a parameter", {"fwd", "fwd", "both", "fwd", "both", "back", "back"}, true},
    {"the unit", {"unit"}, true},
    {"the unit round and back",
     {"unit", "unit", "unit", "unit", "unit", "unit", "unit", "unit", "unit", "unit"},
     false},
};

// A session never started does not differ either; each case also checks that reset brings the
// device back to the factory state.
TEST(Session, TellsWhetherTheDeviceDiffersFromTheFactoryState) {
    Session none;
    EXPECT_FALSE(none.differsFromFactory());
    for (const ResetCase& each : kResetCases) {
        SCOPED_TRACE(std::string(each.name));
        Session session;
        session.create();
        playLines(session, each.lines);
        EXPECT_EQ(session.differsFromFactory(), each.differs);
        session.reset();
        EXPECT_FALSE(session.differsFromFactory());
    }
}

// Plays `script` on a fresh session, as a face opening it would, and returns its code.
std::string replayed(const std::string& script) {
    const ScriptReading reading = readScript(script);
    EXPECT_EQ(reading.fault, "");
    Session fresh;
    for (const ScriptEvent& event : reading.events) EXPECT_TRUE(fresh.apply(event));
    EXPECT_EQ(fresh.recording(), script);
    return fresh.sessionCode();
}

TEST(Session, RecordingPlaysBackToTheSameSession) {
    Session session;
    session.create(35);
    playLines(session, {"slider 75", "fwd", "fwd", "both", "fwd", "fwd", "both", "unit", "back",
                        "slider 0"});
    EXPECT_EQ(session.recording(),
              "create 35\nslider 75\nfwd\nfwd\nboth\nfwd\nfwd\nboth\nunit\nback\nslider 0\n");
    // Replaying the recording from a fresh session reaches the same session code.
    EXPECT_EQ(replayed(session.recording()), session.sessionCode());

    // Restored, then on.
    Session restored;
    // The restored session's recording starts with its "session" line, so replaying it restores
    // first and then plays the later events.
    restored.restore(session.sessionCode());
    playLines(restored, {"fwd", "slider 20", "unit"});
    EXPECT_TRUE(restored.recording().starts_with("session "));
    EXPECT_EQ(replayed(restored.recording()), restored.sessionCode());
}

TEST(Session, ScriptGoesOnFromTheDeviceAsItStandsAndNamesItsOwnLines) {
    Session session;
    session.create(30);
    playLines(session, {"fwd"});
    const std::string code = session.sessionCode();

    // Line numbers count comment and blank lines too: "bogus" is the third line. A refused script
    // leaves nothing to play and the device unchanged.
    const Outcome bad = session.openScript("fwd\n# a comment\nbogus\nfwd\n");
    EXPECT_EQ(bad.fault, "line 3: unknown event \"bogus\"");
    EXPECT_FALSE(session.playbackPending());
    EXPECT_EQ(session.sessionCode(), code);

    // A start event is allowed only as a script's first line; here it is the second.
    const Outcome restart = session.openScript("fwd\ncreate\n");
    EXPECT_EQ(restart.fault,
              "line 2: \"create\" and \"session\" start the device: only one of them, first");

    // The blank line holds no event, so two events are pending, and opening plays none of them:
    // the code is unchanged until playAll.
    ASSERT_TRUE(session.openScript("fwd\n\nunit\n"));
    EXPECT_EQ(session.playbackProgress(), (PlaybackProgress{0, 2}));
    EXPECT_EQ(session.sessionCode(), code);
    EXPECT_TRUE(session.playAll().finished);
    // The script's events are added after the existing recording, and two fwd presses leave menu
    // position 2.
    EXPECT_EQ(session.recording(), "create 30\nfwd\nfwd\nunit\n");
    EXPECT_EQ(session.state().menuposition, 2);
}

TEST(Session, ScriptThatStartsTheDeviceStartsItsRecordingAnew) {
    Session session;
    // On a session not yet started, a script must itself begin with a start event.
    EXPECT_EQ(session.openScript("fwd\n").fault,
              "line 1: the first event must be \"create\", not \"fwd\"");
    // A script that begins with create replaces the recording with its own lines.
    ASSERT_TRUE(session.openScript("create 10\nunit\n"));
    session.playAll();
    EXPECT_EQ(session.recording(), "create 10\nunit\n");
    // A script of only comments is refused because it holds no event.
    EXPECT_EQ(session.openScript("# nothing\n").fault, "the script holds no event");
}

}  // namespace
}  // namespace talmun
