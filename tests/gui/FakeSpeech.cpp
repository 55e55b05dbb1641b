/*
 * Hands out silent audio outputs, voice enumerators and recording engines for the FakeSpeechSystem
 * a test holds. CreateEnumerator walks voices, Select turns a position into an engine, and that
 * engine writes its texts, control strings and audio calls back into the same system. Enumerators
 * and engines keep a plain reference to it, so the system must outlive them.
 */
#include "FakeSpeech.h"

namespace zelto::test {

namespace {

class SilentDestination final : public AudioDestination {
 public:
  bool Write(const std::int16_t*, std::size_t, int) override { return true; }
  void TextDone() override {}
  void Pause() override {}
  void Resume() override {}
  void Reset() override {}
};

class RecordingEngine final : public SpeechEngine {
 public:
  RecordingEngine(FakeSpeechSystem& system, int number) : system_(system), number_(number) {}

  void Inject(std::string_view control) override { system_.injected.emplace_back(control); }
  void TextData(const char* text, std::size_t size) override {
    // size counts the closing NUL and must be at least 1: "cat" arrives with size 4, and 3 bytes
    // are kept.
    system_.texts.push_back({std::string(text, size - 1), size, number_});
  }
  void AudioPause() override { system_.audioCalls.push_back("pause"); }
  void AudioResume() override { system_.audioCalls.push_back("resume"); }
  void AudioReset() override { system_.audioCalls.push_back("reset"); }

 private:
  FakeSpeechSystem& system_;
  int number_;
};

class ListEnumerator final : public SpeechEnumerator {
 public:
  explicit ListEnumerator(FakeSpeechSystem& system) : system_(system) {}

  void Reset() override { cursor_ = 0; }
  bool Next(SpeechMode& mode) override {
    if (cursor_ >= system_.voices.size()) return false;
    mode.name = system_.voices[cursor_];
    mode.identifier = "fake/" + std::to_string(cursor_);
    ++cursor_;
    return true;
  }
  bool Skip(std::size_t count) override {
    // Comparing with what is left avoids an overflow in cursor_ + count. A skip that is too long
    // leaves the cursor where it was.
    if (count > system_.voices.size() - cursor_) return false;
    cursor_ += count;
    return true;
  }
  std::unique_ptr<SpeechEngine> Select(std::size_t position,
                                       std::shared_ptr<AudioDestination> destination) override {
    if (!destination || position >= system_.voices.size()) return nullptr;
    // Logged first, so the new count numbers the engine: the first selection makes engine 1.
    system_.selections.push_back(position);
    return std::make_unique<RecordingEngine>(system_, static_cast<int>(system_.selections.size()));
  }

 private:
  FakeSpeechSystem& system_;
  std::size_t cursor_ = 0;
};

}  // namespace

std::shared_ptr<AudioDestination> FakeSpeechSystem::CreateAudioDestination() {
  ++destinationsMade;
  if (noSoundDevice) return nullptr;
  return std::make_shared<SilentDestination>();
}

std::unique_ptr<SpeechEnumerator> FakeSpeechSystem::CreateEnumerator() {
  ++enumeratorsMade;
  if (voices.empty()) return nullptr;
  return std::make_unique<ListEnumerator>(*this);
}

}  // namespace zelto::test
