/*
 * Speaks through one opened voice and tells the user when there is none. Opening builds a chain of
 * destination, enumerator and engine; texts and speed tags then go to that engine. Exceptions from
 * opening, sending and enumerating are swallowed here, so failing speech does not reach the
 * caller.
 */
#include "platform/speech/SpeakingRoutine.h"

#include "platform/PromptService.h"
#include "platform/QtText.h"
#include "platform/speech/SpeechTexts.h"
#include "core/Settings.h"
#include "core/SpeechCut.h"

namespace zelto {

SpeakingRoutine::SpeakingRoutine(Settings& settings, PromptService& prompt,
                                 std::shared_ptr<SpeechSystem> system)
    : settings_(settings),
      prompt_(prompt),
      system_(system ? std::move(system) : std::make_shared<NoSpeechSystem>()) {}

SpeakingRoutine::~SpeakingRoutine() {
  // The engine goes before the destination it speaks into.
  voiceEngine_.reset();
  enumerator_.reset();
  audioDestination_.reset();
}

// A single space stands for no voice; an empty setting counts as selected.
bool SpeakingRoutine::VoiceSelected() const { return settings_[Settings::kVoice] != " "; }

void SpeakingRoutine::Voice(const QString& text, VoiceReport report) {
  if (text.isEmpty()) return;
  if (!VoiceSelected()) {
    Report(report, false);
    return;
  }
  // A voice is set but no engine is open, which some reports word differently from no voice at
  // all.
  if (!voiceEngine_) {
    Report(report, true);
    return;
  }
  SendBlock(SpeechCut(ToUtf8(text)));
}

// With a voice selected, EnglishMessage shows nothing, while OneMessage shows the same text either
// way.
void SpeakingRoutine::Report(VoiceReport report, bool voiceSelected) {
  const char* message = nullptr;
  switch (report) {
    case VoiceReport::Silent:
      break;
    case VoiceReport::TwoMessages:
      message = voiceSelected ? kSelectAVoiceRussian : kSelectAVoice;
      break;
    case VoiceReport::OneMessage:
      message = kSelectAVoiceRussian;
      break;
    case VoiceReport::EnglishMessage:
      if (!voiceSelected) message = kSelectAVoice;
      break;
  }
  if (message) prompt_.Message(QString::fromUtf8(message));
}

void SpeakingRoutine::SendBlock(const std::string& utf8Text) {
  if (!voiceEngine_) return;
  try {
    // The block's size counts the terminating NUL.
    voiceEngine_->TextData(utf8Text.c_str(), utf8Text.size() + 1);
  } catch (...) {
  }
}

// Unlike Voice, this sends the text without SpeechCut and reports nothing when no engine is open.
void SpeakingRoutine::SendText(const QString& text) { SendBlock(ToUtf8(text)); }

void SpeakingRoutine::OpenSelectedVoice(std::string_view position) {
  Open(ParseDecimal(position));
}

void SpeakingRoutine::OpenSelectedVoice(int position) { Open(position); }

// Each step that fails ends the opening and leaves the later members alone: without a destination,
// or with an unusable position, the previous engine stays in use.
void SpeakingRoutine::Open(std::optional<int> position) {
  try {
    audioDestination_.reset();
    audioDestination_ = system_->CreateAudioDestination();
    if (!audioDestination_) return;
    enumerator_.reset();
    enumerator_ = system_->CreateEnumerator();
    if (!enumerator_ || !position || *position < 0) return;

    enumerator_->Reset();
    const auto skip = static_cast<std::size_t>(*position);
    SpeechMode mode;
    // For position 2, Skip passes voices 0 and 1 and Next reads voice 2. Select below takes the
    // position itself, not the cursor.
    if (!enumerator_->Skip(skip) || !enumerator_->Next(mode)) return;
    voiceModeInfo_ = std::move(mode);

    // The old engine goes before the new one is made, so if Select gives null, no engine is left.
    voiceEngine_.reset();
    voiceEngine_ = enumerator_->Select(skip, audioDestination_);
  } catch (...) {
    // Whatever was replaced before the failure stays replaced.
  }
}

void SpeakingRoutine::SendSpeedTag(const QString& rate) {
  if (!voiceEngine_) return;
  try {
    // The tag reaches only the current engine. An espeak-ng engine starts at the normal rate, so
    // the tag has to be sent again after a voice is opened.
    voiceEngine_->Inject(ToUtf8("\\Spd=" + rate + "\\"));
  } catch (...) {
  }
}

// The result stays owned by this object and is valid until the next call here or the next opening
// replaces it.
SpeechEnumerator* SpeakingRoutine::NewEnumerator() {
  try {
    enumerator_.reset();
    enumerator_ = system_->CreateEnumerator();
  } catch (...) {
    enumerator_.reset();
  }
  return enumerator_.get();
}

}  // namespace zelto
