// Latency of speech: from the speaking routine's Voice call to the first
// sound sample of a single word reaching the audio destination.
#include <benchmark/benchmark.h>

#include <chrono>

#include "SilentPrompt.h"
#include "platform/speech/CapturingAudioDestination.h"
#include "platform/speech/EspeakSpeech.h"
#include "platform/PromptService.h"
#include "core/Settings.h"
#include "platform/speech/SpeakingRoutine.h"

namespace {

using namespace std::chrono_literals;
using zelto::VoiceReport;


struct Speaker {
  Speaker() {
    auto modes = system->CreateEnumerator();
    zelto::SpeechMode mode;
    for (int position = 0; modes && modes->Next(mode); ++position) {
      if (mode.identifier == "gmw/en") english = std::to_string(position);
      if (mode.identifier == "zle/ru") russian = std::to_string(position);
    }
  }

  bool Open(const std::string& position) {
    settings.Set(zelto::Settings::kVoice, position);
    routine.OpenSelectedVoice(position);
    routine.SendSpeedTag("180");
    return routine.VoiceEngine() != nullptr;
  }

  // Seconds from Voice to the first sample; negative when nothing came.
  double TimeFirstSample(const QString& word) {
    capture->Clear();
    const auto start = std::chrono::steady_clock::now();
    routine.Voice(word, VoiceReport::Silent);
    if (!capture->WaitForFirstSample(5s)) return -1;
    const double seconds = std::chrono::duration<double>(*capture->FirstSampleTime() - start).count();
    capture->WaitForTextsDone(1, 5s);
    return seconds;
  }

  zelto::Settings settings;
  SilentPrompt prompt;
  std::shared_ptr<zelto::CapturingAudioDestination> capture =
      std::make_shared<zelto::CapturingAudioDestination>();
  std::shared_ptr<zelto::EspeakSpeechSystem> system =
      std::make_shared<zelto::EspeakSpeechSystem>([this] { return capture; });
  zelto::SpeakingRoutine routine{settings, prompt, system};
  std::string english;
  std::string russian;
};

// The open voice speaks one word after another, as in an exercise.
void BM_VoiceToFirstSample(benchmark::State& state) {
  Speaker speaker;
  if (speaker.english.empty() || !speaker.Open(speaker.english)) {
    state.SkipWithError("no English voice");
    return;
  }
  speaker.TimeFirstSample("warm");
  for (auto _ : state) {
    const double seconds = speaker.TimeFirstSample("house");
    if (seconds < 0) {
      state.SkipWithError("no sound");
      break;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_VoiceToFirstSample)->UseManualTime()->Unit(benchmark::kMillisecond);

// A window has just opened another language's voice (its dictionary still
// loading) and speaks at once: the worst case a learner meets.
void BM_VoiceToFirstSampleAfterOpeningAnotherVoice(benchmark::State& state) {
  Speaker speaker;
  if (speaker.english.empty() || speaker.russian.empty()) {
    state.SkipWithError("no English or Russian voice");
    return;
  }
  bool russian = false;
  for (auto _ : state) {
    state.PauseTiming();
    russian = !russian;
    speaker.Open(russian ? speaker.russian : speaker.english);
    state.ResumeTiming();
    const double seconds = speaker.TimeFirstSample(QString::fromUtf8(russian ? "дом" : "house"));
    if (seconds < 0) {
      state.SkipWithError("no sound");
      break;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_VoiceToFirstSampleAfterOpeningAnotherVoice)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
