// The progress window: made on first use, opened from the catalogue's
// context menu and by Ctrl+P, showing a list's figures as the core reckons
// them, in either language, and changing no file and not the active list.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QScrollArea>
#include <QTest>
#include <filesystem>
#include <map>

#include "GlsBuilder.h"
#include "GuiTestSupport.h"
#include "TextTableCheck.h"
#include "core/store/ProgressFigures.h"
#include "progress/ProgressTexts.h"
#include "progress/ProgressUnit.h"
#include "shell/MainUnit.h"

namespace zelto::test {
namespace {

// The day on which the figures are reckoned. Scores age up to it and the forecast counts from it,
// so a change here also changes the date expected for day 4.
constexpr double kNow = 46000.5;

// Five entries of En -> Ru. As loaded on kNow: slot 0 learnt by apple, bread
// and egg, new for cheese and dog; apple's slot 0 (level 1, two days old)
// falls on day 8, egg's (level 0, today) on day 4; cheese's slot 1 (level 1,
// five days old) on day 5, apple's slot 1 (5 at level 0, today) on day 10.
std::string VerbsFile() {
  // The arguments after the entry are slot, score, level and date of the last exercise. A score of
  // 3 or more counts as learnt and a lower one above 0 as in progress, after ageing: bread's 3 in
  // slot 2 drops to 2 in 20 days, whereas apple's 3 at level 3 in slot 4 is still learnt after
  // 400. The tests below read their expected numbers from here.
  GlsBuilder file("En", "Ru");
  auto& apple = file.Entry("apple", "", "yabloko", kNow);
  GlsBuilder::SetProgress(apple, 0, 3, 1, kNow - 2);
  GlsBuilder::SetProgress(apple, 1, 5, 0, kNow);
  GlsBuilder::SetProgress(apple, 2, 2, 0, kNow);
  GlsBuilder::SetProgress(apple, 4, 3, 3, kNow - 400);
  auto& bread = file.Entry("bread", "", "khleb", kNow);
  GlsBuilder::SetProgress(bread, 0, 4, 1, kNow);
  GlsBuilder::SetProgress(bread, 1, 1, 0, kNow);
  GlsBuilder::SetProgress(bread, 2, 3, 1, kNow - 20);  // ages to 2: in progress
  auto& cheese = file.Entry("cheese", "", "syr", kNow);
  GlsBuilder::SetProgress(cheese, 1, 3, 1, kNow - 5);
  file.Entry("dog", "", "sobaka", kNow);
  GlsBuilder::SetProgress(file.Entry("egg", "", "yaytso", kNow), 0, 3, 0, kNow);
  return file.Bytes();
}

// Both nouns are learnt in slot 3 only, at level 1 and today, so this list has nothing coming back
// within 30 days. It is the counterpart to Verbs, which has four such days.
std::string NounsFile() {
  GlsBuilder file("De", "Ru");
  for (const char* word : {"Haus", "Katze"}) GlsBuilder::SetProgress(file.Entry(word, "", "x", kNow), 3, 4, 1, kNow);
  return file.Bytes();
}

// Every file of the program folder with its content and time of change.
std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> FilesOf(const TempDir& dir) {
  std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
    // Folders are passed over, as only files have content to compare.
    if (!entry.is_regular_file()) continue;
    const auto relative = std::filesystem::relative(entry.path(), dir.path()).string();
    // The time is kept beside the content so that a file written again with the same bytes is
    // noticed too.
    files[relative] = {dir.ReadFile(relative), entry.last_write_time()};
  }
  return files;
}

// Starts the program with a catalogue of two good lists and one unreadable one, and gives the
// tests the steps they share: right-clicking a row, choosing the menu item and checking the window
// while it is open. What is to happen in a window or menu is registered first, then the action
// that opens it follows.
class ProgressWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    run.dir.WriteFile("Data/Verbs.gls", VerbsFile());
    run.dir.WriteFile("Data/Nouns.gls", NounsFile());
    // An empty file stands in the catalogue like the others but cannot be read as a word list.
    run.dir.WriteFile("Data/Broken.gls", "");
    run.WriteCatalogue({"Verbs", "Nouns", "Broken"});
    run.Start();
  }
  TMainForm& main() { return run.Main(); }
  // Null until the window has been used for the first time. Asking does not make it, which the
  // tests of its first use rely on.
  TProgressForm* progress() {
    return static_cast<TProgressForm*>(run.context->WindowIfMade(WindowId::Progress));
  }
  // Null when no row has exactly this name.
  QListWidgetItem* Row(const QString& name) {
    const auto found = main().ListBox1->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
  }
  // A right click on the row: the context menu opens; choose picks its item.
  void RightClick(const QString& name, std::function<void(QMenu*)> choose) {
    QListWidgetItem* row = Row(name);
    ASSERT_TRUE(row);
    // Registered before the event is sent, because the menu opens while the event is handled.
    WhenVisible(main().PopupMenu1, [this, choose] { choose(main().PopupMenu1); });
    const QPoint at = main().ListBox1->visualItemRect(row).center();
    // The event goes to the viewport, since the row's rectangle is given in the viewport's
    // coordinates; the global position is passed along as a real right click would have it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, main().ListBox1->viewport()->mapToGlobal(at));
    QApplication::sendEvent(main().ListBox1->viewport(), &event);
  }
  // Takes the first item by keyboard: it is made the active one and Return triggers it.
  static void ChooseProgress(QMenu* menu) {
    menu->setActiveAction(menu->actions().front());
    QTest::keyClick(menu, Qt::Key_Return);
  }
  // The chip of a list; the catalogue lists its rows in its own order.
  static progressview::ListChip* ChipOf(TProgressForm& form, const QString& name) {
    for (auto* chip : form.Chips) {
      if (chip->ListName() == name) return chip;
    }
    // The failure is recorded and the first chip returned, so callers can go on without a null
    // check. This needs at least one chip in the window.
    ADD_FAILURE() << "no chip for " << name.toStdString();
    return form.Chips.front();
  }
  // The position among the chips is the row number that ShowRow takes.
  static int RowOf(TProgressForm& form, const QString& name) {
    const auto& chips = form.Chips;
    return static_cast<int>(std::find(chips.begin(), chips.end(), ChipOf(form, name)) - chips.begin());
  }
  // Runs check on the progress window once it shows, then closes it.
  void WhenProgressShows(std::function<void(TProgressForm&)> check) {
    // The window is closed after check even when an ASSERT in it has returned early, so the action
    // that opened the window can finish.
    WhenVisible(*run.context, WindowId::Progress, [check](QWidget* window) {
      auto& form = *static_cast<TProgressForm*>(window);
      check(form);
      form.close();
    });
  }

  AppRun run{kNow};
};

