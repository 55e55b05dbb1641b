// The analyzer window: which commands are open in which state, creating a
// list from a small text file, the two views, the mask and its file, cutting,
// translating through the vocabulary, adding to the active word list, saving,
// and stopping a long creation when the window closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QListView>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <filesystem>
#include <functional>
#include <string>

#include "ExerciseWindowSupport.h"
#include "FakeVocabularyWindow.h"
#include "GlsBuilder.h"
#include "GuiTestSupport.h"
#include "TextTableCheck.h"
#include "analyzer/AnalyzerTexts.h"
#include "analyzer/AnalyzerUnit.h"
#include "shell/IconUnit.h"
#include "shell/MainUnit.h"

namespace zelto::test {
namespace {

// A program run with a word list open (the analyzer's button needs one),
// holding `entries` words w0, w1, ...
struct AnalyzerRun {
  // The before callback is handed the run's folder ahead of StartWithWords, so a file it places
  // there, such as a mask file, already exists when the program starts. With the default arguments
  // the active word list holds the single word w0 and the interface is English.
  explicit AnalyzerRun(int entries = 1, bool russian = false,
                       const std::function<void(TempDir&)>& before = {}) {
    GlsBuilder file("En", "Ru");
    // Each held entry carries the translation "x". A test that adds words can therefore tell a
    // held entry that was left alone from one that was overwritten with an empty translation.
    for (int i = 0; i < entries; ++i) file.Entry("w" + std::to_string(i), "", "x");
    if (before) before(run.dir);
    run.StartWithWords(file.Bytes(), russian);
    run.prompt->messages.clear();  // the start's own (no settings file yet)
  }

  TAnalyzerForm* form() const { return &run.context->Get<TAnalyzerForm>(); }
  // Opens the analyzer from the main window's Image46 and runs the steps while it shows. Calling
  // it again on the same run gives a second showing of the same form, which is how tests see what
  // a showing resets and what it keeps.
  void InAnalyzer(const std::function<void()>& steps) { InModeWindow(run.Main().Image46, form(), steps); }

  // Presses a command, waiting for the work it hands to the worker.
  void Press(PictureButton* button) {
    // The spy has to exist before the click, or an early end of the work would go unseen. The wait
    // is entered only while the form still reports work, since waiting for a signal that was
    // already sent, or that a command without a worker never sends, would run into the 20-second
    // limit.
    QSignalSpy ended(form(), &TAnalyzerForm::workEnded);
    button->Click();
    if (form()->Working()) {
      // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
      // The assertion also needs the function to return void.
      ASSERT_TRUE(ended.wait(20000));
    }
  }
  // "Load text" on a file of the run's folder holding bytes.
  void Load(const std::string& bytes, const std::string& name = "text.txt") {
    run.dir.WriteFile(name, bytes);
    // The file dialog is answered from this queue, one name for each press that opens it. A press
    // with the queue empty counts as a cancelled dialog, which several tests rely on, so a name
    // left over here would be taken by a later command.
    run.prompt->fileNames.push_back(QString::fromStdString(run.dir.path() + "/" + name));
    Press(form()->Button1);
  }
  // "Create word list" with the two boxes.
  void Create(bool words = true, bool phrases = false) {
    // Both boxes are set on every call, so the choice of an earlier creation in the same showing
    // does not carry over.
    form()->CheckBox1->setChecked(words);
    form()->CheckBox2->setChecked(phrases);
    Press(form()->Button2);
  }
  void LoadAndCreate(const std::string& text, bool words = true, bool phrases = false) {
    Load(text);
    Create(words, phrases);
  }

  QStringList Items() const {
    // The rows are read from the model and not from the view, so rows scrolled out of sight are
    // included and the text is exact, down to the number of spaces before ">".
    QStringList items;
    const ItemListModel& model = form()->ListItems();
    for (int i = 0; i < model.rowCount(); ++i) items << model.Text(i);
    return items;
  }
  QStringList Mask() const {
    QStringList items;
    const ItemListModel& model = form()->MaskItems();
    for (int i = 0; i < model.rowCount(); ++i) items << model.Text(i);
    return items;
  }

