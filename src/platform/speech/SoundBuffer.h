// Sound on its way from the synthesis thread to a player, with a ceiling:
// the synthesiser is far faster than speech, so without one a long text
// would pile up in memory ahead of playback. The writer asks for room and
// waits while the ceiling is reached; the player takes from the front.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace zelto {

class SoundBuffer {
 public:
  // About six seconds of 16-bit mono sound at 22050 Hz: enough for playback
  // never to run dry while the synthesiser works on the next sentence.
  static constexpr std::size_t kDefaultLimit = std::size_t{1} << 18;

  explicit SoundBuffer(std::size_t limitBytes = kDefaultLimit) : limit_(limitBytes) {}

  // True once fewer than the limit's bytes wait; false when the timeout ran
  // out first. A Clear counts as room.
  bool WaitForRoom(std::chrono::milliseconds timeout);

  // Appends samples. Sound of another rate still waiting is dropped: one
  // format at a time. Never waits; the ceiling is kept by WaitForRoom.
  void Push(const std::int16_t* samples, std::size_t count, int sampleRate);

  // Hands up to maxBytes waiting bytes (whole samples) to take, which returns
  // how many it accepted; those leave the buffer. Returns the bytes taken.
  // take runs under the buffer's lock and must not call back into it.
  std::size_t Drain(std::size_t maxBytes,
                    const std::function<std::size_t(const char*, std::size_t)>& take);

  // Drops everything waiting and wakes a writer waiting for room.
  void Clear();

  std::size_t WaitingBytes() const;
  int SampleRate() const;
  std::size_t Limit() const { return limit_; }

 private:
  void CompactLocked();

  const std::size_t limit_;
  mutable std::mutex mutex_;
  std::condition_variable room_;
  std::vector<char> bytes_;
  std::size_t readAt_ = 0;
  int sampleRate_ = 0;
};

}  // namespace zelto