// Closing only hides the window: afterwards it still exists and is no longer visible.
TEST_F(ProgressWindow, IsNotMadeAtStartButOnItsFirstUse) {
  EXPECT_EQ(progress(), nullptr);
  bool shown = false;
  WhenProgressShows([&](TProgressForm&) { shown = true; });
  RightClick("Verbs", ChooseProgress);
  EXPECT_TRUE(shown);
  ASSERT_NE(progress(), nullptr);
  EXPECT_FALSE(progress()->isVisible());
}

TEST_F(ProgressWindow, ContextMenuShowsTheRowsListAndLeavesEveryFileAndTheActiveListAlone) {
  // The open list is deliberately not the one clicked first, so a window that followed the active
  // list would show Nouns twice.
  run.OpenList("Nouns");
  auto& list = *run.context->ActiveWordList;
  list.SetScores(1, {1, 2, 3, 4, 5});  // unsaved changes of the open list
  const auto scoresBefore = list.GetScores(1);
  // Taken after the scores were set and before the window opens, so any difference later comes
  // from the window.
  const auto filesBefore = FilesOf(run.dir);
  const QStringList messagesBefore = run.prompt->messages;  // the start's own

  QString menuText;
  QStringList shown;
  auto record = [&](TProgressForm& form) { shown << form.ShownList(); };
  WhenProgressShows(record);
  // The text is read before the item is chosen, while the menu is still open.
  RightClick("Verbs", [&](QMenu* menu) {
    menuText = menu->actions().front()->text();
    ChooseProgress(menu);
  });
  // The first right click made the window; the second finds it.
  WhenProgressShows(record);
  RightClick("Nouns", ChooseProgress);

  EXPECT_EQ(menuText, QString::fromUtf8("Progress…"));
  EXPECT_EQ(shown, (QStringList{"Verbs", "Nouns"}));
  EXPECT_EQ(run.context->Main.ActiveListName, "Nouns");
  EXPECT_EQ(main().Label17->text(), "Zelto - Nouns");
  EXPECT_EQ(list.ListName, "Nouns");
  // The change is still unsaved: the window neither saved it nor dropped it.
  EXPECT_EQ(list.Modified, 1);
  EXPECT_EQ(list.EntryCount, 2);
  EXPECT_EQ(list.GetScores(1), scoresBefore);
  EXPECT_EQ(FilesOf(run.dir), filesBefore) << "the window wrote a file";
  EXPECT_EQ(run.prompt->messages, messagesBefore);
  EXPECT_TRUE(run.prompt->questions.isEmpty()) << "no save question: the active list stays open";
}

