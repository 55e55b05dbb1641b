// The speech engine layer as the speaking routine sees it: an enumerator of
// the installed voices ("modes"), the engine object a selected mode gives, and
// the audio destination the engine's sound goes to. The routine never learns
// which synthesiser serves these calls, and tests put fakes in their place.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zelto {

// One installed voice.
struct SpeechMode {
  std::string name;        // shown to the learner; UTF-8
  std::string identifier;  // the synthesiser's own key for the voice
  std::string language;    // main language code, for example "en-gb"
};

// Where synthesised sound goes. Write and TextDone come from the synthesis
// thread; Pause, Resume and Reset come from the thread that owns the engine.
class AudioDestination {
 public:
  virtual ~AudioDestination() = default;

  // 16-bit mono samples at sampleRate. False asks the synthesiser to stop the
  // current text (the destination cannot take sound at all).
  virtual bool Write(const std::int16_t* samples, std::size_t count, int sampleRate) = 0;
  // Everything of one text has been written.
  virtual void TextDone() = 0;
  // From the synthesis thread before each Write: true when the destination
  // takes more sound now, false when the timeout ran out first because
  // enough waits unplayed. A destination that plays keeps memory flat this
  // way whatever the text's length; one that keeps everything never waits.
  virtual bool WaitForRoom(std::chrono::milliseconds /*timeout*/) { return true; }

  // Holds playback; sound written meanwhile waits.
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  // Drops every sound not yet played and ends a pause.
  virtual void Reset() = 0;
};

// The engine object of one selected mode. Every call returns at once and
// never throws: a failing engine simply stays silent.
class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;

  // Control text. The rate tag "\Spd=N\" (words per minute) applies to every
  // text queued after it; anything else is ignored.
  virtual void Inject(std::string_view control) = 0;
  // Queues a text block of UTF-8 bytes; size counts the terminating NUL, so
  // the text is the first size - 1 bytes (or up to an earlier NUL).
  // Speech goes on by itself after the call returns.
  virtual void TextData(const char* text, std::size_t size) = 0;

  virtual void AudioPause() = 0;
  virtual void AudioResume() = 0;
  // Silences the engine: queued texts are dropped, the text being
  // synthesised is cancelled and sound not yet played is thrown away.
  virtual void AudioReset() = 0;
};

// Walks the installed modes in a stable order, like a cursor.
class SpeechEnumerator {
 public:
  virtual ~SpeechEnumerator() = default;

  // Back to the first mode.
  virtual void Reset() = 0;
  // The mode at the cursor, then advances; false when none is left.
  virtual bool Next(SpeechMode& mode) = 0;
  // Advances by count modes; false when fewer than count are left.
  virtual bool Skip(std::size_t count) = 0;
  // The engine of the mode at position (0 = first), speaking into
  // destination; null when there is no such mode or no destination.
  virtual std::unique_ptr<SpeechEngine> Select(std::size_t position,
                                               std::shared_ptr<AudioDestination> destination) = 0;
};

// The installed speech facility: makes destinations and enumerators. Either
// may come back null (no sound device, no engine), which callers treat as
// "nothing to speak with".
class SpeechSystem {
 public:
  virtual ~SpeechSystem() = default;
  virtual std::shared_ptr<AudioDestination> CreateAudioDestination() = 0;
  virtual std::unique_ptr<SpeechEnumerator> CreateEnumerator() = 0;
};

// A system with no speech engine installed.
class NoSpeechSystem final : public SpeechSystem {
 public:
  std::shared_ptr<AudioDestination> CreateAudioDestination() override { return nullptr; }
  std::unique_ptr<SpeechEnumerator> CreateEnumerator() override { return nullptr; }
};

}  // namespace zelto
