#include "DoubleClick.h"

#include <cstdlib>

namespace zelto7 {

bool DoubleClickDetector::Feed(const ButtonEvent& event) {
  if (event.button != 1) {
    // Another button between two left presses breaks the pair.
    if (event.press) havePress_ = false;
    return false;
  }
  if (!event.press) {
    if (!pending_) return false;
    pending_ = false;
    return true;
  }
  // Unsigned difference: right across the wrap of the server's clock.
  const bool paired = havePress_ && event.time - pressTime_ <= limit_ &&
                      std::abs(event.x - pressX_) <= distance_ &&
                      std::abs(event.y - pressY_) <= distance_;
  if (paired) {
    // A third press starts a new pair rather than making another double-click.
    pending_ = true;
    havePress_ = false;
  } else {
    havePress_ = true;
    pressX_ = event.x;
    pressY_ = event.y;
    pressTime_ = event.time;
  }
  return false;
}

}  // namespace zelto7
