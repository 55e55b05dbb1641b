#include "OpenDisplay.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace zelto7 {

Display* OpenDisplay() {
  for (int attempt = 0;; ++attempt) {
    errno = 0;
    if (Display* display = XOpenDisplay(nullptr)) return display;
    const bool busy = errno == EAGAIN || errno == ECONNRESET;
    // About five seconds in all.
    if (!busy || attempt == 50) return nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

}  // namespace zelto7
