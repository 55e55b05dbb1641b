// The one espeak-ng synthesiser of the process and the worker thread that
// drives it. espeak-ng keeps its state in globals and cannot be started a
// second time once stopped, so every engine object shares this runtime, every
// call into the library is made by the worker, and the library, once started,
// stays started until the process ends.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/speech/SpeechChannel.h"
#include "platform/speech/SpeechInterfaces.h"

namespace zelto {

// A text to speak, or (without a channel) a voice to load ahead of its
// first text.
struct SpeechJob {
  std::shared_ptr<SpeechChannel> channel;
  std::uint64_t generation = 0;
  std::string voice;  // SpeechMode::identifier
  int rate = 0;       // words per minute, within the synthesiser's range
  std::string text;   // UTF-8
};

class EspeakRuntime {
 public:
  // The synthesiser's accepted rates and the rate of an engine that has had
  // no rate tag.
  static const int kMinimumRate;
  static const int kMaximumRate;
  static const int kNormalRate;

  // The runtime of the process, started on first demand; it lives while
  // someone holds it.
  static std::shared_ptr<EspeakRuntime> Acquire();

  EspeakRuntime(const EspeakRuntime&) = delete;
  EspeakRuntime& operator=(const EspeakRuntime&) = delete;
  ~EspeakRuntime();

  // The installed voices in a stable order (by name, then identifier);
  // empty when the synthesiser's data cannot be found. The first call waits
  // for the synthesiser to start.
  const std::vector<SpeechMode>& Voices();

  // Queues a job; the worker takes jobs in order.
  void Post(SpeechJob job);

 private:
  EspeakRuntime();
  void Run();
  void Perform(SpeechJob& job);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<SpeechJob> queue_;
  bool ready_ = false;
  std::atomic<bool> stopping_{false};
  std::thread worker_;
};

}  // namespace zelto
