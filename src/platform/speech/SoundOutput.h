// The program's sound output, loaded when a voice is first opened: Qt
// Multimedia and the sound server's client cost start-up time and memory
// that a session without speech should not pay, so the destination that
// plays through them lives in a module of its own beside the program.
#pragma once

#include <QString>
#include <memory>

#include "platform/speech/SpeechInterfaces.h"

namespace zelto {

// The file name of the sound module inside the program's folder.
extern const char* const kSoundModuleName;

// A destination that plays through the module found in folder. Without the
// module or without a sound device, a destination that lets the sound go
// nowhere: speech then fails silently rather than telling the learner to
// pick a voice they already picked. Never null.
std::shared_ptr<AudioDestination> CreateSoundOutput(const QString& folder);

// Whether the last CreateSoundOutput found a device to play on.
bool SoundOutputAvailable();

}  // namespace zelto
