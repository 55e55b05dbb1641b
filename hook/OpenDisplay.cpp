#include "OpenDisplay.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace zelto7 {

Display* OpenDisplay() {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return nullptr;
  for (int attempt = 0;; ++attempt) {
    errno = 0;
    if (Display* display = XOpenDisplay(nullptr)) return display;
    // A display that is not there answers at once with ECONNREFUSED or
    // ENOENT; the others pass.
    const bool busy = errno == EAGAIN || errno == ECONNRESET || errno == 0;
    // About five seconds in all.
    if (!busy || attempt == 50) return nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

}  // namespace zelto7
