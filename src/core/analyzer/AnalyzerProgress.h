// Progress and cancellation of the analyzer's long operations. They run on a
// worker thread; the window passes a report function (called on that thread,
// only when the shown percentage changes) and a flag it may set at any time
// to stop the work.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>

namespace zelto::analyzer {

// The bar's value for a position out of maximum: round(100 x min(position,
// maximum) / maximum), a maximum of 0 counting as 100.
int ProgressPercent(std::int64_t maximum, std::int64_t position);

// Thrown out of an operation whose cancel flag was set. The operation's
// inputs are left as they were.
struct Cancelled : std::exception {
  const char* what() const noexcept override { return "cancelled"; }
};

class Progress {
 public:
  using Report = std::function<void(int percent)>;

  Progress() = default;
  explicit Progress(Report report, const std::atomic<bool>* cancel = nullptr)
      : report_(std::move(report)), cancel_(cancel) {}

  // Shows position out of maximum; throws Cancelled when asked to stop.
  void Show(std::int64_t maximum, std::int64_t position);
  // The same, cheap enough for every pass of an inner loop: only every
  // 4096th call is looked at.
  void Tick(std::int64_t maximum, std::int64_t position) {
    if (--countdown_ > 0) return;
    countdown_ = 4096;
    Show(maximum, position);
  }
  // Back to 0 when an operation is over.
  void Done();

 private:
  Report report_;
  const std::atomic<bool>* cancel_ = nullptr;
  int shown_ = 0;
  int countdown_ = 1;
};

}  // namespace zelto::analyzer
