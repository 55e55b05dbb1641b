// The ceiling on sound waiting for a player, from the buffer itself up to
// a reset of an engine whose synthesis is held back by a full buffer; and
// the program's sound output when its module or device is missing.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

#include "FakeSpeech.h"
#include "GuiTestSupport.h"
#include "core/Settings.h"
#include "platform/speech/EspeakSpeech.h"
#include "platform/speech/SoundBuffer.h"
#include "platform/speech/SoundOutput.h"
#include "platform/speech/SpeakingRoutine.h"

namespace zelto::test {
namespace {

using namespace std::chrono_literals;

const std::vector<std::int16_t> kTen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

std::size_t DrainAll(SoundBuffer& buffer, std::vector<char>* into = nullptr) {
  return buffer.Drain(SIZE_MAX, [into](const char* data, std::size_t size) {
    if (into) into->insert(into->end(), data, data + size);
    return size;
  });
}

TEST(SoundBuffer, RoomOpensOnlyBelowTheLimit) {
  SoundBuffer buffer(20);  // ten samples
  EXPECT_TRUE(buffer.WaitForRoom(0ms));
  buffer.Push(kTen.data(), 9, 22050);
  EXPECT_TRUE(buffer.WaitForRoom(0ms));  // 18 bytes wait
  buffer.Push(kTen.data(), 1, 22050);
  EXPECT_FALSE(buffer.WaitForRoom(20ms));  // 20: full

  // The player takes part: room again, and the bytes come out in order.
  std::vector<char> played;
  EXPECT_EQ(buffer.Drain(4, [&](const char* data, std::size_t size) {
    played.assign(data, data + size);
    return size;
  }), 4u);
  EXPECT_TRUE(buffer.WaitForRoom(0ms));
  EXPECT_EQ(buffer.WaitingBytes(), 16u);
  EXPECT_EQ(std::vector<char>(played.begin(), played.end()),
            std::vector<char>(reinterpret_cast<const char*>(kTen.data()),
                              reinterpret_cast<const char*>(kTen.data()) + 4));
}

TEST(SoundBuffer, DrainTakesWholeSamplesAndOnlyWhatThePlayerAccepts) {
  struct Case {
    std::size_t offer;    // most the player is asked to take
    std::size_t accepts;  // what the player then takes
    std::size_t taken;
  };
  const Case cases[] = {{7, 100, 6}, {100, 100, 20}, {100, 3, 3}, {100, 0, 0}, {1, 100, 0}};
  for (const auto& c : cases) {
    SoundBuffer buffer(1000);
    buffer.Push(kTen.data(), kTen.size(), 22050);
    const std::size_t taken =
        buffer.Drain(c.offer, [&](const char*, std::size_t size) { return std::min(size, c.accepts); });
    EXPECT_EQ(taken, c.taken) << c.offer << " " << c.accepts;
    EXPECT_EQ(buffer.WaitingBytes(), 20u - c.taken) << c.offer << " " << c.accepts;
  }
}

TEST(SoundBuffer, OneRateAtATimeAndNoGrowthBeyondTheLimitOverALongRun) {
  SoundBuffer buffer(2000);
  buffer.Push(kTen.data(), kTen.size(), 22050);
  buffer.Push(kTen.data(), 3, 16000);  // the other rate's sound is dropped
  EXPECT_EQ(buffer.WaitingBytes(), 6u);
  EXPECT_EQ(buffer.SampleRate(), 16000);

  // A writer that waits for room and a player that takes in small bites:
  // whatever goes through, no more than the limit and one block ever wait.
  DrainAll(buffer);
  std::vector<std::int16_t> block(400, 7);
  std::size_t most = 0, played = 0;
  std::thread player([&] {
    while (played < 400 * 2 * 200) {
      most = std::max(most, buffer.WaitingBytes());
      played += buffer.Drain(300, [](const char*, std::size_t size) { return size; });
      std::this_thread::yield();
    }
  });
  for (int i = 0; i < 200; ++i) {
    while (!buffer.WaitForRoom(10ms)) {
    }
    buffer.Push(block.data(), block.size(), 16000);
  }
  player.join();
  EXPECT_LT(most, 2000u + 800u);
}

TEST(SoundBuffer, ClearWakesAWriterWaitingForRoom) {
  SoundBuffer buffer(20);
  buffer.Push(kTen.data(), kTen.size(), 22050);
  // The writer would wait an hour for room; the clear has to wake it. The
  // deadline only keeps a broken wake-up from hanging the run.
  auto waiting = std::async(std::launch::async, [&] { return buffer.WaitForRoom(std::chrono::hours(1)); });
  EXPECT_EQ(waiting.wait_for(50ms), std::future_status::timeout);
  buffer.Clear();
  ASSERT_EQ(waiting.wait_for(60s), std::future_status::ready) << "the clear did not wake the writer";
  EXPECT_TRUE(waiting.get());
  EXPECT_EQ(buffer.WaitingBytes(), 0u);
}

// A player that never plays: the buffer fills and synthesis has to wait.
class StalledPlayer final : public AudioDestination {
 public:
  bool Write(const std::int16_t* samples, std::size_t count, int sampleRate) override {
    buffer.Push(samples, count, sampleRate);
    ++writes;
    return true;
  }
  bool WaitForRoom(std::chrono::milliseconds timeout) override {
    return buffer.WaitForRoom(timeout);
  }
  void TextDone() override { ++textsDone; }
  void Pause() override {}
  void Resume() override {}
  void Reset() override { buffer.Clear(); }

