// When a stream of mouse button events makes a double-click, and when the
// release that ends it comes.
#pragma once

#include <cstdint>

namespace zelto7 {

struct ButtonEvent {
  bool press = false;
  unsigned button = 1;    // 1 is the left button
  int x = 0, y = 0;       // on the screen
  std::uint32_t time = 0;  // the server's milliseconds (they wrap)
};

inline constexpr std::uint32_t kDefaultDoubleClickTime = 400;
// How far apart, on each axis, the two presses of a double-click may be.
inline constexpr int kDoubleClickDistance = 4;

class DoubleClickDetector {
 public:
  explicit DoubleClickDetector(std::uint32_t limitMs = kDefaultDoubleClickTime,
                               int distance = kDoubleClickDistance)
      : limit_(limitMs), distance_(distance) {}

  // True when this event is the left release that follows a double-click:
  // the moment of the capture.
  bool Feed(const ButtonEvent& event);

 private:
  std::uint32_t limit_;
  int distance_;
  bool havePress_ = false;  // a first left press that a second may pair with
  int pressX_ = 0, pressY_ = 0;
  std::uint32_t pressTime_ = 0;
  bool pending_ = false;  // a double-click waits for its release
};

}  // namespace zelto7