  AppRun run;
};

QRect RowRect(QListView* view, int row) {
  const QModelIndex index = view->model()->index(row, 0);
  // Scrolling comes first because visualRect answers in viewport coordinates: for a row out of
  // sight the rectangle would lie outside the viewport and a click at its centre would miss.
  view->scrollTo(index);
  return view->visualRect(index);
}
void ClickRow(QListView* view, int row) {
  // The click goes to the viewport, the child widget in which an item view receives its mouse
  // events, and the coordinates of RowRect are relative to it.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, RowRect(view, row).center());
}
void DoubleClickRow(QListView* view, int row) {
  // The point is worked out once, before the first click, so the click and the double-click land
  // on the same spot. The single click also makes the row the clicked one, as it would under a
  // user's hand.
  const QPoint at = RowRect(view, row).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// Presses the icon bar's restore button.
void Restore(TIconForm& bar) {
  // The two events are built by hand and delivered synchronously. The last button argument is the
  // state after the event: left held for the press, none for the release.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(bar.Image3, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(bar.Image3, &release);
}

// The enabled commands, by name, in a fixed order.
QString Enabled(TAnalyzerForm* f) {
  // The order of this array is the order of the names in the result, so an expected string must
  // follow it: load, create, mask, cut, translate, add, save, az, rank, font, back, mode. A name
  // in another place fails the comparison even when the right commands are open.
  const std::pair<const char*, bool> controls[] = {
      {"load", f->Button1->IsEnabled()},       {"create", f->Button2->IsEnabled()},
      {"mask", f->Button4->IsEnabled()},       {"cut", f->Button5->IsEnabled()},
      {"translate", f->Button3->IsEnabled()},  {"add", f->Button6->IsEnabled()},
      {"save", f->Button7->IsEnabled()},       {"az", f->Button10->IsEnabled()},
      {"rank", f->Button11->IsEnabled()},      {"font", f->Button8->IsEnabled()},
      {"back", f->Button9->IsEnabled()},       {"mode", f->CheckBox3->isEnabled()},
  };
  QStringList on;
  for (const auto& [name, enabled] : controls) {
    if (enabled) on << name;
  }
  return on.join(' ');
}

// A text whose words repeat "in the morning" three times among enough
// distinct words for phrases of every length to be looked for.
const char* const kMornings =
    "We walk in the morning. They run in the morning, and she swims in the morning. "
    "Apples bananas cherries dates elderberries figs grapes honeydew kiwis lemons mangos "
    "nectarines oranges papayas quinces raspberries strawberries tangerines.";

// Walks one window through its states and compares the whole set of open commands each time, so a
// command wrongly left open fails as surely as one wrongly closed. Each step starts from the state
// the previous one left, so the steps cannot be reordered.
TEST(AnalyzerWindow, CommandsFollowTheListsState) {
  AnalyzerRun r;
  r.InAnalyzer([&] {
    auto* f = r.form();
    EXPECT_EQ(Enabled(f), "load font back") << "first showing";
    EXPECT_FALSE(f->Memo1->isVisible());
    r.Load("The cat saw the cat.");
    EXPECT_EQ(Enabled(f), "load create font back") << "text loaded";
    EXPECT_TRUE(f->Memo1->isVisible());
    r.Create();
    EXPECT_EQ(Enabled(f), "load mask cut add save az font back mode") << "list created, not empty";
    EXPECT_FALSE(f->Memo1->isVisible());
    f->Button10->Click();
    // The A -> Z view closes "cut", which works by rank position, and swaps "az" for "rank". The
    // mask stays available in both views.
    EXPECT_EQ(Enabled(f), "load mask add save rank font back mode") << "A -> Z view";
    f->Button11->Click();
    EXPECT_EQ(Enabled(f), "load mask cut add save az font back mode") << "rank view";
    r.Press(f->Button6);
    EXPECT_EQ(Enabled(f), "load mask cut save az font back mode") << "added to the exercise";
    // The text holds nothing but numbers, which are not listed, so creation succeeds with an empty
    // list. "mask" stays open even so, while "az" and "mode" close; a list emptied later by the
    // mask keeps those two open.
    r.LoadAndCreate("1 2 3, 4.");
    EXPECT_EQ(Enabled(f), "load mask font back") << "list created, empty";
  });
}

TEST(AnalyzerWindow, AMaskThatEmptiesTheListClosesTheCommandsThatNeedOne) {
  AnalyzerRun r;
  FakeVocabularyWindow::Install(*r.run.context);
  // Set before the window opens, so that "translate" is among the open commands once the list is
  // made, and its closing can be seen when the list becomes empty.
  r.run.context->VocabularyOpen = true;
  r.InAnalyzer([&] {
    auto* f = r.form();
    // The three distinct words, the, a and and, are exactly the default mask, so applying it
    // leaves nothing.
    r.LoadAndCreate("The a and the");
    EXPECT_EQ(Enabled(f), "load mask cut translate add save az font back mode");
    r.Press(f->Button4);
    EXPECT_EQ(r.Items(), QStringList{});
    EXPECT_EQ(f->Label9->text(), "0");
    EXPECT_EQ(Enabled(f), "load mask az font back mode");
  });
}

TEST(AnalyzerWindow, TranslateIsOpenOnlyForAListMadeBesideTheVocabulary) {
  for (bool vocabularyOpen : {false, true}) {
    SCOPED_TRACE(vocabularyOpen ? "vocabulary in use" : "no vocabulary");
    AnalyzerRun r;
    auto* vocabulary = FakeVocabularyWindow::Install(*r.run.context);
    r.run.context->VocabularyOpen = vocabularyOpen;
    r.InAnalyzer([&] {
      r.LoadAndCreate("cat");
      EXPECT_EQ(r.form()->Button3->IsEnabled(), vocabularyOpen);
    });
    // Every showing closes it again; the list stays.
    r.InAnalyzer([&] {
      EXPECT_FALSE(r.form()->Button3->IsEnabled());
      EXPECT_EQ(r.Items(), QStringList{"cat     > 1"});
    });
    // The main window closes the vocabulary window before each mode and shows
    // it again when it comes back.
    const QStringList companion = {"close", "begin companion", "end companion", "show",
                                   "close", "begin companion", "end companion", "show"};
    // Two showings were made above, and each gives the same four calls, hence eight. Without a
    // vocabulary in use no call may reach its window at all.
    EXPECT_EQ(vocabulary->calls, vocabularyOpen ? companion : QStringList{});
  }
}

TEST(AnalyzerWindow, CreatesTheRankedListWithItsCounters) {
  struct Case {
    const char* name;
    std::string text;
    bool words;
    bool phrases;
    QStringList items;
    QString symbols;
    QString wordsTotal;
  };
  // The first row shows the tie rule: "the" and "cat" both count 2 and "the" came first. The
  // second shows the spelling rule: "Paris" and "PARIS" both start with a capital, so the first
  // spelling stays, while "Cat" and "cat" start differently and are listed as "cat". The last two
  // columns are the window's own counters, not plain counts of the text: the 20 characters and
  // five words of the first row are shown as 30 and 8.
  const Case cases[] = {
      {"equal counts keep first occurrence", "The cat saw the cat.", true, false,
       {"the     > 2", "cat     > 2", "saw     > 1"}, "30", "8"},
      {"first spelling unless another starts differently", "Paris and PARIS\r\nCat and cat", true, false,
       {"Paris     > 2", "and     > 2", "cat     > 2"}, "38", "9"},
      {"numbers dropped, inner signs kept", "3.14 and 100% e.g. .net", true, false,
       {"and     > 1", "e.g     > 1", "net     > 1"}, "34", "7"},
      {"the sentinel is never listed", "zzz ZZZ cat", true, false, {"cat     > 1"}, "22", "6"},
      {"phrases only", kMornings, false, true, {"in the morning     > 3"}, "244", "40"},
      {"neither box: nothing is made", "The cat saw the cat.", false, false, {}, "30", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnalyzerRun r;
    r.InAnalyzer([&] {
      auto* f = r.form();
      r.LoadAndCreate(c.text, c.words, c.phrases);
      EXPECT_EQ(r.Items(), c.items);
      EXPECT_EQ(f->Label6->text(), c.symbols);
      EXPECT_EQ(f->Label3->text(), c.wordsTotal);
      EXPECT_EQ(f->Label9->text(), QString::number(c.items.size()));
      // With neither box ticked nothing is counted, so the prepared text stays and "create"
      // remains open for another try. The word counter is then 0 although the character counter,
      // filled when the text was loaded, shows 30.
      const bool made = c.words || c.phrases;
      EXPECT_EQ(f->Button2->IsEnabled(), !made) << "creating uses the text up";
      EXPECT_EQ(f->PreparedText().empty(), made);
      EXPECT_EQ(f->ProgressBar1->value(), 0);
    });
  }
}

TEST(AnalyzerWindow, LoadingShowsTheTextAndItsPathOrTheReasonItFailed) {
  AnalyzerRun r;
  r.InAnalyzer([&] {
    auto* f = r.form();
    EXPECT_EQ(f->Label17->text(), "Zelto - Analyzer");
    // Over 60,000 characters: the memo shows the first 60,000, and creating
    // warns first.
    std::string longText;
    while (longText.size() < 70000) longText += "word" + std::to_string(longText.size() % 97) + " ";
    r.Load(longText, "long.txt");
    EXPECT_EQ(f->Label17->text(), QString::fromStdString("Zelto - Analyzer - " + r.run.dir.path() + "/long.txt"));
    EXPECT_EQ(f->Memo1->toPlainText().size(), 60000);
    // The character counter belongs to the prepared text as a whole. It must not be confused with
    // the memo, which stops at 60,000 characters, so the list is made from more than the user can
    // see.
    EXPECT_EQ(f->Label6->text().toInt(), static_cast<int>(f->PreparedText().size()));
    EXPECT_GT(f->PreparedText().size(), 60000u);
    r.Create();
    // The comparison takes in the whole message list, so it also proves that loading this plain
    // ASCII text told nothing.
    EXPECT_EQ(r.run.prompt->messages, QStringList{"The process may take some time, please wait..."});

    // A file that cannot be read: the reason, an empty memo, no text.
    r.run.prompt->fileNames.push_back(QString::fromStdString(r.run.dir.path() + "/missing.txt"));
    // The creation above had hidden the memo, so finding it visible below shows that the failed
    // load brought it back, empty. The error is told through errors, a list apart from messages.
    r.Press(f->Button1);
    ASSERT_EQ(r.run.prompt->errors.size(), 1);
    EXPECT_TRUE(r.run.prompt->errors[0].contains("missing.txt")) << r.run.prompt->errors[0].toStdString();
    EXPECT_TRUE(f->Memo1->isVisible());
    EXPECT_TRUE(f->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(f->PreparedText().empty());

    // A cancelled dialog changes nothing.
    r.Press(f->Button1);
    EXPECT_EQ(r.run.prompt->errors.size(), 1);

    // Characters the list's code page lacks are read as "?" and counted.
    r.run.prompt->messages.clear();
    r.Load("\xE6\x97\xA5\xE6\x9C\xAC cat \xD0\xBA\xD0\xBE\xD1\x82", "utf8.txt");  // two CJK, Cyrillic kept
    // The two characters take six bytes in UTF-8 but are counted as 2, by character. The Cyrillic
    // word exists in the code page and adds nothing to the count. The messages had to be cleared
    // first, as the long text's warning was still there.
    ASSERT_EQ(r.run.prompt->messages.size(), 1);
    EXPECT_TRUE(r.run.prompt->messages[0].startsWith("2 characters")) << r.run.prompt->messages[0].toStdString();
    EXPECT_TRUE(f->Memo1->toPlainText().startsWith(QString::fromUtf8("?? cat кот")));
  });
}

TEST(AnalyzerWindow, AListBeyondItsCapacityKeepsTheHighestRankedAndSaysHowManyWereLeftOut) {
  // 50,010 distinct words, each once but "keep", which comes last and twice.
  std::string text;
  for (int i = 0; i < 50009; ++i) {
    // The number is spelled in base 26 with the lowest digit first: 0 gives "wa", 1 gives "wb", 26
    // gives "wab". The test on the word's size makes the loop run once for 0, which would
    // otherwise give a bare "w". Different numbers give different words, and letters alone keep
    // them clear of the rules for numbers.
    std::string word = "w";
    for (int n = i; n > 0 || word.size() == 1; n /= 26) word += static_cast<char>('a' + n % 26);
    text += word + " ";
  }
  // "keep" stands at the very end of the text, so a list filled in reading order would be full
  // before reaching it. It can come first only if everything is counted and ranked before the
  // surplus is dropped.
  text += "keep keep";
  AnalyzerRun r;
  r.InAnalyzer([&] {
    auto* f = r.form();
    r.LoadAndCreate(text);
    // Of the 50,010 distinct words, 50,001 fit, which leaves the 9 that the message names. They
    // are taken from the words counted once.
    EXPECT_EQ(f->Label9->text(), "50001");
    EXPECT_EQ(f->ListItems().rowCount(), 50001);
    EXPECT_EQ(f->ListItems().Text(0), "keep     > 2");
    ASSERT_EQ(r.run.prompt->messages.size(), 2);  // the long text's warning first
    EXPECT_TRUE(r.run.prompt->messages[1].contains(" 9 ranked lowest")) << r.run.prompt->messages[1].toStdString();
    f->Button10->Click();
    // The other words all begin with "w", so "keep" is first in the alphabet too. The row count
    // shows that changing the view does not bring back what was left out.
    EXPECT_EQ(f->ListItems().Text(0), "keep     > 2");
    EXPECT_EQ(f->ListItems().rowCount(), 50001);
  });
}

TEST(AnalyzerWindow, AToZSortsIgnoringCaseAndRankRestoresTheOrderAndClearsTheIndex) {
  AnalyzerRun r;
  r.InAnalyzer([&] {
    auto* f = r.form();
    // Both orders differ from the reading order and from each other. "Mango" keeps its capital and
    // would come first in a plain byte sort, so its place between banana and zebra proves that
    // case is ignored. In the ranking it precedes banana because it occurs earlier, both counting
    // 1.
    r.LoadAndCreate("Zebra apple Mango zebra banana zebra apple");
    const QStringList ranked = {"zebra     > 3", "apple     > 2", "Mango     > 1", "banana     > 1"};
    EXPECT_EQ(r.Items(), ranked);
    ClickRow(f->ListBox1, 2);
    // Index is counted from zero, so the third row shows "2".
    EXPECT_EQ(f->Edit1->text(), "2");
    f->Button10->Click();
    EXPECT_EQ(r.Items(), (QStringList{"apple     > 2", "banana     > 1", "Mango     > 1", "zebra     > 3"}));
    EXPECT_EQ(f->Edit1->text(), "");
    ClickRow(f->ListBox1, 1);
    EXPECT_EQ(f->Edit1->text(), "") << "no Index in the A -> Z view";
    f->Button11->Click();
    EXPECT_EQ(r.Items(), ranked);
    EXPECT_EQ(f->Edit1->text(), "");
  });
}

TEST(AnalyzerWindow, CutKeepsTheItemsAboveTheClickedOne) {
  std::string text;
  // w0 twenty times, w1 nineteen times, ...: a fixed rank order.
  for (int i = 0; i < 20; ++i) {
    // The inner loop writes word number i 20 - i times: worda 20 times, wordb 19 times, down to
    // wordt once. With no two counts equal, the row number in the rank view is known for each
    // word.
    for (int n = 0; n < 20 - i; ++n) text += "word" + std::string(1, static_cast<char>('a' + i)) + " ";
  }
  struct Case {
    const char* name;
    int clicked;   // -1: none
    int selected;  // the selection the window moves there afterwards; -1: left
    int keys;      // then rows moved by the arrow keys, down (> 0) or up (< 0)
    int kept;
  };
  // The number kept equals the zero-based row that was picked: row 10 leaves 10 items, row 19
  // leaves 19. Row 0 and no pick at all both leave the list whole instead of emptying it. With
  // keys, row 5 and three steps down give 8. Starting with no pick, the first Down reaches row 0
  // and the second row 1, so one item is kept.
  const Case cases[] = {{"eleventh item", 10, -1, 0, 10},
                        {"first item", 0, -1, 0, 20},
                        {"nothing clicked", -1, -1, 0, 20},
                        {"last item", 19, -1, 0, 19},
                        {"Index kept, selection moved to the first item", 5, 0, 0, 20},
                        {"Index kept, selection moved further down", 5, 8, 0, 5},
                        {"the arrow keys pick as a click does", 5, -1, 3, 8},
                        {"up to the first item with the keys", 5, -1, -5, 20},
                        {"the keys alone, from the first row down one", -1, -1, 2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnalyzerRun r;
    r.InAnalyzer([&] {
      auto* f = r.form();
      r.LoadAndCreate(text);
      ASSERT_EQ(r.Items().size(), 20);
      if (c.clicked >= 0) ClickRow(f->ListBox1, c.clicked);
      // Moving the selection from code is not a pick, so Index stays at 5 and moving to row 8
      // still keeps 5 items. Moving it to the first row is the exception: the cut then removes
      // nothing.
      if (c.selected >= 0) f->ListBox1->setCurrentIndex(f->ListItems().index(c.selected));
      for (int k = 0; k < std::abs(c.keys); ++k) QTest::keyClick(f->ListBox1, c.keys > 0 ? Qt::Key_Down : Qt::Key_Up);
      f->Button5->Click();
      EXPECT_EQ(r.Items().size(), c.kept);
      // The visible rows, the list behind them and the counter are held separately, so all three
      // are compared; a cut that reached only the view would pass the first check alone.
      EXPECT_EQ(f->FrequencyList().size(), static_cast<std::size_t>(c.kept));
      EXPECT_EQ(f->Label9->text(), QString::number(c.kept));
      EXPECT_EQ(r.Items().first(), "worda     > 20");
    });
  }
}

TEST(AnalyzerWindow, MaskIsLoadedAppliedEditedAndWrittenBackAtClose) {
  AnalyzerRun r;
  const std::string maskFile = "Wordlistmsk.msk";
  // No mask file exists at first, so the window starts from its default mask, and the file found
  // at the end must have been written by the closing.
  EXPECT_FALSE(r.run.dir.Exists(maskFile));
  r.InAnalyzer([&] {
    auto* f = r.form();
    EXPECT_EQ(r.Mask(), (QStringList{"a", "and", "the"})) << "the default mask";
    EXPECT_EQ(f->Label2->text(), "3");
    r.LoadAndCreate("The cat and a dog. Paris Paris");
    r.Press(f->Button4);
    // Applying the mask writes the rows anew with three spaces before ">", where creation uses
    // five. Expected rows after a mask have to follow that.
    EXPECT_EQ(r.Items(), (QStringList{"Paris   > 2", "cat   > 1", "dog   > 1"}));
    EXPECT_EQ(f->Label9->text(), "3");

    // Add mode: the word lower-cased, once, selected in the mask.
    DoubleClickRow(f->ListBox1, 0);
    // The second double-click on the same word must add nothing, which the list below shows by
    // holding "paris" once.
    DoubleClickRow(f->ListBox1, 0);
    EXPECT_EQ(r.Mask(), (QStringList{"a", "and", "paris", "the"}));
    // Row 2 is where the sorted mask puts the new word: a, and, paris, the.
    EXPECT_EQ(f->ListBox2->currentIndex().row(), 2);
    EXPECT_EQ(f->Label2->text(), "4");
    EXPECT_EQ(r.Items().size(), 3) << "adding to the mask leaves the list";

    // Delete mode in the A -> Z view: that item and its entry, whatever the rank.
    f->CheckBox3->click();
    EXPECT_EQ(f->Label11->text(), "Double-click the word to delete it");
    f->Button10->Click();
    EXPECT_EQ(r.Items(), (QStringList{"cat   > 1", "dog   > 1", "Paris   > 2"}));
    // Row 1 here is "dog", while rank position 1 is "cat". If the view's row were used directly on
    // the ranked list, the wrong entry would go, which is why FrequencyList is compared below as
    // well.
    DoubleClickRow(f->ListBox1, 1);
    EXPECT_EQ(r.Items(), (QStringList{"cat   > 1", "Paris   > 2"}));
    EXPECT_EQ(f->FrequencyList().entries, (std::vector<AnsiString>{"Paris", "cat"}));
    EXPECT_EQ(f->Label9->text(), "2");
    f->CheckBox3->click();
    EXPECT_EQ(f->Label11->text(), "Double-click the word to add it to the Mask");

    // Double-clicks on the mask delete entries; an empty mask closes "Apply mask".
    DoubleClickRow(f->ListBox2, 2);
    EXPECT_EQ(r.Mask(), (QStringList{"a", "and", "the"}));
    // Row 0 is deleted three times, as the remaining lines move up after each. "Apply mask" has to
    // stay open until the last line is gone.
    for (int left = 3; left > 0; --left) {
      EXPECT_TRUE(f->Button4->IsEnabled());
      DoubleClickRow(f->ListBox2, 0);
    }
    EXPECT_EQ(f->Label2->text(), "0");
    EXPECT_FALSE(f->Button4->IsEnabled());
    // The box was switched back to adding, so these two put "cat" and "paris" into the emptied
    // mask. The file read after closing must hold just them, with nothing of the default mask.
    DoubleClickRow(f->ListBox1, 0);
    DoubleClickRow(f->ListBox1, 1);
  });
  EXPECT_EQ(r.run.dir.ReadFile(maskFile), "cat\r\nparis\r\n");
  EXPECT_TRUE(r.run.Main().isVisible());
}

TEST(AnalyzerWindow, MaskLinesFromTheFileAreTakenAsTheyAreAndSurviveMinimising) {
  AnalyzerRun r(1, false, [](TempDir& dir) { dir.WriteFile("Wordlistmsk.msk", "The\r\ncat\r\n"); });
  r.InAnalyzer([&] {
    auto* f = r.form();
    EXPECT_EQ(r.Mask(), (QStringList{"cat", "The"}));
    r.LoadAndCreate("The cat saw the cat.");
    r.Press(f->Button4);
    // "The" in the mask does not remove "the": the list's words are lower-cased for the comparison
    // but the mask's lines are not. Only "cat" goes.
    EXPECT_EQ(r.Items(), (QStringList{"the   > 2", "saw   > 1"})) << "a capital line never matches";
    // Minimising writes nothing; the list and mask wait for the restore.
    DoubleClickRow(f->ListBox1, 1);
    // The steps for the icon bar have to be registered before the click that minimises, because
    // that click returns only once the window has been restored, as the check right after it
    // shows.
    WhenVisible(&r.run.context->Get<TIconForm>(), [&] {
      // "saw" is already in the mask in memory at this moment, so the unchanged file shows that
      // minimising does not write. The addition reaches the file at the final close.
      EXPECT_EQ(r.run.dir.ReadFile("Wordlistmsk.msk"), "The\r\ncat\r\n");
      Restore(r.run.context->Get<TIconForm>());
    });
    f->Image12->Click();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(r.Items(), (QStringList{"the   > 2", "saw   > 1"}));
  });
  EXPECT_EQ(r.run.dir.ReadFile("Wordlistmsk.msk"), "cat\r\nsaw\r\nThe\r\n");
}

TEST(AnalyzerWindow, BackAndCloseBothWriteTheMaskAndOnlyCloseEndsTheProgram) {
  for (bool closeProgram : {false, true}) {
    SCOPED_TRACE(closeProgram ? "x" : "Back to main window");
    AnalyzerRun r;
    r.InAnalyzer([&] {
      auto* f = r.form();
      EXPECT_FALSE(f->Image63->Spot()->isVisible()) << "the column holds the way back";
      r.LoadAndCreate("Zebu");
      // Adds "zebu" to the mask, so the file checked below differs from the default mask and can
      // only come from this closing.
      DoubleClickRow(f->ListBox1, 0);
      // The main window is expected to appear where the analyzer was left. The position is set by
      // hand so that a match cannot come from a default placement.
      f->move(120, 90);
      (closeProgram ? f->Image5 : f->Button9)->Click();
      EXPECT_FALSE(f->isVisible());
    });
    EXPECT_EQ(r.run.dir.ReadFile("Wordlistmsk.msk"), "a\r\nand\r\nthe\r\nzebu\r\n");
    EXPECT_EQ(r.run.quit, closeProgram);
    EXPECT_EQ(r.run.Main().isVisible(), !closeProgram);
    EXPECT_EQ(r.run.Main().pos(), QPoint(120, 90));
  }
}

TEST(AnalyzerWindow, AMaskFileThatCannotBeWrittenIsReportedAndTheWindowStillCloses) {
  // A read-only file: read at the start, not replaced at the end.
  AnalyzerRun r(1, false, [](TempDir& dir) {
    dir.WriteFile("Wordlistmsk.msk", "the\r\n");
    std::filesystem::permissions(dir.path() + "/Wordlistmsk.msk", std::filesystem::perms::owner_read);
  });
  r.InAnalyzer([&] {
    EXPECT_EQ(r.Mask(), (QStringList{"the"}));
    r.LoadAndCreate("Zebu");
    // Changes the mask, so the closing has something to write and meets the read-only file. The
    // old content must survive whole, and the failure must not keep the main window from coming
    // back.
    DoubleClickRow(r.form()->ListBox1, 0);
  });
  ASSERT_EQ(r.run.prompt->errors.size(), 1);
  EXPECT_TRUE(r.run.prompt->errors[0].contains("Wordlistmsk.msk")) << r.run.prompt->errors[0].toStdString();
  EXPECT_EQ(r.run.dir.ReadFile("Wordlistmsk.msk"), "the\r\n");
  EXPECT_TRUE(r.run.Main().isVisible());
}

TEST(AnalyzerWindow, AMaskFileReadWithLossOrNotAtAllIsToldOnceAndNeverWrittenOverUnasked) {
  // The two rows cover different dangers. In the first the mask is left alone, so writing it back
  // would replace the user's "é" by "?". In the second the learner does change the mask, but it
  // grew from the default one because the file was unreadable, so it must not be written and no
  // error may appear either.
  const struct {
    const char* name;
    const char* file;      // the mask file, or a file in a folder of its name
    std::string content;
    const char* told;      // in the one message
    QStringList mask;
    bool changed;          // the learner adds a word to the mask
  } cases[] = {
      {"characters outside the code page", "Wordlistmsk.msk", "\xC3\xA9\r\nthe\r\n",
       "1 character of the mask file", {"?", "the"}, false},
      {"a folder in the file's place", "Wordlistmsk.msk/keep", "x", "could not be read", {"a", "and", "the"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnalyzerRun r(1, false, [&c](TempDir& dir) { dir.WriteFile(c.file, c.content); });
    r.InAnalyzer([&] {
      EXPECT_EQ(r.Mask(), c.mask);
      if (c.changed) {
        r.LoadAndCreate("Zebu");
        DoubleClickRow(r.form()->ListBox1, 0);
        EXPECT_EQ(r.Mask().size(), 4);
      }
    });
    // A second showing without any step: the message count below must still be 1, so the notice is
    // not repeated for each showing.
    r.InAnalyzer([] {});
    ASSERT_EQ(r.run.prompt->messages.size(), 1);
    EXPECT_TRUE(r.run.prompt->messages[0].contains(c.told)) << r.run.prompt->messages[0].toStdString();
    EXPECT_TRUE(r.run.prompt->errors.isEmpty());
    EXPECT_EQ(r.run.dir.ReadFile(c.file), c.content);
  }
}

TEST(AnalyzerWindow, TranslatesThroughTheVocabularyAndBlocksTheMaskAfterwards) {
  AnalyzerRun r;
  auto* vocabulary = FakeVocabularyWindow::Install(*r.run.context);
  vocabulary->AddEntry("bank (river)", "", "shore");
  vocabulary->AddEntry("cat", "", "feline");
  // Forgets the calls made up to here, so the list compared after the showing holds only what the
  // analyzer mode itself caused.
  vocabulary->calls.clear();
  r.run.context->VocabularyOpen = true;
  r.InAnalyzer([&] {
    auto* f = r.form();
    r.LoadAndCreate("bank cat dog bank");
    r.Press(f->Button3);
    EXPECT_TRUE(f->ListTranslated());
    // "bank" finds the entry "bank (river)", so a note in brackets does not stand in the way of a
    // match. "dog" has no entry and stays untranslated, which is why the label counts 2. The
    // counts are missing from the rows until the view is changed.
    EXPECT_EQ(r.Items(), (QStringList{"bank = shore", "cat = feline", "dog"}));
    EXPECT_EQ(f->Label11->text(), "2 words were translated");
    EXPECT_FALSE(f->Button4->IsEnabled());
    EXPECT_FALSE(f->CheckBox3->isEnabled());
    // Double-clicks do nothing now; Rank shows the counts again.
    DoubleClickRow(f->ListBox1, 2);
    EXPECT_EQ(r.Mask().size(), 3);
    f->Button10->Click();
    f->Button11->Click();
    // Switching to A -> Z and back rebuilds the rows, now with both the translation and the count.
    EXPECT_EQ(r.Items()[0], "bank = shore     > 2");
    // Added with the translations.
    r.Press(f->Button6);
    const TVoc& words = *r.run.context->ActiveWordList;
    // The list is searched by word because it also holds w0, and the position of an added word
    // depends on the order of the list.
    bool found = false;
    for (std::uint16_t i = 1; i <= words.EntryCount; ++i) {
      const WordEntry entry = words.GetEntry(i);
      if (entry.word == "bank") {
        found = true;
        EXPECT_EQ(entry.translation, "shore");
      }
    }
    EXPECT_TRUE(found);
  });
  EXPECT_EQ(vocabulary->calls, (QStringList{"close", "begin companion", "end companion", "show"}));
  // Every showing clears the mark: double-clicks act on the translated list.
  r.InAnalyzer([&] {
    EXPECT_FALSE(r.form()->ListTranslated());
    // Row 2 is "dog", the row whose double-click was ignored during the first showing. Now it does
    // reach the mask, although the list still carries its translations.
    DoubleClickRow(r.form()->ListBox1, 2);
    EXPECT_EQ(r.Mask(), (QStringList{"a", "and", "dog", "the"}));
  });
}

TEST(AnalyzerWindow, MinimisingClosesTheVocabularyWindowAndRestoringBringsItBack) {
  AnalyzerRun r;
  auto* vocabulary = FakeVocabularyWindow::Install(*r.run.context);
  r.run.context->VocabularyOpen = true;
  r.InAnalyzer([&] {
    auto& iconBar = r.run.context->Get<TIconForm>();
    WhenVisible(&iconBar, [&] {
      EXPECT_EQ(iconBar.RestoreTarget, RestoreTarget::Analyzer);
      // So far the window was closed for the mode, became a companion and was closed again by
      // minimising. Restoring then adds a second "begin companion", and leaving the mode ends it
      // with a single "end companion" and "show".
      EXPECT_EQ(vocabulary->calls, (QStringList{"close", "begin companion", "close"}));
      Restore(iconBar);
    });
    r.form()->Image12->Click();
  });
  EXPECT_EQ(vocabulary->calls,
            (QStringList{"close", "begin companion", "close", "begin companion", "end companion", "show"}));
}

TEST(AnalyzerWindow, AddToExerciseSkipsHeldWordsAndRefusesTooLongALists) {
  struct Case {
    const char* name;
    int held;       // entries w0, w1, ... in the active list
    int listWords;  // distinct words of the text
    bool accepted;
    const char* known;  // the first word of the text, held already in lower case
  };
  // In the first row 990 held words and seven listed ones, one of them already held, make 996
  // entries. The known word is written with a capital in the text and held in lower case, so it is
  // recognised only if case is ignored. "W2" names the last of the three held entries, to catch a
  // search that stops one short.
  const Case cases[] = {{"990 + 7 fits", 990, 7, true, "W1"}, {"990 + 8 does not", 990, 8, false, "W1"},
                        {"small", 3, 5, true, "W1"}, {"the list's last entry is held too", 3, 5, true, "W2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnalyzerRun r(c.held);
    r.InAnalyzer([&] {
      auto* f = r.form();
      // The known word is held already; the other words are new.
      std::string text = c.known;
      // The letters start at "b" because i starts at 1, so the new words are newb, newc and so on.
      // They sort before the held w words, which makes "newb" entry 1.
      for (int i = 1; i < c.listWords; ++i) text += " new" + std::string(1, static_cast<char>('a' + i));
      r.LoadAndCreate(text);
      r.Press(f->Button6);
      const TVoc& words = *r.run.context->ActiveWordList;
      if (c.accepted) {
        EXPECT_EQ(words.EntryCount, c.held + c.listWords - 1);
        EXPECT_TRUE(r.run.prompt->messages.isEmpty());
        EXPECT_EQ(r.run.prompt->beeps, 1);
        EXPECT_FALSE(f->Button6->IsEnabled());
        EXPECT_EQ(words.GetEntry(1).word, "newb");
        EXPECT_EQ(words.GetEntry(1).translation, "");
        // The held entry is not added again over itself: it keeps its translation.
        int known = 0;
        for (std::uint16_t i = 1; i <= words.EntryCount; ++i) {
          if (words.GetEntry(i).word == cp1251::ToLower(c.known)) {
            ++known;
            // The "x" comes from AnalyzerRun. An entry added again from the list would have an
            // empty translation, as "newb" has.
            EXPECT_EQ(words.GetEntry(i).translation, "x");
          }
        }
        EXPECT_EQ(known, 1);
      } else {
        // A refusal is complete: none of the words that would still have fitted is added, and no
        // beep is heard.
        EXPECT_EQ(words.EntryCount, c.held);
        EXPECT_EQ(r.run.prompt->messages, QStringList{"Too many words in the list."});
        EXPECT_EQ(r.run.prompt->beeps, 0);
      }
    });
  }
}

TEST(AnalyzerWindow, SavesTheEntriesOneALineAddingTxtWhenThePathHasNoDot) {
  struct Case {
    const char* chosen;
    const char* written;
  };
  const Case cases[] = {{"name", "name.txt"}, {"list.dat", "list.dat"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    AnalyzerRun r;
    r.InAnalyzer([&] {
      r.LoadAndCreate("The cat saw the cat.");
      r.run.prompt->fileNames.push_back(QString::fromStdString(r.run.dir.path() + "/" + c.chosen));
      r.form()->Button7->Click();
      // The words are saved in rank order without their counts, each line ending in CR LF, the
      // last one too.
      EXPECT_EQ(r.run.dir.ReadFile(c.written), "the\r\ncat\r\nsaw\r\n");
      // Cancelled: nothing more is written.
      r.form()->Button7->Click();
      // Unwritable (a folder in the way): a message naming the file, the folder intact.
      r.run.dir.WriteFile("blocked.txt/keep", "x");
      // WriteFile has made a folder named blocked.txt by placing a file inside it, so saving to
      // that path must fail. Exactly one error also confirms that the cancelled save before it
      // reported nothing.
      r.run.prompt->fileNames.push_back(QString::fromStdString(r.run.dir.path() + "/blocked.txt"));
      r.form()->Button7->Click();
      ASSERT_EQ(r.run.prompt->errors.size(), 1);
      EXPECT_TRUE(r.run.prompt->errors[0].contains("blocked.txt"));
      EXPECT_EQ(r.run.dir.ReadFile("blocked.txt/keep"), "x");
    });
  }
}

TEST(AnalyzerWindow, ClosingDuringALongCreationStopsItAndKeepsTheText) {
  // Many distinct words with phrases: work enough to be caught running.
  std::string text;
  for (int i = 0; text.size() < 3000000; ++i) {
    // The three numbers run through cycles of different length, 40,000, 7 and 13, which gives many
    // distinct words and ever new neighbours for the phrase search.
    text += "w" + std::to_string(i % 40000) + " x" + std::to_string(i % 7) + " y" + std::to_string(i % 13) + ". ";
  }
  AnalyzerRun r;
  r.InAnalyzer([&] {
    auto* f = r.form();
    r.Load(text);
    f->CheckBox2->setChecked(true);
    // Click is used here and not Press, which would wait until the work had ended and leave
    // nothing to stop.
    f->Button2->Click();
    // The counting runs off the window's thread: the click has returned.
    EXPECT_TRUE(f->Working());
    EXPECT_FALSE(f->Button1->IsEnabled());
    EXPECT_FALSE(f->Button2->IsEnabled());
    // The window goes on handling events, and the bar moves with the work.
    QSignalSpy moved(f->ProgressBar1, &QProgressBar::valueChanged);
    while (f->Working() && moved.isEmpty()) moved.wait(50);
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_GT(moved.first().first().toInt(), 0);
    f->Button9->Click();
  });
  // The run was stopped without a result, so the list stays empty but the prepared text is kept,
  // unlike after a finished creation. "create" is therefore open for a new attempt, and the bar
  // must not stay at the value it had reached.
  auto* f = r.form();
  EXPECT_FALSE(f->Working());
  EXPECT_TRUE(f->FrequencyList().empty());
  EXPECT_FALSE(f->PreparedText().empty());
  EXPECT_TRUE(f->Button1->IsEnabled());
  EXPECT_TRUE(f->Button2->IsEnabled());
  EXPECT_EQ(f->ProgressBar1->value(), 0);
  EXPECT_TRUE(r.run.Main().isVisible());
  QApplication::processEvents();  // late reports of the stopped run change nothing
  EXPECT_TRUE(f->Button2->IsEnabled());
  EXPECT_EQ(f->ProgressBar1->value(), 0);
}

// Loading, creating, the mask, translating and adding run beside the window:
// the click returns at once, the commands wait, and the bar follows the work
// and is back at 0 when it ends.
TEST(AnalyzerWindow, TheBarFollowsEveryLongOperationWhileTheWindowStaysResponsive) {
  AnalyzerRun r;
  auto* vocabulary = FakeVocabularyWindow::Install(*r.run.context);
  vocabulary->AddEntry("w1", "", "one");
  r.run.context->VocabularyOpen = true;
  std::string text;
  for (int i = 0; i < 300; ++i) text += "w" + std::to_string(i) + " ";
  r.run.dir.WriteFile("words.txt", text);
  // The file is queued directly, since the Load helper would wait for the work to end, and the
  // loop below has to look at the window while it runs.
  r.run.prompt->fileNames.push_back(QString::fromStdString(r.run.dir.path() + "/words.txt"));
  r.InAnalyzer([&] {
    auto* f = r.form();
    const struct {
      const char* name;
      PictureButton* button;
    } steps[] = {{"load", f->Button1}, {"create", f->Button2}, {"mask", f->Button4},
                 {"translate", f->Button3}, {"add", f->Button6}};
    // The order of the steps matters: creating needs the loaded text, the mask needs the list and
    // is closed after translating, and adding comes last. Both spies are made anew before each
    // click, so the values belong to that step alone.
    for (const auto& step : steps) {
      SCOPED_TRACE(step.name);
      QSignalSpy moved(f->ProgressBar1, &QProgressBar::valueChanged);
      QSignalSpy ended(f, &TAnalyzerForm::workEnded);
      step.button->Click();
      EXPECT_TRUE(f->Working());
      EXPECT_FALSE(f->Button1->IsEnabled());
      EXPECT_FALSE(step.button->IsEnabled());
      ASSERT_TRUE(ended.wait(20000));
      int highest = 0;
      for (const auto& value : moved) highest = std::max(highest, value.first().toInt());
      EXPECT_GT(highest, 0);
      ASSERT_FALSE(moved.isEmpty());
      // The bar reports only changes of its value, so a last report of 0 means that it had moved
      // and came back.
      EXPECT_EQ(moved.last().first().toInt(), 0);
      EXPECT_TRUE(f->Button1->IsEnabled());
    }
    EXPECT_EQ(f->Label11->text(), "1 words were translated");
    // The text holds w0 to w299. The default mask removes none of them, w0 was in the list from
    // the start, and the other 299 are added.
    EXPECT_EQ(r.run.context->ActiveWordList->EntryCount, 300);  // w0 was held
  });
}

// A message that counts is singular for one, and Russian has its three forms.
TEST(AnalyzerWindow, CountMessagesTakeTheFormOfTheirCount) {
  const struct {
    bool russian;
    const char* mask;  // told at the first showing of a mask file with one "é"
    std::vector<std::pair<int, const char*>> texts;
  } languages[] = {
      {false,
       "1 character of the mask file %1 cannot be shown in the list's code page and was read as \"?\". "
       "The file is written again only when the mask is changed.",
       {{1, "1 character of the text cannot be shown in the list's code page and was read as \"?\"."},
        {2, "2 characters of the text cannot be shown in the list's code page and were read as \"?\"."}}},
      {true,
       "1 символ файла маски %1, которого нет в кодовой странице списка, прочитан как \"?\". "
       "Файл будет записан заново, только если маска изменится.",
       {{1, "1 символ текста, которого нет в кодовой странице списка, прочитан как \"?\"."},
        {3, "3 символа текста, которых нет в кодовой странице списка, прочитаны как \"?\"."},
        {5, "5 символов текста, которых нет в кодовой странице списка, прочитаны как \"?\"."},
        {12, "12 символов текста, которых нет в кодовой странице списка, прочитаны как \"?\"."},
        {21, "21 символ текста, которого нет в кодовой странице списка, прочитан как \"?\"."}}},
  };
  // The Russian counts are chosen for the form they take: 1 and 21 use the singular, 3 the second
  // form, 5 and 12 the third. 12 is there because it ends in 2 and yet does not follow 2 or 3, and
  // 21 because it follows 1 although it is more than one.
  for (const auto& language : languages) {
    SCOPED_TRACE(language.russian ? "Russian" : "English");
    AnalyzerRun r(1, language.russian, [](TempDir& dir) { dir.WriteFile("Wordlistmsk.msk", "\xC3\xA9\r\n"); });
    r.InAnalyzer([&] {
      const QString maskPath = QString::fromStdString(r.run.dir.path() + "/Wordlistmsk.msk");
      ASSERT_EQ(r.run.prompt->messages.size(), 1);
      EXPECT_EQ(r.run.prompt->messages[0], QString::fromUtf8(language.mask).arg(maskPath));
      for (const auto& [count, told] : language.texts) {
        // Clears the notice about the mask file, and in later rounds the one of the previous
        // count, so each comparison sees a single message.
        r.run.prompt->messages.clear();
        std::string text = "cat ";
        for (int i = 0; i < count; ++i) text += "\xE6\x97\xA5";  // a character the code page lacks
        r.Load(text);
        EXPECT_EQ(r.run.prompt->messages, QStringList{QString::fromUtf8(told)}) << count;
      }
    });
  }
}

TEST(AnalyzerWindow, CaptionsFollowTheInterfaceLanguageAndTheFontToggles) {
  for (bool russian : {false, true}) {
    SCOPED_TRACE(russian ? "Russian" : "English");
    AnalyzerRun r(1, russian);
    r.InAnalyzer([&] {
      auto* f = r.form();
      EXPECT_EQ(f->Button2->Caption()->text(), russian ? QString::fromUtf8("Создать словарь") : "Create word list");
      EXPECT_EQ(f->Label15->text(), russian ? QString::fromUtf8("Маска") : "Mask (words to delete)");
      EXPECT_EQ(f->Button9->Caption()->text(), russian ? QString::fromUtf8("В главное окно") : "Back to main window");
      EXPECT_EQ(f->Button10->Caption()->text(), "A -> Z");
      EXPECT_EQ(f->FontChoice(), 1);
      EXPECT_EQ(f->ListBox1->font().family(), r.run.context->Main.Font1);
      // Leaves the second font chosen when the window closes, so the showing after this one proves
      // that the choice is reset and not remembered.
      f->Button8->Click();
      EXPECT_EQ(f->FontChoice(), 2);
      EXPECT_EQ(f->Memo1->font().family(), r.run.context->Main.Font2);
    });
    // Every showing starts with the studied language's font.
    r.InAnalyzer([&] { EXPECT_EQ(r.form()->FontChoice(), 1); });
  }
}

TEST(AnalyzerTexts, EveryTextForBothLanguagesHasBothForms) {
  ExpectBothLanguages<AnalyzerText>(
      "analyzer",
      {"Zelto - Analyzer", "Zelto - Analyzer - ", "A -> Z", "Font", "Index", "Add/Delete", ">>",
       "Поменять шрифт", "Subtract Word from Mask List", "Load any text file", "Create new list",
       "Subtract mask list", "Delete all items after Index", "Translate list using active vocabulary",
       "Add list to active word list", "Save list as a text", "Double-click the word to add it to the Mask",
       "Double-click the word to delete it", "Double-click the word to delete it ", "Text files (*.txt *.TXT)",
       "Progress"});
}

}  // namespace
}  // namespace zelto::test
