// Playing through the system's sound output. These run only in ctest's
// null-sink run (speech_tests.with_sound_output), which sets
// ZELTO_SOUND_TESTS and a private sound server, so that a developer's
// speakers stay quiet; without a device they skip as well.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/speech/EspeakSpeech.h"
#include "FakeSpeech.h"
#include "GuiTestSupport.h"
#include "platform/speech/QtAudioDestination.h"
#include "core/Settings.h"
#include "platform/speech/SoundOutput.h"
#include "platform/speech/SpeakingRoutine.h"

namespace zelto::test {
namespace {

constexpr int kRate = 22050;

std::vector<std::int16_t> Tone(double seconds) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 25 % 2) ? 3000 : -3000;
  return samples;
}

// Runs the event loop until the condition holds; false on timeout. Waits
// for sound use kPatience: generous, for a machine busy with other work.
constexpr int kPatience = 60000;
template <typename Condition>
bool ProcessUntil(Condition condition, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > milliseconds) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

class QtAudioDestinationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("ZELTO_SOUND_TESTS")) GTEST_SKIP() << "run by speech_tests.with_sound_output";
    auto made = QtAudioDestination::Create();
    if (!made) GTEST_SKIP() << "no sound output device";
    holder = made;
    destination = static_cast<QtAudioDestination*>(made.get());
  }

  std::shared_ptr<AudioDestination> holder;
  QtAudioDestination* destination = nullptr;
};

TEST_F(QtAudioDestinationTest, HandsWrittenSoundToTheSink) {
  const auto tone = Tone(0.3);
  // Written from another thread, as the synthesiser does.
  std::thread writer([&] { EXPECT_TRUE(destination->Write(tone.data(), tone.size(), kRate)); });
  writer.join();
  EXPECT_TRUE(ProcessUntil([&] { return destination->WaitingBytes() == 0; }, kPatience));
  EXPECT_EQ(destination->SinkBytes(), tone.size() * 2);
}

TEST_F(QtAudioDestinationTest, ResetDropsWaitingSoundAndPlayingGoesOn) {
  const auto tone = Tone(20);  // far more than the sink buffers
  destination->Write(tone.data(), tone.size(), kRate);
  ProcessUntil([] { return false; }, 100);
  EXPECT_GT(destination->WaitingBytes(), 0u);
  destination->Reset();
  EXPECT_EQ(destination->WaitingBytes(), 0u);

  const auto shortTone = Tone(0.2);
  destination->Write(shortTone.data(), shortTone.size(), kRate);
  EXPECT_TRUE(ProcessUntil([&] { return destination->WaitingBytes() == 0; }, kPatience));
}

TEST_F(QtAudioDestinationTest, PauseHoldsSoundUntilResume) {
  destination->Pause();
  const auto tone = Tone(3);
  destination->Write(tone.data(), tone.size(), kRate);
  ProcessUntil([] { return false; }, 300);
  const std::size_t held = destination->WaitingBytes();
  EXPECT_GT(held, 0u);
  ProcessUntil([] { return false; }, 300);
  EXPECT_EQ(destination->WaitingBytes(), held);  // nothing plays while paused
  EXPECT_FALSE(destination->Feeding());          // and nothing ticks
  destination->Resume();
  EXPECT_TRUE(ProcessUntil([&] { return destination->WaitingBytes() < held; }, kPatience));
}

TEST_F(QtAudioDestinationTest, SynthesisWaitsWhileMuchWaitsToBePlayed) {
  const auto tone = Tone(8);  // more than the ceiling
  EXPECT_TRUE(destination->WaitForRoom(std::chrono::milliseconds(0)));
  destination->Write(tone.data(), tone.size(), kRate);
  EXPECT_FALSE(destination->WaitForRoom(std::chrono::milliseconds(0)));
  // Playing makes room in time, and a reset makes it at once.
  EXPECT_TRUE(ProcessUntil(
      [&] { return destination->WaitForRoom(std::chrono::milliseconds(0)); }, kPatience));
  destination->Write(tone.data(), tone.size(), kRate);
  destination->Reset();
  EXPECT_TRUE(destination->WaitForRoom(std::chrono::milliseconds(0)));
}

TEST_F(QtAudioDestinationTest, WhenTheSoundServerLosesItsOutputTheWaitingSoundIsDropped) {
  const auto tone = Tone(20);
  destination->Write(tone.data(), tone.size(), kRate);
  ASSERT_TRUE(ProcessUntil([&] { return destination->SinkBytes() > 0; }, kPatience));
  // The private server's only output goes away under the playing sink.
  ASSERT_EQ(std::system("pactl unload-module module-null-sink"), 0);
  EXPECT_TRUE(ProcessUntil([&] { return destination->WaitingBytes() == 0; }, kPatience));
  EXPECT_TRUE(ProcessUntil([&] { return !destination->Feeding(); }, kPatience));

  // Once the output is back, the next text is heard, not queued behind.
  ASSERT_EQ(std::system("pactl load-module module-null-sink sink_name=zelto_null >/dev/null"), 0);
  const std::size_t before = destination->SinkBytes();
  const auto word = Tone(0.3);
  destination->Write(word.data(), word.size(), kRate);
  EXPECT_TRUE(ProcessUntil([&] { return destination->SinkBytes() >= before + word.size() * 2; }, kPatience));
}

TEST_F(QtAudioDestinationTest, MayBeLetGoOnAnotherThread) {
  const auto tone = Tone(0.5);
  destination->Write(tone.data(), tone.size(), kRate);
  destination = nullptr;
  std::thread last([held = std::move(holder)]() mutable { held.reset(); });
  last.join();
  ProcessUntil([] { return false; }, 200);  // the sink goes on its own thread
}

TEST_F(QtAudioDestinationTest, TheRoutineSpeaksAWordThroughTheSoundOutput) {
  Settings settings;
  FakePrompt prompt;
  auto system = std::make_shared<EspeakSpeechSystem>(&QtAudioDestination::Create);
  SpeakingRoutine routine(settings, prompt, system);
  auto modes = system->CreateEnumerator();
  SpeechMode mode;
  if (!modes || !modes->Next(mode)) GTEST_SKIP() << "no voices";
  settings.Set(Settings::kVoice, "0");
  routine.OpenSelectedVoice(settings[Settings::kVoice]);
  ASSERT_TRUE(routine.VoiceEngine());
  auto* output = dynamic_cast<QtAudioDestination*>(routine.CurrentAudioDestination());
  ASSERT_TRUE(output);
  routine.Voice("house", VoiceReport::TwoMessages);
  // A word is a good part of a second of 16-bit sound at 22050 Hz.
  EXPECT_TRUE(ProcessUntil([&] { return output->SinkBytes() > 8000; }, kPatience));
  routine.VoiceEngine()->AudioReset();
  EXPECT_TRUE(prompt.messages.isEmpty());
}

TEST_F(QtAudioDestinationTest, TheProgramFindsItsSoundModuleBesideItself) {
  auto output = CreateSoundOutput(ZELTO_PROGRAM_DIR);
  ASSERT_TRUE(output);
  EXPECT_TRUE(SoundOutputAvailable());
  // The module's destination takes no more than its ceiling at once.
  const auto tone = Tone(8);
  output->Write(tone.data(), tone.size(), kRate);
  EXPECT_FALSE(output->WaitForRoom(std::chrono::milliseconds(0)));
  output->Reset();
  EXPECT_TRUE(output->WaitForRoom(std::chrono::milliseconds(0)));
}

}  // namespace
}  // namespace zelto::test
