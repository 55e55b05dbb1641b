// The spelling window: the answer box checked at every change, the two
// switches, Enter, the characters the box refuses, captions and hints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>

#include "ExerciseWindowSupport.h"
#include "GlsBuilder.h"
#include "GuiTestSupport.h"
#include "shell/MainUnit.h"
#include "exercises/SpellingUnit.h"
#include "core/exercises/SessionRules.h"

namespace zelto::test {
namespace {

// Types into the spelling window's answer box and checks the marks, scores, beeps, colours and
// captions that follow. SpellingRun builds a word list, starts a run with it and opens the window
// from the main window, with the test's steps running while it is open. Image31 must be pressed
// before typing, since it asks the first question and enables the box; Enter then moves to the
// next one. Right answers given without help raise the entry's score in the open list, where a
// score of 3 counts as learnt.
constexpr double kNow = 46000.5;
// Written as bytes, one for each letter, because the list file does not hold UTF-8. The tests
// compare the window's text with the decoded word.
const char* const kHouse = "\xE4\xEE\xEC";  // "дом" in the list's code page

// A program run with a list open, ready to open the spelling window. With
// one entry, every question asks it.
struct SpellingRun {
  // The entries differ in the word alone and share one transcription and translation. Language "1"
  // starts the program in Russian, "0" in English.
  explicit SpellingRun(const std::vector<std::string>& words = {"house"}, const QString& language = "0") {
    GlsBuilder file("En", "Ru");
    for (const auto& word : words) file.Entry(word, "haus", kHouse, kNow);
    run.StartWithWords(file.Bytes(), language == "1");
  }
  void InSpelling(const std::function<void()>& steps) { InModeWindow(run.Main().Image40, form(), steps); }
  TSpellingForm* form() const { return &run.context->Get<TSpellingForm>(); }
  // Entries count from 1, so in a list of "cat" and "dog" the score of "dog" is entry 2. The score
  // comes from the open list, not from the window.
  std::uint16_t Score(std::uint16_t entry = 1) const {
    return run.context->ActiveWordList->GetScores(entry)[slot::kSpelling];
  }
  // Typed text takes its colour from the palette's Text role, so that is read here and not a style
  // or a label colour.
  QColor AnswerColour() const { return form()->Edit4->palette().color(QPalette::Active, QPalette::Text); }
  int Beeps() const { return run.prompt->beeps; }

