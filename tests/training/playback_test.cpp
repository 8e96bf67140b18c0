// Playing a script in slices on a clock the test drives: a slice stops at its budget, shows its
// progress and can be stopped; a long script never holds its caller beyond the budget.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "session.h"

namespace talmun {
namespace {

using namespace std::chrono_literals;

// A clock that moves on by `tick` after each time it is read, as if each event took that long.
struct TickingClock {
    std::chrono::microseconds tick;
    TrainerClock::time_point now{};   // what the next read gives
    TrainerClock::time_point last{};  // what the last read gave

    Session::Clock clock() {
        return [this] {
            last = now;
            now += tick;
            return last;
        };
    }
};

std::string repeated(std::string_view line, std::size_t count) {
    std::string script;
    script.reserve(line.size() * count);
    for (std::size_t i = 0; i < count; ++i) script += line;
    return script;
}

TEST(Playback, ASliceStopsAtItsBudgetAndShowsItsProgress) {
    Session session;
    session.create();
    ASSERT_TRUE(session.openScript(repeated("unit\n", 100)));
    TickingClock ticking{1us};
    const Session::Clock clock = ticking.clock();

    // The slice reads the clock as it begins and before each event, and plays an event only
    // while one more as long as the longest so far still ends within the budget.
    const PlayedSlice slice = session.playFor(10us, clock);
    EXPECT_EQ(slice.played, 9u);
    EXPECT_FALSE(slice.finished);
    EXPECT_TRUE(slice.changes.has(Change::unit));
    EXPECT_EQ(session.playbackProgress(), (PlaybackProgress{9, 100}));
    EXPECT_EQ(session.state().unitindex, 9);

    EXPECT_EQ(session.playStep().played, 1u);
    EXPECT_EQ(session.playbackProgress(), (PlaybackProgress{10, 100}));

    session.stopPlayback();
    EXPECT_FALSE(session.playbackPending());
    EXPECT_EQ(session.playFor(10us, clock).played, 0u);
    EXPECT_EQ(session.state().unitindex, 0);
}

TEST(Playback, AtAPacePlaysTheEventsThatAreDue) {
    Session session;
    session.create();
    ASSERT_TRUE(session.openScript(repeated("fwd\n", 10)));
    TrainerClock::time_point now{};
    const Session::Clock clock = [&now] { return now; };
    EXPECT_EQ(session.playDue(kPlaybackSlice, clock).played, 0u);  // no pace yet
    session.startPace(kPlaybackPaces.front(), clock);
    EXPECT_EQ(session.playDue(kPlaybackSlice, clock).played, 1u);  // the first at once
    EXPECT_EQ(session.playDue(kPlaybackSlice, clock).played, 0u);
    now += 1s;  // two steps a second
    EXPECT_EQ(session.playDue(kPlaybackSlice, clock).played, 2u);
    session.pausePace();
    now += 10s;
    EXPECT_EQ(session.playDue(kPlaybackSlice, clock).played, 0u);
    EXPECT_EQ(session.playbackProgress(), (PlaybackProgress{3, 10}));
}

TEST(Playback, AMillionEventsPlayInSlicesNeverBeyondTheBudget) {
    constexpr std::size_t kEvents = 1'000'000;
    Session session;
    session.create();
    ASSERT_TRUE(session.openScript(repeated("fwd\n", kEvents)));
    TickingClock ticking{7us};
    const Session::Clock clock = ticking.clock();
    std::size_t slices = 0;
    std::size_t played = 0;
    for (bool finished = false; !finished; ++slices) {
        const TrainerClock::time_point begin = ticking.now;
        const PlayedSlice slice = session.playFor(kPlaybackSlice, clock);
        ASSERT_LE(ticking.last - begin, kPlaybackSlice);
        ASSERT_GT(slice.played, 0u);
        played += slice.played;
        finished = slice.finished;
    }
    EXPECT_EQ(played, kEvents);
    EXPECT_GT(slices, kEvents * 7us / kPlaybackSlice);
    EXPECT_FALSE(session.playbackPending());
    // The recording holds each event as its line, after the start.
    EXPECT_EQ(session.recording().size(), std::string("create 50\n").size() + 4 * kEvents);
    EXPECT_EQ(session.state().menuposition, static_cast<std::int32_t>(kEvents % kMenuPositions));
}

}  // namespace
}  // namespace talmun
