// The sound module's one entry point, looked up by name when the program
// loads the module (SoundOutput): a new destination owned by the caller, or
// null without a sound device.
#include "platform/speech/QtAudioDestination.h"

extern "C" __attribute__((visibility("default"))) zelto::AudioDestination*
ZeltoMakeQtAudioDestination() {
  try {
    return zelto::QtAudioDestination::Make();
  } catch (...) {
    return nullptr;
  }
}
