/*
 * Turns raw positions into whole percentages for a report function and, when asked to cancel,
 * stops the work by throwing.
 */
#include "core/analyzer/AnalyzerProgress.h"

#include <algorithm>

namespace zelto::analyzer {

int ProgressPercent(std::int64_t maximum, std::int64_t position) {
  if (maximum <= 0) maximum = 100;
  position = std::clamp<std::int64_t>(position, 0, maximum);
  // Adding half the divisor rounds halves up: 1 of 8 gives (200 + 8) / 16 = 13.
  return static_cast<int>((200 * position + maximum) / (2 * maximum));
}

void Progress::Show(std::int64_t maximum, std::int64_t position) {
  if (cancel_ && cancel_->load(std::memory_order_relaxed)) throw Cancelled{};
  const int percent = ProgressPercent(maximum, position);
  if (percent == shown_) return;
  shown_ = percent;
  if (report_) report_(percent);
}

void Progress::Done() {
  if (shown_ == 0) return;
  shown_ = 0;
  if (report_) report_(0);
}

}  // namespace zelto::analyzer
