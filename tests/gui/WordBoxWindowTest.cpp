// The word box window: the pool of short words, the cubes as drawn, moving
// cubes by clicks, the cursor over the rows, scoring once, the hint,
// completion, reading and captions.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QImage>

#include "exercises/BoxUnit.h"
#include "ExerciseWindowSupport.h"
#include "GlsBuilder.h"
#include "GuiTestSupport.h"
#include "shell/MainUnit.h"
#include "core/exercises/SessionRules.h"

namespace zelto::test {
namespace {

// The entries, their progress and the run itself all get this one value, so no test here depends
// on time having passed.
constexpr double kNow = 46000.5;

// A bare {"cat"} leaves the score at 0. The tests below treat 3 as learnt: a word given 3 counts
// as done from the start, and one given 2 gets there with a single solve. The text is in the
// list's code page, hence the byte escapes for Cyrillic words.
struct Word {
  std::string word;
  std::uint16_t score = 0;  // in the word box's slot
};

// A program run with a list open, ready to open the word box.
struct BoxRun {
  // Entries are numbered from 1 in the order given, so words[0] is the entry that Score() reads by
  // default. Only the language string "1" turns the switch on; anything else counts as "0".
  explicit BoxRun(const std::vector<Word>& words, const QString& language = "0") {
    GlsBuilder file("En", "Ru");
    for (const auto& w : words) {
      auto& r = file.Entry(w.word, "", "tr " + w.word, kNow);
      // The score goes into the word box's slot alone, since that is the slot Score() reads back.
      GlsBuilder::SetProgress(r, slot::kWordBox, w.score, 0, kNow);
    }
    run.StartWithWords(file.Bytes(), language == "1");
  }
  // The box is opened from the main window's Image58, as a user would open it. A failed ASSERT
  // inside the steps leaves just that lambda, so the checks after InBox still run.
  void InBox(const std::function<void()>& steps) { InModeWindow(run.Main().Image58, form(), steps); }
  TBoxForm* form() const { return &run.context->Get<TBoxForm>(); }
  const WordBoxState& state() const { return form()->Session().State(); }
  // Reads the list itself rather than the session, so a test sees what was really stored for the
  // entry.
  std::uint16_t Score(std::uint16_t entry = 1) const {
    return run.context->ActiveWordList->GetScores(entry)[slot::kWordBox];
  }

