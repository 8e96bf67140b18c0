/*
 * Computes one exercise's score from a ScoreBasis in steps that return as soon as one decides. It
 * gives partial credit while goals are missing, full marks with no known fewest or within it, and
 * otherwise a share scaled by fewest over used.
 */
#include "scorm_score.h"

#include <algorithm>
#include <cstdint>

namespace talmun {

ScormScore scormScore(const ScoreBasis& basis) {
    ScormScore score{kScoreMin, kScoreMin, kScoreMax};
    const std::uint64_t total = basis.goalsTotal;
    const std::uint64_t met = std::min<std::uint64_t>(basis.goalsMet, total);
    if (met < total) {
        // Example: 1 of 3 goals gives 50 * 1 / 3 = 16.
        score.raw = kScoreMin + static_cast<int>(kPartialShare * met / total);
        return score;
    }
    const std::uint64_t used = basis.eventsUsed;
    if (!basis.fewestEvents) {
        score.raw = kScoreMax;
        return score;
    }
    const std::uint64_t fewest = std::max<std::uint64_t>(*basis.fewestEvents, 1);
    if (used <= fewest) {
        score.raw = kScoreMax;
        return score;
    }
    const std::uint64_t rest = kScoreMax - kScoreMin - kPartialShare;
    // fewest / used of the rest, rounded up: a solution never scores as little as an attempt.
    score.raw = kScoreMin + kPartialShare + static_cast<int>((rest * fewest + used - 1) / used);
    return score;
}

}  // namespace talmun
