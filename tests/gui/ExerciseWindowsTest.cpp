// The multiple-choice and flash-card windows over real word lists: what the
// learner sees at show, after answers and at completion, the progress
// picture's pixels, and the chrome that leads back to the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>

#include "ExerciseWindowSupport.h"
#include "GlsBuilder.h"
#include "GuiTestSupport.h"
#include "shell/IconUnit.h"
#include "shell/MainUnit.h"
#include "exercises/Training1Unit.h"
#include "exercises/Training2Unit.h"

namespace zelto::test {
namespace {

constexpr double kNow = 46000.5;

// One list entry as a test writes it. Empty braces for the scores mean 0 in all five slots.
struct Word {
  const char* word;
  const char* transcription;
  const char* translation;
  // Multiple choice uses slots 0 and 1, one per direction, and the flash cards use slot 2. A slot
  // at 3 counts as complete in these tests.
  Scores scores;
};

// Builds the list in the order given. Entries are numbered from 1, so the first word is read back
// with GetScores(1).
std::string ListFile(const std::vector<Word>& words) {
  GlsBuilder file("En", "Ru");
  for (const auto& w : words) {
    auto& r = file.Entry(w.word, w.transcription, w.translation, kNow);
    for (int slot = 0; slot < 5; ++slot) GlsBuilder::SetProgress(r, slot, w.scores[slot], 0, kNow);
  }
  return file.Bytes();
}

// Keeps one application run per test. Start must come first, because list() dereferences the
// active word list and the mode buttons open nothing without one.
class ExerciseWindows : public ::testing::Test {
 protected:
  void Start(const std::vector<Word>& words) { run.StartWithWords(ListFile(words)); }
  TTraining1Form& choice() { return run.context->Get<TTraining1Form>(); }
  TTraining2Form& card() { return run.context->Get<TTraining2Form>(); }
  TVoc& list() { return *run.context->ActiveWordList; }