// Compares the window with the core's figures for the same file and day, then with numbers worked
// out by hand from VerbsFile. The second half is needed because the first would also pass if the
// core itself were wrong.
TEST_F(ProgressWindow, ShowsTheFiguresTheCoreReckonsWithTheirWordsForScreenReaders) {
  const auto expected = progress::FiguresOfFile(run.dir.Data("Verbs.gls"), kNow);
  ASSERT_TRUE(expected);
  bool checked = false;
  WhenProgressShows([&](TProgressForm& form) {
    checked = true;
    EXPECT_EQ(form.Label17->text(), "Zelto - Progress - Verbs");
    for (int k = 0; k < 5; ++k) {
      const auto& slot = expected->bySlot[static_cast<std::size_t>(k)];
      const auto& row = form.Slots[static_cast<std::size_t>(k)];
      EXPECT_EQ(row.bar->Counts(), (std::array<int, 3>{slot.learnt, slot.inProgress, slot.fresh})) << k;
      EXPECT_FALSE(row.bar->accessibleName().isEmpty());
      // Screen readers get the figures from the description, as a bar has no text of its own.
      EXPECT_TRUE(row.bar->accessibleDescription().contains(QString::number(slot.learnt) + " learnt")) << k;
    }
    // Read by hand from the list above.
    EXPECT_EQ(form.Slots[0].bar->Counts(), (std::array<int, 3>{3, 0, 2}));
    EXPECT_EQ(form.Slots[0].figures->text(), QString::fromUtf8("3 (60%)  ·  0 (0%)  ·  2 (40%)"));
    EXPECT_EQ(form.Slots[0].bar->accessibleName(), "TRAINING 1 En --> Ru");
    // The levels count entries that are not learnt as well: cheese, dog and egg are at level 0,
    // apple and bread at level 1.
    EXPECT_EQ(form.Slots[0].bar->accessibleDescription(),
              "3 learnt (60%), 0 in progress (0%), 2 new (40%); at level 0: 3, level 1: 2, level 2: 0, level 3: 0");
    // Slot 1 is the same exercise as slot 0 with the languages the other way round.
    EXPECT_EQ(form.Slots[1].direction->text(), "Ru --> En");
    // Apple has 2 and bread has aged from 3 to 2, so both are in progress and three entries are
    // new.
    EXPECT_EQ(form.Slots[2].bar->Counts(), (std::array<int, 3>{0, 2, 3}));
    EXPECT_EQ(form.Slots[4].bar->Counts(), (std::array<int, 3>{1, 0, 4}));
    EXPECT_FALSE(form.ListNote->isVisible());

    // Days count from 1 and the core's array from 0. A day is described as empty exactly when its
    // five slots add up to 0.
    for (int n = 1; n <= 30; ++n) {
      const auto& day = expected->falling[static_cast<std::size_t>(n - 1)];
      const bool any = day[0] + day[1] + day[2] + day[3] + day[4] > 0;
      EXPECT_EQ(form.Chart->Day(n)->accessibleDescription() != "nothing comes back", any) << "day " << n;
    }
    EXPECT_EQ(form.Chart->Day(4)->accessibleName(), "Day 4, 13 December");
    EXPECT_EQ(form.Chart->Day(4)->accessibleDescription(), "1 review: TRAINING 1 En --> Ru 1");
    EXPECT_EQ(form.Chart->Day(5)->accessibleDescription(), "1 review: TRAINING 1 Ru --> En 1");
    EXPECT_EQ(form.Chart->Day(1)->accessibleDescription(), "nothing comes back");
    // Days 4, 5, 8 and 10 have one review each; of equal days the earliest is named.
    EXPECT_EQ(form.ForecastSummary->text(), "4 reviews in 30 days, most on day 4");
    EXPECT_EQ(form.Chart->accessibleDescription(), form.ForecastSummary->text());

    // The catalogue: two lists read, one that cannot be; a chip each.
    EXPECT_EQ(form.CatalogueLine->accessibleName(),
              "All word lists: 2 lists, 7 entries; learnt: TRAINING 1 --> 43%, TRAINING 1 <-- 29%, "
              "TRAINING 2 0%, SPELLING 29%, WORD BOX 14%; 1 cannot be read");
    ASSERT_EQ(form.Chips.size(), 3u);
    EXPECT_TRUE(ChipOf(form, "Verbs")->IsShown());
    EXPECT_EQ(ChipOf(form, "Verbs")->accessibleName(), "Verbs");
    // For a single list the languages are known and named. Both nouns are learnt in spelling,
    // hence 100%.
    EXPECT_EQ(ChipOf(form, "Nouns")->accessibleDescription(),
              "2 entries; learnt: TRAINING 1 De --> Ru 0%, TRAINING 1 Ru --> De 0%, TRAINING 2 0%, SPELLING 100%, "
              "WORD BOX 0%");
    EXPECT_EQ(ChipOf(form, "Broken")->accessibleDescription(), "cannot be read");
  });
  // Calls the key's handler directly; the key itself is tested separately below.
  main().ListBox1->setCurrentItem(Row("Verbs"));
  main().ProgressKeyPress();
  // Without this the test would pass even if the window never opened and none of the checks ran.
  EXPECT_TRUE(checked);
}