  // The run is given the same time value as the entries in the list.
  AppRun run{kNow};
};

TEST(SpellingWindow, AnswerScoresOnlyWithoutHelpAndBeepsAtAMistakeWithSpellCheck) {
  struct Case {
    const char* name;
    bool hint;
    bool spellCheck;
    QString keys;
    int beeps;
    bool scored;
  };
  // "\b" is a backspace: "hx\bouse" types h and x, removes the x and goes on with ouse. With spell
  // check the x costs a beep and the point, without it nothing. "houses\b" passes through "house"
  // first, so the answer is already accepted when the extra s arrives, and that letter neither
  // beeps nor takes the point away.
  const Case cases[] = {
      {"plain, other case", false, false, "House", 0, true},
      {"plain, a wrong letter corrected", false, false, "hx\bouse", 0, true},
      {"spell check, clean", false, true, "house", 0, true},
      {"spell check, a wrong letter corrected", false, true, "hx\bouse", 1, false},
      {"spell check, a wrong last letter corrected", false, true, "housx\be", 1, false},
      {"spell check, longer than the word", false, true, "houses\b", 0, true},
      {"hint", true, false, "house", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run for each case, because the score stays in the list and a second success would make
    // it 2.
    SpellingRun r;
    r.InSpelling([&] {
      auto* f = r.form();
      // Switches are set before the first question, so the help applies from the first letter.
      if (c.hint) ClickLabelOf(f->Label6);
      if (c.spellCheck) ClickLabelOf(f->Label7);
      f->Image31->Click();
      EXPECT_EQ(f->Label31->text(), QString::fromUtf8("дом"));
      EXPECT_EQ(f->focusWidget(), f->Edit4);
      Type(f->Edit4, c.keys);
      EXPECT_EQ(r.Beeps(), c.beeps);
      EXPECT_TRUE(f->Label3->isVisible());
      EXPECT_EQ(f->Label3->text(), "OK!");
      EXPECT_EQ(LabelColour(f->Label3), theme::kGreen);
      // The word and its transcription appear after a right answer in every case, scored or not.
      EXPECT_EQ(f->Label32->text(), "house");
      EXPECT_EQ(LabelColour(f->Label32), theme::kGreen);
      EXPECT_EQ(f->Label33->text(), "[haus]");
      EXPECT_EQ(f->Image20->isVisible(), c.scored);
      // One scored answer in one attempt gives 1 and 100%. An answer reached with help still
      // counts as the attempt, which gives 0 and 0%.
      EXPECT_EQ(f->Label13->text(), c.scored ? "1" : "0");
      EXPECT_EQ(f->Label15->text(), c.scored ? "100%" : "0%");
    });
    EXPECT_EQ(r.Score(), c.scored ? 1 : 0);
  }
}

TEST(SpellingWindow, SpellCheckColoursTheAnswerRedWhileItIsWrong) {
  SpellingRun r;
  r.InSpelling([&] {
    auto* f = r.form();
    ClickLabelOf(f->Label7);
    EXPECT_EQ(LabelColour(f->Label7), theme::kRed);
    EXPECT_TRUE(f->Image17->isVisible());
    f->Image31->Click();
    // The steps build on each other and the beeps are running totals. The box goes h, hx, hx, h,
    // ho, hoq, ho, and it is navy while its text is a beginning of "house". The refused letter
    // leaves the red of "hx" as it was.
    const struct {
      QString keys;
      QColor colour;
      int beeps;
    } steps[] = {
        {"h", theme::kNavy, 0},
        {"x", theme::kRed, 1},
        {QString::fromUtf8("é"), theme::kRed, 2},  // refused: one beep, the box unchanged
        {"\b", theme::kNavy, 2},
        {"o", theme::kNavy, 2},
        {"q", theme::kRed, 3},
        {"\b", theme::kNavy, 3},
    };
    for (const auto& step : steps) {
      Type(f->Edit4, step.keys);
      SCOPED_TRACE(f->Edit4->text().toStdString());
      EXPECT_EQ(r.AnswerColour(), step.colour);
      EXPECT_EQ(r.Beeps(), step.beeps);
    }
    // The next word starts navy again.
    Type(f->Edit4, "x\r");
    EXPECT_EQ(f->Edit4->text(), "");
    EXPECT_EQ(r.AnswerColour(), theme::kNavy);
  });
}

TEST(SpellingWindow, HintShowsTheWordAndKeepsTheWordOnScreenUnscoredWhenTurnedOff) {
  SpellingRun r;
  r.InSpelling([&] {
    auto* f = r.form();
    f->Image31->Click();
    ClickLabelOf(f->Label6);
    EXPECT_EQ(LabelColour(f->Label6), theme::kRed);
    EXPECT_TRUE(f->Image16->isVisible());
    EXPECT_EQ(f->Label32->text(), "house");
    EXPECT_EQ(f->Label33->text(), "[haus]");
    // Turning the hint off hides the word, but this question has already been helped, so the right
    // answer below is accepted without a point.
    ClickLabelOf(f->Label6);
    EXPECT_EQ(LabelColour(f->Label6), theme::kWhite);
    EXPECT_FALSE(f->Image16->isVisible());
    EXPECT_EQ(f->Label32->text(), "");
    Type(f->Edit4, "house");
    EXPECT_EQ(f->Label3->text(), "OK!");
    EXPECT_FALSE(f->Image20->isVisible());
  });
  EXPECT_EQ(r.Score(), 0);
}

TEST(SpellingWindow, EnterMovesOnWithoutReachingTheBoxAndCountsAnAttempt) {
  SpellingRun r;
  r.InSpelling([&] {
    auto* f = r.form();
    int returns = 0;
    // The box's own signal is counted to show that Enter is handled before the line edit sees it:
    // the count stays 0 through both presses.
    QObject::connect(f->Edit4, &QLineEdit::returnPressed, [&returns] { ++returns; });
    f->Image31->Click();
    Type(f->Edit4, "house");  // 1 right of 1
    Type(f->Edit4, "\r");     // an empty box moves on too
    EXPECT_EQ(f->Edit4->text(), "");
    EXPECT_FALSE(f->Label3->isVisible());
    EXPECT_FALSE(f->Image20->isVisible());
    // This Enter leaves the second question unanswered, which adds an attempt but no right answer.
    Type(f->Edit4, "\r");
    Type(f->Edit4, "house");  // 2 right of 3
    EXPECT_EQ(f->Label13->text(), "2");
    // 2 of 3 is 66.67 percent, and the fraction is dropped, not rounded up.
    EXPECT_EQ(f->Label15->text(), "66%");
    EXPECT_EQ(f->Session().State().Session.AttemptCount, 3);
    EXPECT_EQ(returns, 0);
  });
  // The question passed over takes nothing from the score, so the two right answers leave 2.
  EXPECT_EQ(r.Score(), 2);
}

TEST(SpellingWindow, TheBoxRefusesCharactersTheListCannotHoldWithABeep) {
  SpellingRun r;
  r.InSpelling([&] {
    auto* f = r.form();
    f->Image31->Click();
    // The box is not cleared between the steps, so text and beeps add up. The euro sign is
    // accepted because the code page has it. The emoji takes two UTF-16 units but causes a single
    // beep.
    const struct {
      QString keys;
      QString box;
      int beeps;
    } steps[] = {
        {QString::fromUtf8("é"), "", 1},                      // no such letter in the code page
        {QString::fromUtf8("ж"), QString::fromUtf8("ж"), 1},  // Cyrillic is kept
        {QString::fromUtf8("€"), QString::fromUtf8("ж€"), 1},
        {QString::fromUtf8("😀"), QString::fromUtf8("ж€"), 2},  // outside the basic plane
        {QString::fromUtf8("中"), QString::fromUtf8("ж€"), 3},
    };
    for (const auto& step : steps) {
      Type(f->Edit4, step.keys);
      EXPECT_EQ(f->Edit4->text(), step.box) << step.keys.toStdString();
      EXPECT_EQ(r.Beeps(), step.beeps) << step.keys.toStdString();
    }
    // The session receives the answer in the list's code page: E6 is the Cyrillic letter and 88
    // the euro sign.
    EXPECT_EQ(f->Session().Screen().AnswerText, "\xE6\x88");

    // A paste keeps what fits, at the cursor.
    f->Edit4->clear();
    QApplication::clipboard()->setText(QString::fromUtf8("hé ü se"));
    f->Edit4->paste();
    // The two accented letters are dropped and both spaces stay, which leaves five characters with
    // the cursor behind them. A paste beeps once however many characters it loses.
    EXPECT_EQ(f->Edit4->text(), "h  se");
    EXPECT_EQ(f->Edit4->cursorPosition(), 5);
    EXPECT_EQ(r.Beeps(), 4);
    // From position 1 the paste puts in just the digit, so the cursor ends at 1 + 1 = 2 and not at
    // the end of the text.
    f->Edit4->setCursorPosition(1);
    QApplication::clipboard()->setText(QString::fromUtf8("ü1ü"));
    f->Edit4->paste();
    EXPECT_EQ(f->Edit4->text(), "h1  se");
    EXPECT_EQ(f->Edit4->cursorPosition(), 2);  // after what was pasted
    EXPECT_EQ(r.Beeps(), 5);
  });
}

TEST(SpellingWindow, TheBoxTakesAtMost128Characters) {
  SpellingRun r;
  r.InSpelling([&] {
    auto* f = r.form();
    f->Image31->Click();
    Type(f->Edit4, QString(130, 'a'));
    EXPECT_EQ(f->Edit4->text(), QString(128, 'a'));
    f->Edit4->clear();
    // A Cyrillic letter takes two bytes in UTF-8, so this shows that the limit counts characters,
    // not bytes.
    QApplication::clipboard()->setText(QString(200, QChar(0x0436)));  // "ж"
    f->Edit4->paste();
    EXPECT_EQ(f->Edit4->text().size(), 128);
    // Text beyond the limit is cut silently, unlike characters the list cannot hold, which beep.
    EXPECT_EQ(r.Beeps(), 0);
  });
}

TEST(SpellingWindow, CaptionsFollowTheInterfaceLanguageAndHintsStayEnglish) {
  struct Case {
    QString language;
    QString instruction, hint, spellCheck, learnt, correct, complete, congratulations;
  };
  const Case cases[] = {
      {"0", "Type the word/phrase here", "Get a hint", "Spell check", "Learnt", "Correct", "Complete",
       "Congratulations! You have completed this training session now."},
      {"1", QString::fromUtf8("Напечатайте слово/фразу в этом окне"), QString::fromUtf8("Подсказка"),
       QString::fromUtf8("Проверка"), QString::fromUtf8("Выучено"), QString::fromUtf8("Верно"),
       QString::fromUtf8("Эффект."), QString::fromUtf8("Поздравляем!  Вы закончили тренировку в данном режиме.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language.toStdString());
    SpellingRun r({"house"}, c.language);
    r.InSpelling([&] {
      auto* f = r.form();
      // Finds a label by its object name. The name must exist in the form, since findChild gives
      // null otherwise and the result is used at once.
      auto label = [f](const char* name) { return f->findChild<QLabel*>(name)->text(); };
      EXPECT_EQ(f->Label19->text(), c.instruction);
      EXPECT_EQ(f->Label6->text(), c.hint);
      EXPECT_EQ(f->Label7->text(), c.spellCheck);
      EXPECT_EQ(label("Label11"), c.learnt);
      EXPECT_EQ(label("Label14"), c.correct);
      EXPECT_EQ(label("Label16"), c.complete);
      EXPECT_EQ(f->Label3b->text(), c.congratulations);
      // From here on the expected texts are the same for both languages, so they are written once
      // and not kept in the cases.
      EXPECT_EQ(f->Label10()->text(), "START");
      EXPECT_EQ(f->Label3->text(), "Click START button");
      EXPECT_EQ(LabelColour(f->Label3), theme::kNavy);
      EXPECT_EQ(label("Label5"), "read");
      EXPECT_EQ(label("Label2"), "main");
      EXPECT_EQ(label("HelpTitle"), "Help");
      EXPECT_EQ(f->Label18->text(), "1");
      // Hints are compared character by character, including the spaces at both ends.
      EXPECT_EQ(f->Label6->toolTip(), " When the Hint is ON, you cannot icrease your score. ");
      EXPECT_EQ(f->Label7->toolTip(),
                " When the Spell check is ON, you increase your score if you don't make any mistakes. ");
      EXPECT_EQ(f->CheckBox1->toolTip(), "Auto read");
      EXPECT_EQ(f->CheckBox2->toolTip(), "Change font stile");
      EXPECT_EQ(f->Image2->Spot()->toolTip(), "Read the word");
      EXPECT_EQ(f->Image63->Spot()->toolTip(), "Back to main");
      f->Image31->Click();
      EXPECT_EQ(f->Label10()->text(), "NEXT");
    });
  }
}

TEST(SpellingWindow, TheAnswerBoxIsBorderlessNavyBoldInTheStudiedLanguagesFont) {
  SpellingRun r;
  // Set before the window opens, so that the window finds the font when it is shown.
  r.run.context->Main.Font1 = "DejaVu Serif";
  r.InSpelling([&] {
    auto* f = r.form();
    EXPECT_EQ(f->Edit4->size(), QSize(583, 24));
    EXPECT_FALSE(f->Edit4->hasFrame());
    EXPECT_EQ(f->Edit4->maxLength(), 128);
    EXPECT_FALSE(f->Edit4->isEnabled());  // until START
    EXPECT_EQ(r.AnswerColour(), theme::kNavy);
    EXPECT_EQ(f->Edit4->font().family(), "DejaVu Serif");
    EXPECT_TRUE(f->Edit4->font().bold());
    // The transcription keeps its own font whatever is chosen for the studied language.
    EXPECT_EQ(f->Label33->font().family(), "DavireduRO");
    // One click switches bold off for the answer box and for the question together.
    f->CheckBox2->click();
    EXPECT_FALSE(f->Edit4->font().bold());
    EXPECT_FALSE(f->Label31->font().bold());
    f->CheckBox2->click();
  });
}

TEST(SpellingWindow, MovingOverSpellCheckKeepsEveryHintSixSeconds) {
  SpellingRun r;
  r.InSpelling([&] {
    MoveTo(r.form()->Label7, QPoint(5, 5));
    // The time is in milliseconds and belongs to the window, although the mouse passed over a
    // single label.
    EXPECT_EQ(r.form()->HintTime(), 6000);
  });
}

TEST(SpellingWindow, TheHintTimeEndsWithItsProgramRun) {
  {
    // The inner block ends the first run before the second starts, so a time kept outside the run
    // would show up in the second as 6000 in place of -1.
    SpellingRun first;
    first.InSpelling([&] { MoveTo(first.form()->Label7, QPoint(5, 5)); });
  }
  SpellingRun second;
  second.InSpelling([&] { EXPECT_EQ(second.form()->HintTime(), -1); });
}

TEST(SpellingWindow, CompleteListOpensCompleteWithABeepAndNothingToAnswer) {
  SpellingRun r;
  auto& list = *r.run.context->ActiveWordList;
  auto scores = list.GetScores(1);
  // The list must be complete before the window opens, because completion is checked at the
  // opening, before any key is pressed.
  scores[slot::kSpelling] = 3;
  list.SetScores(1, scores);
  r.InSpelling([&] {
    auto* f = r.form();
    EXPECT_EQ(r.Beeps(), 1);
    EXPECT_TRUE(f->Image6->isVisible());
    EXPECT_TRUE(f->Label3b->isVisible());
    EXPECT_FALSE(f->Image31->IsEnabled());
    EXPECT_FALSE(f->Edit4->isEnabled());
    EXPECT_FALSE(f->Label3->isVisible());
  });
}

TEST(SpellingWindow, TheLastOpenWordCompletesTheSessionAtOnce) {
  SpellingRun r({"cat", "dog"});
  auto& list = *r.run.context->ActiveWordList;
  auto scores = list.GetScores(1);
  // "cat" is already learnt and "dog" is one point short, so the question has to be "dog" and one
  // right answer completes the list.
  scores[slot::kSpelling] = 3;
  list.SetScores(1, scores);
  scores = list.GetScores(2);
  scores[slot::kSpelling] = 2;
  list.SetScores(2, scores);
  r.InSpelling([&] {
    auto* f = r.form();
    f->Image31->Click();
    Type(f->Edit4, "dog");
    // No wrong letter was typed, so the single beep is the one for completion.
    EXPECT_EQ(r.Beeps(), 1);
    EXPECT_TRUE(f->Image6->isVisible());
    EXPECT_FALSE(f->Image31->IsEnabled());
    EXPECT_FALSE(f->Edit4->isEnabled());
    // Completion clears the question and closes the box without waiting for Enter.
    EXPECT_EQ(f->Label31->text(), "");
    EXPECT_EQ(f->Label12->text(), "2");
  });
  EXPECT_EQ(r.Score(2), 3);
}

TEST(SpellingWindow, ReadingSpeaksTheStoredWordAndAutoReadFollowsASuccess) {
  // Typing "go" is enough for this entry: the bracketed part is not asked for.
  SpellingRun r({"go (went, gone)"});
  r.run.speech->voices = {"first"};
  r.run.context->settings.Set(Settings::kVoice, "0");  // a voice chosen after the main window showed
  r.InSpelling([&] {
    auto* f = r.form();
    EXPECT_TRUE(f->Image2->IsEnabled());
    EXPECT_EQ(LabelColour(f->Image2->Caption()), theme::kLime);
    f->CheckBox1->setChecked(true);
    f->Image31->Click();
    f->Image2->Click();
    Type(f->Edit4, "go");
  });
  // The first text comes from the click on Image2, the second from auto read after the right
  // answer. The assertion stops the test before a missing text is indexed.
  ASSERT_EQ(r.run.speech->texts.size(), 2u);
  EXPECT_EQ(r.run.speech->texts[0].bytes, "go (");
  EXPECT_EQ(r.run.speech->texts[1].bytes, "go (");
  EXPECT_FALSE(r.run.prompt->messages.contains(QString::fromUtf8("Выберите голос.")));
}

TEST(SpellingWindow, ReadingWithAVoiceChosenButNoEngineSaysSoInRussian) {
  SpellingRun r;
  r.run.context->settings.Set(Settings::kVoice, "0");  // no speech engine installed
  r.InSpelling([&] {
    r.form()->Image31->Click();
    r.form()->Image2->Click();
  });
  // The message is expected in Russian although this run uses the English interface, and the
  // English wording must not appear beside it.
  EXPECT_EQ(r.run.prompt->messages.count(QString::fromUtf8("Выберите голос.")), 1);
  EXPECT_FALSE(r.run.prompt->messages.contains("Select a Voice."));
}

}  // namespace
}  // namespace zelto::test
