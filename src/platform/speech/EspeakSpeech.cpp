/*
 * Puts the speech interfaces on top of the shared runtime. The system acquires the runtime with
 * the first enumerator and keeps it; an enumerator walks the runtime's voice list, and Select
 * turns a position into an engine. An engine synthesises nothing itself: it packs each text with
 * its voice, its current rate and its channel into a job and posts that to the worker. Pause,
 * resume and reset bypass the job queue and act on the channel or its destination at once.
 */
#include "platform/speech/EspeakSpeech.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/speech/EspeakRuntime.h"
#include "platform/speech/RateTag.h"
#include "platform/speech/SpeechChannel.h"

namespace zelto {

namespace {

class EspeakEngine final : public SpeechEngine {
 public:
  EspeakEngine(std::shared_ptr<EspeakRuntime> runtime, std::string voice,
               std::shared_ptr<AudioDestination> destination)
      : runtime_(std::move(runtime)),
        voice_(std::move(voice)),
        channel_(std::make_shared<SpeechChannel>(std::move(destination))) {}

  // An engine let go falls silent, like one that is reset.
  ~EspeakEngine() override { AudioReset(); }

  void Inject(std::string_view control) override {
    if (auto rate = RateFromControl(control)) {
      // A control text without a rate tag leaves the rate as it was. A huge number arrives as the
      // largest int and ends at kMaximumRate.
      rate_ = std::clamp(*rate, EspeakRuntime::kMinimumRate, EspeakRuntime::kMaximumRate);
    }
  }

  void TextData(const char* text, std::size_t size) override {
    if (!text || size == 0) return;
    try {
      // The size counts the terminating NUL, so "Hi" comes with size 3 and two bytes are searched.
      // An earlier NUL ends the text there, and a lone NUL queues nothing.
      const std::size_t length = strnlen(text, size - 1);
      if (length == 0) return;
      SpeechJob job;
      job.channel = channel_;
      // Generation and rate are taken at posting time, so a later Inject changes only the texts
      // that follow.
      job.generation = channel_->Generation();
      job.voice = voice_;
      job.rate = rate_;
      job.text.assign(text, length);
      runtime_->Post(std::move(job));
    } catch (...) {
      // Out of memory: this text is simply not spoken.
    }
  }

  void AudioPause() override { channel_->Destination().Pause(); }
  void AudioResume() override { channel_->Destination().Resume(); }
  void AudioReset() override { channel_->Reset(); }

 private:
  std::shared_ptr<EspeakRuntime> runtime_;
  std::string voice_;
  std::shared_ptr<SpeechChannel> channel_;
  int rate_ = EspeakRuntime::kNormalRate;
};

class EspeakEnumerator final : public SpeechEnumerator {
 public:
  explicit EspeakEnumerator(std::shared_ptr<EspeakRuntime> runtime)
      : runtime_(std::move(runtime)), voices_(runtime_->Voices()) {}

  void Reset() override { cursor_ = 0; }

  bool Next(SpeechMode& mode) override {
    if (cursor_ >= voices_.size()) return false;
    mode = voices_[cursor_++];
    return true;
  }

  bool Skip(std::size_t count) override {
    // Subtracting keeps a huge count from overflowing, and cursor_ never passes the size. With 5
    // voices and the cursor at 2, a count of 3 reaches the end and 4 is refused without moving.
    if (count > voices_.size() - cursor_) return false;
    cursor_ += count;
    return true;
  }

  std::unique_ptr<SpeechEngine> Select(std::size_t position,
                                       std::shared_ptr<AudioDestination> destination) override {
    if (!destination || position >= voices_.size()) return nullptr;
    const std::string& voice = voices_[position].identifier;
    // Loading the voice's dictionary now keeps it off the first word's way.
    SpeechJob warmUp;
    // The job has no channel, so it only loads the voice. Posted before the engine exists, it is
    // queued ahead of that engine's first text.
    warmUp.voice = voice;
    runtime_->Post(std::move(warmUp));
    return std::make_unique<EspeakEngine>(runtime_, voice, std::move(destination));
  }

 private:
  std::shared_ptr<EspeakRuntime> runtime_;
  // Refers to the runtime's own list, which runtime_ keeps alive. runtime_ must stay declared
  // first, since this member is initialised through it.
  const std::vector<SpeechMode>& voices_;
  std::size_t cursor_ = 0;
};

}  // namespace

EspeakSpeechSystem::EspeakSpeechSystem(DestinationFactory makeDestination)
    : makeDestination_(std::move(makeDestination)) {}

EspeakSpeechSystem::~EspeakSpeechSystem() = default;

std::shared_ptr<AudioDestination> EspeakSpeechSystem::CreateAudioDestination() {
  if (!makeDestination_) return nullptr;
  try {
    return makeDestination_();
  } catch (...) {
    return nullptr;
  }
}

std::unique_ptr<SpeechEnumerator> EspeakSpeechSystem::CreateEnumerator() {
  // The synthesiser starts on first demand: a session that never speaks
  // never pays for its thread and its voice list.
  if (!runtime_) {
    try {
      runtime_ = EspeakRuntime::Acquire();
    } catch (...) {
      // No thread could be started: a system without engines.
      return nullptr;
    }
  }
  return std::make_unique<EspeakEnumerator>(runtime_);
}

}  // namespace zelto
