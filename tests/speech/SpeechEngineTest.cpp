// The engine layer on the real synthesiser, heard through a capturing
// destination: no sound device is needed.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/speech/CapturingAudioDestination.h"
#include "platform/speech/EspeakSpeech.h"
#include "platform/speech/RateTag.h"
#include "platform/speech/WavFile.h"

namespace zelto::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 10s;
const std::string kSentence = "The quick brown fox jumps over the lazy dog near the river bank.";

// The variable's presence decides, whatever its value.
bool WithoutEngineData() { return std::getenv("ZELTO_SPEECH_WITHOUT_DATA") != nullptr; }

// Each test gets its own system with the English voice open on capture. Members are destroyed in
// reverse order, so the engine, the enumerator and the system go before the capture they may still
// be using; the factory also reads capture through this, which is another reason to keep it
// declared first.
class EspeakEngineTest : public ::testing::Test {
 protected:
  // A skip or a fatal failure in here also keeps the test body from running, so the bodies can use
  // engine without checking it.
  void SetUp() override {
    if (WithoutEngineData()) GTEST_SKIP() << "runs with the synthesiser's data";
    modes = system.CreateEnumerator();
    ASSERT_TRUE(modes);
    engine = modes->Select(PositionOf("gmw/en"), capture);
    ASSERT_TRUE(engine);
  }

  // The enumerator is a cursor that earlier walks may have left at the end, hence the Reset. An
  // unknown identifier records a failure and returns 0, so the test goes on with the first voice
  // but cannot pass.
  std::size_t PositionOf(const std::string& identifier) {
    modes->Reset();
    SpeechMode mode;
    for (std::size_t position = 0; modes->Next(mode); ++position) {
      if (mode.identifier == identifier) return position;
    }
    ADD_FAILURE() << "no voice " << identifier;
    return 0;
  }

  // The samples one text block comes to, with the rate tags sent before it.
  std::size_t Render(const std::string& ansiText, const std::string& control = {}) {
    // One is added for the closing NUL: "house" goes out with size 6.
    return RenderBlock(ansiText, ansiText.size() + 1, control);
  }

  // The order matters. Clear sets the counts back to zero, so waiting for one finished text means
  // this one; the control text goes before the block because a rate applies to what follows; and
  // the count is read only after the wait, when the block's samples are all there.
  std::size_t RenderBlock(const std::string& ansiText, std::size_t size,
                          const std::string& control = {}) {
    capture->Clear();
    if (!control.empty()) engine->Inject(control);
    engine->TextData(ansiText.c_str(), size);
    EXPECT_TRUE(capture->WaitForTextsDone(1, kPatience));
    return capture->PlayedCount();
  }

  std::shared_ptr<CapturingAudioDestination> capture =
      std::make_shared<CapturingAudioDestination>();
  EspeakSpeechSystem system{[this] { return capture; }};
  std::unique_ptr<SpeechEnumerator> modes;
  std::unique_ptr<SpeechEngine> engine;
};

// Voices are picked by position, so an order that changed between enumerators would make a stored
// position mean another voice.
TEST_F(EspeakEngineTest, ListsTheVoicesInTheSameOrderEveryTime) {
  std::vector<std::string> first, second;
  SpeechMode mode;
  modes->Reset();
  while (modes->Next(mode)) {
    EXPECT_FALSE(mode.name.empty());
    first.push_back(mode.identifier);
  }
  auto again = system.CreateEnumerator();
  while (again->Next(mode)) second.push_back(mode.identifier);
  ASSERT_GT(first.size(), 1u);
  EXPECT_EQ(first, second);

  // Skip and Next walk the same list; positions past the end select nothing.
  again->Reset();
  // Skipping all but one leaves the cursor before the last voice: with three voices, Skip(2) makes
  // Next return the third and the Next after it fail.
  ASSERT_TRUE(again->Skip(first.size() - 1));
  ASSERT_TRUE(again->Next(mode));
  EXPECT_EQ(mode.identifier, first.back());
  EXPECT_FALSE(again->Next(mode));
  again->Reset();
  EXPECT_FALSE(again->Skip(first.size() + 1));
  // The size of the list is the first position past the end. A valid position without a
  // destination gives no engine either.
  EXPECT_FALSE(again->Select(first.size(), capture));
  EXPECT_FALSE(again->Select(0, nullptr));
}

TEST_F(EspeakEngineTest, AWordBecomesSoundAndALongerTextMoreSound) {
  const std::size_t word = Render("house");
  EXPECT_GT(word, 2000u);  // a spoken word lasts a good part of a second
  EXPECT_EQ(capture->SampleRate(), 22050);
  // The sentence has thirteen words, so three times one word is a cautious lower bound that does
  // not depend on exact timing.
  EXPECT_GT(Render(kSentence), 3 * word);
}

