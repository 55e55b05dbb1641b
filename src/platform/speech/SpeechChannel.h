// The sound path of one engine: its audio destination and a generation that
// every reset moves on. A text is stamped with the generation current when it
// is queued; once a reset has moved on, nothing of that text reaches the
// destination any more, whichever thread is synthesising it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/speech/SpeechInterfaces.h"

namespace zelto {

class SpeechChannel {
 public:
  explicit SpeechChannel(std::shared_ptr<AudioDestination> destination);

  AudioDestination& Destination() { return *destination_; }
  std::uint64_t Generation() const;
  bool IsCurrent(std::uint64_t generation) const;

  // From the synthesis thread. Waits while the destination has no room,
  // without holding the lock, so that a reset gets through at once. False
  // when the text's generation is over, abandon was set while waiting, or
  // the destination refused the sound: the text should stop.
  bool Write(std::uint64_t generation, const std::int16_t* samples, std::size_t count,
             int sampleRate, const std::atomic<bool>* abandon = nullptr);
  void TextDone(std::uint64_t generation);

  // Ends every text queued or under way and drops the sound not yet played.
  void Reset();

 private:
  // Held across the generation check and the hand-over to the destination,
  // so that no sound of an old generation slips in behind a reset.
  mutable std::mutex mutex_;
  std::uint64_t generation_ = 0;
  std::shared_ptr<AudioDestination> destination_;
};

}  // namespace zelto