// Three cases in order: nothing to show, a selected row with no list open, and an open list with
// no row selected.
TEST_F(ProgressWindow, CtrlPOpensTheSelectedRowOrElseTheOpenList) {
  main().activateWindow();
  // Keyboard shortcuts work only in the active window, so the test waits for that before it sends
  // keys.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
  QStringList shown;
  auto record = [&](TProgressForm& form) { shown << form.ShownList(); };

  // No row chosen and no list open: nothing to show.
  QTest::keyClick(main().ListBox1, Qt::Key_P, Qt::ControlModifier);
  // Ctrl+P with nothing to show does not even make the window.
  EXPECT_EQ(progress(), nullptr);

  WhenProgressShows(record);
  main().ListBox1->setCurrentItem(Row("Nouns"));
  QTest::keyClick(main().ListBox1, Qt::Key_P, Qt::ControlModifier);

  // With no row selected, the open list; the main window has the keyboard
  // again once the progress window has gone.
  run.OpenList("Verbs");
  EXPECT_TRUE(QTest::qWaitForWindowActive(&main()));
  // A selected row goes before the open list, so the selection has to be cleared to reach the open
  // one.
  main().ListBox1->clearSelection();
  WhenProgressShows(record);
  QTest::keyClick(main().ListBox1, Qt::Key_P, Qt::ControlModifier);

  EXPECT_EQ(shown, (QStringList{"Nouns", "Verbs"}));
}

