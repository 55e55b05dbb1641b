// Learning progress rules: how a slot's score decays with the days since it
// last changed, and when a level rises.
#pragma once

#include <cstdint>
#include <optional>

namespace zelto::progress {

constexpr int kMaxLevel = 3;
constexpr std::uint16_t kLearntScore = 3;

// An entry is learnt in a slot from this score on; a slot whose learnt
// count reaches the entry count has nothing left to train (an empty list
// included).
inline bool IsLearnt(std::uint16_t score) { return score >= kLearntScore; }
inline bool AllLearnt(int learntCount, int entryCount) { return learntCount >= entryCount; }

// Calendar days from a slot's date to the day of `now`: the time of day of
// either does not count, so a date from yesterday evening is 1 day old. A
// date in the future gives a negative count. A date that is not a finite
// number has no day, and so no count: its slot never decays.
std::optional<double> DaysSince(double date, double now);

// Points lost after `days` calendar days at a level: 0, 1, 3 or 6.
int DecayFor(int level, double days);

// The first whole day count after `days` on which DecayFor grows at that
// level; none once the table's last step is behind, and none at level 3.
std::optional<double> NextDecayDay(int level, double days);

// The score after ageing; never below 0.
std::uint16_t AgedScore(std::uint16_t score, int level, double days);

// The level after a score changes from oldScore to newScore: it rises by one
// on the step from below 3 to exactly 3, never beyond 3.
int LevelAfter(int level, std::uint16_t oldScore, std::uint16_t newScore);

}  // namespace zelto::progress
