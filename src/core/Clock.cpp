/*
 * Turns a civil date into a day number by integer arithmetic and adds the local time of day as a
 * fraction, so 18:00 adds 0.75. Now reads the clock once, so date and time belong to the same
 * moment.
 */
#include "core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace zelto {

namespace {
// Days from 1970-01-01 to a civil date (H. Hinnant's algorithm).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  // Years run from March, which puts the leap day last; January and February count to the year
  // before.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // 1 March gives 2 / 5 + 0 = 0, and 1 January gives 1532 / 5 + 0 = 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

constexpr long long kUnixEpochDay = 25569;  // 1970-01-01 counted from 1899-12-30
}  // namespace

double DateFromCivil(int year, int month, int day) {
  return static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month),
                                           static_cast<unsigned>(day)) +
                             kUnixEpochDay);
}

double SystemClock::Now() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto millis =
      duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  const double timeOfDay =
      (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + millis / 1000.0) /
      86400.0;
  return DateFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) + timeOfDay;
}

bool HasDayNumber(double date) { return std::isfinite(date); }

// Floor rather than truncation keeps early dates on their day: -1 + 0.75 = -0.25 gives -1.
double DayNumber(double date) { return std::floor(date); }

}  // namespace zelto
