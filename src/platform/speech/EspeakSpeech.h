// The speech facility on espeak-ng: its voices are the modes, in a stable
// order, and each selected mode gives an engine that synthesises on the
// shared worker thread into the audio destination it was selected with.
#pragma once

#include <functional>
#include <memory>

#include "platform/speech/SpeechInterfaces.h"

namespace zelto {

class EspeakRuntime;

class EspeakSpeechSystem final : public SpeechSystem {
 public:
  using DestinationFactory = std::function<std::shared_ptr<AudioDestination>()>;

  // makeDestination makes the audio destination of each opening of a voice;
  // it may return null (no sound device). The synthesiser starts with the
  // first enumerator, on its own thread.
  explicit EspeakSpeechSystem(DestinationFactory makeDestination);
  ~EspeakSpeechSystem() override;

  std::shared_ptr<AudioDestination> CreateAudioDestination() override;
  std::unique_ptr<SpeechEnumerator> CreateEnumerator() override;

 private:
  DestinationFactory makeDestination_;
  std::shared_ptr<EspeakRuntime> runtime_;
};

}  // namespace zelto
