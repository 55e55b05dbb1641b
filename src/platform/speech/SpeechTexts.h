// The speaking routine's messages: "no voice" is said in English by some
// windows and in Russian by others, whatever the interface language.
#pragma once

namespace zelto {

extern const char* const kSelectAVoice;
extern const char* const kSelectAVoiceRussian;

}  // namespace zelto
