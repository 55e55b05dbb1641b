// The watch behind sethook/removehook: two connections of its own to the X
// display (one carries the recording, one finds and marks the window), a
// RECORD context of button presses and releases only, and a thread that
// feeds the recorded events to the double-click rule.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "DoubleClick.h"

struct _XDisplay;

namespace zelto7 {

// The vocabulary window's names and the signal set into its title.
inline constexpr const char* kWindowClass = "TVocabularyForm";
inline constexpr const char* kWindowName = "ZeltoVocabularyForm";
inline constexpr const char* kSignalName = "CAPTURE";

// Finds, among the client windows of the display (a top-level window or,
// under a window manager's frame, the window below it that carries
// WM_STATE), the one of class kWindowClass named kWindowName, and sets its
// WM_NAME to kSignalName. False when there is no such window.
bool MarkCaptureWindow(_XDisplay* display);

class CaptureHook {
 public:
  // Sets everything up on the calling thread, then starts the thread. Null,
  // with the reason in *failure, when the display, its RECORD extension or
  // the context is not to be had.
  static std::unique_ptr<CaptureHook> Start(std::uint32_t doubleClickMs, std::string* failure);
  // Stops the recording, joins the thread and closes both connections.
  ~CaptureHook();
  CaptureHook(const CaptureHook&) = delete;
  CaptureHook& operator=(const CaptureHook&) = delete;

  // The RECORD context, for a look at what it records.
  unsigned long Context() const { return context_; }
  // Events of any kind the recording delivered so far.
  unsigned long EventsSeen() const { return eventsSeen_.load(); }
  // Captures signalled so far.
  unsigned long Captures() const { return captures_.load(); }

  // One piece of the recording (its category and, for an event, the event's
  // wire bytes), on the hook's thread.
  void OnRecorded(int category, const unsigned char* event);

 private:
  CaptureHook(std::uint32_t doubleClickMs) : detector_(doubleClickMs) {}
  void Run();
  void Close();

  _XDisplay* control_ = nullptr;  // creates the context, finds the window
  _XDisplay* data_ = nullptr;     // carries the recording
  unsigned long context_ = 0;
  bool enabled_ = false;
  bool startOfData_ = false;
  bool endOfData_ = false;
  int wake_ = -1;  // an eventfd that ends the thread's wait
  std::thread thread_;
  DoubleClickDetector detector_;
  std::atomic<unsigned long> eventsSeen_{0};
  std::atomic<unsigned long> captures_{0};
};

// The watch sethook started, or null: for tests that look at it.
CaptureHook* InstalledHook();

}  // namespace zelto7
