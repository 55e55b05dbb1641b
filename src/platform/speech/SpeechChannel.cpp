#include "platform/speech/SpeechChannel.h"

namespace zelto {

SpeechChannel::SpeechChannel(std::shared_ptr<AudioDestination> destination)
    : destination_(std::move(destination)) {}

std::uint64_t SpeechChannel::Generation() const {
  std::lock_guard lock(mutex_);
  return generation_;
}

bool SpeechChannel::IsCurrent(std::uint64_t generation) const {
  std::lock_guard lock(mutex_);
  return generation == generation_;
}

bool SpeechChannel::Write(std::uint64_t generation, const std::int16_t* samples,
                          std::size_t count, int sampleRate, const std::atomic<bool>* abandon) {
  // A paused player may hold the buffer full for as long as it likes; the
  // wait comes up now and then to see whether the text is still wanted.
  constexpr std::chrono::milliseconds kLookUp{50};
  while (!destination_->WaitForRoom(kLookUp)) {
    if (!IsCurrent(generation) || (abandon && abandon->load())) return false;
  }
  std::lock_guard lock(mutex_);
  if (generation != generation_) return false;
  return destination_->Write(samples, count, sampleRate);
}

void SpeechChannel::TextDone(std::uint64_t generation) {
  std::lock_guard lock(mutex_);
  if (generation == generation_) destination_->TextDone();
}

void SpeechChannel::Reset() {
  std::lock_guard lock(mutex_);
  ++generation_;
  destination_->Reset();
}

}  // namespace zelto