// Goes from a readable list to the unreadable one and on to another readable one in the same open
// window, so what is hidden for Broken must come back for Nouns. One chip is chosen by keyboard
// and one by mouse.
TEST_F(ProgressWindow, ChipsShowTheOtherListsAndUnreadableOnesSaySo) {
  bool checked = false;
  WhenProgressShows([&](TProgressForm& form) {
    checked = true;
    ChipOf(form, "Broken")->setFocus();
    QTest::keyClick(ChipOf(form, "Broken"), Qt::Key_Return);
    EXPECT_EQ(form.ShownList(), "Broken");
    EXPECT_TRUE(ChipOf(form, "Broken")->IsShown());
    EXPECT_FALSE(ChipOf(form, "Verbs")->IsShown());
    // The note takes the place of the bars, and the forecast line is emptied so that no figures of
    // the list before remain.
    EXPECT_TRUE(form.ListNote->isVisible());
    EXPECT_EQ(form.ListNote->text(), "The word list \"Broken\" cannot be read.");
    EXPECT_FALSE(form.Slots[0].bar->isVisible());
    EXPECT_TRUE(form.ForecastSummary->text().isEmpty());

    QTest::mouseClick(ChipOf(form, "Nouns"), Qt::LeftButton);
    EXPECT_EQ(form.ShownList(), "Nouns");
    EXPECT_EQ(form.Label17->text(), "Zelto - Progress - Nouns");
    EXPECT_FALSE(form.ListNote->isVisible());
    // Both nouns are learnt in slot 3, so the parts in progress and new are 0.
    EXPECT_EQ(form.Slots[3].bar->Counts(), (std::array<int, 3>{2, 0, 0}));
    // Said once, in the chart: not again on the line under it.
    EXPECT_TRUE(form.ForecastSummary->text().isEmpty());
    EXPECT_EQ(form.Chart->accessibleDescription(), "Nothing comes back in the next 30 days");
  });
  RightClick("Verbs", ChooseProgress);
  EXPECT_TRUE(checked);
}

TEST_F(ProgressWindow, SpeaksRussianAndNamesAnOpenListWithUnsavedChangesAsSaved) {
  // Switches the program to Russian before the progress window exists, so it has to come up in
  // that language.
  main().Label24Click();
  run.OpenList("Verbs");
  // With these zeros counted, apple would no longer be learnt in slot 0 and the bar would show 2,
  // 0, 3. The bar below still shows 3, 0, 2.
  run.context->ActiveWordList->SetScores(1, {0, 0, 0, 0, 0});
  QString menuText;
  bool checked = false;
  WhenProgressShows([&](TProgressForm& form) {
    checked = true;
    EXPECT_EQ(form.Label17->text(), QString::fromUtf8("Zelto - Прогресс - Verbs (как сохранено)"));
    EXPECT_EQ(form.ExercisesHeading->text(), QString::fromUtf8("Тренировки"));
    EXPECT_EQ(form.LegendLabels[0]->text(), QString::fromUtf8("изучено"));
    // The file's figures, not the unsaved ones.
    EXPECT_EQ(form.Slots[0].bar->Counts(), (std::array<int, 3>{3, 0, 2}));
    // The number decides the Russian word form: 4 takes "повторения".
    EXPECT_EQ(form.ForecastSummary->text(), QString::fromUtf8("4 повторения за 30 дней, больше всего в день 4"));
    EXPECT_EQ(form.Chart->Day(4)->accessibleName(), QString::fromUtf8("День 4, 13 декабря"));
    EXPECT_TRUE(form.CatalogueLine->accessibleName().startsWith(
        QString::fromUtf8("Все упражнения: 2 упражнения, 7 слов; изучено:")));
  });
  RightClick("Verbs", [&](QMenu* menu) {
    menuText = menu->actions().front()->text();
    ChooseProgress(menu);
  });
  EXPECT_TRUE(checked);
  EXPECT_EQ(menuText, QString::fromUtf8("Прогресс…"));
}

