// The score a learning platform is told for an exercise, and the session time as SCORM 1.2
// writes it.
#include "scorm_score.h"

#include <gtest/gtest.h>

#include <chrono>

#include "scorm_course.h"

namespace talmun {
namespace {

struct ScoreCase {
    ScoreBasis basis;
    int raw;
};

TEST(ScormScore, FollowsTheRule) {
    const ScoreCase cases[] = {
        {{0, 2, 5, std::nullopt}, 0},
        {{1, 2, 5, std::nullopt}, 25},
        {{2, 3, 9, std::nullopt}, 33},  // rounded down
        {{1, 2, 5, 3}, 25},             // the fewest events count only for a solution
        {{2, 2, 5, std::nullopt}, 100},
        {{2, 2, 500, std::nullopt}, 100},
        {{2, 2, 4, 4}, 100},
        {{2, 2, 3, 4}, 100},  // fewer than a solver found: no more than the whole scale
        {{2, 2, 8, 4}, 75},
        {{1, 1, 3, 1}, 67},  // 50 + 16.67, rounded up
        {{1, 1, 101, 1}, 51},
        {{2, 2, 40, 4}, 55},
        {{1, 1, 1, 0}, 100},  // a start that meets the goals asks one event of the learner
        {{1, 1, 2, 0}, 75},
        {{3, 2, 1, std::nullopt}, 100},  // more met than there are: all of them
    };
    for (const ScoreCase& row : cases) {
        const ScormScore score = scormScore(row.basis);
        EXPECT_EQ(score.raw, row.raw) << row.basis.goalsMet << "/" << row.basis.goalsTotal
                                      << " after " << row.basis.eventsUsed;
        EXPECT_EQ(score.min, 0);
        EXPECT_EQ(score.max, 100);
    }
}

// Whatever the counts, any solution scores above every attempt that falls short of one.
TEST(ScormScore, EverySolutionAboveEveryAttempt) {
    for (std::size_t total = 1; total <= 12; ++total) {
        for (std::size_t met = 0; met < total; ++met) {
            EXPECT_LT(scormScore({met, total, 1, 1}).raw, kPartialShare + kScoreMin);
        }
    }
    for (std::size_t used = 1; used <= 1000; used += 37) {
        EXPECT_GT(scormScore({3, 3, used, 1}).raw, kPartialShare + kScoreMin) << used;
    }
}

TEST(ScormTime, WritesHoursMinutesSecondsAndHundredths) {
    using std::chrono::milliseconds;
    const std::pair<milliseconds, std::string_view> cases[] = {
        {milliseconds(0), "0000:00:00.00"},
        {milliseconds(1239), "0000:00:01.23"},
        {milliseconds(((1 * 60 + 2) * 60 + 3) * 1000 + 450), "0001:02:03.45"},
        {milliseconds(-5), "0000:00:00.00"},
        {std::chrono::hours(20'000), "9999:59:59.99"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(scormTime(span), text);
}

}  // namespace
}  // namespace talmun
