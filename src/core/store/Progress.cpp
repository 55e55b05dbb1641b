#include "core/store/Progress.h"

#include <array>

#include "core/Clock.h"

namespace zelto::progress {

namespace {
// For each level, the day counts beyond which 1, 2 more and 3 more points go.
struct DecaySteps {
  double first, second, third;
};
constexpr std::array<DecaySteps, 3> kSteps = {{
    {3, 9, 30},     // level 0
    {9, 30, 90},    // level 1
    {30, 90, 300},  // level 2
}};
}  // namespace

std::optional<double> DaysSince(double date, double now) {
  if (!HasDayNumber(date)) return std::nullopt;
  return DayNumber(now) - DayNumber(date);
}

int DecayFor(int level, double days) {
  if (level < 0 || level >= kMaxLevel) return 0;  // level 3 never decays
  const auto& s = kSteps[static_cast<std::size_t>(level)];
  int loss = 0;
  if (days > s.first) loss += 1;
  if (days > s.second) loss += 2;
  if (days > s.third) loss += 3;
  return loss;
}

std::optional<double> NextDecayDay(int level, double days) {
  if (level < 0 || level >= kMaxLevel) return std::nullopt;
  const auto& s = kSteps[static_cast<std::size_t>(level)];
  // A step "more than T days" is first taken on day T + 1.
  for (double step : {s.first, s.second, s.third}) {
    if (step >= days) return step + 1;
  }
  return std::nullopt;
}

std::uint16_t AgedScore(std::uint16_t score, int level, double days) {
  const int aged = static_cast<int>(score) - DecayFor(level, days);
  return static_cast<std::uint16_t>(aged < 0 ? 0 : aged);
}

int LevelAfter(int level, std::uint16_t oldScore, std::uint16_t newScore) {
  if (newScore == kLearntScore && oldScore < kLearntScore && level < kMaxLevel) return level + 1;
  return level;
}

}  // namespace zelto::progress
