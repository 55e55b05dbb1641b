/*
 * Defines both messages; the included header's extern gives these constants external linkage.
 */
#include "platform/speech/SpeechTexts.h"

namespace zelto {

const char* const kSelectAVoice = "Select a Voice.";
const char* const kSelectAVoiceRussian = "Выберите голос.";

}  // namespace zelto