  AppRun run{kNow};
};

// Cubes repeat every 24 pixels: 23 for the cube and 1 for the gap. Cube 2 starts at x 48, so its
// centre is at 59; the rows 0 to 22 have their middle at 11.
QPoint CubeCentre(std::size_t i) { return QPoint(static_cast<int>(i) * 24 + 11, 11); }

// Clicks the upper row's cubes in the order that spells the word, taking
// the first or the last cube of each letter.
void Compose(TBoxForm* f, bool lastOfEqual = false) {
  // The word is copied, so the loop does not walk over state that its own clicks change.
  const AnsiString word = f->Session().State().Word;
  for (const char letter : word) {
    // Fetched anew for each letter, because every click takes a cube out and shifts those to its
    // right. A position found before the click would then point at the wrong cube.
    const AnsiString& remaining = f->Session().State().RemainingLetters;
    const auto k = lastOfEqual ? remaining.rfind(letter) : remaining.find(letter);
    // A failure here ends Compose but not the calling test, which then fails on its own checks as
    // well.
    ASSERT_NE(k, AnsiString::npos);
    ClickAt(f->Image101, CubeCentre(k));
  }
}

QColor Pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// Covers the limit of the row: 24 letters are accepted, while 25 and more keep a word out of the
// pool, so the total reads 1 although the list has three entries.
TEST(WordBoxWindow, ATwentyFourLetterWordFillsTheRowAndLongerWordsNeverAppear) {
  const std::string fits = "abcdefghijklmnopqrstuvwx";
  BoxRun r({{fits}, {fits + "y"}, {fits + "yz and more"}});
  r.InBox([&] {
    auto* f = r.form();
    EXPECT_EQ(f->Label13->text(), "1");
    // One press landing on entry 1 would prove little, so twelve presses must all serve it.
    for (int i = 0; i < 12; ++i) {
      f->Image31->Click();
      ASSERT_EQ(r.state().Session.CurrentEntry, 1);
    }
    ASSERT_EQ(f->Image101->Letters().size(), 24u);
    const QImage row = f->Image101->grab().toImage();
    // 24 cubes at 24 pixels make 576, less the gap after the last one, which the row has no room
    // for: 575.
    ASSERT_EQ(row.size(), QSize(575, 24));
    // The last cube has index 23 and starts at 23 * 24 = 552, so its right edge is at 552 + 22 =
    // 574, the last column of the row. Were the pitch off by one pixel, the error would add up to
    // 23 pixels here.
    for (int y = 0; y < 23; ++y) {
      EXPECT_EQ(Pixel(row, 574, y), theme::kRed) << y;  // the last cube's right edge
      EXPECT_EQ(Pixel(row, 552, y), theme::kRed) << y;  // and its left edge
      EXPECT_EQ(Pixel(row, 551, y), theme::kWhite) << y;  // the gap before it
    }
    EXPECT_EQ(Pixel(row, 560, 23), theme::kWhite);  // the row's last line stays clear
  });
}

// Both entries have more than 24 characters, so the pool is empty. Zero done of zero total counts
// as complete from the moment of opening, and START is disabled because there is nothing to serve.
TEST(WordBoxWindow, AListOfLongWordsOnlyOpensCompleteWithoutABeepAndWithABlankProgressPicture) {
  BoxRun r({{"abcdefghijklmnopqrstuvwxy"}, {"a phrase far too long for one row"}});
  r.InBox([&] {
    auto* f = r.form();
    EXPECT_EQ(f->Label13->text(), "0");
    EXPECT_EQ(f->Label15->text(), "0");
    EXPECT_TRUE(f->Image6->isVisible());
    EXPECT_TRUE(f->Label3b->isVisible());
    EXPECT_EQ(f->findChild<QLabel*>("Label3c"), nullptr);
    EXPECT_FALSE(f->Image31->IsEnabled());
    EXPECT_EQ(LabelColour(f->Label10()), theme::kBlack);
    EXPECT_FALSE(f->Label3->isVisible());  // no call for the disabled START
    EXPECT_FALSE(f->Image20->Picture().Background);
    EXPECT_TRUE(f->Image20->Picture().Columns.empty());
    const QImage picture = f->Image20->grab().toImage();
    // Two opposite corners and the middle of the 150 by 48 picture; neither of the two colours may
    // show at these points.
    for (const QPoint at : {QPoint(0, 0), QPoint(75, 24), QPoint(149, 47)}) {
      EXPECT_NE(Pixel(picture, at.x(), at.y()), theme::kPurple);
      EXPECT_NE(Pixel(picture, at.x(), at.y()), theme::kBlack);
    }
  });
  // Checked after the window has closed, so a beep on opening or on closing would be caught too.
  EXPECT_EQ(r.run.prompt->beeps, 0);
}

TEST(WordBoxWindow, CubesAreYellowSquaresWithARedBorderAndSpacesAreBlankCubes) {
  BoxRun r({{"\xC6 W"}});  // "Ж W": wide letters stay inside their border
  r.InBox([&] {
    auto* f = r.form();
    f->Image31->Click();
    // The order of the cubes is not known in advance, so the loop asks each position for its
    // letter instead of expecting the blank in the middle.
    const AnsiString letters = f->Image101->Letters();
    ASSERT_EQ(letters.size(), 3u);
    const QImage row = f->Image101->grab().toImage();
    for (std::size_t i = 0; i < letters.size(); ++i) {
      SCOPED_TRACE(i);
      const int left = static_cast<int>(i) * 24;
      // One pass of d walks all four edges of the 23 by 23 square, and the white column at left +
      // 23 that parts it from the next cube. A wide letter painted over the border would break the
      // red line.
      for (int d = 0; d <= 22; ++d) {
        EXPECT_EQ(Pixel(row, left + d, 0), theme::kRed);
        EXPECT_EQ(Pixel(row, left + d, 22), theme::kRed);
        EXPECT_EQ(Pixel(row, left, d), theme::kRed);
        EXPECT_EQ(Pixel(row, left + 22, d), theme::kRed);
        EXPECT_EQ(Pixel(row, left + 23, d), theme::kWhite);
      }
      int yellow = 0;
      // Counts the inner field without the border, 21 * 21 = 441 pixels. A blank cube must have
      // all of them yellow. A letter must cover at least 11 yet leave more than half, which tells
      // a drawn letter from a wrongly filled face without tying the test to a font's exact shape.
      for (int x = 1; x <= 21; ++x) {
        for (int y = 1; y <= 21; ++y) yellow += Pixel(row, left + x, y) == CubeRow::kCubeFace;
      }
      if (letters[i] == ' ') {
        EXPECT_EQ(yellow, 21 * 21);  // a blank cube
      } else {
        EXPECT_LT(yellow, 21 * 21 - 10);  // the letter shows
        EXPECT_GT(yellow, 21 * 21 / 2);   // on a yellow face
      }
    }
    // Three cubes end at x 71; 80 would lie inside a fourth one.
    EXPECT_EQ(Pixel(row, 80, 11), theme::kWhite);  // no fourth cube
  });
}

// In "anna" both letters occur twice. Taking the first or the last match sends the clicks to
// different cubes, yet the result must be the same, since a solution is judged by its letters and
// not by which cube supplied them.
TEST(WordBoxWindow, EitherOfTwoEqualLettersMayBeUsed) {
  for (const bool last : {false, true}) {
    SCOPED_TRACE(last ? "last of equal letters" : "first of equal letters");
    BoxRun r({{"anna"}});
    r.InBox([&] {
      auto* f = r.form();
      f->Image31->Click();
      Compose(f, last);
      EXPECT_EQ(f->Label3->text(), "OK!");
      EXPECT_TRUE(f->Image2->isVisible());
      EXPECT_EQ(f->Image102->Letters(), "ANNA");
      EXPECT_EQ(f->Image101->Letters(), "");
    });
    EXPECT_EQ(r.Score(), 1);
  }
}

// A word can be solved again without a new press of NEXT, by taking a cube back and returning it.
// The answer is praised each time, but the stored score may rise once.
TEST(WordBoxWindow, SolvingAgainAfterTakingACubeBackScoresOnce) {
  BoxRun r({{"cat"}});
  r.InBox([&] {
    auto* f = r.form();
    f->Image31->Click();
    EXPECT_TRUE(f->Label32->isVisible());
    EXPECT_FALSE(f->Label3->isVisible());
    Compose(f);
    EXPECT_EQ(f->Label3->text(), "OK!");
    EXPECT_EQ(LabelColour(f->Label3), theme::kGreen);
    EXPECT_TRUE(f->Image2->isVisible());
    EXPECT_FALSE(f->Label32->isVisible());
    // The progress picture already shows the new point here, before any further press of NEXT.
    EXPECT_EQ(f->Image20->Picture().Columns.front().Height, 15);

    ClickAt(f->Image102, CubeCentre(2));  // the T goes back up
    EXPECT_EQ(f->Image102->Letters(), "CA");
    EXPECT_EQ(f->Image101->Letters(), "T");
    // The returned T is the sole cube in the upper row, so it now stands at position 0 wherever it
    // was at first.
    ClickAt(f->Image101, CubeCentre(0));
    EXPECT_EQ(f->Image102->Letters(), "CAT");
    EXPECT_EQ(f->Label3->text(), "OK!");
    // The session counts both solves, while the score checked after closing stays at 1. The two
    // must not be taken for the same number.
    EXPECT_EQ(r.state().SolvedCount, 2);
  });
  EXPECT_EQ(r.Score(), 1);
}

TEST(WordBoxWindow, ScreenReadersReadEachCubesLetterAndWhetherItIsUsedAndCanPressIt) {
  BoxRun r({{"to go"}});
  r.InBox([&] {
    auto* f = r.form();
    f->Image31->Click();
    // Moving one cube first gives both rows something to read: four cubes above and one below. The
    // blank counts as a cube in "to go".
    ClickAt(f->Image101, CubeCentre(0));
    const struct {
      CubeRow* row;
      const char* title;
      const char* state;
    } rows[] = {{f->Image101, "Letters", "not used"}, {f->Image102, "Composed word", "used"}};
    for (const auto& row : rows) {
      SCOPED_TRACE(row.title);
      QAccessibleInterface* list = QAccessible::queryAccessibleInterface(row.row);
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->text(QAccessible::Name), row.title);
      const AnsiString& letters = row.row->Letters();
      ASSERT_EQ(list->childCount(), static_cast<int>(letters.size()));
      for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* cube = list->child(i);
        ASSERT_NE(cube, nullptr);
        const char letter = letters[static_cast<std::size_t>(i)];
        // A bare blank would give a screen reader nothing to say, so that cube is named by a word.
        EXPECT_EQ(cube->text(QAccessible::Name), letter == ' ' ? QString("space") : QString(QChar(letter)));
        EXPECT_EQ(cube->text(QAccessible::Description), row.state);
        EXPECT_EQ(cube->role(), QAccessible::Button);
        // Parent, child and index must agree in both directions, or a reader stepping through the
        // cubes would lose its place.
        EXPECT_EQ(list->indexOfChild(cube), i);
        EXPECT_EQ(cube->parent(), list);
      }
    }
    // Pressing the second upper cube moves it down as a click does; the
    // place it left is gone for a screen reader too.
    QAccessibleInterface* upper = QAccessible::queryAccessibleInterface(f->Image101);
    // Noted before the press, because afterwards position 1 holds another letter or none.
    const char moved = f->Image101->Letters()[1];
    upper->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(f->Image102->Letters().back(), moved);
    // Of the five cubes one went down by the click and one by this press, which leaves three above
    // and two below.
    EXPECT_EQ(upper->childCount(), 3);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f->Image102)->childCount(), 2);
  });
}

