// The audio destination that plays through the system's default sound
// output with a QAudioSink. Sound written by the synthesis thread waits in a
// bounded buffer that the sink's thread (the one that created the
// destination) feeds to the sink. It lives in the sound module, which alone
// links Qt Multimedia and is loaded only when a voice is first opened.
#pragma once

#include <memory>

#include "platform/speech/SpeechInterfaces.h"

namespace zelto {

class SinkFeeder;
class SoundBuffer;
struct SinkCounters;

class QtAudioDestination final : public AudioDestination {
 public:
  // Call on a thread with a Qt event loop (the GUI thread). Null when there
  // is no application object or no sound output device.
  static std::shared_ptr<AudioDestination> Create();
  // The same, owned by the caller.
  static QtAudioDestination* Make();

  ~QtAudioDestination() override;

  bool Write(const std::int16_t* samples, std::size_t count, int sampleRate) override;
  bool WaitForRoom(std::chrono::milliseconds timeout) override;
  void TextDone() override {}
  void Pause() override;
  void Resume() override;
  void Reset() override;

  // Bytes of sound written but not yet handed to the sink.
  std::size_t WaitingBytes() const;
  // Bytes of sound handed to the sink since the destination was made.
  std::size_t SinkBytes() const;
  // Whether the feeding timer runs; it should only while sound waits for a
  // sink that can take it. Call on the sink's thread.
  bool Feeding() const;

  QtAudioDestination(const QtAudioDestination&) = delete;
  QtAudioDestination& operator=(const QtAudioDestination&) = delete;

 private:
  QtAudioDestination(std::shared_ptr<SoundBuffer> buffer, std::shared_ptr<SinkCounters> counters,
                     SinkFeeder* feeder);

  std::shared_ptr<SoundBuffer> buffer_;
  std::shared_ptr<SinkCounters> counters_;
  SinkFeeder* feeder_;
};

}  // namespace zelto
