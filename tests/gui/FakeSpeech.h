// A scripted speech facility: a fixed list of voices, engines that record
// every call instead of speaking, and a switch for a missing sound device.
#pragma once

#include <string>
#include <vector>

#include "platform/speech/SpeechInterfaces.h"

namespace zelto::test {

struct TextBlock {
  std::string bytes;  // UTF-8, without the terminating NUL
  std::size_t size;   // as passed, NUL included
  int engine;         // which selection made the engine (1 = first)

  bool operator==(const TextBlock&) const = default;
};

class FakeSpeechSystem final : public SpeechSystem {
 public:
  std::shared_ptr<AudioDestination> CreateAudioDestination() override;
  std::unique_ptr<SpeechEnumerator> CreateEnumerator() override;

  // Mode names in enumeration order; empty: no speech engine installed.
  std::vector<std::string> voices;
  bool noSoundDevice = false;

  int destinationsMade = 0;
  int enumeratorsMade = 0;
  std::vector<std::size_t> selections;  // positions passed to Select
  std::vector<std::string> injected;    // control texts, every engine
  std::vector<TextBlock> texts;         // text blocks, every engine
  std::vector<std::string> audioCalls;  // "pause", "resume", "reset"
};

}  // namespace zelto::test
