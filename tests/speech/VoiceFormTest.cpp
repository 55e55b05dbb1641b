// The voice selection dialog on a scripted speech facility.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "GuiTestSupport.h"
#include "shell/MainUnit.h"
#include "platform/speech/SpeakingRoutine.h"
#include "speech/VoiceUnit.h"

namespace zelto::test {
namespace {

// A started program whose speech facility has voices, with the dialog shown
// as the learner would find it.
struct DialogRun {
  // The voices are in place before the program starts, and the messages are cleared after it, so a
  // test that checks the prompt sees only what happened later.
  explicit DialogRun(std::vector<std::string> voices = {"English (Great Britain)", "Russian"}) {
    run.speech->voices = std::move(voices);
    run.Start();
    run.prompt->messages.clear();  // the missing settings file
  }

  // The context hands out the same form each time, so a reference from an earlier call stays good.
  // Handling the pending events lets the show finish before the test looks at the controls.
  TVoiceForm& Show() {
    auto& form = run.context->Get<TVoiceForm>();
    form.show();
    QApplication::processEvents();
    return form;
  }

  std::string Line12() const { return run.context->settings[Settings::kVoice]; }

  AppRun run;
};

// The line's rectangle is in the coordinates of the viewport, so the click goes there and not to
// the list itself. The row must exist and the form must be shown, or there is no place to click.
void ClickLine(QListWidget& list, int row) {
  const QRect line = list.visualItemRect(list.item(row));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, line.center());
}

// The form exists from the start but stays hidden, and the voices are not listed until it is
// shown.
TEST(VoiceForm, IsBuiltAsTheProgramStartsAndNothingOpensIt) {
  DialogRun dialog;
  auto& form = dialog.run.context->Get<TVoiceForm>();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), "Zelto - Voice Selection Dialog");
  EXPECT_TRUE(form.Edit1->isReadOnly());
  EXPECT_EQ(form.TrackBar1->minimum(), 0);
  EXPECT_EQ(form.TrackBar1->maximum(), 20);
  EXPECT_EQ(form.TrackBar1->value(), 8);
  EXPECT_EQ(form.Memo1->toPlainText(), "Zelto reads words and texts aloud.");
  for (const char* name : {"ListBox1", "Edit1", "TrackBar1", "Memo1", "Button1", "Button2",
                           "Button3"}) {
    EXPECT_TRUE(form.findChild<QWidget*>(name)) << name;
  }
  // The main window's show has cleared any voice; nothing was enumerated.
  EXPECT_EQ(dialog.Line12(), " ");
  EXPECT_EQ(dialog.run.speech->enumeratorsMade, 0);
}

TEST(VoiceForm, ListsTheEnginesVoicesInOrder) {
  DialogRun dialog;
  auto& form = dialog.Show();
  ASSERT_EQ(form.ListBox1->count(), 2);
  EXPECT_EQ(form.ListBox1->item(0)->text(), "English (Great Britain)");
  EXPECT_EQ(form.ListBox1->item(1)->text(), "Russian");
  EXPECT_EQ(form.EngineCount, 2);
  // -1 means that no voice is selected; 0 would already be the first one.
  EXPECT_EQ(form.ListSelection, -1);
  EXPECT_EQ(form.Edit1->text(), "Select a Voice");
  EXPECT_EQ(form.Memo1->font().family(), dialog.run.context->Main.Font1);
  // With no voice selected nothing is opened, so no rate has anywhere to go.
  EXPECT_TRUE(dialog.run.speech->selections.empty());
  EXPECT_TRUE(dialog.run.speech->injected.empty());

  // Shown again, the list is rebuilt rather than added to.
  form.hide();
  dialog.Show();
  EXPECT_EQ(form.ListBox1->count(), 2);
}

TEST(VoiceForm, ShowingOpensTheVoiceOfLine12AtTheFixedRate) {
  DialogRun dialog;
  dialog.run.context->settings.Set(Settings::kVoice, "1");
  auto& form = dialog.Show();
  EXPECT_EQ(form.ListSelection, 1);
  EXPECT_EQ(form.Edit1->text(), "Russian");
  EXPECT_EQ(dialog.run.speech->selections, std::vector<std::size_t>{1});
  EXPECT_EQ(dialog.run.speech->injected, std::vector<std::string>{"\\Spd=180\\"});
}

TEST(VoiceForm, SelectWritesThePositionAndOpensTheVoice) {
  DialogRun dialog;
  auto& form = dialog.Show();
  ClickLine(*form.ListBox1, 0);
  form.Button1->click();
  EXPECT_EQ(dialog.Line12(), "0");
  EXPECT_EQ(form.ListSelection, 0);
  EXPECT_EQ(form.Edit1->text(), "English (Great Britain)");
  EXPECT_EQ(dialog.run.speech->selections, std::vector<std::size_t>{0});
  EXPECT_TRUE(dialog.run.context->Speech->VoiceEngine());

  // Close undoes nothing.
  form.Button3->click();
  QApplication::processEvents();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(dialog.Line12(), "0");
}

