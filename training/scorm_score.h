#pragma once

#include <cstddef>
#include <optional>

namespace talmun {

// The score a learning platform is told for one exercise, on the platform's scale from
// kScoreMin to kScoreMax. The rule:
//
// - Not solved: up to half the scale for the goals met, kPartialShare * met / total, rounded
//   down, so that any solution scores above any attempt that falls short of one.
// - Solved (every goal met): the whole scale, unless the fewest events that solve the
//   exercise are known and the learner used more: then half the scale plus the other half
//   times fewest / used, rounded up to a whole point (twice the fewest events: 75).
//
// Without the fewest events every solution scores the whole scale: the events used alone
// tell nothing of how direct a way was. A start that meets the goals (fewest 0) is taken as
// needing one event, since a solution is the learner's own.
struct ScoreBasis {
    std::size_t goalsMet = 0;
    std::size_t goalsTotal = 0;
    std::size_t eventsUsed = 0;
    std::optional<std::size_t> fewestEvents;
};

struct ScormScore {
    int raw = 0;
    int min = 0;
    int max = 0;
};

inline constexpr int kScoreMin = 0;
inline constexpr int kScoreMax = 100;
inline constexpr int kPartialShare = (kScoreMax - kScoreMin) / 2;

ScormScore scormScore(const ScoreBasis& basis);

}  // namespace talmun
