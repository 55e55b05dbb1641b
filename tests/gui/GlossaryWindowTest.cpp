// The word list editor: show, the Enter chain, lookup as the word is typed,
// insert and delete, reading aloud, the vocabulary beside it, the phonetic
// keyboard and the keyboard layouts it switches.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "ExerciseWindowSupport.h"
#include "FakeVocabularyWindow.h"
#include "GlsBuilder.h"
#include "GuiTestSupport.h"
#include "core/exercises/SessionRules.h"
#include "editor/GlossaryUnit.h"
#include "editor/PhoneticKeyboard.h"
#include "editor/WordListUnit.h"
#include "platform/QtText.h"
#include "shell/IconUnit.h"
#include "shell/MainUnit.h"

namespace zelto::test {
namespace {

// One fixed time, given both to the entries built and to the run, so that the two agree whatever
// the real clock says.
constexpr double kNow = 46000.5;

// One entry to build. The texts are bytes as the list file holds them, not UTF-8: \xE4\xEE\xEC in
// the default list is shown as дом.
struct Word {
  std::string word;
  std::string transcription;
  std::string translation;
};

// A program run with the list "Words" open, ready to open the editor.
struct EditorRun {
  // The default words stand in the list's order, which ignores case: "Bear" comes before "bee"
  // because a is smaller than e. The lookup and insert tests rely on these four lines. Settings
  // that matter when the editor opens can still be changed after construction, since the editor is
  // opened later, by InEditor.
  explicit EditorRun(const std::vector<Word>& words = {{"apple", "apl", "a"}, {"Bear", "bea", "b"},
                                                       {"bee", "bi:", "c"}, {"\xE4\xEE\xEC", "dom", "d"}},
                     const std::string& language1 = "En", const std::string& language2 = "Ru", bool russian = false) {
    GlsBuilder file(language1, language2);
    for (const auto& w : words) file.Entry(w.word, w.transcription, w.translation, kNow);
    run.StartWithWords(file.Bytes(), russian);
  }
  // Opens the editor through the main window's own button and runs the steps while it is up. What
  // the main window does before and after, such as closing and showing the vocabulary, is
  // therefore part of what a test sees.
  void InEditor(const std::function<void()>& steps) { InModeWindow(run.Main().Image31, form(), steps); }
  TGlossaryForm* form() const { return &run.context->Get<TGlossaryForm>(); }
  TVoc& list() const { return *run.context->ActiveWordList; }
  QStringList Lines() const {
    QStringList lines;
    for (int i = 0; i < form()->ListBox1->count(); ++i) lines << form()->ListBox1->item(i)->text();
    return lines;
  }
  // The selected line, -1 when none.
  int Selected() const {
    // Clearing the selection of a Qt list leaves its current row in place, so the row alone would
    // report a line that is no longer selected.
    auto* box = form()->ListBox1;
    const int row = box->currentRow();
    return row >= 0 && box->item(row)->isSelected() ? row : -1;
  }
  QStringList Fields() const { return {form()->Edit1->text(), form()->Edit2->text(), form()->Edit3->text()}; }
  void ClickLine(int row) const {
    auto* box = form()->ListBox1;
    ClickAt(box->viewport(), box->visualItemRect(box->item(row)).center());
  }
  void ClickField(QWidget* field) const { ClickAt(field, QPoint(5, 5)); }
  void Key(const QString& face) const {
    QPushButton* key = form()->Keyboard->Key(face);
    // A failed ASSERT leaves only this helper, which must return void for it. The null key is then
    // not clicked, and the test itself goes on.
    ASSERT_NE(key, nullptr) << face.toStdString();
    key->click();
  }

