#include "platform/speech/EspeakRuntime.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>

namespace zelto {

const int EspeakRuntime::kMinimumRate = espeakRATE_MINIMUM;
const int EspeakRuntime::kMaximumRate = espeakRATE_MAXIMUM;
const int EspeakRuntime::kNormalRate = espeakRATE_NORMAL;

namespace {

// Sound buffers handed back while a text is synthesised, in milliseconds:
// short, so that the first sound of a word arrives almost at once.
constexpr int kBufferMs = 20;

// espeak-ng's own state is process-wide; so is what we know of it. Only the
// worker of a live runtime touches the library, holding this lock, so that a
// runtime being torn down and its successor never call in at the same time.
std::mutex g_libraryLock;
std::once_flag g_started;
int g_sampleRate = 0;  // 0 or less: the synthesiser could not start
std::vector<SpeechMode> g_voices;
std::string g_loadedVoice;
int g_loadedRate = 0;

struct Speaking {
  SpeechJob* job = nullptr;
  const std::atomic<bool>* stopping = nullptr;
};
Speaking* g_speaking = nullptr;  // the text under way; set under g_libraryLock

std::string Lowered(const std::string& text) {
  std::string lowered = text;
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

int OnSound(short* samples, int count, espeak_EVENT*) {
  Speaking* speaking = g_speaking;
  if (!speaking || speaking->stopping->load()) return 1;
  if (!samples || count <= 0) return 0;
  SpeechJob& job = *speaking->job;
  // Nothing may be thrown through the library's C frames.
  try {
    const bool more =
        job.channel->Write(job.generation, reinterpret_cast<const std::int16_t*>(samples),
                           static_cast<std::size_t>(count), g_sampleRate, speaking->stopping);
    return more ? 0 : 1;
  } catch (...) {
    return 1;
  }
}

void StartLibrary() {
  // Without the "don't exit" option the library ends the process when its
  // data is missing.
  g_sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kBufferMs, nullptr,
                                   espeakINITIALIZE_DONT_EXIT);
  if (g_sampleRate <= 0) return;
  espeak_SetSynthCallback(OnSound);

  const espeak_VOICE** voices = espeak_ListVoices(nullptr);
  for (std::size_t i = 0; voices && voices[i]; ++i) {
    const espeak_VOICE* voice = voices[i];
    if (!voice->name || !voice->identifier) continue;
    SpeechMode mode;
    mode.name = voice->name;
    mode.identifier = voice->identifier;
    // The language list starts with a priority byte.
    if (voice->languages && voice->languages[0]) mode.language = voice->languages + 1;
    g_voices.push_back(std::move(mode));
  }
  // The library's own listing order is not promised; positions are what
  // the settings keep, so they must not move between runs.
  std::sort(g_voices.begin(), g_voices.end(), [](const SpeechMode& a, const SpeechMode& b) {
    const std::string left = Lowered(a.name), right = Lowered(b.name);
    if (left != right) return left < right;
    return a.identifier < b.identifier;
  });
}

bool LoadVoice(const std::string& identifier) {
  if (identifier == g_loadedVoice) return true;
  g_loadedVoice.clear();
  if (espeak_SetVoiceByName(identifier.c_str()) != EE_OK) return false;
  g_loadedVoice = identifier;
  g_loadedRate = 0;  // a voice brings its own settings
  return true;
}

std::mutex g_runtimeLock;
std::weak_ptr<EspeakRuntime> g_runtime;

}  // namespace

std::shared_ptr<EspeakRuntime> EspeakRuntime::Acquire() {
  std::lock_guard lock(g_runtimeLock);
  auto runtime = g_runtime.lock();
  if (!runtime) {
    runtime = std::shared_ptr<EspeakRuntime>(new EspeakRuntime);
    g_runtime = runtime;
  }
  return runtime;
}

EspeakRuntime::EspeakRuntime() : worker_([this] { Run(); }) {}

EspeakRuntime::~EspeakRuntime() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

const std::vector<SpeechMode>& EspeakRuntime::Voices() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return ready_; });
  return g_voices;
}

void EspeakRuntime::Post(SpeechJob job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
  }
  changed_.notify_all();
}

void EspeakRuntime::Run() {
  {
    std::lock_guard library(g_libraryLock);
    try {
      std::call_once(g_started, StartLibrary);
    } catch (...) {
      // Out of memory while listing: no voices rather than half a list.
      g_voices.clear();
    }
  }
  {
    std::lock_guard lock(mutex_);
    ready_ = true;
  }
  changed_.notify_all();

  for (;;) {
    SpeechJob job;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) {
        queue_.clear();
        return;
      }
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    Perform(job);
  }
}

void EspeakRuntime::Perform(SpeechJob& job) {
  std::lock_guard library(g_libraryLock);
  if (g_sampleRate <= 0) return;
  if (!job.channel) {
    LoadVoice(job.voice);
    return;
  }
  if (!job.channel->IsCurrent(job.generation)) return;  // reset while queued

  if (LoadVoice(job.voice)) {
    if (job.rate != g_loadedRate) {
      espeak_SetParameter(espeakRATE, job.rate, 0);
      g_loadedRate = job.rate;
    }
    Speaking speaking{&job, &stopping_};
    g_speaking = &speaking;
    espeak_Synth(job.text.c_str(), job.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                 nullptr, nullptr);
    g_speaking = nullptr;
  }
  job.channel->TextDone(job.generation);
}

}  // namespace zelto