// Choosing takes two steps: the click only marks a line in the list, and Button1 then writes its
// position and opens the voice.
TEST(VoiceForm, AClickOnALineAloneChangesNothing) {
  DialogRun dialog;
  auto& form = dialog.Show();
  ClickLine(*form.ListBox1, 1);
  EXPECT_EQ(dialog.Line12(), " ");
  EXPECT_EQ(form.Edit1->text(), "Select a Voice");
  EXPECT_EQ(form.ListSelection, -1);
  EXPECT_TRUE(dialog.run.speech->selections.empty());

  form.Button1->click();  // now it counts
  EXPECT_EQ(dialog.Line12(), "1");
  EXPECT_EQ(form.Edit1->text(), "Russian");
}

// The dialog does not mark a line by itself, so the button finds none and must not write a
// position or open a voice.
TEST(VoiceForm, SelectWithoutALineChosenDoesNothing) {
  DialogRun dialog;
  auto& form = dialog.Show();
  form.Button1->click();
  EXPECT_EQ(dialog.Line12(), " ");
  EXPECT_EQ(form.ListSelection, -1);
  EXPECT_TRUE(dialog.run.speech->selections.empty());
}

struct RateCase {
  int position;
  const char* rate;
};

TEST(VoiceForm, ReadSetsTheRateFromTheTrackBarAndReadsTheSample) {
  const RateCase cases[] = {{0, "120"}, {1, "120"}, {2, "120"}, {8, "180"}, {13, "230"},
                            {20, "300"}};
  // Each case starts a new program, so exactly one text is recorded and no rate is carried over
  // from the case before.
  for (const auto& c : cases) {
    DialogRun dialog;
    auto& form = dialog.Show();
    ClickLine(*form.ListBox1, 0);
    form.Button1->click();
    form.TrackBar1->setValue(c.position);
    form.Memo1->setPlainText("first line\nsecond (line)");
    form.Button2->click();
    EXPECT_EQ(dialog.run.context->Main.SpeechSpeed, c.rate) << c.position;
    // Only the last tag is compared, so tags sent before the sample was read do not matter.
    EXPECT_EQ(dialog.run.speech->injected.back(), std::string("\\Spd=") + c.rate + "\\");
    // The whole sample, brackets included, its lines joined by CR LF.
    ASSERT_EQ(dialog.run.speech->texts.size(), 1u);
    EXPECT_EQ(dialog.run.speech->texts[0].bytes, "first line\r\nsecond (line)");
    // "first line" is 10 bytes, CR LF 2 and "second (line)" 13, which makes 25, and the closing
    // NUL makes 26. Unlike the routine's Voice, reading the sample does not stop at the bracket.
    EXPECT_EQ(dialog.run.speech->texts[0].size, 26u);
    EXPECT_TRUE(dialog.run.prompt->messages.isEmpty());
  }
}

// The sample mixes Polish letters, a dash and Greek, which no single-byte Windows code page holds
// together, so a detour through one would lose some of them.
TEST(VoiceForm, ReadsASampleInAnyScriptAsItIs) {
  DialogRun dialog;
  auto& form = dialog.Show();
  ClickLine(*form.ListBox1, 0);
  form.Button1->click();
  form.Memo1->setPlainText(QString::fromUtf8("Zażółć – ΑΒΓ"));
  form.Button2->click();
  ASSERT_EQ(dialog.run.speech->texts.size(), 1u);
  EXPECT_EQ(dialog.run.speech->texts[0].bytes, "Zażółć – ΑΒΓ");
}

// The rate is taken from the track bar even though no voice can speak: position 20 gives 300, and
// the missing voice stops only the reading.
TEST(VoiceForm, ReadWithoutAVoiceAsksForOneButKeepsTheRate) {
  DialogRun dialog;
  auto& form = dialog.Show();
  form.TrackBar1->setValue(20);
  form.Button2->click();
  EXPECT_EQ(dialog.run.prompt->messages, QStringList{"Select a Voice."});
  EXPECT_EQ(dialog.run.context->Main.SpeechSpeed, "300");
  EXPECT_TRUE(dialog.run.speech->texts.empty());

  // The rate reaches the settings file when the program closes.
  form.close();
  dialog.run.Close();
  EXPECT_EQ(dialog.run.context->settings[Settings::kSpeechSpeed], "300");
}

TEST(VoiceForm, WithoutSpeechEnginesSaysSo) {
  DialogRun dialog(std::vector<std::string>{});
  dialog.run.context->settings.Set(Settings::kVoice, "0");
  auto& form = dialog.Show();
  EXPECT_EQ(form.ListBox1->count(), 0);
  // A facility without voices is marked by -1, not by a count of 0.
  EXPECT_EQ(form.EngineCount, -1);
  EXPECT_EQ(form.Edit1->text(), "No speech engines");
  // The show ends there: no voice is opened and no rate is sent.
  EXPECT_EQ(dialog.run.speech->destinationsMade, 0);
  EXPECT_TRUE(dialog.run.speech->injected.empty());
  form.Button2->click();
  EXPECT_EQ(dialog.run.prompt->messages, QStringList{"Select a Voice."});
}

// The rate is 100 plus ten for each step, raised to 120 where it would be lower: position 0 would
// give 100 and becomes 120, position 2 gives exactly 120, and position 3 is the first above it
// with 130.
TEST(SpeechRate, FollowsTheTrackBarButNeverBelow120) {
  const std::pair<int, int> cases[] = {{0, 120}, {1, 120}, {2, 120}, {3, 130}, {8, 180}, {20, 300}};
  for (const auto& [position, rate] : cases) EXPECT_EQ(SpeechRateForPosition(position), rate);
}

}  // namespace
}  // namespace zelto::test