  AppRun run{kNow};
};

TEST(GlossaryWindow, ShowFillsTheListAndShowsTheFirstEntry) {
  EditorRun r;
  r.InEditor([&] {
    auto* f = r.form();
    EXPECT_EQ(f->Label17->text(), "Zelto - Words");
    EXPECT_EQ(r.Lines(), QStringList({"apple", "Bear", "bee", QString::fromUtf8("дом")}));
    EXPECT_EQ(r.Selected(), 0);
    EXPECT_EQ(r.Fields(), QStringList({"apple", "apl", "a"}));
    EXPECT_EQ(f->Label9->text(), "4");
    EXPECT_EQ(f->focusWidget(), f->ListBox1);
    // ActiveField is 1 for the word, 0 for the transcription and 2 for the translation. It is
    // separate from the focus: here the list has the focus while the word counts as active.
    EXPECT_EQ(f->ActiveField, 1);
    EXPECT_FALSE(f->LookupMode);
    EXPECT_TRUE(f->Image10->IsEnabled());
    EXPECT_EQ(LabelColour(f->Image10->Caption()), theme::kLime);
    // No voice chosen: both read buttons are off, and no vocabulary beside.
    for (PictureButton* off : {f->Image2, f->Image7, f->Image14}) {
      EXPECT_FALSE(off->IsEnabled());
      EXPECT_EQ(LabelColour(off->Caption()), theme::kBlack);
    }
    EXPECT_FALSE(f->CheckBox2->isEnabled());
    EXPECT_EQ(LabelColour(f->Image33->Caption()), theme::kLime);
    EXPECT_EQ(LabelColour(f->Image53->Caption()), theme::kRed);
    EXPECT_EQ(f->Edit1->maxLength(), 126);
    EXPECT_EQ(f->Edit3->maxLength(), 126);
    const struct {
      PictureButton* button;
      const char* hint;
    } hints[] = {
        {f->Image33, "Add record to the word list"}, {f->Image14, "Add record to vocabulary"},
        {f->Image2, "Read selected word"},           {f->Image7, "Read word list"},
        {f->Image10, "Import from text"},            {f->Image17, "Export to text"},
        {f->Image53, "Delete record"},               {f->Image63, "Back to main window"},
        {f->Image23, "Minimize"},                    {f->Image13, "Close Zelto"},
    };
    for (const auto& h : hints) EXPECT_EQ(h.button->Spot()->toolTip(), h.hint);
    EXPECT_EQ(f->CheckBox1->toolTip(), "Automatically switch keyboard");
    EXPECT_EQ(f->CheckBox2->toolTip(), "Automatically add words to vocabulary");
    EXPECT_EQ(f->Image23->Spot()->objectName(), "Image23");
    EXPECT_EQ(f->Image13->Spot()->objectName(), "Image13");
  });
}

TEST(GlossaryWindow, AnEmptyListOpensEmptyAndDeleteAndReadingDoNothing) {
  EditorRun r(std::vector<Word>{});
  r.run.speech->voices = {"first"};
  // With a voice chosen the read button is on, so the click below reaches the reading code and the
  // empty list is what stops it.
  r.run.context->settings.Set(Settings::kVoice, "0");
  r.InEditor([&] {
    auto* f = r.form();
    EXPECT_EQ(r.Lines(), QStringList());
    EXPECT_EQ(r.Fields(), QStringList({"", "", ""}));
    EXPECT_EQ(f->Label9->text(), "0");
    EXPECT_EQ(f->focusWidget(), f->Edit1);
    f->Image53->Click();
    EXPECT_EQ(r.list().EntryCount, 0);
    f->Image7->Click();
    EXPECT_TRUE(f->ReadingList);
    // With no entry to go to, a tick changes neither the fields nor the pause, which stays at its
    // starting 1000.
    f->ReadTimerTick();
    EXPECT_EQ(r.Fields(), QStringList({"", "", ""}));
    EXPECT_EQ(f->Timer1->interval(), 1000);
  });
  EXPECT_TRUE(r.run.speech->texts.empty());
}

TEST(GlossaryWindow, CaptionsFollowTheInterfaceLanguageWithTheirLefts) {
  struct Caption {
    const char* name;
    const char* english;
    int leftEnglish;
    const char* russian;
    int leftRussian;
  };
  // A left of -1 means that the position is not checked, only the text.
  const Caption captions[] = {
      {"Label6", "Word", -1, "Слово", -1},         {"Label7", "Pronun.", -1, "Транск.", -1},
      {"Label8", "Interpr.", -1, "Перев.", -1},    {"Label15", "Add to", -1, "Добав. в", -1},
      {"Label16", "vocab.", -1, "словарь", -1},    {"Label5", "insert", 585, "вставить", 575},
      {"Label18", "add", 588, "добавить", 575},    {"Label21", "read", 586, "читать", 580},
      {"Label12", "word", 585, "слово", 582},      {"Label13", "list", 591, "список", 579},
      {"Label22", "exercise", 578, "упражн.", 579}, {"Label14", "import", 584, "импорт", 580},
      {"Label19", "export", 583, "экспорт", 579},  {"Label3", "delete", 583, "удалить", 578},
      {"Label10", "main", -1, "main", -1},
  };
  // The run starts in Russian, so the first showing must already replace any English captions.
  EditorRun r({{"a", "", ""}}, "En", "Ru", true);
  auto check = [&](bool russian) {
    for (const auto& c : captions) {
      SCOPED_TRACE(std::string(c.name) + (russian ? " ru" : " en"));
      auto* label = r.form()->findChild<QLabel*>(c.name);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text(), QString::fromUtf8(russian ? c.russian : c.english));
      const int left = russian ? c.leftRussian : c.leftEnglish;
      if (left >= 0) EXPECT_EQ(label->x(), left);
    }
  };
  r.InEditor([&] { check(true); });
  // Switches the interface to English while the editor is closed. The next showing has to bring
  // both the texts and the lefts up to date: "insert" moves from 575 to 585.
  r.run.Main().Label24Click();
  r.InEditor([&] { check(false); });
}

TEST(GlossaryWindow, EnterMovesThroughTheFieldsAndInsertsFromTheTranslation) {
  // German words, Russian translations: each field has a layout of its own.
  EditorRun r({{"apple", "apl", "a"}}, "De", "Ru");
  // A reference, so each check below reads the layout active at that moment.
  const std::string& active = r.run.layouts->active;
  r.InEditor([&] {
    auto* f = r.form();
    // Counts the returnPressed signals that get out of the fields. Enter must be used up by the
    // editor's own handling before the line edit reports it, so the count stays 0.
    int returns = 0;
    for (QLineEdit* field : {f->Edit1, f->Edit2, f->Edit3})
      QObject::connect(field, &QLineEdit::returnPressed, [&returns] { ++returns; });
    r.ClickField(f->Edit1);
    f->Edit1->clear();
    // Enter in the word field makes the transcription active (0), switches to US English
    // (00000409) and moves the focus on. The blanks round the word stay in the field but do not
    // reach the list, where the entry is "cat".
    Type(f->Edit1, " cat \r");
    EXPECT_EQ(f->ActiveField, 0);
    EXPECT_EQ(active, "00000409");
    EXPECT_EQ(f->focusWidget(), f->Edit2);
    f->Edit2->clear();
    Type(f->Edit2, "kat\r");
    EXPECT_EQ(f->ActiveField, 2);
    EXPECT_EQ(active, "00000419");
    EXPECT_EQ(f->focusWidget(), f->Edit3);
    f->Edit3->clear();
    // Enter in the last field inserts the entry, then goes back to the word field and its German
    // layout, 00000407.
    Type(f->Edit3, QString::fromUtf8("кот\r"));
    EXPECT_EQ(active, "00000407");
    EXPECT_EQ(r.Lines(), QStringList({"apple", "cat"}));
    EXPECT_EQ(r.Selected(), 1);
    EXPECT_EQ(f->CurrentEntry, 2);
    EXPECT_EQ(f->Label9->text(), "2");
    EXPECT_EQ(r.Fields(), QStringList({" cat ", "kat", QString::fromUtf8("кот")}));  // the fields keep their text
    EXPECT_EQ(f->focusWidget(), f->Edit1);
    EXPECT_EQ(f->ActiveField, 1);
    EXPECT_TRUE(f->LookupMode);
    EXPECT_EQ(returns, 0);

    // With no word, Enter in the translation inserts nothing but still goes
    // back to the word.
    r.ClickLine(0);
    f->Edit1->clear();
    r.ClickField(f->Edit3);
    f->Edit3->setFocus();
    // Makes sure the Russian layout is on before Enter. Otherwise the German one expected below
    // might merely be left over from the earlier insert.
    ASSERT_EQ(active, "00000419");
    Type(f->Edit3, "\r");
    EXPECT_EQ(r.Lines(), QStringList({"apple", "cat"}));
    EXPECT_EQ(f->focusWidget(), f->Edit1);
    EXPECT_EQ(f->ActiveField, 1);
    EXPECT_EQ(active, "00000407");
    EXPECT_TRUE(f->LookupMode);
  });
  // Read after the editor has closed, to show that the entry is in the list itself and not just on
  // the screen. The translation is compared as the list's own bytes for кот.
  const WordEntry stored = r.list().GetEntry(2);
  EXPECT_EQ(stored.word, "cat");
  EXPECT_EQ(stored.translation, "\xEA\xEE\xF2");
}

TEST(GlossaryWindow, EnterInTheWordFieldKeepsTheFocusWhileTheListIsRead) {
  EditorRun r;
  r.InEditor([&] {
    auto* f = r.form();
    r.ClickField(f->Edit1);
    f->Edit1->setFocus();
    f->Image7->Click();  // no voice: the button is off, so start the reading as it would
    f->ReadListClick();
    ASSERT_TRUE(f->ReadingList);
    EXPECT_FALSE(f->Edit2->isEnabled());
    EXPECT_TRUE(f->Edit1->isEnabled());
    Type(f->Edit1, "\r");
    // Enter still makes the transcription the active field, but Edit2 is disabled during reading
    // and a disabled widget cannot take the focus. The cursor therefore stays in the word field.
    EXPECT_EQ(f->ActiveField, 0);
    EXPECT_EQ(f->focusWidget(), f->Edit1);
  });
}

TEST(GlossaryWindow, TypingAWordMovesTheListToTheFirstEntryNotSmaller) {
  EditorRun r;
  r.InEditor([&] {
    auto* f = r.form();
    r.ClickField(f->Edit1);
    f->Edit1->clear();
    const struct {
      QString keys;
      int line;
      const char* transcription;
    } steps[] = {
        {" b", 1, "bea"},  // the leading blank does not count
        {"e", 1, "bea"}, {"e", 2, "bi:"}, {"z", 3, "dom"},
        {"\b\b\b", 1, "bea"}, {"\b", 0, "apl"},
        {QString::fromUtf8("ДОМА"), 3, "dom"},  // greater than every word: the last
        {" ", 3, "dom"},  // nor does a trailing one
    };
    for (const auto& step : steps) {
      Type(f->Edit1, step.keys);
      SCOPED_TRACE(f->Edit1->text().toStdString());
      EXPECT_EQ(r.Selected(), step.line);
      // The transcription follows the selected line, while the word field is left to the typist.
      // Writing the found word into it would disturb the typing.
      EXPECT_EQ(f->Edit2->text(), step.transcription);
    }
    EXPECT_EQ(f->Edit1->text(), QString::fromUtf8(" ДОМА "));  // the word stays as typed

    // After a click on a line, editing the word leaves the list alone until
    // the word field is clicked again.
    r.ClickLine(1);
    EXPECT_EQ(r.Fields(), QStringList({"Bear", "bea", "b"}));
    EXPECT_FALSE(f->LookupMode);
    Type(f->Edit1, "\b\b\b\bz");
    EXPECT_EQ(r.Selected(), 1);
    EXPECT_EQ(f->Edit2->text(), "bea");
    r.ClickField(f->Edit1);
    Type(f->Edit1, "z");
    EXPECT_EQ(r.Selected(), 3);

    // Moving through the list with the keys selects as a click does.
    QTest::keyClick(f->ListBox1, Qt::Key_Up);
    EXPECT_EQ(r.Selected(), 2);
    EXPECT_EQ(r.Fields(), QStringList({"bee", "bi:", "c"}));
    EXPECT_FALSE(f->LookupMode);
  });
}

TEST(GlossaryWindow, InsertPlacesInOrderReplacesOnEqualWordAndIgnoresABlankWord) {
  EditorRun r;
  // Gives "bee" a spelling score of 5 by writing straight into its record. Without a score to
  // lose, the later check for 0 would prove nothing.
  GlsBuilder::SetProgress(const_cast<record::Bytes&>(r.list().Record(3)), slot::kSpelling, 5, 1, kNow);
  ASSERT_EQ(r.list().GetScores(3)[slot::kSpelling], 5);
  r.InEditor([&] {
    auto* f = r.form();
    auto fill = [&](const char* word, const char* transcription, const char* translation) {
      f->Edit1->setText(QString::fromUtf8(word));
      f->Edit2->setText(transcription);
      f->Edit3->setText(QString::fromUtf8(translation));
    };
    // A word made of blanks counts as no word, whatever the other two fields hold.
    fill("   ", "x", "y");
    f->Image33->Click();
    EXPECT_EQ(r.list().EntryCount, 4);
    EXPECT_EQ(r.Lines().size(), 4);

    // "BEE" equals "bee" because case is ignored, so entry 3 is replaced and the count stays at 4.
    // The new spelling is kept, as the lines further down show.
    fill("BEE", "bee2", "new");
    f->Image33->Click();
    EXPECT_EQ(r.list().EntryCount, 4);
    EXPECT_EQ(f->Label9->text(), "4");
    EXPECT_EQ(r.Selected(), 2);
    const WordEntry replaced = r.list().GetEntry(3);
    EXPECT_EQ(replaced.transcription, "bee2");
    EXPECT_EQ(replaced.translation, "new");
    // A replaced entry starts afresh: the score of 5 set above is gone.
    EXPECT_EQ(r.list().GetScores(3)[slot::kSpelling], 0);

    fill("b", "", "");
    f->Image33->Click();
    EXPECT_EQ(r.Lines(), QStringList({"apple", "b", "Bear", "BEE", QString::fromUtf8("дом")}));
    EXPECT_EQ(r.Selected(), 1);
    EXPECT_EQ(f->Label9->text(), "5");
    EXPECT_TRUE(f->LookupMode);
    EXPECT_EQ(f->focusWidget(), f->Edit1);
  });
}

TEST(GlossaryWindow, TextsOfTheListAreShownWholeAndGoBackUncut) {
  // The list keeps 128 characters, two more than the learner may type.
  const std::string word(128, 'w'), transcription(128, 't'), translation(128, 'r');
  EditorRun r({{"a", "", ""}, {word, transcription, translation}});
  const QStringList whole = {QString(128, 'w'), QString(128, 't'), QString(128, 'r')};
  r.InEditor([&] {
    auto* f = r.form();
    r.ClickLine(1);
    EXPECT_EQ(r.Fields(), whole) << "a line clicked";
    f->Edit3->setFocus();
    // Enter inserts what the fields show. Had the word been cut to 126 characters, it would no
    // longer equal the stored one and the count would be 3.
    Type(f->Edit3, "\r");  // insert: the entry as it is, not a second one
    EXPECT_EQ(f->Label9->text(), "2");

    r.ClickField(f->Edit1);
    f->Edit1->clear();
    Type(f->Edit1, "b");
    EXPECT_EQ(r.Selected(), 1);
    EXPECT_EQ(f->Edit2->text(), whole[1]) << "the word typed";
    EXPECT_EQ(f->Edit3->text(), whole[2]) << "the word typed";

    f->ReadListClick();
    // The first tick shows the selected line, which is still the long entry. Reading is started by
    // a direct call because no voice is chosen and the button is off.
    f->ReadTimerTick();
    EXPECT_EQ(r.Fields(), whole) << "the list read";
    // The same call stops the reading, so the fields can be used again.
    f->ReadListClick();

    // Typing keeps to its limit.
    r.ClickLine(0);
    // Showing 128 characters must not leave the field with a higher limit: a short entry shown
    // afterwards has 126 again.
    EXPECT_EQ(f->Edit1->maxLength(), 126);
  });
  ASSERT_EQ(r.list().EntryCount, 2);
  const WordEntry stored = r.list().GetEntry(2);
  EXPECT_EQ(stored.word, word);
  EXPECT_EQ(stored.transcription, transcription);
  EXPECT_EQ(stored.translation, translation);
}

TEST(GlossaryWindow, InsertIntoAFullListSelectsNothing) {
  std::vector<Word> words;
  // Three digits keep the words in list order, w000 to w998, so the list is built full with its
  // 999 entries already sorted.
  for (int i = 0; i < TVoc::kMaxEntries; ++i) {
    char word[8];
    std::snprintf(word, sizeof word, "w%03d", i);
    words.push_back({word, "", ""});
  }
  EditorRun r(words);
  r.InEditor([&] {
    auto* f = r.form();
    // "zz" equals no word in the list, so it would need a new entry. There is no room for one: the
    // count stays, and no line may look as if it had been inserted.
    f->Edit1->setText("zz");
    f->Image33->Click();
    EXPECT_EQ(r.list().EntryCount, TVoc::kMaxEntries);
    EXPECT_EQ(r.Selected(), -1);
    EXPECT_EQ(f->Label9->text(), "999");
  });
}

TEST(GlossaryWindow, DeleteSelectsThePreviousEntryOrTheNewFirst) {
  const std::vector<Word> five = {{"a", "1", "x"}, {"b", "2", "x"}, {"c", "3", "x"}, {"d", "4", "x"}, {"e", "5", "x"}};
  const struct {
    const char* name;
    std::vector<Word> words;
    int deleteLine;  // -1: no line selected
    QStringList lines;
    int selected;
    QStringList fields;
  } cases[] = {
      {"first", five, 0, {"b", "c", "d", "e"}, 0, {"b", "2", "x"}},
      {"fifth", five, 4, {"a", "b", "c", "d"}, 3, {"d", "4", "x"}},
      {"third", five, 2, {"a", "b", "d", "e"}, 1, {"b", "2", "x"}},
      {"only", {{"a", "1", "x"}}, 0, {}, -1, {"", "", ""}},
      {"none selected", five, -1, {"a", "b", "c", "d", "e"}, -1, {"a", "1", "x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRun r(c.words, "Ru", "De");  // no field shares the transcription's layout
    r.InEditor([&] {
      auto* f = r.form();
      if (c.deleteLine >= 0) {
        r.ClickLine(c.deleteLine);
      } else {
        // The current row outlives this call, so the delete has to go by the selection and not by
        // the row.
        f->ListBox1->clearSelection();
      }
      f->Image53->Click();
      EXPECT_EQ(r.Lines(), c.lines);
      EXPECT_EQ(r.Selected(), c.selected);
      EXPECT_EQ(f->Label9->text(), QString::number(c.lines.size()));
      if (c.deleteLine >= 0) EXPECT_EQ(r.Fields(), c.fields);
      // An entry shown after the delete: the transcription's layout, yet
      // the word field recorded as the active one.
      const bool shown = c.deleteLine >= 0 && !c.lines.isEmpty();
      // Exactly one activation, and it comes from the delete: the case "only" clicks a line as
      // well and expects none. With Russian and German as the list's languages, 00000409 can only
      // belong to the transcription.
      EXPECT_EQ(r.run.layouts->activations, shown ? QStringList({"00000409"}) : QStringList());
      EXPECT_EQ(f->ActiveField, 1);
    });
    // The list itself must agree with the lines on the screen.
    EXPECT_EQ(r.list().EntryCount, c.lines.size());
  }
}

TEST(GlossaryWindow, ReadingGoesRoundTheListWithAPauseByWordLength) {
  // Run in both interface languages because the button's caption and its left change when reading
  // starts and again when it stops.
  for (bool russian : {false, true}) {
    SCOPED_TRACE(russian ? "ru" : "en");
    EditorRun r({{"cat", "kat", " one "}, {"mouse", "maus", "two"}, {"ox", "oks", "three"}}, "En", "Ru", russian);
    r.run.speech->voices = {"first"};
    r.run.context->settings.Set(Settings::kVoice, "0");
    r.InEditor([&] {
      auto* f = r.form();
      EXPECT_TRUE(f->Image7->IsEnabled());
      EXPECT_EQ(f->Timer1->interval(), 1000);
      // Reading begins at the selected line and not at the top, so the first tick below gives
      // "mouse".
      r.ClickLine(1);
      f->Image7->Click();
      EXPECT_TRUE(f->Timer1->isActive());
      EXPECT_EQ(f->Image7->Caption()->text(), QString::fromUtf8(russian ? "стоп" : "stop"));
      EXPECT_EQ(f->Image7->Caption()->x(), russian ? 586 : 588);
      EXPECT_EQ(LabelColour(f->Image7->Caption()), theme::kYellow);
      // Whatever could change the list or speak in between is off while the list is read.
      for (PictureButton* off : {f->Image10, f->Image33, f->Image14, f->Image2, f->Image53}) {
        EXPECT_FALSE(off->IsEnabled());
        EXPECT_EQ(LabelColour(off->Caption()), theme::kBlack);
      }
      EXPECT_FALSE(f->Edit3->isEnabled());
      const struct {
        int line;
        const char* word;
        const char* translation;
        int pause;
      } ticks[] = {{1, "mouse", "two", 2100}, {2, "ox", "three", 1800}, {0, "cat", "one", 1900},
                   {1, "mouse", "two", 2100}};
      for (const auto& tick : ticks) {
        // The tick is called by hand, so the test does not wait for the pauses.
        f->ReadTimerTick();
        EXPECT_EQ(r.Selected(), tick.line);
        EXPECT_EQ(f->Edit1->text(), tick.word);
        EXPECT_EQ(f->Edit3->text(), tick.translation);
        EXPECT_EQ(f->Timer1->interval(), tick.pause);
      }
      // The same button stops the reading and gets its old caption, place and colour back.
      f->Image7->Click();
      EXPECT_FALSE(f->Timer1->isActive());
      EXPECT_FALSE(f->ReadingList);
      EXPECT_EQ(f->Image7->Caption()->text(), QString::fromUtf8(russian ? "список" : "list"));
      EXPECT_EQ(f->Image7->Caption()->x(), russian ? 579 : 591);
      EXPECT_EQ(LabelColour(f->Image7->Caption()), theme::kLime);
      for (PictureButton* on : {f->Image10, f->Image33, f->Image2, f->Image53}) EXPECT_TRUE(on->IsEnabled());
      EXPECT_FALSE(f->Image14->IsEnabled());  // no vocabulary beside
      EXPECT_TRUE(f->Edit2->isEnabled());
      // The timer keeps the pause it last set.
      EXPECT_EQ(f->Timer1->interval(), 2100);
    });
    // One text for each of the four ticks. The third is "cat", the first word after the turn at
    // the end of the list.
    ASSERT_EQ(r.run.speech->texts.size(), 4u);
    EXPECT_EQ(r.run.speech->texts[2].bytes, "cat");
  }
}

TEST(GlossaryWindow, ReadWordSpeaksTheWordFieldTrimmed) {
  EditorRun r;
  r.run.speech->voices = {"first"};
  r.run.context->settings.Set(Settings::kVoice, "0");
  r.InEditor([&] {
    auto* f = r.form();
    // Speaks "apple", the entry shown when the editor opened. Of the three texts typed next, only
    // "  pear " holds a word, so two texts are spoken in all.
    f->Image2->Click();
    for (const char* typed : {"  pear ", "   ", ""}) {  // blanks alone are not spoken
      f->Edit1->setText(typed);
      f->Image2->Click();
    }
  });
  ASSERT_EQ(r.run.speech->texts.size(), 2u);
  EXPECT_EQ(r.run.speech->texts[0].bytes, "apple");
  EXPECT_EQ(r.run.speech->texts[1].bytes, "pear");
}

TEST(GlossaryWindow, TheVocabularyWindowWorksBesideTheEditor) {
  EditorRun r({{"apple", "apl", "a"}});
  auto* vocabulary = FakeVocabularyWindow::Install(*r.run.context);
  // Set by hand, since the fake is never shown. It has to be set before the editor opens, because
  // the main window goes by it to close the vocabulary and the editor to work beside it.
  r.run.context->VocabularyOpen = true;
  r.InEditor([&] {
    auto* f = r.form();
    // The main window closed it before opening the editor.
    EXPECT_EQ(vocabulary->calls, QStringList({"close", "begin companion"}));
    EXPECT_TRUE(f->Image14->IsEnabled());
    EXPECT_EQ(LabelColour(f->Image14->Caption()), theme::kYellow);
    EXPECT_TRUE(f->CheckBox2->isEnabled());
    // Adds the entry on show to the vocabulary and leaves the word list alone.
    f->Image14->Click();
    r.ClickField(f->Edit1);
    f->Edit1->clear();
    Type(f->Edit1, " ca");
    f->Edit2->setText(" kat ");
    f->Edit3->setText("c");
    f->Image33->Click();  // auto-add off: the vocabulary is not asked
    f->CheckBox2->setChecked(true);
    // Setting the text looks the word up as typing does. With the box now ticked, the insert that
    // follows also adds the entry to the vocabulary.
    f->Edit1->setText("dog");
    f->Image33->Click();
  });
  // Clearing the word gives the first empty lookup and the leading blank the second, then come "c"
  // and "ca". "ca" is inserted without an add because the box was still off; "dog" is added with
  // the blanks round "kat" removed.
  EXPECT_EQ(vocabulary->calls,
            QStringList({"close", "begin companion", "add apple | apl | a", "look up ", "look up ", "look up c", "look up ca",
                         "look up dog", "add dog | kat | c", "end companion", "show"}));
  // "apple", "ca" and "dog": both inserts reached the word list, with the box off and with it on.
  EXPECT_EQ(r.list().EntryCount, 3);
}

// Every way out also puts back the learner's keyboard layout: the editor's
// layouts hold for the whole desktop.
TEST(GlossaryWindow, LeavingEndsTheCompanionOrClosesTheVocabularyWhenMinimisedAndPutsTheLayoutBack) {
  const struct {
    const char* name;
    bool open;
    bool modified;
    int how;  // 0 main, 1 close the program, 2 minimise, 3 closed from outside
    QStringList calls;
    int quit;
  } cases[] = {
      // The main window closes the vocabulary window before the editor and
      // shows it again when it is shown itself.
      {"main", true, false, 0, {"close", "begin companion", "end companion", "show"}, 0},
      {"close program", true, true, 1, {"close", "begin companion", "save", "end companion", "show"}, 1},
      {"close program, saved", true, false, 1, {"close", "begin companion", "end companion", "show"}, 1},
      {"close program, not in use", false, true, 1, {"save"}, 1},
      // The icon bar shows the editor again, with the vocabulary beside it.
      {"minimise", true, false, 2,
       {"close", "begin companion", "close", "begin companion", "show", "end companion", "show"}, 0},
      {"main, not in use", false, false, 0, {}, 0},
      {"closed from outside", true, false, 3, {"close", "begin companion", "end companion", "show"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRun r;
    auto* vocabulary = FakeVocabularyWindow::Install(*r.run.context);
    r.run.context->VocabularyOpen = c.open;
    vocabulary->table.VocabularyModified = c.modified;
    auto* bar = &r.run.context->Get<TIconForm>();
    // A reference, so it follows the layout through each way out, including after the editor has
    // closed.
    const std::string& layout = r.run.layouts->active;
    r.InEditor([&] {
      auto* f = r.form();
      // Reading is running when the editor is left, so each way out has to stop it and its timer.
      f->ReadListClick();
      r.ClickField(f->Edit3);  // the translation: Russian
      ASSERT_EQ(layout, "00000419");
      // Moves the window to a place of its own, so that 170 and 120 in the settings below can be
      // told from the old position.
      f->move(170, 120);
      if (c.how == 0) f->Image63->Click();
      if (c.how == 3) f->close();
      if (c.how == 1) f->Image13->Click();
      if (c.how == 2) {
        // Set up before the click that brings up the bar, since these checks belong to the time
        // the bar is visible and the editor hidden. The learner's layout must be back by then, not
        // only when the editor is closed for good.
        WhenVisible(bar, [&] {
          EXPECT_EQ(bar->RestoreTarget, RestoreTarget::Glossary);
          EXPECT_FALSE(f->isVisible());
          EXPECT_EQ(layout, FakeKeyboardLayouts::kLearners);
          // Closing the bar brings the editor back, which accounts for the second "begin
          // companion" in the calls.
          bar->close();
        });
        f->Image23->Click();
        EXPECT_FALSE(f->ReadingList);
        // Minimising does not leave the editor, so this case still has to close it. That gives the
        // last "end companion" and "show".
        f->close();
      }
      EXPECT_FALSE(f->ReadingList);
      EXPECT_FALSE(f->Timer1->isActive());
    });
    EXPECT_EQ(vocabulary->calls, c.calls);
    EXPECT_EQ(layout, FakeKeyboardLayouts::kLearners);
    EXPECT_EQ(r.run.context->Main.QuitRequested, c.quit);
    EXPECT_EQ(r.run.context->settings[Settings::kLeft], "170");
    EXPECT_EQ(r.run.context->settings[Settings::kTop], "120");
    // Closing the program ends it once the main window has taken over.
    EXPECT_EQ(r.run.Main().isVisible(), c.quit == 0);
    EXPECT_EQ(r.run.quit, c.quit == 1);
  }
}

TEST(GlossaryWindow, PhoneticKeysAppendToTheTranscriptionOnlyWhileItIsTheActiveField) {
  EditorRun r({{"apple", "apl", "a"}});
  r.InEditor([&] {
    auto* f = r.form();
    r.ClickField(f->Edit1);
    // The word field is active, so the key is ignored and the transcription stays "apl".
    r.Key("a");
    EXPECT_EQ(f->Edit2->text(), "apl");
    // Enter makes the transcription the active field, and from here on the keys work.
    Type(f->Edit1, "\r");
    // The keys add at the end wherever the cursor stands: with the cursor at 0, "S" still gives
    // "aplS".
    f->Edit2->setCursorPosition(0);
    r.Key("S");
    f->Keyboard->SpaceKey->click();
    r.Key("S");
    EXPECT_EQ(f->Edit2->text(), "aplS S");
    f->Keyboard->BackspaceKey->click();
    EXPECT_EQ(f->Edit2->text(), "aplS ");
    r.Key("K");  // there, usable, and inert
    EXPECT_TRUE(f->Keyboard->Key("K")->isEnabled());
    EXPECT_EQ(f->Edit2->text(), "aplS ");
    r.Key("\"");
    r.Key(":");
    r.Key(",");
    EXPECT_EQ(f->Edit2->text(), "aplS \":,");
    f->Edit2->clear();
    // On an empty field the key does nothing.
    f->Keyboard->BackspaceKey->click();
    EXPECT_EQ(f->Edit2->text(), "");
    // The keys go past the typing limit and past what the list keeps, and
    // Bk Sp takes one character off there too.
    f->Edit2->setText(QString(126, 'a'));
    r.Key("e");
    EXPECT_EQ(f->Edit2->text().size(), 127);
    // 126 characters plus one and three more make 130, and Bk Sp leaves 129, one more than the
    // list keeps.
    for (int i = 0; i < 3; ++i) r.Key("e");
    f->Keyboard->BackspaceKey->click();
    EXPECT_EQ(f->Edit2->text(), QString(126, 'a') + "eee");
    // The translation field active: nothing.
    r.ClickField(f->Edit3);
    r.Key("e");
    f->Keyboard->BackspaceKey->click();
    // Neither key did anything. Both are tried because they would cancel out only if both worked.
    EXPECT_EQ(f->Edit2->text().size(), 129);
  });
}

TEST(GlossaryWindow, PhoneticKeyboardHasItsSixRows) {
  EditorRun r(std::vector<Word>{});
  // The keyboard is there with the form, so it can be checked without opening the editor.
  const auto& rows = r.form()->Keyboard->Rows();
  const struct {
    const char* faces;
    const char* disabled;
  } expected[] = {
      {"QWERTYUIOP", "YU"}, {"qwertyuiop", "y"}, {"ASDFGHJKL:\"", ""},
      {"asdfghjkl;'", ""},  {"ZXCVBNM<", "XBM<"}, {"zxcvbnm,", "c"},
  };
  ASSERT_EQ(rows.size(), 6u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    QString faces, disabled;
    for (QPushButton* key : rows[i]) {
      faces += key->text();
      if (!key->isEnabled()) disabled += key->text();
      // This is the family the key asks for. Qt returns that name even when the font is not
      // installed, so the check does not depend on the machine's fonts.
      EXPECT_EQ(key->font().family(), "DavireduRO");
    }
    EXPECT_EQ(faces, expected[i].faces);
    EXPECT_EQ(disabled, expected[i].disabled);
  }
  EXPECT_EQ(r.form()->Keyboard->BackspaceKey->text(), "<---  Bk Sp");
  EXPECT_EQ(r.form()->Keyboard->SpaceKey->text(), "Space");
}

TEST(GlossaryWindow, FieldsRefuseCharactersTheListCannotHold) {
  EditorRun r(std::vector<Word>{});
  r.InEditor([&] {
    auto* f = r.form();
    for (QLineEdit* field : {f->Edit1, f->Edit2, f->Edit3}) {
      // The count runs on from field to field, so each field is measured from its own start.
      const int beeps = r.run.prompt->beeps;
      // "a" and "ж" exist in the list's one-byte Cyrillic code page, "é" and "中" do not. The two
      // are dropped with a beep each, and the characters round them stay.
      Type(field, QString::fromUtf8("aé中ж"));
      EXPECT_EQ(field->text(), QString::fromUtf8("aж"));
      EXPECT_EQ(r.run.prompt->beeps, beeps + 2);
    }
  });
}

TEST(GlossaryWindow, FieldsSwitchTheKeyboardLayoutOfTheirLanguage) {
  const struct {
    const char* name;
    std::string language1;
    std::string language2;
    bool boxEnabled;
    QStringList loads;
    QStringList activations;  // word field, translation, transcription
    QStringList indicator;
  } cases[] = {
      {"Ru and En", "Ru", "En", true, {"00000409", "00000409", "00000419", "00000409", "00000409"},
       {"00000419", "00000409", "00000409"}, {"Ru", "En", ""}},
      {"lower case code", "ru", "En", false, {"00000409", "00000409", "00000409", "00000409"},
       {"00000409", "00000409", "00000409"}, {"ru", "En", ""}},
      {"unknown code", "Lng1", "Ru", false, {"00000409", "00000409", "00000409", "00000419"},
       {"00000409", "00000419", "00000409"}, {"Lng1", "Ru", ""}},
      // French is not among the system's layouts: activating it does nothing.
      {"layout the system lacks", "Fr", "Ru", true, {"00000409", "00000409", "0000040c", "00000409", "00000419"},
       {"00000419", "00000409"}, {"Fr", "Ru", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRun r({{"a", "", ""}}, c.language1, c.language2);
    auto* layouts = r.run.layouts;
    r.InEditor([&] {
      auto* f = r.form();
      EXPECT_EQ(f->CheckBox1->isEnabled(), c.boxEnabled);
      EXPECT_TRUE(f->CheckBox1->isChecked());
      EXPECT_EQ(layouts->loads, c.loads);
      EXPECT_FALSE(f->Label11->isVisible());
      // Showing the editor only loads layouts. The learner's own stays active until a field is
      // clicked.
      EXPECT_TRUE(layouts->activations.isEmpty());
      QStringList shown;
      // Word, translation, transcription: the order in which the expected activations and
      // indicators are listed.
      for (QWidget* field : {static_cast<QWidget*>(f->Edit1), static_cast<QWidget*>(f->Edit3),
                             static_cast<QWidget*>(f->Edit2)}) {
        r.ClickField(field);
        EXPECT_TRUE(f->Label11->isVisible());
        // The indicator shows the language code just as the list has it, known or not, and is
        // empty for the transcription.
        shown << f->Label11->text();
      }
      EXPECT_EQ(layouts->activations, c.activations);
      EXPECT_EQ(shown, c.indicator);
    });
  }
}

TEST(GlossaryWindow, TheAutoKeyboardBoxStopsAndRestartsTheSwitching) {
  EditorRun r({{"a", "", ""}}, "Ru", "En");
  auto* layouts = r.run.layouts;
  r.InEditor([&] {
    auto* f = r.form();
    r.ClickField(f->Edit1);
    EXPECT_EQ(layouts->active, "00000419");
    f->CheckBox1->click();  // off
    EXPECT_FALSE(f->Label11->isVisible());
    // Clicking the box also makes the transcription the active field, when switching it off as
    // well as on.
    EXPECT_EQ(f->ActiveField, 0);
    r.ClickField(f->Edit3);
    EXPECT_EQ(f->ActiveField, 2);
    EXPECT_FALSE(f->Label11->isVisible());
    // The translation was clicked with the box off. It became the active field, but its layout was
    // not activated.
    EXPECT_EQ(layouts->activations, QStringList({"00000419"}));
    f->CheckBox1->click();  // on: US English for the transcription, empty indicator
    // Switching on acts at once, without waiting for a click in a field.
    EXPECT_EQ(layouts->activations, QStringList({"00000419", "00000409"}));
    EXPECT_TRUE(f->Label11->isVisible());
    EXPECT_EQ(f->Label11->text(), "");
    EXPECT_EQ(f->ActiveField, 0);
  });
  // The box keeps its state for the next showing.
  r.form()->CheckBox1->setChecked(false);
  r.InEditor([&] { EXPECT_FALSE(r.form()->CheckBox1->isChecked()); });
}

TEST(GlossaryWindow, EveryShowingStartsWithoutLookupAndWithoutTheIndicator) {
  EditorRun r;
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing);
    r.InEditor([&] {
      auto* f = r.form();
      EXPECT_FALSE(f->LookupMode);
      EXPECT_FALSE(f->Label11->isVisible());
      r.ClickField(f->Edit1);
      // Each round ends with lookup and indicator on, so the second showing finds both set and has
      // to reset them itself.
      ASSERT_TRUE(f->LookupMode);
      ASSERT_TRUE(f->Label11->isVisible());
    });
  }
}

TEST(GlossaryWindow, ImportShowsTheAddedEntriesInTheEditor) {
  EditorRun r({{"b", "1", "x"}});
  r.run.dir.WriteFile("in.txt", "a  =  one\r\nc  =  three\r\n");
  // The answer to the file question is queued beforehand, since the question comes up in the
  // middle of the click on Load Text.
  r.run.prompt->fileNames.push_back(FromUtf8(r.run.dir.path() + "/in.txt"));
  auto* text = &r.run.context->Get<TWordListForm>();
  r.InEditor([&] {
    auto* f = r.form();
    // Set up before the click on Image10 that opens the import window. Its steps run while that
    // window is in front of the editor.
    WhenVisible(text, [&] {
      text->SpeedButton1->click();  // Load Text
      text->SpeedButton3->click();  // Add to Word List
      // Checked with the import window still open: the editor's lines and count follow the import
      // at once, in list order. The fields are blank rather than showing an entry.
      EXPECT_EQ(r.Lines(), QStringList({"a", "b", "c"}));
      EXPECT_EQ(f->Label9->text(), "3");
      EXPECT_EQ(r.Fields(), QStringList({"", "", ""}));
      text->Button1->click();
    });
    f->Image10->Click();
    // The import window is gone by the time Click returns, so the last steps run with the editor
    // alone.
    EXPECT_FALSE(text->isVisible());
  });
  EXPECT_EQ(r.list().EntryCount, 3);
}

TEST(GlossaryWindow, RefillShowsTheListAfreshWithEmptyFields) {
  EditorRun r({{"b", "1", "x"}});
  r.InEditor([&] {
    auto* f = r.form();
    AnsiString word = "a", transcription, translation;
    // Goes straight to the list, so the window knows nothing of the new entry until it is told to
    // refill.
    r.list().AddEntry(0, word, transcription, translation);
    f->RefillFromList();
    EXPECT_EQ(r.Lines(), QStringList({"a", "b"}));
    // The first line is selected although the fields are empty, unlike at show, where they hold
    // the first entry.
    EXPECT_EQ(r.Selected(), 0);
    EXPECT_EQ(r.Fields(), QStringList({"", "", ""}));
    EXPECT_EQ(f->Label9->text(), "2");
  });
}

}  // namespace
}  // namespace zelto::test