TEST_F(EspeakEngineTest, TheRateTagSetsTheSpeedOfWhatFollows) {
  const std::size_t slow = Render(kSentence, "\\Spd=120\\");
  const std::size_t fast = Render(kSentence, "\\Spd=300\\");
  // From 120 to 300 is two and a half times the speed, which would leave about 40 percent of the
  // length; the limit of 60 leaves room for parts that shrink less. Multiplying before dividing
  // matters, as 6 / 10 alone is 0 in whole numbers.
  EXPECT_LT(fast, slow * 6 / 10);
  // The rate stays for later texts, and other control text leaves it alone.
  const std::size_t stillFast = Render(kSentence, "\\Vol=50\\ hello");
  EXPECT_NEAR(static_cast<double>(stillFast), static_cast<double>(fast), fast * 0.05);
}

// Each out-of-range rate is compared with the limit it should end at: 5000 must last as long as
// 450, and 10 as long as 80. Every render sends its own tag, so the rate left by the one before
// has no influence.
TEST_F(EspeakEngineTest, RatesBeyondTheSynthesisersRangeAreClamped) {
  struct Case {
    const char* beyond;
    const char* limit;
  };
  const Case cases[] = {{"\\Spd=5000\\", "\\Spd=450\\"}, {"\\Spd=10\\", "\\Spd=80\\"}};
  for (const auto& c : cases) {
    const double beyond = static_cast<double>(Render(kSentence, c.beyond));
    const double limit = static_cast<double>(Render(kSentence, c.limit));
    EXPECT_NEAR(beyond, limit, limit * 0.05) << c.beyond;
  }
}

TEST_F(EspeakEngineTest, TheBlockSizeCountsTheClosingNul) {
  // Only "house (" of the text is inside the block.
  const std::string text = "house (noun, plural houses, a building for people)";
  const double whole = static_cast<double>(Render(text));
  // "house (" is 7 bytes, and size 8 counts one more for the NUL. The byte in that place is really
  // the "n" of "noun", so the engine has to go by the size and cannot rely on finding a NUL there.
  const double cut = static_cast<double>(RenderBlock(text, 8));
  const double reference = static_cast<double>(Render("house ("));
  EXPECT_NEAR(cut, reference, reference * 0.05);
  EXPECT_LT(cut, whole / 2);

  // Blocks with nothing in them are not spoken at all.
  capture->Clear();
  // Four ways to be empty: only the NUL counted, a size of 0 from which one cannot be taken, no
  // text at all, and a NUL as the first byte.
  engine->TextData(text.c_str(), 1);
  engine->TextData(text.c_str(), 0);
  engine->TextData(nullptr, 5);
  engine->TextData("\0house", 7);
  // A real block goes last. Blocks are worked off in order, so once this one is done, any earlier
  // block that had been spoken would already show in the count.
  engine->TextData("one", 4);
  ASSERT_TRUE(capture->WaitForTextsDone(1, kPatience));
  EXPECT_EQ(capture->TextsDone(), 1);
}

TEST_F(EspeakEngineTest, TextBlocksAreUtf8) {
  // Render speaks through the engine member, so replacing it moves the helpers over to the Russian
  // voice.
  engine = modes->Select(PositionOf("zle/ru"), capture);
  ASSERT_TRUE(engine);
  // Read as anything but UTF-8 these bytes are not Russian words at all.
  const double asRead = static_cast<double>(Render("Мама мыла раму, а папа читал газету."));
  const double asLatin = static_cast<double>(Render("Mama myla ramu, a papa chital gazetu."));
  // The same sentence in Latin letters serves as the yardstick. The two readings are not
  // identical, so the margin is a wide 35 percent.
  EXPECT_NEAR(asRead, asLatin, asLatin * 0.35);
  // A letter Windows-1251 lacks is a letter, not a question mark.
  const double polish = static_cast<double>(Render("żółw"));
  const double questions = static_cast<double>(Render("????"));
  // Both texts have four characters, so letters replaced by question marks would come out about
  // equally long. The difference may go either way, hence the absolute value.
  EXPECT_GT(std::abs(polish - questions), questions * 0.2);
}

TEST_F(EspeakEngineTest, PauseHoldsTheSoundAndResumeReleasesIt) {
  // The pause comes before the text, so no sample can be played in between. The text still gets
  // done while paused: synthesis goes on and its samples wait in the destination.
  engine->AudioPause();
  capture->Clear();
  engine->TextData("house", 6);
  ASSERT_TRUE(capture->WaitForTextsDone(1, kPatience));
  EXPECT_EQ(capture->PlayedCount(), 0u);
  const std::size_t waiting = capture->WaitingCount();
  EXPECT_GT(waiting, 0u);
  engine->AudioResume();
  // No wait is needed here, because the resume has released all the waiting samples by the time it
  // returns.
  EXPECT_EQ(capture->PlayedCount(), waiting);
  EXPECT_EQ(capture->WaitingCount(), 0u);
}

