// The library's C face: one watch at most, set up and ended on the caller's
// thread.
#include <cstdio>
#include <mutex>
#include <string>

#include "CaptureHook.h"
#include "zelto7lib.h"

namespace zelto7 {
namespace {

std::mutex gMutex;
std::unique_ptr<CaptureHook> gHook;
std::uint32_t gDoubleClickTime = kDefaultDoubleClickTime;
zelto7_error_callback gCallback = nullptr;
void* gCallbackUser = nullptr;

}  // namespace

CaptureHook* InstalledHook() {
  std::lock_guard lock(gMutex);
  return gHook.get();
}

}  // namespace zelto7

using namespace zelto7;

extern "C" void sethook(void) {
  zelto7_error_callback callback = nullptr;
  void* user = nullptr;
  std::string failure;
  {
    std::lock_guard lock(gMutex);
    if (gHook) return;
    gHook = CaptureHook::Start(gDoubleClickTime, &failure);
    if (gHook) return;
    callback = gCallback;
    user = gCallbackUser;
  }
  // Outside the lock: the callback may show a dialog and run an event loop.
  if (callback) {
    callback("hmmm..", "ERROR", user);
  } else {
    std::fprintf(stderr, "ERROR: hmmm.. (%s)\n", failure.c_str());
  }
}

extern "C" void removehook(void) {
  std::unique_ptr<CaptureHook> hook;
  {
    std::lock_guard lock(gMutex);
    hook = std::move(gHook);
  }
  hook.reset();
}

extern "C" void zelto7_set_double_click_time(unsigned milliseconds) {
  std::lock_guard lock(gMutex);
  gDoubleClickTime = milliseconds ? milliseconds : kDefaultDoubleClickTime;
}

extern "C" void zelto7_set_error_callback(zelto7_error_callback callback, void* user) {
  std::lock_guard lock(gMutex);
  gCallback = callback;
  gCallbackUser = user;
}
