/*
 * Gathers samples in one of two buffers, one for sound that counts as played and one for sound
 * held by a pause; a resume appends the second to the first, which keeps the order of writing. One
 * mutex guards all state, so one thread can write while another reads or waits, and writers wake
 * the waiting ones after releasing it.
 */
#include "platform/speech/CapturingAudioDestination.h"

namespace zelto {

bool CapturingAudioDestination::Write(const std::int16_t* samples, std::size_t count,
                                      int sampleRate) {
  {
    std::lock_guard lock(mutex_);
    // An empty write does not count as sound. The time is that of arrival, so it is also set while
    // paused.
    if (!firstSample_ && count > 0) firstSample_ = std::chrono::steady_clock::now();
    sampleRate_ = sampleRate;
    auto& target = paused_ ? waiting_ : played_;
    target.insert(target.end(), samples, samples + count);
  }
  changed_.notify_all();
  return true;
}

void CapturingAudioDestination::TextDone() {
  {
    std::lock_guard lock(mutex_);
    ++textsDone_;
  }
  changed_.notify_all();
}

void CapturingAudioDestination::Pause() {
  std::lock_guard lock(mutex_);
  paused_ = true;
}

void CapturingAudioDestination::Resume() {
  std::lock_guard lock(mutex_);
  paused_ = false;
  played_.insert(played_.end(), waiting_.begin(), waiting_.end());
  waiting_.clear();
}

// Ends a pause too, but keeps the played sound, the text count and the first sample's time; Clear
// drops those.
void CapturingAudioDestination::Reset() {
  std::lock_guard lock(mutex_);
  paused_ = false;
  waiting_.clear();
}

std::vector<std::int16_t> CapturingAudioDestination::Played() const {
  std::lock_guard lock(mutex_);
  return played_;
}

std::size_t CapturingAudioDestination::PlayedCount() const {
  std::lock_guard lock(mutex_);
  return played_.size();
}

std::size_t CapturingAudioDestination::WaitingCount() const {
  std::lock_guard lock(mutex_);
  return waiting_.size();
}

int CapturingAudioDestination::SampleRate() const {
  std::lock_guard lock(mutex_);
  return sampleRate_;
}

int CapturingAudioDestination::TextsDone() const {
  std::lock_guard lock(mutex_);
  return textsDone_;
}

std::optional<CapturingAudioDestination::TimePoint> CapturingAudioDestination::FirstSampleTime()
    const {
  std::lock_guard lock(mutex_);
  return firstSample_;
}

bool CapturingAudioDestination::WaitForTextsDone(int count,
                                                 std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  // The condition is tested before waiting, so a count already reached returns at once. The count
  // is a total since the last Clear: after two texts, waiting for one more takes 3.
  return changed_.wait_for(lock, timeout, [&] { return textsDone_ >= count; });
}

bool CapturingAudioDestination::WaitForFirstSample(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return firstSample_.has_value(); });
}

// A pause and the sample rate outlast this, so after a Clear during a pause new sound still waits
// for Resume.
void CapturingAudioDestination::Clear() {
  std::lock_guard lock(mutex_);
  played_.clear();
  waiting_.clear();
  textsDone_ = 0;
  firstSample_.reset();
}

}  // namespace zelto
