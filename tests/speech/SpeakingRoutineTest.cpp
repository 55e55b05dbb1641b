// The speaking routine against a scripted speech facility, and once end to
// end on the real synthesiser.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "platform/speech/CapturingAudioDestination.h"
#include "platform/speech/EspeakSpeech.h"
#include "FakeSpeech.h"
#include "GuiTestSupport.h"
#include "platform/QtText.h"
#include "core/Settings.h"
#include "platform/speech/SpeakingRoutine.h"

namespace zelto::test {
namespace {

// Members are built in the order they are declared, so settings, prompt and fake exist before
// routine takes them; moving routine higher would hand it unbuilt objects. The two voices are
// filled in after routine is built but before a test opens one, and the test sees what the routine
// does because both hold the same shared fake.
struct RoutineRun {
  RoutineRun() { fake->voices = {"Alpha", "Beta"}; }

  Settings settings;
  FakePrompt prompt;
  std::shared_ptr<FakeSpeechSystem> fake = std::make_shared<FakeSpeechSystem>();
  SpeakingRoutine routine{settings, prompt, fake};
};

// The size is the byte length of the sent text plus one for the closing NUL: "house (" is 7 bytes,
// so 8.
struct CutCase {
  const char* text;
  const char* sent;  // UTF-8 of what reaches the engine
  std::size_t size;
};

// The cut keeps the opening bracket itself and drops what follows it; a closing bracket does not
// end the text, as "a) b (c" shows. In the Cyrillic case three letters of two bytes, a space and
// the bracket make 8 bytes, and the NUL makes 9.
TEST(SpeakingRoutine, SpeaksTheTextUpToItsFirstBracket) {
  const CutCase cases[] = {
      {"house (noun)", "house (", 8},
      {"to run (ran, run)", "to run (", 9},
      {"house", "house", 6},
      {"(informal) mate", "(", 2},
      {"a) b (c", "a) b (", 7},
      // The block holds UTF-8 bytes, so a size counts bytes, not letters.
      {"дом (сущ.)", "дом (", 9},
      {"żółw (tortoise)", "żółw (", 10},
  };
  for (const auto& c : cases) {
    RoutineRun run;
    // Both steps are needed: the setting tells Voice that a voice is selected, while
    // OpenSelectedVoice creates the engine from the position it is given.
    run.settings.Set(Settings::kVoice, "0");
    run.routine.OpenSelectedVoice("0");
    run.routine.Voice(QString::fromUtf8(c.text), VoiceReport::TwoMessages);
    // Fatal on purpose, since the next lines index texts[0] and an empty list would be read out of
    // bounds.
    ASSERT_EQ(run.fake->texts.size(), 1u) << c.text;
    EXPECT_EQ(run.fake->texts[0].bytes, c.sent) << c.text;
    EXPECT_EQ(run.fake->texts[0].size, c.size) << c.text;
    EXPECT_TRUE(run.prompt.messages.isEmpty());
  }
}

// A null pointer stands for no message at all in that situation.
struct ReportCase {
  VoiceReport report;
  const char* noVoiceSelected;  // line 12 is " "
  const char* noEngine;         // line 12 names a voice that is not open
};

TEST(SpeakingRoutine, ReportsAMissingVoiceAsTheCallerAsks) {
  const ReportCase cases[] = {
      {VoiceReport::Silent, nullptr, nullptr},
      {VoiceReport::TwoMessages, "Select a Voice.", "Выберите голос."},
      {VoiceReport::OneMessage, "Выберите голос.", "Выберите голос."},
      {VoiceReport::EnglishMessage, "Select a Voice.", nullptr},
  };
  // Turning null into an empty list lets one comparison check both the wording and the number of
  // messages.
  auto expected = [](const char* message) {
    return message ? QStringList{QString::fromUtf8(message)} : QStringList{};
  };
  for (const auto& c : cases) {
    const int form = static_cast<int>(c.report);
    RoutineRun run;
    run.settings.Set(Settings::kVoice, " ");
    run.routine.Voice("house", c.report);
    EXPECT_EQ(run.prompt.messages, expected(c.noVoiceSelected)) << "form " << form;

    // No engine at all: nothing is installed, so opening finds no mode.
    RoutineRun bare;
    // The constructor has already put in Alpha and Beta, so they have to be removed before the
    // voice is opened.
    bare.fake->voices.clear();
    bare.settings.Set(Settings::kVoice, "0");
    bare.routine.OpenSelectedVoice("0");
    bare.routine.Voice("house", c.report);
    EXPECT_EQ(bare.prompt.messages, expected(c.noEngine)) << "form " << form;
    EXPECT_TRUE(bare.fake->texts.empty());

    // An empty text says nothing, whatever the form and the selection.
    run.prompt.messages.clear();
    // Both runs are used again, so their earlier messages are cleared first; otherwise those would
    // be taken for a complaint about the empty text.
    run.routine.Voice("", c.report);
    bare.prompt.messages.clear();
    bare.routine.Voice("", c.report);
    EXPECT_TRUE(run.prompt.messages.isEmpty());
    EXPECT_TRUE(bare.prompt.messages.isEmpty());
  }
}

// A voice is selected and open here, which leaves the empty text as the only reason for the
// silence.
TEST(SpeakingRoutine, AnEmptyTextSendsNothingToAnOpenVoice) {
  RoutineRun run;
  run.settings.Set(Settings::kVoice, "1");
  run.routine.OpenSelectedVoice("1");
  run.routine.Voice("", VoiceReport::TwoMessages);
  EXPECT_TRUE(run.fake->texts.empty());
  EXPECT_TRUE(run.prompt.messages.isEmpty());
}

// Positions count from zero, so "1" opens the second voice, Beta. One call makes one destination,
// one enumerator and one selection.
TEST(SpeakingRoutine, OpensTheModeAtThePositionWithAFreshDestination) {
  RoutineRun run;
  run.routine.OpenSelectedVoice("1");
  EXPECT_EQ(run.fake->destinationsMade, 1);
  EXPECT_EQ(run.fake->enumeratorsMade, 1);
  EXPECT_EQ(run.fake->selections, std::vector<std::size_t>{1});
  ASSERT_TRUE(run.routine.VoiceEngine());
  ASSERT_TRUE(run.routine.VoiceModeInfo());
  EXPECT_EQ(run.routine.VoiceModeInfo()->name, "Beta");
}

TEST(SpeakingRoutine, APositionThatIsNotANumberKeepsTheEngineOpenedBefore) {
  RoutineRun run;
  run.settings.Set(Settings::kVoice, "abc");
  run.routine.OpenSelectedVoice("abc");
  // Destination and enumerator were replaced before the position was read.
  EXPECT_EQ(run.fake->destinationsMade, 1);
  EXPECT_EQ(run.fake->enumeratorsMade, 1);
  EXPECT_FALSE(run.routine.VoiceEngine());
  // "abc" is not the blank that means no selection, so Voice gets past that check and reports the
  // missing engine instead.
  run.routine.Voice("house", VoiceReport::TwoMessages);
  EXPECT_EQ(run.prompt.messages, QStringList{QString::fromUtf8("Выберите голос.")});

  run.routine.OpenSelectedVoice("0");
  SpeechEngine* first = run.routine.VoiceEngine();
  ASSERT_TRUE(first);
  // With two voices, "2" is the first position past the end. Comparing the engine pointer shows
  // that the old engine was kept, not replaced by another one for the same voice.
  for (const char* position : {"abc", "", "-1", "2", "99"}) {
    run.routine.OpenSelectedVoice(position);
    EXPECT_EQ(run.routine.VoiceEngine(), first) << position;
    EXPECT_EQ(run.routine.VoiceModeInfo()->name, "Alpha") << position;
  }
  // Seven openings were tried: "abc", then "0", then the five in the loop. Only "0" got as far as
  // a selection.
  EXPECT_EQ(run.fake->destinationsMade, 7);
  EXPECT_EQ(run.fake->selections, std::vector<std::size_t>{0});

  // Line 12 is not " ", so the old voice still speaks.
  run.prompt.messages.clear();
  run.routine.Voice("house", VoiceReport::TwoMessages);
  ASSERT_EQ(run.fake->texts.size(), 1u);
  EXPECT_EQ(run.fake->texts[0].engine, 1);
  EXPECT_TRUE(run.prompt.messages.isEmpty());
}

// Voices are installed, yet the opening stops before one is selected. The rate tag that follows
// must be harmless with no engine, and Voice then reports as it does for any engine that is not
// open.
TEST(SpeakingRoutine, WithoutASoundDeviceNoVoiceOpens) {
  RoutineRun run;
  run.fake->noSoundDevice = true;
  run.settings.Set(Settings::kVoice, "0");
  run.routine.OpenSelectedVoice("0");
  EXPECT_FALSE(run.routine.VoiceEngine());
  EXPECT_TRUE(run.fake->selections.empty());
  run.routine.SendSpeedTag("180");
  run.routine.Voice("house", VoiceReport::OneMessage);
  EXPECT_EQ(run.prompt.messages, QStringList{QString::fromUtf8("Выберите голос.")});
}

// The tag sent too early is dropped, not kept for the voice opened later, so just the two later
// ones arrive, in order.
TEST(SpeakingRoutine, SendsTheRateTagToTheOpenVoiceOnly) {
  RoutineRun run;
  run.routine.SendSpeedTag("180");  // nothing open: ignored
  EXPECT_TRUE(run.fake->injected.empty());
  run.routine.OpenSelectedVoice("0");
  run.routine.SendSpeedTag("180");
  run.routine.SendSpeedTag("300");
  // The extra parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(run.fake->injected, (std::vector<std::string>{"\\Spd=180\\", "\\Spd=300\\"}));
}

// Only the presence of the variable counts, not its value. The last test here has the opposite
// condition, so one of the two runs in either setup.
TEST(SpeakingRoutine, SpeaksThroughTheRealSynthesiser) {
  if (std::getenv("ZELTO_SPEECH_WITHOUT_DATA")) GTEST_SKIP() << "needs the synthesiser's data";
  Settings settings;
  FakePrompt prompt;
  auto capture = std::make_shared<CapturingAudioDestination>();
  // The factory returns the same capture every time, so the test listens to the very destination
  // the routine speaks into.
  auto system = std::make_shared<EspeakSpeechSystem>([capture] { return capture; });
  SpeakingRoutine routine(settings, prompt, system);

  auto modes = system->CreateEnumerator();
  SpeechMode mode;
  int english = -1;
  // The setting holds a position, which depends on the voices installed, so the position is looked
  // up by identifier. If nothing matches, -1 remains and the test stops before using it.
  for (int position = 0; modes->Next(mode); ++position) {
    if (mode.identifier == "gmw/en") english = position;
  }
  ASSERT_GE(english, 0);
  settings.Set(Settings::kVoice, std::to_string(english));
  routine.OpenSelectedVoice(settings[Settings::kVoice]);
  routine.SendSpeedTag("180");
  routine.Voice("house (noun)", VoiceReport::TwoMessages);
  // The sound is made in the background, so counting samples before the text is done could see too
  // few.
  ASSERT_TRUE(capture->WaitForTextsDone(1, std::chrono::seconds(10)));
  EXPECT_GT(capture->PlayedCount(), 2000u);
  EXPECT_TRUE(prompt.messages.isEmpty());
}

TEST(SpeakingRoutine, WithoutTheSynthesisersDataEverythingIsQuiet) {
  if (!std::getenv("ZELTO_SPEECH_WITHOUT_DATA")) GTEST_SKIP() << "runs without the data";
  Settings settings;
  FakePrompt prompt;
  auto capture = std::make_shared<CapturingAudioDestination>();
  SpeakingRoutine routine(settings, prompt,
                          std::make_shared<EspeakSpeechSystem>([capture] { return capture; }));
  settings.Set(Settings::kVoice, "0");
  routine.OpenSelectedVoice("0");
  routine.SendSpeedTag("180");
  EXPECT_FALSE(routine.VoiceEngine());
  // The silent form adds no message and the second call adds one, so a list of exactly one entry
  // checks both.
  routine.Voice("house", VoiceReport::Silent);
  routine.Voice("house", VoiceReport::TwoMessages);
  EXPECT_EQ(prompt.messages, QStringList{QString::fromUtf8("Выберите голос.")});
}

}  // namespace
}  // namespace zelto::test