// Tries three ways out, each on a newly opened window. Each has to close the progress window
// alone: the main window stays and the program does not quit.
TEST_F(ProgressWindow, EscapeMainAndCloseLeaveItForTheMainWindow) {
  int closed = 0;
  auto leave = [&](std::function<void(TProgressForm&)> how) {
    WhenVisible(*run.context, WindowId::Progress, [&closed, how](QWidget* window) {
      how(*static_cast<TProgressForm*>(window));
      // Counted before the fallback below, so a way that fails to close the window lowers the
      // total.
      closed += !window->isVisible();
      // Closes the window when the tried way did not, so that the test goes on and reports the
      // count instead of waiting on an open window.
      if (window->isVisible()) window->close();
    });
    RightClick("Verbs", ChooseProgress);
  };
  leave([](TProgressForm& form) { QTest::keyClick(&form, Qt::Key_Escape); });
  leave([](TProgressForm& form) { form.Image63->Click(); });
  leave([](TProgressForm& form) { form.Image5->Click(); });
  EXPECT_EQ(closed, 3);
  EXPECT_TRUE(main().isVisible());
  EXPECT_FALSE(run.quit);
}

// The window and zelto-tool progress reckon the same figures for each list:
// the bars, the levels screen readers hear and the chart's columns against
// the tool's lines for the same file and day.
TEST_F(ProgressWindow, ShowsTheFiguresZeltoToolPrints) {
#ifndef ZELTO_TOOL
  // ZELTO_TOOL gives the program to start and is set by the build; without it there is nothing to
  // compare with.
  GTEST_SKIP() << "built without zelto-tool";
#else
  // Runs the tool on the list's file and returns its output lines, without the empty one after the
  // last line break. The day is passed in because the tool would otherwise not be tied to the
  // test's clock. QString::number writes six significant digits, which is just enough for 46000.5;
  // a kNow with more digits would reach the tool rounded.
  auto toolLines = [this](const QString& list) {
    QProcess tool;
    tool.start(ZELTO_TOOL, {"progress", QString::fromStdString(run.dir.Data((list + ".gls").toStdString())),
                            "--today", QString::number(kNow)});
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return QString::fromUtf8(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  };
  std::map<QString, QStringList> printed;
  // The tool has finished for both lists before the window opens, so nothing waits on a process
  // while the window is shown.
  for (const QString list : {"Verbs", "Nouns"}) printed[list] = toolLines(list);

  int lists = 0;
  WhenProgressShows([&](TProgressForm& form) {
    for (const QString list : {"Verbs", "Nouns"}) {
      form.ShowRow(RowOf(form, list));
      const QStringList& lines = printed[form.ShownList()];
      // Five slot lines followed by thirty day lines. An ASSERT in here leaves only this check;
      // the window is still closed afterwards.
      ASSERT_EQ(lines.size(), 35) << lines.join('\n').toStdString();
      ++lists;
      for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(form.ShownList().toStdString() + " slot " + std::to_string(k));
        const QStringList f = lines[k].split('\t');
        // The fields are the word "slot", its number, the counts learnt, in progress and new, and
        // the entries at levels 0 to 3.
        ASSERT_EQ(f.size(), 9);
        ASSERT_EQ(f[0], "slot");
        ASSERT_EQ(f[1].toInt(), k);
        const auto& row = form.Slots[static_cast<std::size_t>(k)];
        EXPECT_EQ(row.bar->Counts(), (std::array<int, 3>{f[2].toInt(), f[3].toInt(), f[4].toInt()}));
        EXPECT_TRUE(row.bar->accessibleDescription().endsWith(
            QString("at level 0: %1, level 1: %2, level 2: %3, level 3: %4").arg(f[5], f[6], f[7], f[8])))
            << row.bar->accessibleDescription().toStdString();
      }
      for (int n = 1; n <= 30; ++n) {
        // The slot lines take indexes 0 to 4, so day 1 stands at index 5.
        const QStringList f = lines[4 + n].split('\t');
        ASSERT_EQ(f.size(), 7);
        ASSERT_EQ(f[0], "day");
        ASSERT_EQ(f[1].toInt(), n);
        progress::SlotCounts counts{};
        // The first two fields are the word "day" and its number; the counts of the five slots
        // follow.
        for (std::size_t k = 0; k < 5; ++k) counts[k] = f[2 + static_cast<int>(k)].toInt();
        EXPECT_EQ(form.Chart->Falling()[static_cast<std::size_t>(n - 1)], counts)
            << form.ShownList().toStdString() << " day " << n;
      }
    }
  });
  RightClick("Verbs", ChooseProgress);
  // Shows that the window opened and both lists were reached.
  EXPECT_EQ(lists, 2);
#endif
}