TEST_F(EspeakEngineTest, ResetDropsEverythingQueuedAndSpeechGoesOnAfterIt) {
  // Both lengths are measured before the pause, as the yardsticks for what is heard after the
  // reset.
  const std::size_t one = Render("one");
  const std::size_t sentence = Render(kSentence);

  engine->AudioPause();
  for (int i = 0; i < 3; ++i) engine->TextData(kSentence.c_str(), kSentence.size() + 1);
  engine->AudioReset();
  // Cleared after the reset, so that nothing the three sentences left behind can satisfy the wait
  // or add to the count below.
  capture->Clear();
  // A reset also ends the pause: the next text is heard without a resume.
  engine->TextData("one", 4);
  ASSERT_TRUE(capture->WaitForTextsDone(1, kPatience));
  const std::size_t heard = capture->PlayedCount();
  // The synthesiser's timing varies a little with what it said before.
  EXPECT_GT(heard, one / 2);
  EXPECT_LT(heard, one * 3 / 2);
  EXPECT_LT(heard, sentence / 3);
  EXPECT_EQ(capture->WaitingCount(), 0u);
}

// The pause keeps the queued sentences from being played before the engine is let go. The fixture
// still holds the capture, so anything the old engine delivered late would show up there.
TEST_F(EspeakEngineTest, AnEngineLetGoFallsSilent) {
  engine->AudioPause();
  for (int i = 0; i < 3; ++i) engine->TextData(kSentence.c_str(), kSentence.size() + 1);
  engine.reset();
  capture->Clear();
  // A second engine on the same worker proves the queue has been worked off.
  auto other = std::make_shared<CapturingAudioDestination>();
  auto next = modes->Select(PositionOf("gmw/en"), other);
  ASSERT_TRUE(next);
  next->TextData("one", 4);
  ASSERT_TRUE(other->WaitForTextsDone(1, kPatience));
  EXPECT_EQ(capture->PlayedCount() + capture->WaitingCount(), 0u);
  EXPECT_EQ(capture->TextsDone(), 0);
}

// This does not use the fixture, whose SetUp skips in just the setup this test needs. The
// enumerator is still created, but it is empty, so every step on it fails quietly.
TEST(EspeakWithoutData, NoVoicesAndNoEngineButNoFailureEither) {
  if (!WithoutEngineData()) GTEST_SKIP() << "runs with ZELTO_SPEECH_WITHOUT_DATA set";
  auto capture = std::make_shared<CapturingAudioDestination>();
  EspeakSpeechSystem system([capture] { return capture; });
  auto modes = system.CreateEnumerator();
  ASSERT_TRUE(modes);
  SpeechMode mode;
  EXPECT_FALSE(modes->Next(mode));
  EXPECT_FALSE(modes->Skip(1));
  EXPECT_FALSE(modes->Select(0, capture));
}

struct RateCase {
  const char* control;
  std::optional<int> rate;
};

// The name matches in either case, the value must be digits alone, and the closing backslash is
// required. A malformed tag does not undo an earlier good one, so 200 followed by "fast" stays
// 200, and a number too large for an int becomes the largest int.
TEST(RateTag, ReadsTheLastWellFormedRateTag) {
  const RateCase cases[] = {
      {"\\Spd=180\\", 180},
      {"\\spd=95\\", 95},
      {"\\Spd=120\\\\Spd=300\\", 300},
      {"\\Vol=5\\\\Spd=200\\", 200},
      {"\\Spd=200\\\\Spd=fast\\", 200},
      {"words \\Spd=150\\ more words", 150},
      {"\\Spd=99999999999\\", 2147483647},
      {"\\Spd=\\", std::nullopt},
      {"\\Spd=-5\\", std::nullopt},
      {"\\Spd= 180\\", std::nullopt},
      {"\\Spd=180", std::nullopt},
      {"Spd=180", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(RateFromControl(c.control), c.rate) << c.control;
}

// The header takes 44 bytes and three samples of two bytes take 6. The size at offset 4 leaves out
// the first 8 bytes of the file: 50 - 8 = 42, which is 36 + 6.
TEST(WavFile, HeaderDescribesMono16BitSound) {
  const std::string wav = WavBytes({1, -2, 0x1234}, 22050);
  ASSERT_EQ(wav.size(), 44u + 6u);
  // Numbers are stored lowest byte first, so the loop starts at the highest one. The cast to an
  // unsigned byte keeps a value such as 0xfe from turning negative and filling the upper bits.
  auto u32 = [&wav](std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(wav[at + i]);
    return value;
  };
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(u32(4), 36u + 6u);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(u32(24), 22050u);
  EXPECT_EQ(u32(28), 44100u);  // bytes a second
  EXPECT_EQ(wav.substr(36, 4), "data");
  EXPECT_EQ(u32(40), 6u);
  // The length is given because the bytes contain a NUL, at which a plain literal would end. -2 is
  // 0xfffe, stored as fe ff, and 0x1234 is stored as 34 12.
  EXPECT_EQ(wav.substr(44), std::string("\x01\x00\xfe\xff\x34\x12", 6));
}

}  // namespace
}  // namespace zelto::test