TEST(WordBoxWindow, AClickBesideTheCubesChangesNothing) {
  struct Case {
    const char* name;
    bool upperRow;
    int x;
    std::size_t upperLeft;  // cubes left in the upper row
  };
  // Three cubes with their gaps cover x 0 to 71. So 72 is the first pixel that misses, while 71 is
  // the counter-case that still takes a cube.
  const Case cases[] = {
      {"right of the last cube", true, 72, 3},
      {"far right", true, 574, 3},
      {"the gap after the last cube belongs to it", true, 71, 2},
      {"the empty lower row", false, 5, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoxRun r({{"cat"}});
    r.InBox([&] {
      auto* f = r.form();
      f->Image31->Click();
      ClickAt(c.upperRow ? f->Image101 : f->Image102, QPoint(c.x, 11));
      EXPECT_EQ(f->Image101->Letters().size(), c.upperLeft);
      // Whatever left the upper row must be in the lower one; no cube may get lost or be doubled.
      EXPECT_EQ(f->Image102->Letters().size(), 3 - c.upperLeft);
    });
  }
}

TEST(WordBoxWindow, TheHandShowsOverCubesOnly) {
  BoxRun r({{"cat"}});
  r.InBox([&] {
    auto* f = r.form();
    f->Image31->Click();
    // Now the upper cubes cover x 0 to 47 and the lower one 0 to 23, and the moves below try the
    // pixels on both sides of these two limits.
    ClickAt(f->Image101, CubeCentre(2));  // one cube below, two above
    const struct {
      CubeRow* row;
      int x;
      Qt::CursorShape shape;
    } moves[] = {
        {f->Image101, 0, Qt::PointingHandCursor},  {f->Image101, 47, Qt::PointingHandCursor},
        {f->Image101, 48, Qt::ArrowCursor},        {f->Image101, 300, Qt::ArrowCursor},
        {f->Image102, 23, Qt::PointingHandCursor}, {f->Image102, 24, Qt::ArrowCursor},
    };
    for (const auto& move : moves) {
      MoveTo(move.row, QPoint(move.x, 11));
      EXPECT_EQ(move.row->cursor().shape(), move.shape) << move.row->objectName().toStdString() << " " << move.x;
    }
    // The hand has to be showing before the click, or the arrow after it would prove nothing. One
    // cube is still under the pointer at x 5, so the arrow comes from the click and not from an
    // empty spot.
    MoveTo(f->Image101, QPoint(5, 11));
    ClickAt(f->Image101, QPoint(5, 11));
    EXPECT_EQ(f->Image101->cursor().shape(), Qt::ArrowCursor);  // the click sets the default one
    MoveTo(f->Image102, QPoint(5, 11));
    // The pointer leaves the row straight from a cube, so the row has to drop the hand on leaving.
    MoveTo(f->Image1, QPoint(300, 200));
    EXPECT_EQ(f->Image102->cursor().shape(), Qt::ArrowCursor);
  });
}

TEST(WordBoxWindow, StartReadsNextFromThePressAndTheInstructionShowsForFourWords) {
  BoxRun r({{"ant"}, {"bee"}, {"cat"}, {"dog"}, {"eel"}, {"fox"}});
  r.InBox([&] {
    auto* f = r.form();
    EXPECT_EQ(f->Label10()->text(), "START");
    EXPECT_EQ(f->Label3->text(), "Click START button");
    EXPECT_FALSE(f->Label32->isVisible());
    // Five rounds go one past the limit of four. Each round solves its word, so the next press
    // must also hide the "OK!" left by the one before.
    for (int word = 1; word <= 5; ++word) {
      SCOPED_TRACE(word);
      // Press and release are sent apart to show that the caption changes with the button still
      // down.
      PressAt(f->Image31->Spot(), QPoint(5, 5));
      EXPECT_EQ(f->Label10()->text(), "NEXT");
      ReleaseAt(f->Image31->Spot(), QPoint(5, 5));
      EXPECT_EQ(f->Label32->isVisible(), word <= 4);
      EXPECT_FALSE(f->Label3->isVisible());
      Compose(f);
    }
  });
}

// After a hint the word can still be solved and is praised with "OK!", but Image2 stays hidden and
// the score stays at 0.
TEST(WordBoxWindow, HintShowsTheWordAndForfeitsTheScore) {
  BoxRun r({{"cat"}});
  r.InBox([&] {
    auto* f = r.form();
    f->Image31->Click();
    f->Image10->Click();
    EXPECT_EQ(f->Label5->text(), "CAT");
    Compose(f);
    EXPECT_EQ(f->Label3->text(), "OK!");
    EXPECT_FALSE(f->Image2->isVisible());
    // The list has one word, so the same word comes up again, and still the old hint must be
    // cleared.
    f->Image31->Click();
    EXPECT_EQ(f->Label5->text(), "");
  });
  EXPECT_EQ(r.Score(), 0);
}

TEST(WordBoxWindow, WordsDoneCountsLearntPoolWordsAndTheLastCompletesWithoutABeep) {
  // The long phrase has the full score but is not in the pool, so it adds to neither count: 2
  // words in total, 1 done.
  BoxRun r({{"cat", 2}, {"dog", 3}, {"a word far too long for the cube row", 3}});
  r.InBox([&] {
    auto* f = r.form();
    EXPECT_EQ(f->Label13->text(), "2");
    EXPECT_EQ(f->Label15->text(), "1");
    f->Image31->Click();
    EXPECT_EQ(r.state().Session.CurrentEntry, 1);
    // Raises "cat" from 2 to 3. With "dog" already at 3 the whole pool is learnt, so the window
    // turns to its completed state at once, without waiting for NEXT.
    Compose(f);
    EXPECT_EQ(f->Label15->text(), "2");
    EXPECT_TRUE(f->Image6->isVisible());
    EXPECT_TRUE(f->Label3b->isVisible());
    EXPECT_FALSE(f->Image31->IsEnabled());
    EXPECT_EQ(LabelColour(f->Label10()), theme::kBlack);
    EXPECT_FALSE(f->Image2->isVisible());
    EXPECT_EQ(f->Label3->text(), "OK!");
  });
  EXPECT_EQ(r.run.prompt->beeps, 0);
  EXPECT_EQ(r.Score(), 3);
}

TEST(WordBoxWindow, ReadingSpeaksTheWordInLowerCaseWhileTheCubesShowCapitals) {
  BoxRun r({{"\xC4\xEE\xEC"}});  // "Дом"
  // The voice and the setting are in place before the box opens, since the first checks expect the
  // reading controls to be enabled right away.
  r.run.speech->voices = {"first"};
  r.run.context->settings.Set(Settings::kVoice, "0");
  r.InBox([&] {
    auto* f = r.form();
    EXPECT_TRUE(f->Image16->IsEnabled());
    EXPECT_TRUE(f->CheckBox1->isEnabled());
    f->CheckBox1->setChecked(true);
    f->Image31->Click();
    EXPECT_EQ(f->Image101->Letters().size(), 3u);
    // The cubes come in any order, so each is looked up among the three capitals instead of
    // comparing whole strings.
    for (const char c : f->Image101->Letters()) EXPECT_NE(AnsiString("\xC4\xCE\xCC").find(c), AnsiString::npos);
    f->Image16->Click();
    Compose(f);
  });
  // One text comes from the automatic reading when the word is served and one from the read
  // button. Composing the word adds no third.
  ASSERT_EQ(r.run.speech->texts.size(), 2u);
  EXPECT_EQ(r.run.speech->texts[0].bytes, "дом");
  EXPECT_EQ(r.run.speech->texts[1].bytes, "дом");
}

// A voice number is set but the run is given no voices. The message comes in Russian although the
// interface language is "0", and it appears once.
TEST(WordBoxWindow, ReadingWithAVoiceChosenButNoEngineSaysSoInRussian) {
  BoxRun r({{"cat"}});
  r.run.context->settings.Set(Settings::kVoice, "0");
  r.InBox([&] {
    r.form()->Image31->Click();
    r.form()->Image16->Click();
  });
  EXPECT_EQ(r.run.prompt->messages.count(QString::fromUtf8("Выберите голос.")), 1);
  EXPECT_FALSE(r.run.prompt->messages.contains("Select a Voice."));
}

TEST(WordBoxWindow, CaptionsFollowTheInterfaceLanguageAndTheFixedOnesStayEnglish) {
  const struct {
    QString language, instruction, congratulations;
  } cases[] = {
      {"0", "Compose word/phrase using this set of letters",
       "Congratulations! You have completed this training session now."},
      {"1", QString::fromUtf8("Составьте слово из набора букв-кубиков"),
       QString::fromUtf8("Поздравляем!  Вы закончили тренировку в данном режиме.")},
  };
  // The language is passed when the run starts, so each case needs a run of its own.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language.toStdString());
    BoxRun r({{"cat"}}, c.language);
    r.InBox([&] {
      auto* f = r.form();
      auto label = [f](const char* name) { return f->findChild<QLabel*>(name)->text(); };
      // The text is there before START, although the label is still hidden then.
      EXPECT_EQ(f->Label32->text(), c.instruction);
      EXPECT_EQ(f->Label3b->text(), c.congratulations);
      EXPECT_EQ(label("Label14"), "words total");
      EXPECT_EQ(label("Label16"), "words done");
      EXPECT_EQ(label("ProgressTitle"), "Progress");
      EXPECT_EQ(label("Label6"), "hint");
      EXPECT_EQ(label("Label7"), "read");
      EXPECT_EQ(label("Label2"), "main");
      EXPECT_EQ(f->Label3->text(), "Click START button");
      EXPECT_EQ(f->Image10->Spot()->toolTip(), "Get a hint");
      EXPECT_EQ(f->Image16->Spot()->toolTip(), "Read word");
      EXPECT_EQ(f->Image63->Spot()->toolTip(), "Back to main window");
      EXPECT_EQ(f->CheckBox1->toolTip(), "Auto read");
      EXPECT_EQ(f->CheckBox2->toolTip(), QString::fromUtf8("Изменить стиль шрифта"));
      EXPECT_EQ(f->findChild<QLabel*>("Label18"), nullptr);  // no record count
      EXPECT_EQ(f->Image101->size(), QSize(575, 24));
      EXPECT_EQ(f->Image102->size(), QSize(575, 24));
      EXPECT_EQ(f->Image20->size(), QSize(150, 48));
    });
  }
}

