// Time as the word list files count it: days since 1899-12-30, the fraction
// being the local time of day. The clock is an interface so that tests can
// set "now".
#pragma once

namespace zelto {

class Clock {
 public:
  virtual ~Clock() = default;
  // The current local date and time as a day count.
  virtual double Now() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Now() const override;
};

// A clock that stands still until told otherwise.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(double now = 0.0) : now_(now) {}
  double Now() const override { return now_; }
  void Set(double now) { now_ = now; }

 private:
  double now_;
};

// The day count of a civil date (proleptic Gregorian), 1899-12-30 being 0.
double DateFromCivil(int year, int month, int day);

// Calendar day of a date (the time of day dropped). Only meaningful for a
// finite date: HasDayNumber tells.
double DayNumber(double date);
bool HasDayNumber(double date);

}  // namespace zelto
