// An audio destination that keeps the sound instead of playing it: for tests,
// measurements and rendering to a file, with no sound device involved. It
// behaves like a player: while paused, sound waits; a reset drops what waits.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/speech/SpeechInterfaces.h"

namespace zelto {

class CapturingAudioDestination final : public AudioDestination {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  bool Write(const std::int16_t* samples, std::size_t count, int sampleRate) override;
  void TextDone() override;
  void Pause() override;
  void Resume() override;
  void Reset() override;

  // The sound that has been "played" (written while not paused, or released
  // by a resume).
  std::vector<std::int16_t> Played() const;
  std::size_t PlayedCount() const;
  // Sound held back by a pause.
  std::size_t WaitingCount() const;
  int SampleRate() const;
  int TextsDone() const;
  // When the first sample arrived since the last Clear.
  std::optional<TimePoint> FirstSampleTime() const;

  // Wait until count texts are done, or the first sample has arrived; false
  // on timeout.
  bool WaitForTextsDone(int count, std::chrono::milliseconds timeout) const;
  bool WaitForFirstSample(std::chrono::milliseconds timeout) const;

  // Forgets everything captured so far.
  void Clear();

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<std::int16_t> played_;
  std::vector<std::int16_t> waiting_;
  bool paused_ = false;
  int sampleRate_ = 0;
  int textsDone_ = 0;
  std::optional<TimePoint> firstSample_;
};

}  // namespace zelto