  SoundBuffer buffer{8000};  // a fifth of a second at 22050 Hz
  std::atomic<int> writes{0};
  std::atomic<int> textsDone{0};
};

template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

TEST(SoundBuffer, ResetWhileSynthesisWaitsForRoomIsPromptAndSilencesTheText) {
  if (std::getenv("ZELTO_SPEECH_WITHOUT_DATA")) GTEST_SKIP() << "runs with the synthesiser's data";
  auto player = std::make_shared<StalledPlayer>();
  EspeakSpeechSystem system([player] { return player; });
  auto modes = system.CreateEnumerator();
  ASSERT_TRUE(modes);
  auto engine = modes->Select(0, player);
  ASSERT_TRUE(engine);

  std::string text;
  for (int i = 0; i < 200; ++i) text += "A sentence that goes on and on for a while. ";
  engine->TextData(text.c_str(), text.size() + 1);
  // Full, and the synthesiser held: what waits stays near the limit.
  ASSERT_TRUE(WaitUntil([&] { return !player->buffer.WaitForRoom(0ms); }, 60s));
  std::this_thread::sleep_for(200ms);
  EXPECT_LT(player->buffer.WaitingBytes(), 8000u + 4096u);
  EXPECT_EQ(player->textsDone, 0);

  // The reset does not wait for the synthesis: that would never end, as the
  // player never plays. The deadline only keeps such a fault from hanging.
  auto reset = std::async(std::launch::async, [&] { engine->AudioReset(); });
  ASSERT_EQ(reset.wait_for(60s), std::future_status::ready) << "the reset waited for the synthesis";
  EXPECT_EQ(player->buffer.WaitingBytes(), 0u);
  // Nothing of the old text follows, and the worker is free for the next.
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(player->buffer.WaitingBytes(), 0u);
  EXPECT_EQ(player->textsDone, 0);
  engine->TextData("one", 4);
  EXPECT_TRUE(WaitUntil([&] { return player->buffer.WaitingBytes() > 0; }, 60s));
}

TEST(SoundOutput, WithoutItsModuleSpeechGoesNowhereAndNobodyIsAskedForAVoice) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  auto output = CreateSoundOutput(empty.path());
  ASSERT_TRUE(output);
  EXPECT_FALSE(SoundOutputAvailable());
  const std::int16_t samples[] = {1, 2, 3};
  EXPECT_TRUE(output->Write(samples, 3, 22050));
  EXPECT_TRUE(output->WaitForRoom(0ms));

  // The routine opens the voice all the same; reading says nothing.
  Settings settings;
  FakePrompt prompt;
  auto fake = std::make_shared<FakeSpeechSystem>();
  fake->voices = {"Alpha"};
  struct Nowhere final : SpeechSystem {
    explicit Nowhere(std::shared_ptr<FakeSpeechSystem> modes, QString folder)
        : modes_(std::move(modes)), folder_(std::move(folder)) {}
    std::shared_ptr<AudioDestination> CreateAudioDestination() override {
      return CreateSoundOutput(folder_);
    }
    std::unique_ptr<SpeechEnumerator> CreateEnumerator() override { return modes_->CreateEnumerator(); }
    std::shared_ptr<FakeSpeechSystem> modes_;
    QString folder_;
  };
  SpeakingRoutine routine(settings, prompt, std::make_shared<Nowhere>(fake, empty.path()));
  settings.Set(Settings::kVoice, "0");
  routine.OpenSelectedVoice("0");
  ASSERT_TRUE(routine.VoiceEngine());
  for (auto report : {VoiceReport::TwoMessages, VoiceReport::OneMessage}) {
    routine.Voice("house", report);
  }
  EXPECT_TRUE(prompt.messages.isEmpty());
  EXPECT_EQ(fake->texts.size(), 2u);
}

}  // namespace
}  // namespace zelto::test