TEST(WordBoxWindow, CubesAndTheHintLineUseTheStudiedLanguagesFont) {
  BoxRun r({{"cat"}});
  // Set after the start but before the box opens, so the window has to pick the fonts up on
  // opening.
  r.run.context->Main.Font1 = "DejaVu Serif";
  r.run.context->Main.Font2 = "DejaVu Sans Mono";
  r.InBox([&] {
    auto* f = r.form();
    EXPECT_EQ(f->Label5->font().family(), "DejaVu Serif");
    EXPECT_EQ(f->Label5->font().pixelSize(), 19);
    EXPECT_EQ(f->Label31->font().family(), "DejaVu Sans Mono");
    EXPECT_EQ(f->Label31->font().pixelSize(), 15);
    EXPECT_TRUE(f->Label31->font().bold());
    // The cubes share Font1 with the hint line but are sized in points, where the labels are sized
    // in pixels.
    for (const CubeRow* row : {f->Image101, f->Image102}) {
      EXPECT_EQ(row->LetterFont().family(), "DejaVu Serif");
      EXPECT_EQ(row->LetterFont().pointSize(), 14);
    }
    f->CheckBox2->click();
    EXPECT_FALSE(f->Label31->font().bold());
    // The second click puts the check box back as it was found.
    f->CheckBox2->click();
  });
}

}  // namespace
}  // namespace zelto::test