  AppRun run{kNow};
};

// Renders the widget into an image, so x and y count from the widget's own top left corner and not
// from the screen's.
QColor Pixel(QWidget* widget, int x, int y) { return widget->grab().toImage().pixelColor(x, y); }

// Both words have 3 in slot 0 while slot 1 still holds 0 and 1, so direction 0 has nothing left to
// ask and the window must choose direction 1.
TEST_F(ExerciseWindows, MultipleChoiceStartsInTheOpenDirectionWhenSlotZeroIsComplete) {
  Start({{"apple", "Apl", "yabloko", {3, 0, 0, 0, 0}}, {"house", "haus", "dom", {3, 1, 0, 0, 0}}});
  InModeWindow(run.Main().Image34, &choice(), [this] {
    EXPECT_EQ(choice().Label17->text(), "Zelto - Words");
    EXPECT_EQ(choice().Label18->text(), "2");
    EXPECT_EQ(choice().Session().State().Direction, 1);
    EXPECT_FALSE(choice().Label6->isEnabled());
    EXPECT_TRUE(choice().Label7->isEnabled());
    EXPECT_EQ(LabelColour(choice().Label7), theme::kLime);
    EXPECT_TRUE(choice().Image21->isVisible());
    EXPECT_FALSE(choice().Image17->isVisible());
    EXPECT_EQ(choice().Label10()->text(), "START");
    EXPECT_EQ(choice().Label19->text(), "Click START button");
    EXPECT_FALSE(choice().Image6->isVisible());
  });
  EXPECT_TRUE(run.Main().isVisible());
  // The beep belongs to completion, and one finished direction isn't enough for it.
  EXPECT_EQ(run.prompt->beeps, 0);
}

TEST_F(ExerciseWindows, MultipleChoiceWithBothDirectionsCompleteShowsTheCompletionPanelOnce) {
  Start({{"apple", "Apl", "yabloko", {3, 3, 0, 0, 0}}});
  // The main window disables TRAINING 1 in this case; the window itself
  // still opens complete when it is shown.
  WhenVisible(&choice(), [this] {
    // With no open direction left the session stays at 0, and both direction labels are disabled.
    EXPECT_EQ(choice().Session().State().Direction, 0);
    EXPECT_FALSE(choice().Label6->isEnabled());
    EXPECT_FALSE(choice().Label7->isEnabled());
    EXPECT_TRUE(choice().Image6->isVisible());
    EXPECT_EQ(choice().Label3b->text(), "Congratulations! You have completed this training session now.");
    EXPECT_FALSE(choice().Image31->IsEnabled());
    EXPECT_EQ(run.prompt->beeps, 1);
    choice().Image63->Click();
  });
  choice().ShowModal();
}

TEST_F(ExerciseWindows, AWrongChoiceNamesTheClickedEntryAndLocksTheScore) {
  // Alphabetical order with few open entries lists them all in list order.
  Start({{"apple", "Apl", "yabloko", {}}, {"house", "haus", "dom", {}}, {"water", "wO:tE", "voda", {}}});
  InModeWindow(run.Main().Image34, &choice(), [this] {
    choice().Label8Click(WalkOrder::Alphabetical);
    choice().Image31MouseUp();
    const auto& state = choice().Session().State();
    // The modulo below relies on exactly three rows. On failure this leaves only the steps, and
    // InModeWindow still closes the window.
    ASSERT_EQ(choice().ListBox1->count(), 3);
    const int right = state.CorrectPosition;
    // Picks another valid row wherever the right one is: 0 gives 1, 1 gives 2 and 2 wraps to 0.
    const int wrong = (right + 1) % 3;
    const std::uint16_t wrongEntry = state.Choices[wrong];
    // The entry is fetched before the click, so the labels are compared with what that row stood
    // for when it was chosen.
    const auto clicked = list().GetEntry(wrongEntry);
    choice().ListBox1Click(wrong);
    EXPECT_EQ(choice().Label19->text(), "Try again");
    EXPECT_TRUE(choice().Image16->isVisible());
    EXPECT_EQ(choice().Label32->text().toStdString(), clicked.word);
    EXPECT_EQ(choice().Label33->text().toStdString(), "[" + clicked.transcription + "]");
    // The right answer is accepted after the mistake, but it must not count: the counter, the
    // percentage and slot 0 all stay at 0.
    choice().ListBox1Click(right);
    EXPECT_EQ(choice().Label19->text(), "OK!");
    EXPECT_FALSE(choice().Image20->isVisible());
    EXPECT_EQ(choice().Label13->text(), "0");
    EXPECT_EQ(choice().Label15->text(), "0%");
    EXPECT_EQ(list().GetScores(state.Session.CurrentEntry)[0], 0);
  });
}

// The single word starts at 2, so one right answer lifts slot 0 to 3. That completes the
// direction, shows the panel and beeps once.
TEST_F(ExerciseWindows, ARightFirstChoiceScoresAndDrawsItsColumn) {
  Start({{"apple", "Apl", "yabloko", {2, 0, 0, 0, 0}}});
  InModeWindow(run.Main().Image34, &choice(), [this] {
    choice().Image31MouseUp();
    ASSERT_EQ(choice().ListBox1->count(), 1);
    choice().ListBox1Click(0);
    EXPECT_TRUE(choice().Image20->isVisible());
    EXPECT_EQ(list().GetScores(1)[0], 3);
    EXPECT_EQ(choice().Label13->text(), "1");
    EXPECT_EQ(choice().Label15->text(), "100%");
    EXPECT_EQ(choice().Image15->LimeHeight(), 50);
    EXPECT_TRUE(choice().Image6->isVisible());  // slot 0 is complete now
    EXPECT_EQ(run.prompt->beeps, 1);
    // One entry: one column 149 pixels wide, black but for its bottom row.
    auto* progress = choice().Progress;
    // The column covers x 0 to 148, so x 149 is already background. A score of 3 blackens rows 0
    // to 46 and leaves row 47 purple.
    EXPECT_EQ(Pixel(progress, 0, 0), theme::kBlack);
    EXPECT_EQ(Pixel(progress, 148, 46), theme::kBlack);
    EXPECT_EQ(Pixel(progress, 149, 10), theme::kPurple);
    EXPECT_EQ(Pixel(progress, 20, 47), theme::kPurple);
  });
  EXPECT_TRUE(list().Modified);
}

// Columns fill with black from the top. The first purple row is 15 for score 1 and 31 for score 2,
// which with row 47 for score 3 in the test above fits 16 * score - 1. A score of 0 leaves its
// column purple from row 0.
TEST_F(ExerciseWindows, ProgressColumnsOfThreeEntries) {
  // Scores 1, 2, 0: edges at 50 and 99 (149 / 3 and 298 / 3 rounded).
  Start({{"a", "", "x", {1, 0, 0, 0, 0}}, {"b", "", "y", {2, 0, 0, 0, 0}}, {"c", "", "z", {}}});
  InModeWindow(run.Main().Image34, &choice(), [this] {
    auto* progress = choice().Progress;
    const struct {
      int x, y;
      // The points come in pairs on either side of an edge: x 49 and 50 for the first column
      // border, 98 and 99 for the second, and rows 14 and 15 or 30 and 31 for the heights.
      QColor colour;
    } pixels[] = {{0, 14, theme::kBlack},  {49, 14, theme::kBlack},  {0, 15, theme::kPurple},
                  {50, 30, theme::kBlack}, {98, 30, theme::kBlack},  {50, 31, theme::kPurple},
                  {99, 0, theme::kPurple}, {149, 0, theme::kPurple}};
    for (const auto& p : pixels) EXPECT_EQ(Pixel(progress, p.x, p.y), p.colour) << p.x << "," << p.y;
  });
}

TEST_F(ExerciseWindows, FlashCardStatesAndIDoNotKnow) {
  Start({{"apple", "Apl", "yabloko", {}}, {"house", "haus", "dom", {}}});
  InModeWindow(run.Main().Image37, &card(), [this] {
    struct Expect {
      const char* main;
      QColor mainColour;
      bool iKnow;
    };
    // The second argument names the stage in the failure message, since the same three checks run
    // four times.
    auto check = [this](const Expect& e, const char* when) {
      EXPECT_EQ(card().Label10()->text(), e.main) << when;
      EXPECT_EQ(LabelColour(card().Label10()), e.mainColour) << when;
      EXPECT_EQ(card().Image18->IsEnabled(), e.iKnow) << when;
    };
    check({"START", theme::kLime, false}, "idle");
    // Alphabetical order makes apple the first card and house the second, which the checks on
    // entries 1 and 2 depend on.
    card().Label8Click(WalkOrder::Alphabetical);
    card().Image31MouseUp();
    check({"SHOW", theme::kLime, false}, "asked");
    // The card asks with the translation. The word and its transcription stay hidden until the
    // reveal.
    EXPECT_EQ(card().Label31->text(), "yabloko");
    EXPECT_TRUE(card().Label32->text().isEmpty());
    EXPECT_TRUE(card().Label5->isVisible());  // the first card after a reset
    card().Image31MouseUp();
    check({"I do not know", theme::kYellow, true}, "revealed");
    EXPECT_EQ(card().Label32->text(), "apple");
    EXPECT_EQ(card().Label33->text(), "[Apl]");
    card().Image31MouseUp();  // "I do not know": the next card, no score
    check({"SHOW", theme::kLime, false}, "asked again");
    EXPECT_EQ(list().GetScores(1)[2], 0);
    EXPECT_EQ(card().Label15->text(), "0%");
    EXPECT_FALSE(card().Label5->isVisible());
    card().Image31MouseUp();
    card().Image18MouseUp();  // "I know" on the second card
    EXPECT_EQ(list().GetScores(2)[2], 1);
    EXPECT_TRUE(card().Image21->isVisible());
  });
}

TEST_F(ExerciseWindows, FlashCardCompletesOnTheLastOpenEntry) {
  Start({{"apple", "Apl", "yabloko", {0, 0, 2, 0, 0}}});
  InModeWindow(run.Main().Image37, &card(), [this] {
    card().Image31MouseUp();
    card().Image31MouseUp();
    card().Image18MouseUp();
    EXPECT_TRUE(card().Image6->isVisible());
    EXPECT_FALSE(card().Image31->IsEnabled());
    EXPECT_FALSE(card().Image18->IsEnabled());
    EXPECT_EQ(LabelColour(card().Label10()), theme::kGray);
    EXPECT_TRUE(card().Label31->text().isEmpty());
    EXPECT_EQ(run.prompt->beeps, 1);
    EXPECT_EQ(card().Label13->text(), "1");
  });
  // Back in the main window the all-learnt rule waits for the next hover.
  Hover(run.Main().Image31);
  EXPECT_FALSE(run.Main().Image37->IsEnabled());
}

// The first visit asks one card. The second doesn't press START, so its count of 1 can only come
// from the first.
TEST_F(ExerciseWindows, CountersSurviveReopeningUntilTheEntryCountChanges) {
  Start({{"apple", "Apl", "yabloko", {}}, {"house", "haus", "dom", {}}});
  InModeWindow(run.Main().Image37, &card(), [this] { card().Image31MouseUp(); });
  InModeWindow(run.Main().Image37, &card(), [this] {
    EXPECT_EQ(card().Session().State().Session.AttemptCount, 1);
  });
  std::string word = "zebra", transcription, translation = "zebra";
  // Takes the list from two entries to three, the change that makes the next opening start
  // counting from zero.
  list().AddEntry(0, word, transcription, translation);
  InModeWindow(run.Main().Image37, &card(), [this] {
    EXPECT_EQ(card().Session().State().Session.AttemptCount, 0);
    EXPECT_EQ(card().Label15->text(), "0%");
  });
}

TEST_F(ExerciseWindows, MainReturnsAtTheWindowsPositionAndCloseEndsTheProgram) {
  Start({{"apple", "Apl", "yabloko", {}}});
  InModeWindow(run.Main().Image34, &choice(), [this] {
    EXPECT_FALSE(run.Main().isVisible());
    // This test never moves the main window, so (32, 55) is the place it has after starting.
    EXPECT_EQ(choice().pos(), QPoint(32, 55));
    choice().move(210, 120);
    choice().Image63->Click();
  });
  EXPECT_TRUE(run.Main().isVisible());
  EXPECT_EQ(run.Main().pos(), QPoint(210, 120));
  EXPECT_FALSE(run.quit);

  // Opening the window a second time also shows that the mode button still works after a return to
  // the main window.
  InModeWindow(run.Main().Image34, &choice(), [this] { choice().Image5->Click(); });
  EXPECT_TRUE(run.quit);
}

TEST_F(ExerciseWindows, MinimisedExerciseComesBackFromTheIconBarAfresh) {
  Start({{"apple", "Apl", "yabloko", {}}, {"house", "haus", "dom", {}}});
  auto* bar = &run.context->Get<TIconForm>();
  InModeWindow(run.Main().Image34, &choice(), [this, bar] {
    choice().Image31MouseUp();
    EXPECT_EQ(choice().Label10()->text(), "NEXT");
    // Must be queued before Image12 is clicked, because the steps after that click expect the
    // window to be back already.
    WhenVisible(bar, [this, bar] {
      EXPECT_FALSE(choice().isVisible());
      EXPECT_EQ(bar->RestoreTarget, RestoreTarget::Training1);
      // Calls the bar's handler directly, without mouse events, and the exercise reappears before
      // the outer click returns.
      bar->Image3MouseUp();
    });
    choice().Image12->Click();
    EXPECT_TRUE(choice().isVisible());
    EXPECT_EQ(choice().Label10()->text(), "START");  // shown afresh: the question is dropped
    EXPECT_TRUE(choice().Label31->text().isEmpty());
  });
  EXPECT_TRUE(run.Main().isVisible());
}

TEST_F(ExerciseWindows, CaptionsFollowTheInterfaceLanguage) {
  Start({{"apple", "Apl", "yabloko", {}}});
  // The language is switched in the main window before either exercise opens, so both must pick it
  // up when shown.
  run.Main().Label24Click();
  InModeWindow(run.Main().Image37, &card(), [this] {
    EXPECT_EQ(card().Label5->text(), QString::fromUtf8("Вспомните слово и нажмите кн. SHOW, чтобы проверить себя"));
    EXPECT_EQ(card().Image18->Caption()->text(), QString::fromUtf8("Я знаю"));
    // The first press asks a card and the second reveals it, which is when the main button carries
    // the caption checked next.
    card().Image31MouseUp();
    card().Image31MouseUp();
    EXPECT_EQ(card().Label10()->text(), QString::fromUtf8("Я не знаю"));
  });
  InModeWindow(run.Main().Image34, &choice(), [this] {
    // This prompt is expected in English even now, while the completion text in the same window is
    // translated.
    EXPECT_EQ(choice().Label19->text(), "Click START button");
    EXPECT_EQ(choice().Label3b->text(), QString::fromUtf8("Поздравляем!  Вы закончили тренировку в данном режиме."));
  });
}

}  // namespace
}  // namespace zelto::test
