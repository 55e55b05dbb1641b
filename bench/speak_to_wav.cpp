// zelto-speak-wav: renders a text to a WAV file through the program's own
// speech engine layer (the same enumerator, engine and rate tag the windows
// use), so that anyone can listen to what the program would say.
//
//   zelto-speak-wav --list
//   zelto-speak-wav OUT.wav "TEXT" [VOICE] [RATE]
//
// VOICE is a position from --list, a voice name or an identifier (default:
// English (Great Britain)); RATE is in words per minute (default 180).
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/speech/CapturingAudioDestination.h"
#include "core/Cp1251.h"
#include "platform/speech/EspeakSpeech.h"
#include "core/SafeWrite.h"
#include "platform/speech/WavFile.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: zelto-speak-wav --list\n"
               "       zelto-speak-wav OUT.wav \"TEXT\" [VOICE] [RATE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zelto;
  auto capture = std::make_shared<CapturingAudioDestination>();
  EspeakSpeechSystem system([capture] { return capture; });
  auto modes = system.CreateEnumerator();
  if (!modes) {
    std::fprintf(stderr, "no speech engine\n");
    return 1;
  }

  if (argc == 2 && std::string(argv[1]) == "--list") {
    SpeechMode mode;
    for (int position = 0; modes->Next(mode); ++position) {
      std::printf("%d\t%s\t%s\t%s\n", position, mode.name.c_str(), mode.identifier.c_str(),
                  mode.language.c_str());
    }
    return 0;
  }
  if (argc < 3 || argc > 5) return Usage();

  const std::string out = argv[1];
  const std::string wanted = argc > 3 ? argv[3] : "gmw/en";
  const std::string rate = argc > 4 ? argv[4] : "180";
  long position = -1;
  SpeechMode mode;
  for (long at = 0; modes->Next(mode); ++at) {
    if (mode.identifier == wanted || mode.name == wanted || std::to_string(at) == wanted) {
      position = at;
      break;
    }
  }
  if (position < 0) {
    std::fprintf(stderr, "no voice \"%s\" (see --list)\n", wanted.c_str());
    return 1;
  }

  auto engine = modes->Select(static_cast<std::size_t>(position), capture);
  if (!engine) {
    std::fprintf(stderr, "the voice could not be opened\n");
    return 1;
  }
  // The text block is Windows-1251, as every text the program speaks.
  const auto text = cp1251::Encode(argv[2]);
  if (text.replaced > 0) {
    std::fprintf(stderr, "note: %zu character(s) outside Windows-1251 were read as \"?\"\n",
                 text.replaced);
  }
  engine->Inject("\\Spd=" + rate + "\\");
  engine->TextData(text.text.c_str(), text.text.size() + 1);
  if (!capture->WaitForTextsDone(1, std::chrono::minutes(2))) {
    std::fprintf(stderr, "the synthesiser did not finish\n");
    return 1;
  }

  const auto samples = capture->Played();
  try {
    WriteFileSafely(out, WavBytes(samples, capture->SampleRate()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::printf("%s: %.2f s of speech by %s\n", out.c_str(),
              capture->SampleRate() > 0 ? double(samples.size()) / capture->SampleRate() : 0.0,
              mode.name.c_str());
  return 0;
}