// Every label's text has room in its label, in both languages, for a list
// with figures and for one that cannot be read. (The catalogue line is rich
// text, looked at in the screenshots.)
TEST_F(ProgressWindow, EveryTextFitsItsLabelInBothLanguages) {
  // A label that wraps has a fixed width to wrap in, so its text is measured inside that rectangle
  // and mostly fails by height. A label that does not wrap needs its whole text on one line. The
  // failure names the label and gives both sizes.
  auto fits = [](const QLabel* label) -> ::testing::AssertionResult {
    const QRect room = label->contentsRect();
    const QRect needed = label->wordWrap()
                             ? label->fontMetrics().boundingRect(room, Qt::TextWordWrap, label->text())
                             : QRect(0, 0, label->fontMetrics().horizontalAdvance(label->text()),
                                     label->fontMetrics().height());
    if (needed.width() <= room.width() && needed.height() <= room.height()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << label->objectName().toStdString() << " \"" << label->text().toStdString()
                                         << "\" needs " << needed.width() << "x" << needed.height() << ", has "
                                         << room.width() << "x" << room.height();
  };
  int looked = 0;
  // English comes first. The window made in that round is used again after the switch, so the
  // Russian round also checks that its texts change over.
  for (bool russian : {false, true}) {
    if (russian) main().Label24Click();
    WhenProgressShows([&](TProgressForm& form) {
      // Broken brings up the note, which is hidden for a readable list, so both are needed to
      // reach the labels.
      for (const QString list : {"Verbs", "Broken"}) {
        form.ShowRow(RowOf(form, list));
        for (const QLabel* label : form.findChildren<QLabel*>()) {
          // Hidden and empty labels are skipped, since they show nothing that could be cut off.
          if (!label->isVisible() || label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
          ++looked;
          EXPECT_TRUE(fits(label)) << (russian ? "Russian, " : "English, ") << list.toStdString();
        }
      }
    });
    RightClick("Verbs", ChooseProgress);
  }
  // Guards against a run in which hardly any label was visible and the loop had nothing to
  // measure.
  EXPECT_GT(looked, 20);
}

TEST(ProgressTexts, EveryTextHasBothLanguagesUnlessItIsMeantToBeSingle) {
  // The texts listed are the ones allowed to have a single language. A new hint or a new format
  // without words has to be added here, while other texts need both.
  ExpectBothLanguages<ProgressText>(
      "progress", {// Hints stay English, as every window's hints do; formats of figures.
                   "Back to main window", "Close", "%1 --> %2", "%1 (%2%)  ·  %3 (%4%)  ·  %5 (%6%)", "%1 %2",
                   "%1 %2%"});
}

}  // namespace
}  // namespace zelto::test
