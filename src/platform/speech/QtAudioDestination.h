// The audio destination that plays through the system's default sound
// output with a QAudioSink. Sound written by the synthesis thread waits in a
// buffer that the sink's thread (the one that created the destination) feeds
// to the sink.
#pragma once

#include <memory>

#include "platform/speech/SpeechInterfaces.h"

namespace zelto {

class SinkFeeder;
struct PendingSound;

class QtAudioDestination final : public AudioDestination {
 public:
  // Call on a thread with a Qt event loop (the GUI thread). Null when there
  // is no application object or no sound output device.
  static std::shared_ptr<AudioDestination> Create();

  ~QtAudioDestination() override;

  bool Write(const std::int16_t* samples, std::size_t count, int sampleRate) override;
  void TextDone() override {}
  void Pause() override;
  void Resume() override;
  void Reset() override;

  // Bytes of sound written but not yet handed to the sink.
  std::size_t WaitingBytes() const;
  // Bytes of sound handed to the sink since the destination was made.
  std::size_t SinkBytes() const;

  QtAudioDestination(const QtAudioDestination&) = delete;
  QtAudioDestination& operator=(const QtAudioDestination&) = delete;

 private:
  QtAudioDestination(std::shared_ptr<PendingSound> pending, SinkFeeder* feeder);

  std::shared_ptr<PendingSound> pending_;
  SinkFeeder* feeder_;
};

}  // namespace zelto
