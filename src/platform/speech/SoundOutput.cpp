#include "platform/speech/SoundOutput.h"

#include <QLibrary>

namespace zelto {

const char* const kSoundModuleName = "libzelto_qt_audio.so";

namespace {

// Takes everything and keeps nothing, at once.
class NowhereDestination final : public AudioDestination {
 public:
  bool Write(const std::int16_t*, std::size_t, int) override { return true; }
  void TextDone() override {}
  void Pause() override {}
  void Resume() override {}
  void Reset() override {}
};

using MakeDestination = AudioDestination* (*)();

bool g_available = false;

MakeDestination LoadModule(const QString& folder) {
  // The module stays loaded for the rest of the process: destinations made
  // by it may outlive any one caller.
  static QString loadedFrom;
  static MakeDestination make = nullptr;
  if (make && loadedFrom == folder) return make;
  QLibrary module(folder + "/" + kSoundModuleName);
  module.setLoadHints(QLibrary::PreventUnloadHint);
  auto found = reinterpret_cast<MakeDestination>(module.resolve("ZeltoMakeQtAudioDestination"));
  if (found) {
    make = found;
    loadedFrom = folder;
  }
  return found;
}

}  // namespace

std::shared_ptr<AudioDestination> CreateSoundOutput(const QString& folder) {
  g_available = false;
  if (MakeDestination make = LoadModule(folder)) {
    if (AudioDestination* made = make()) {
      g_available = true;
      return std::shared_ptr<AudioDestination>(made);
    }
  }
  return std::make_shared<NowhereDestination>();
}

bool SoundOutputAvailable() { return g_available; }

}  // namespace zelto
