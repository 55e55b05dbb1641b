// The speaking routine every window calls: it speaks a text with the voice
// selected in settings line 12, opens that voice when a window is shown and
// sends the speech rate. The application context owns the one instance;
// failures of the speech engine never reach the learner, only the "no voice"
// messages a caller asks for do.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/speech/SpeechInterfaces.h"

namespace zelto {

class PromptService;
class Settings;

// How a caller wants to hear that nothing can be spoken.
enum class VoiceReport {
  Silent,          // main window, editor, word show
  TwoMessages,     // multiple choice, word box
  OneMessage,      // flash card, spelling
  EnglishMessage,  // vocabulary window
};

class SpeakingRoutine {
 public:
  // A null system counts as one with no speech engine installed.
  SpeakingRoutine(Settings& settings, PromptService& prompt, std::shared_ptr<SpeechSystem> system);
  ~SpeakingRoutine();
  SpeakingRoutine(const SpeakingRoutine&) = delete;
  SpeakingRoutine& operator=(const SpeakingRoutine&) = delete;

  // Speaks the text up to and including its first "(" with the open voice and
  // returns at once. With no voice selected, or none open, it reports as the
  // caller asks instead. An empty text does nothing at all.
  void Voice(const QString& text, VoiceReport report);

  // Opens the mode at an enumeration position (the text of settings line 12)
  // as the voice engine. A fresh audio destination and enumerator replace the
  // old ones first; when the position is not a number, or there is no such
  // mode, the routine stops there and the engine opened before stays.
  void OpenSelectedVoice(std::string_view position);
  void OpenSelectedVoice(int position);

  // Sends "\Spd=" + rate + "\" to the open voice, if any.
  void SendSpeedTag(const QString& rate);

  // Hands a whole text to the open voice, brackets and all (the voice
  // dialog's sample, the reader's text).
  void SendText(const QString& text);

  // True when settings line 12 names a voice, that is, is not a single space.
  bool VoiceSelected() const;

  SpeechEngine* VoiceEngine() const { return voiceEngine_.get(); }
  const std::optional<SpeechMode>& VoiceModeInfo() const { return voiceModeInfo_; }
  AudioDestination* CurrentAudioDestination() const { return audioDestination_.get(); }

  // A fresh enumerator in place of the current one; null when the system
  // has no speech engine.
  SpeechEnumerator* NewEnumerator();

 private:
  void Open(std::optional<int> position);
  void Report(VoiceReport report, bool voiceSelected);
  void SendBlock(const std::string& utf8Text);

  Settings& settings_;
  PromptService& prompt_;
  std::shared_ptr<SpeechSystem> system_;
  std::shared_ptr<AudioDestination> audioDestination_;
  std::unique_ptr<SpeechEnumerator> enumerator_;
  std::optional<SpeechMode> voiceModeInfo_;
  std::unique_ptr<SpeechEngine> voiceEngine_;
};

}  // namespace zelto
