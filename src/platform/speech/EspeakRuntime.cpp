#include "platform/speech/EspeakRuntime.h"

#include <dlfcn.h>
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

// The library is opened when the synthesiser first starts, not by the
// program's loader: it brings a dozen sound and codec libraries with it, a
// cost every start would pay although most sessions never speak.
struct Library {
  decltype(&espeak_Initialize) Initialize = nullptr;
  decltype(&espeak_SetSynthCallback) SetSynthCallback = nullptr;
  decltype(&espeak_ListVoices) ListVoices = nullptr;
  decltype(&espeak_SetVoiceByName) SetVoiceByName = nullptr;
  decltype(&espeak_SetParameter) SetParameter = nullptr;
  decltype(&espeak_Synth) Synth = nullptr;
};

template <typename Function>
bool Find(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

// Null when the library cannot be opened: then there is no synthesiser.
const Library* OpenLibrary() {
  static const Library* const opened = []() -> const Library* {
    void* handle = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!handle) handle = dlopen("libespeak-ng.so", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    static Library library;
    const bool complete = Find(handle, "espeak_Initialize", library.Initialize) &&
                          Find(handle, "espeak_SetSynthCallback", library.SetSynthCallback) &&
                          Find(handle, "espeak_ListVoices", library.ListVoices) &&
                          Find(handle, "espeak_SetVoiceByName", library.SetVoiceByName) &&
                          Find(handle, "espeak_SetParameter", library.SetParameter) &&
                          Find(handle, "espeak_Synth", library.Synth);
    return complete ? &library : nullptr;
  }();
  return opened;
}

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
  const Library* library = OpenLibrary();
  if (!library) return;
  g_sampleRate = library->Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kBufferMs, nullptr,
                                     espeakINITIALIZE_DONT_EXIT);
  if (g_sampleRate <= 0) return;
  library->SetSynthCallback(OnSound);

  const espeak_VOICE** voices = library->ListVoices(nullptr);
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
  if (OpenLibrary()->SetVoiceByName(identifier.c_str()) != EE_OK) return false;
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
      OpenLibrary()->SetParameter(espeakRATE, job.rate, 0);
      g_loadedRate = job.rate;
    }
    Speaking speaking{&job, &stopping_};
    g_speaking = &speaking;
    OpenLibrary()->Synth(job.text.c_str(), job.text.size() + 1, 0, POS_CHARACTER, 0,
                         espeakCHARS_UTF8, nullptr, nullptr);
    g_speaking = nullptr;
  }
  job.channel->TextDone(job.generation);
}

}  // namespace zelto
