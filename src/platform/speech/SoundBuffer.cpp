/*
 * Keeps waiting sound as the bytes from readAt_ to the end of one vector. Push appends, Drain
 * advances readAt_, and the read part is discarded when the buffer empties or on a later Push. One
 * mutex guards all of it, and Drain and Clear wake a writer waiting for room.
 */
#include "platform/speech/SoundBuffer.h"

#include <algorithm>

namespace zelto {

bool SoundBuffer::WaitForRoom(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // Room means being below the limit, not that the next Push will fit, so one write may go past
  // the limit.
  return room_.wait_for(lock, timeout, [this] { return bytes_.size() - readAt_ < limit_; });
}

void SoundBuffer::Push(const std::int16_t* samples, std::size_t count, int sampleRate) {
  std::lock_guard lock(mutex_);
  if (sampleRate != sampleRate_ && readAt_ < bytes_.size()) {
    bytes_.clear();
    readAt_ = 0;
  }
  sampleRate_ = sampleRate;
  CompactLocked();
  const auto* begin = reinterpret_cast<const char*>(samples);
  bytes_.insert(bytes_.end(), begin, begin + count * sizeof(std::int16_t));
}

std::size_t SoundBuffer::Drain(std::size_t maxBytes,
                               const std::function<std::size_t(const char*, std::size_t)>& take) {
  std::size_t taken = 0;
  {
    std::lock_guard lock(mutex_);
    // Rounds down to whole 16-bit samples: room for 101 bytes offers 100.
    const std::size_t offered = std::min(maxBytes, bytes_.size() - readAt_) & ~std::size_t{1};
    if (offered == 0) return 0;
    // A larger answer from take would push readAt_ past the end and make the size subtractions
    // wrap.
    taken = std::min(take(bytes_.data() + readAt_, offered), offered);
    readAt_ += taken;
    if (readAt_ == bytes_.size()) {
      bytes_.clear();
      readAt_ = 0;
    }
  }
  if (taken > 0) room_.notify_all();
  return taken;
}

void SoundBuffer::Clear() {
  {
    std::lock_guard lock(mutex_);
    bytes_.clear();
    readAt_ = 0;
  }
  room_.notify_all();
}

std::size_t SoundBuffer::WaitingBytes() const {
  std::lock_guard lock(mutex_);
  return bytes_.size() - readAt_;
}

int SoundBuffer::SampleRate() const {
  std::lock_guard lock(mutex_);
  return sampleRate_;
}

// The caller holds mutex_.
void SoundBuffer::CompactLocked() {
  // What has been played is let go of before the buffer grows: the vector
  // then never holds much more than the limit.
  if (readAt_ == 0 || readAt_ < bytes_.size() / 2) return;
  bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(readAt_));
  readAt_ = 0;
}

}  // namespace zelto
