/*
 * Tests the spoken announcements that follow a change on the simulated device. The free function
 * announcements compares a View taken before an event with one taken after. It is given the Cause
 * of the change and a Listener: the control holding the focus, the output switches not yet heard
 * and, optionally, how the slider voices itself. saidFor drives a fresh device through each case,
 * and said reduces the result to text, politeness and timing for comparison. The Session tests run
 * on a clock the test moves, so a switch stays unheard until kHeardMilliseconds have passed
 * without a new response.
 */
#include "announcements.h"

#include <gtest/gtest.h>

#include "device_fixture.h"
#include "session.h"

namespace talmun {
namespace {

using test::startedDevice;

// Comparable projection of an Announcement; the defaulted == lets EXPECT_EQ compare whole vectors,
// and PrintTo lets gtest print a failing value, with both enums as plain ints.
struct Said {
    std::string text;
    Politeness politeness;
    Timing timing;
    bool operator==(const Said&) const = default;
    friend void PrintTo(const Said& s, std::ostream* out) {
        *out << '"' << s.text << "\" " << static_cast<int>(s.politeness) << ' '
             << static_cast<int>(s.timing);
    }
};

// Copies the three fields in order and drops any others, so the expectations below depend only on
// text, politeness and timing.
std::vector<Said> said(const std::vector<Announcement>& announcements) {
    std::vector<Said> out;
    for (const Announcement& a : announcements) out.push_back({a.text, a.politeness, a.timing});
    return out;
}

// Short aliases for the table below; kSlider and kForwardKey are control names passed as the
// listener's focus.
constexpr auto polite = Politeness::polite;
constexpr auto settled = Timing::settled;
constexpr auto atOnce = Timing::atOnce;
constexpr std::string_view kSlider = "TrackBar1";
constexpr std::string_view kForwardKey = "SpeedButton2";

// Runs `events` (after `setup`, unsaid), then the event of the case, and says what the rule
// makes of it for a user whose focus is on `focus` and who has not heard the switches
// `unheard`.
std::vector<Said> saidFor(const std::vector<Event>& setup, Event event, int slider,
                          Language language, const Listener& listener) {
    // Each call starts its own device, so no case inherits state from another.
    const auto device = startedDevice();
    // The setup events run before the "before" snapshot, so none of them is announced; only the
    // case's event is compared.
    for (const Event e : setup) apply(device->simulator, e);
    const View before = viewOf(*device, language);
    // The panel's slider is set only for a slider event, before apply reads it; for other events
    // the case's slider number is ignored.
    if (event == Event::slider) device->panel.slider = slider;
    apply(device->simulator, event);
    // causeOf turns the event into the Cause that decides which rule announcements applies.
    return said(announcements(before, viewOf(*device, language), causeOf(event), listener));
}

TEST(Announcements, WhatIsSaidForEachEvent) {
    // Three forward steps reach position 3 (the zero point, as the status test shows), and both
    // keys then enter setting mode there.
    const std::vector<Event> zeroPointSet = {Event::fwd, Event::fwd, Event::fwd, Event::both};
    // none has no output unheard; second marks output 2 as unheard.
    const SwitchesUnheard none{};
    const SwitchesUnheard second{false, true};
    struct Case {
        const char* what;
        std::vector<Event> setup;
        Event event;
        int slider;
        Language language;
        Listener listener;
        std::vector<Said> said;
    };
    // Worked example: the start sits at 50 % (12.00), and 0 % to 100 % spans 4.00 to 20.00, so 100
    // reads 20.00 and 49 reads 11.84. A slider left at 50 changes nothing, so nothing is said, not
    // even an unheard output.
    const Case cases[] = {
        {"the slider to the end, the focus elsewhere: the reading, then the output",
         {},
         Event::slider,
         100,
         Language::german,
         {kForwardKey, second},
         {{"20.00 – Schaltausgang 2 ein", polite, settled}}},
        {"the slider to the end with the focus on it: its value text says it all",
         {},
         Event::slider,
         100,
         Language::german,
         {kSlider, second},
         {}},
        {"the same where the face's slider says only its number: the announcement says it",
         {},
         Event::slider,
         100,
         Language::german,
         {kSlider, second, SliderVoice::number},
         {{"20.00 – Schaltausgang 2 ein", polite, settled}}},
        {"the slider to the start: output 1 off",
         {},
         Event::slider,
         0,
         Language::english,
         {"", {true, false}},
         {{"4.00 – Switch output 1 off", polite, settled}}},
        {"a slider step that switches nothing",
         {},
         Event::slider,
         49,
         Language::german,
         {"", none},
         {{"11.84", polite, settled}}},
        {"the slider where it stands: nothing",
         {},
         Event::slider,
         50,
         Language::german,
         {"", none},
         {}},
        {"the slider where it stands, an output unheard: nothing, not even the output",
         {},
         Event::slider,
         50,
         Language::german,
         {"", second},
         {}},
        {"the slider from a setting: the menu's way back to position 0, the rest in its value",
         zeroPointSet,
         Event::slider,
         50,
         Language::german,
         {kSlider, none},
         {{"Menümodus – Position 0: Simulation des Messwertes", polite, settled}}},
        {"a menu step: the label, then the position",
         {},
         Event::fwd,
         50,
         Language::german,
         {kForwardKey, none},
         {{"PAOF – Position 1: Passwortsicherung - entsicherter Zustand", polite, settled}}},
        {"a setting step: the value alone, at once",
         zeroPointSet,
         Event::back,
         50,
         Language::german,
         {kSlider, none},
         {{"3.99", polite, atOnce}}},
        {"a setting step with an output unheard: the value first",
         zeroPointSet,
         Event::back,
         50,
         Language::english,
         {kSlider, {true, false}},
         {{"3.99 – Switch output 1 on", polite, atOnce}}},
        {"into setting mode: the value, then the mode",
         {Event::fwd, Event::fwd, Event::fwd},
         Event::both,
         50,
         Language::german,
         {"", none},
         {{"4.00 – Einstellmodus", polite, settled}}},
        {"out of setting mode: the label, then the mode",
         zeroPointSet,
         Event::both,
         50,
         Language::english,
         {"", none},
         {{"ZP – Menu mode", polite, settled}}},
        {"the unit: the one now shown",
         {},
         Event::unit,
         50,
         Language::german,
         {"", none},
         {{"Einheit bar", polite, settled}}},
        {"the unit round to none",
         {Event::unit, Event::unit, Event::unit, Event::unit, Event::unit, Event::unit, Event::unit,
          Event::unit, Event::unit},
         Event::unit,
         50,
         Language::english,
         {"", none},
         {{"No unit", polite, settled}}},
    };
    // c.what names the failing case in the message.
    for (const Case& c : cases) {
        EXPECT_EQ(saidFor(c.setup, c.event, c.slider, c.language, c.listener), c.said) << c.what;
    }
}

// A language change and a create are silent even though the views differ, here by the slider moved
// from 50 to 100 in between.
TEST(Announcements, NothingAtTheStartNorForAnotherLanguage) {
    const auto device = startedDevice();
    const View german = viewOf(*device, Language::german);
    device->panel.slider = 100;
    apply(device->simulator, Event::slider);
    const View english = viewOf(*device, Language::english);
    EXPECT_TRUE(announcements(german, english, Cause::language, {}).empty());
    EXPECT_TRUE(
        announcements(german, viewOf(*device, Language::german), Cause::create, {}).empty());
}

TEST(Announcements, ADarkDisplayIsSaidToBeDark) {
    const auto device = startedDevice();
    const View before = viewOf(*device, Language::english);
    // An empty display text is what makes the after-view dark.
    device->panel.setLCD991Value("");
    EXPECT_EQ(said(announcements(before, viewOf(*device, Language::english), Cause::both, {})),
              (std::vector<Said>{{"Display dark", polite, settled}}));
}

// A session on a clock the test moves.
struct ClockedSession {
    // The clock starts at the default time_point, and only wait moves it.
    TrainerClock::time_point now{};
    // Declared after now, so now is initialised first; the lambda reads now through this, so a
    // copy of a ClockedSession would read the original's clock.
    Session session{[this] { return now; }};
    void wait(int milliseconds) { now += std::chrono::milliseconds(milliseconds); }
    void slider(int position) {
        // Each move first waits the settle time plus 100 ms; the ASSERT returns from this helper
        // only, not from the test.
        wait(kSettleMilliseconds + 100);
        ASSERT_TRUE(session.apply(Event::slider, position));
    }
};

// The slider stepped at 0.4 s a step past output 2's switch-on point (14.00 at 63 %): every
// response from the switch on says it, until the user leaves it time to be heard.
TEST(SessionAnnouncements, AnOutputsSwitchIsSaidUntilItIsHeard) {
    // Output 2 switches on at 14.00: slider 62 reads 13.92 and 63 reads 14.08. Waits shorter than
    // kHeardMilliseconds keep the switch in every value text; a wait of exactly kHeardMilliseconds
    // clears it at 66.
    ClockedSession clocked;
    Session& session = clocked.session;
    // Created at 61 % (13.76), below output 2's switch-on point.
    ASSERT_TRUE(session.create(61));
    // The start itself gives nothing to announce.
    EXPECT_TRUE(session.announcements(std::string(kSlider)).empty());
    struct Step {
        int slider;
        int waitBefore;
        const char* valueText;
        bool outputUnheard;
    };
    const Step steps[] = {
        {62, 400, "62 % – 13.92", false},
        {63, 400, "63 % – 14.08 – Schaltausgang 2 ein", true},
        {64, 400, "64 % – 14.24 – Schaltausgang 2 ein", true},
        {65, kHeardMilliseconds - 1, "65 % – 14.40 – Schaltausgang 2 ein", true},
        {66, kHeardMilliseconds, "66 % – 14.56", false},
        {67, 400, "67 % – 14.72", false},
    };
    for (const Step& step : steps) {
        clocked.wait(step.waitBefore);
        ASSERT_TRUE(session.apply(Event::slider, step.slider));
        EXPECT_EQ(session.view().panel.sliderValueText, step.valueText) << step.slider;
        // Output 1 stays false throughout: it is already on at the start (S 8.00) and never
        // switches here.
        EXPECT_EQ(session.switchesUnheard(), (SwitchesUnheard{false, step.outputUnheard}));
        // With the focus on the slider its value text says it all.
        EXPECT_TRUE(session.announcements(std::string(kSlider)).empty()) << step.slider;
    }
}

TEST(SessionAnnouncements, ASwitchUndoneBeforeItWasHeardIsNotSaid) {
    ClockedSession clocked;
    Session& session = clocked.session;
    ASSERT_TRUE(session.create(62));
    // With no focus given, the start is still silent.
    EXPECT_TRUE(session.announcements().empty());
    clocked.slider(63);
    // The move to 63 (14.08) marks output 2 as unheard.
    EXPECT_EQ(session.switchesUnheard(), (SwitchesUnheard{false, true}));
    // Back below the switch-off point 13.00 (56 %) within the run: as the user last heard it.
    clocked.slider(55);
    EXPECT_EQ(session.switchesUnheard(), (SwitchesUnheard{false, false}));
    // Only the reading 12.80 (4.00 + 0.16 × 55) is said; the switch and its undoing cancel out.
    EXPECT_EQ(said(session.announcements(std::string(kForwardKey))),
              (std::vector<Said>{{"12.80", polite, settled}}));
}

TEST(SessionAnnouncements, AResetAndAnExerciseAreAcknowledged) {
    ClockedSession clocked;
    Session& session = clocked.session;
    ASSERT_TRUE(session.create());
    clocked.slider(80);
    // Drains the slider move's announcement, so the next call holds only the reset's.
    session.announcements();
    ASSERT_TRUE(session.reset());
    EXPECT_EQ(
        said(session.announcements()),
        (std::vector<Said>{{"Das Gerät ist auf Werkseinstellung zurückgesetzt.", polite, atOnce}}));
    // A second call is empty, so announcements are handed out once.
    EXPECT_TRUE(session.announcements().empty());

    // The language is set before the exercise opens, so its announcement comes in English;
    // rfind(…, 0) == 0 tests for a prefix.
    session.setLanguage(Language::english);
    ASSERT_TRUE(session.openBuiltinExercise("08-switch-at-slider"));
    const std::vector<Said> exercise = said(session.announcements());
    ASSERT_EQ(exercise.size(), 1u);
    EXPECT_EQ(exercise[0].text.rfind("Exercise \"Switching at 75 %\": Output 1 is to", 0), 0u)
        << exercise[0].text;
    // Its start is shown anew: nothing of it is said, nor heard as a switch.
    EXPECT_EQ(session.switchesUnheard(), (SwitchesUnheard{}));
}

// Neither the create nor the language change is announced; the first slider move is.
TEST(SessionAnnouncements, NothingOfAStartNorOfAnotherLanguage) {
    ClockedSession clocked;
    Session& session = clocked.session;
    EXPECT_TRUE(session.announcements().empty());
    ASSERT_TRUE(session.create(100));
    EXPECT_TRUE(session.announcements().empty());
    session.setLanguage(Language::english);
    EXPECT_TRUE(session.announcements().empty());
    clocked.slider(0);
    // From 100 % to 0 % both outputs switch off, and one announcement carries the reading first,
    // then each output in order.
    EXPECT_EQ(
        said(session.announcements()),
        (std::vector<Said>{{"4.00 – Switch output 1 off – Switch output 2 off", polite, settled}}));
}

}  // namespace
}  // namespace talmun
