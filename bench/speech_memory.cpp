// Memory while a very long text is read: the engine synthesises into a
// destination that plays at the speed of speech (a player thread takes the
// sound at the sample rate, times a speed-up), and the resident memory of
// the process is sampled the whole time. Prints the largest rise over the
// memory before the text was handed over.
//   speech-memory [SECONDS=20] [WORDS=100000] [SPEED-UP=1] [--unbounded]
// --unbounded lifts the ceiling on waiting sound, to show what it prevents.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "platform/speech/EspeakSpeech.h"
#include "platform/speech/SoundBuffer.h"

using namespace std::chrono_literals;

namespace {

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

class RealTimePlayer final : public zelto::AudioDestination {
 public:
  RealTimePlayer(std::size_t limit, double speedUp) : buffer_(limit), speedUp_(speedUp) {
    thread_ = std::thread([this] { Play(); });
  }
  ~RealTimePlayer() override {
    stop_ = true;
    thread_.join();
  }
  bool Write(const std::int16_t* samples, std::size_t count, int sampleRate) override {
    buffer_.Push(samples, count, sampleRate);
    return true;
  }
  bool WaitForRoom(std::chrono::milliseconds timeout) override { return buffer_.WaitForRoom(timeout); }
  void TextDone() override {}
  void Pause() override {}
  void Resume() override {}
  void Reset() override { buffer_.Clear(); }
  double PlayedSeconds() const { return played_ / 2.0 / 22050.0; }

 private:
  void Play() {
    // Takes what a sound card would over each tick of 10 ms.
    const auto tick = 10ms;
    while (!stop_) {
      const auto rate = buffer_.SampleRate() > 0 ? buffer_.SampleRate() : 22050;
      const auto bytes = static_cast<std::size_t>(rate * 2 * 0.01 * speedUp_);
      played_ += buffer_.Drain(bytes, [](const char*, std::size_t size) { return size; });
      std::this_thread::sleep_for(tick);
    }
  }

  zelto::SoundBuffer buffer_;
  double speedUp_;
  std::atomic<bool> stop_{false};
  std::atomic<std::size_t> played_{0};
  std::thread thread_;
};

}  // namespace

int main(int argc, char** argv) {
  bool unbounded = false;
  double numbers[3] = {20, 100000, 1};
  int given = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--unbounded") == 0) {
      unbounded = true;
    } else if (given < 3) {
      numbers[given++] = std::atof(argv[i]);
    }
  }
  const double seconds = numbers[0];
  const auto words = static_cast<long>(numbers[1]);

  auto player = std::make_shared<RealTimePlayer>(
      unbounded ? SIZE_MAX : zelto::SoundBuffer::kDefaultLimit, numbers[2]);
  zelto::EspeakSpeechSystem system([player] { return player; });
  auto modes = system.CreateEnumerator();
  zelto::SpeechMode mode;
  std::size_t position = 0;
  for (modes->Reset(); modes->Next(mode) && mode.identifier != "gmw/en";) ++position;
  auto engine = modes->Select(position, player);
  if (!engine) {
    std::fprintf(stderr, "no English voice\n");
    return 1;
  }
  // Warm up: the voice's dictionary and the synthesiser's own buffers.
  engine->TextData("Warming up.", 12);
  std::this_thread::sleep_for(2s);

  const char* vocabulary[] = {"the", "learner", "reads", "a", "long", "story", "about",
                              "rivers,", "mountains", "and", "quiet", "villages."};
  std::string text;
  for (long i = 0; i < words; ++i) {
    text += vocabulary[i % 12];
    text += ' ';
  }
  const long before = ResidentKb();
  engine->TextData(text.c_str(), text.size() + 1);
  text.clear();
  text.shrink_to_fit();

  long peak = before;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    peak = std::max(peak, ResidentKb());
    std::this_thread::sleep_for(50ms);
  }
  std::printf("words %ld  seconds %.0f  speed-up %.0f  %s  played %.1f s of speech  "
              "resident before %ld KB  peak rise %ld KB\n",
              words, seconds, numbers[2], unbounded ? "unbounded" : "bounded",
              player->PlayedSeconds(), before, peak - before);
  engine->AudioReset();
  engine.reset();
  return 0;
}
