// The vocabulary window: its showings, commands, dialogs, the show/hide-main
// box, the companion state, word capture's controls, and what the main
// window and the icon bar do with it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GlsBuilder.h"
#include "GuiTestSupport.h"
#include "ScriptedTitle.h"
#include "TextTableCheck.h"
#include "core/Settings.h"
#include "core/vocabulary/VocabularyTable.h"
#include "editor/GlossaryUnit.h"
#include "shell/IconUnit.h"
#include "shell/MainUnit.h"
#include "vocabulary/AddVocUnit.h"
#include "vocabulary/NewVocUnit.h"
#include "vocabulary/VocabularyTexts.h"
#include "vocabulary/VocabularyUnit.h"
#include "vocabulary/WordCapture.h"

namespace zelto::test {
namespace {

constexpr double kNow = 46000.5;

// The texts are UTF-8 literals; VocFile converts them to the code page that the table stores.
struct Entry {
  const char* word;
  const char* transcription;
  const char* translation;
};

// The bytes of a .voc file holding the entries (UTF-8 texts).
std::string VocFile(const std::vector<Entry>& entries) {
  Settings settings;
  // The table is filled and turned into bytes in memory, so the folder given here need not exist.
  VocabularyTable table(settings, "/nonexistent");
  for (const Entry& e : entries) {
    // The table takes code page 1251 bytes. Passing UTF-8 on would store two bytes for each
    // Cyrillic letter.
    table.AddVocabularyEntry(cp1251::Encode(e.word).text, cp1251::Encode(e.transcription).text,
                             cp1251::Encode(e.translation).text);
  }
  return table.SaveBytes();
}

// In alphabetical order, so the rows are 0 to 3 as written here. Only "bank" has a transcription,
// which lets the tests see whether that field follows the selection.
const std::vector<Entry> kFruit = {
    {"apple", "", "яблоко"}, {"avocado", "", "авокадо"}, {"bank", "bx", "берег"}, {"cat", "", "кошка"}};

// The caption's colour is how a locked button looks different from a usable one, so it is checked
// beside IsEnabled.
QColor CaptionColour(PictureButton* button) { return LabelColour(button->Caption()); }

// A program run with the vocabulary window at hand.
struct VocRun {
  // Starts the program with User.voc holding the fruit and settings line 1
  // as given.
  void Start(const std::string& mainVisible = "1", int language = 0) {
    // Both files have to be in place before run.Start, since the vocabulary's path and the
    // language come from the settings read there.
    run.dir.WriteFile("Data/User.voc", VocFile(kFruit));
    Settings settings;
    settings.Set(Settings::kMainVisible, mainVisible);
    settings.Set(Settings::kVocabularyPath, run.dir.Data("User.voc"));
    settings.Set(Settings::kInterfaceLanguage, std::to_string(language));
    run.dir.WriteFile("Data/Vocab.ini", "");
    settings.SaveToFile(run.dir.Data("Vocab.ini"));
    run.Start();
    run.prompt->messages.clear();  // the catalogue's absence is not the vocabulary's concern
  }
  // Presses VOCABULARY in the main window.
  TVocabularyForm& Open() {
    run.Main().Image55->Click();
    QApplication::processEvents();
    return voc();
  }
  // Get makes the window on first use, so calling this before Open gives a window that has been
  // made but not shown.
  TVocabularyForm& voc() { return run.context->Get<TVocabularyForm>(); }
  TMainForm& main() { return run.Main(); }
  VocabularyTable& table() { return voc().Table(); }
  // Reads the file again instead of the settings in memory, so a change that has not been written
  // yet does not pass.
  std::string SettingsLineOnDisk(int line) {
    Settings onDisk;
    EXPECT_TRUE(onDisk.LoadFromFile(run.dir.Data("Vocab.ini")));
    return onDisk[line];
  }
  // Chooses a file in the open dialog; an import answers the import dialog
  // with the box as given and OK, or cancels it.
  void OpenFile(const std::string& relative, bool intoActive = true, bool accept = true) {
    run.prompt->fileNames.push_back(QString::fromStdString(run.dir.path() + "/" + relative));
    auto& dialog = run.context->Get<TAddVocForm>();
    // Only .txd files lead to the import dialog. For other names no answer is armed, because it
    // would stay waiting and answer some later dialog.
    const bool imports = QString::fromStdString(relative).endsWith(".txd", Qt::CaseInsensitive);
    // The pointer turns null by itself if the timer is already gone, so the delete below works
    // whether or not the dialog came up.
    QPointer<QTimer> waiting;
    if (imports) {
      waiting = WhenVisible(&dialog, [&dialog, intoActive, accept] {
        // A click toggles the box, so it is used only when the box stands the other way.
        if (dialog.CheckBox1->isChecked() != intoActive) dialog.CheckBox1->click();
        (accept ? dialog.Button1 : dialog.Button2)->click();
      });
    }
    voc().Image16->Click();
    QApplication::processEvents();
    delete waiting;  // the command may have stopped before the dialog
  }
  // Creates a vocabulary through the dialog, the box "Add / Create new" as given.
  void Create(const QString& name, bool keep) {
    auto& dialog = run.context->Get<TNewVocForm>();
    // Armed before the button is pressed, because the dialog is answered while that click is still
    // running; the tests read the result as soon as Create returns.
    WhenVisible(&dialog, [&dialog, name, keep] {
      dialog.Edit1->setText(name);
      dialog.CheckBox1->setChecked(keep);
      dialog.Button1->click();
    });
    voc().Image22->Click();
  }

  // A fixed present time keeps runs independent of the day they are made on.
  AppRun run{kNow};
};

class VocabularyWindow : public ::testing::Test, public VocRun {};

// The table is loaded once, at the first showing. Later showings keep it, unsaved entries
// included, and only put the selection and the fields back to the first row.
TEST_F(VocabularyWindow, FirstShowingLoadsAndSecondShowingKeepsTheTable) {
  Start();
  EXPECT_FALSE(table().IsAllocated()) << "the table's storage must wait for the first showing";
  Open();
  ASSERT_TRUE(voc().isVisible());
  EXPECT_EQ(voc().windowTitle(), "ZeltoVocabularyForm");
  EXPECT_TRUE(voc().windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(run.context->VocabularyOpen);
  // The button that opens the window is locked for as long as the window is open.
  EXPECT_FALSE(main().Image55->IsEnabled());
  EXPECT_EQ(CaptionColour(main().Image55), theme::kBlack);
  EXPECT_EQ(voc().ListWords(), (QStringList{"apple", "avocado", "bank", "cat"}));
  EXPECT_EQ(voc().Label5->text(), "User - 4 wd.");
  EXPECT_EQ(voc().SelectedRow(), 0);
  EXPECT_EQ(voc().Memo1->toPlainText(), QString::fromUtf8("яблоко"));
  // The load made this copy, before anything was changed.
  EXPECT_TRUE(run.dir.Exists("Data/User.bak"));

  voc().Edit1->setText("dog");
  voc().Memo1->setPlainText(QString::fromUtf8("собака"));
  voc().Image19->Click();
  // Leaves a lookup text and a selection behind, so that the checks after the second showing can
  // see both being reset.
  voc().Edit1->setText("bank");
  voc().hide();
  // A changed file is not read again: only "open" reloads.
  run.dir.WriteFile("Data/User.voc", VocFile({{"zebra", "", "z"}}));
  voc().ShowVocabulary();
  EXPECT_EQ(voc().ListWords(), (QStringList{"apple", "avocado", "bank", "cat", "dog"}));
  EXPECT_EQ(voc().SelectedRow(), 0);
  EXPECT_TRUE(voc().Edit1->text().isEmpty());
  EXPECT_EQ(voc().Memo1->toPlainText(), QString::fromUtf8("яблоко"));
}

// A text without an exact match still selects a row: "ban" gives row 1, "avocado", just before the
// place where it would stand, and "zzz" gives row 2 and not the last one. The cases share one
// window, so each begins with the row the one before it left.
TEST_F(VocabularyWindow, TypingLooksUpAndTheListShowsTheChosenEntry) {
  Start();
  Open();
  const struct {
    const char* typed;
    int row;
    const char* translation;
    const char* transcription;
  } cases[] = {{"ban", 1, "авокадо", ""}, {"bank", 2, "берег", "bx"}, {"zzz", 2, "берег", "bx"},
               {"a", 0, "яблоко", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    voc().Edit1->setText(c.typed);
    EXPECT_EQ(voc().SelectedRow(), c.row);
    EXPECT_EQ(voc().Memo1->toPlainText(), QString::fromUtf8(c.translation));
    EXPECT_EQ(voc().Edit2->text(), c.transcription);
  }
  // A click in the list shows that entry and leaves the lookup field alone.
  voc().ListBox1->setCurrentIndex(voc().ListBox1->model()->index(3, 0));
  EXPECT_EQ(table().VocabularyIndex, 3);
  EXPECT_EQ(voc().Memo1->toPlainText(), QString::fromUtf8("кошка"));
  EXPECT_EQ(voc().Edit1->text(), "a");
}

TEST_F(VocabularyWindow, InsertStoresTheThreeFieldsAndDeleteSelectsTheNewLast) {
  Start();
  Open();
  // Spaces around the word are dropped before it is stored.
  voc().Edit1->setText("  dog ");
  voc().Edit2->setText("dg");
  voc().Memo1->setPlainText("one\ntwo");
  voc().Image19->Click();
  ASSERT_EQ(table().VocabularyCount(), 5);
  // The line break of the memo is stored as a carriage return and a line feed, so "one\ntwo" comes
  // back as "one\r\ntwo".
  EXPECT_EQ(table().Entry(4), (VocabularyEntry{"dog", "dg", "one\r\ntwo"}));
  EXPECT_EQ(voc().SelectedRow(), 4);
  EXPECT_EQ(voc().Label5->text(), "User - 5 wd.");
  EXPECT_TRUE(table().VocabularyModified);

  // An empty lookup field inserts nothing.
  voc().Edit1->setText("   ");
  voc().Image19->Click();
  EXPECT_EQ(table().VocabularyCount(), 5);

  // Row 4 is the last of five. With it gone, the selection has to move to row 3, the new last one.
  voc().ListBox1->setCurrentIndex(voc().ListBox1->model()->index(4, 0));
  voc().Image13->Click();
  EXPECT_EQ(voc().ListWords(), (QStringList{"apple", "avocado", "bank", "cat"}));
  EXPECT_EQ(voc().SelectedRow(), 3);
  EXPECT_EQ(voc().Memo1->toPlainText(), QString::fromUtf8("кошка"));
  // After a delete the header says "words", where a load or an insert says "wd.".
  EXPECT_EQ(voc().Label5->text(), "User - 4 words");

  // Closing the window writes the file.
  voc().Image63->Click();
  // An insert and a delete of the same entry must cancel out to the byte, with nothing of "dog"
  // left in the file.
  EXPECT_EQ(run.dir.ReadFile("Data/User.voc"), VocFile(kFruit));
}

TEST_F(VocabularyWindow, TooLongAWordIsReportedInTheMessageWindow) {
  Start();
  Open();
  // A word of 36 letters is refused as a whole, not cut to fit, so the count stays at 4. The
  // message is in Russian although this run uses interface language 0.
  voc().Edit1->setText(QString(36, 'w'));
  voc().Image19->Click();
  EXPECT_EQ(run.prompt->messages, QStringList{QString::fromUtf8("Сократите длину фразы!")});
  EXPECT_EQ(table().VocabularyCount(), 4);
}

TEST_F(VocabularyWindow, MainHiddenSettingHidesTheMainWindowAndTheBoxWritesItAtOnce) {
  Start("0");
  // The main window brings the vocabulary window up at the start.
  ASSERT_TRUE(voc().isVisible());
  // The main window is not hidden during the showing itself but by this timer, so it is still
  // visible here.
  EXPECT_TRUE(voc().Timer1.isActive());
  EXPECT_TRUE(main().isVisible());
  // The handler is called by hand instead of waiting for the interval. It must stop the timer,
  // since another tick could hide a main window that the learner has brought back.
  voc().Timer1Timer();
  EXPECT_FALSE(voc().Timer1.isActive());
  EXPECT_FALSE(main().isVisible());
  EXPECT_FALSE(voc().CheckBox2->isChecked());

  voc().CheckBox2->click();
  EXPECT_TRUE(main().isVisible());
  // Checked on disk while both windows are still open, because the choice must not wait for the
  // program's end.
  EXPECT_EQ(SettingsLineOnDisk(Settings::kMainVisible), "1");
  // Bringing the main window back does not free its button, as the vocabulary is still open.
  EXPECT_FALSE(main().Image55->IsEnabled());
  voc().CheckBox2->click();
  EXPECT_FALSE(main().isVisible());
  EXPECT_EQ(SettingsLineOnDisk(Settings::kMainVisible), "0");
}

// The start reads a vocabulary ahead on another thread; the learner may
// press VOCABULARY before it comes in. The showing loads at once, and the
// read, when it arrives, must not replace what the learner has done since.
TEST_F(VocabularyWindow, AReadAheadOvertakenByAShowingIsDropped) {
  Start();
  bool readArrived = false;
  // Starts the read before the window is shown. The callback reports its arrival even when its
  // result is not used.
  voc().LoadVocabularyAhead([&] { readArrived = true; });
  Open();
  ASSERT_TRUE(voc().isVisible());
  // The file holds four entries, so a late read that replaced the table would be noticed by the
  // loss of this fifth one.
  voc().AddEntry("zebra", "", "зебра");
  QElapsedTimer waited;
  waited.start();
  while (!readArrived && waited.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_TRUE(readArrived);
  EXPECT_EQ(voc().ListWords(), (QStringList{"apple", "avocado", "bank", "cat", "zebra"}));
  // Taking over the read would also have marked the table as unchanged, and the new entry would
  // then not be saved.
  EXPECT_TRUE(table().VocabularyModified);
}

TEST_F(VocabularyWindow, MainShownSettingKeepsTheBoxChecked) {
  Start("1");
  Open();
  // The same handler that hides the main window under setting "0" must leave it alone under "1".
  voc().Timer1Timer();
  EXPECT_TRUE(main().isVisible());
  EXPECT_TRUE(voc().CheckBox2->isChecked());
}

TEST_F(VocabularyWindow, ImportGoesIntoANewOrTheActiveVocabularyWhateverTheCaseOfItsExtension) {
  // Each case gives the file name, the state of the box and the vocabulary expected afterwards.
  // Only the last extension is removed: "a.b.txd" becomes "a.b.voc". The case of the name itself
  // is kept, and a new vocabulary goes into Data/ although the text file lies outside it.
  const struct {
    const char* file;
    bool intoActive;
    QStringList words;
    const char* path;  // settings line 2 afterwards
    const char* header;
  } cases[] = {
      {"WORDS.TXD", false, {"dog", "elk"}, "Data/WORDS.voc", "WORDS - 2 wd."},
      {"words.txd", false, {"dog", "elk"}, "Data/words.voc", "words - 2 wd."},
      {"Travel.txd", false, {"dog", "elk"}, "Data/Travel.voc", "Travel - 2 wd."},
      {"a.b.txd", false, {"dog", "elk"}, "Data/a.b.voc", "a.b - 2 wd."},
      {"Travel.txd", true, {"apple", "avocado", "bank", "cat", "dog", "elk"}, "Data/User.voc", "User - 6 wd."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.intoActive ? " into the active one" : " into a new one"));
    VocRun r;
    r.Start();
    r.Open();
    // The middle line has no equals sign and is passed over without a message, so three lines give
    // two entries.
    r.run.dir.WriteFile(c.file, "dog=собака\r\nno sign here\r\nelk=лось\r\n");
    r.OpenFile(c.file, c.intoActive);
    EXPECT_EQ(r.voc().ListWords(), c.words);
    EXPECT_EQ(r.run.context->settings[Settings::kVocabularyPath], r.run.dir.path() + "/" + c.path);
    EXPECT_EQ(r.voc().Label5->text(), c.header);
    EXPECT_EQ(r.voc().Memo1->toPlainText(), QString::fromUtf8("лось"));  // the last line stored is shown
    EXPECT_TRUE(r.run.prompt->messages.isEmpty());
    // The file comes with the next save.
    r.voc().Image63->Click();
    EXPECT_TRUE(r.run.dir.Exists(c.path));
  }
}

// An import into a new vocabulary whose file exists, or under the active
// vocabulary's name, asks as "create" does; No leaves everything as it was.
TEST_F(VocabularyWindow, ImportIntoANewVocabularyAsksBeforeReplacingOne) {
  const QStringList fruit{"apple", "avocado", "bank", "cat"};
  // The question depends on two things: whether the target file exists and whether the name is
  // that of the active vocabulary. In the third case neither holds, so nothing is asked and the
  // queued answer stays unused.
  const struct {
    const char* file;
    bool travelExists;  // Data/Travel.voc holds a vocabulary
    bool answer;
    bool asks;
    QStringList words;
    const char* path;  // settings line 2 afterwards
  } cases[] = {
      {"Travel.txd", true, false, true, fruit, "Data/User.voc"},
      {"Travel.txd", true, true, true, {"dog"}, "Data/Travel.voc"},
      {"Travel.txd", false, false, false, {"dog"}, "Data/Travel.voc"},
      {"User.txd", false, false, true, fruit, "Data/User.voc"},
  };
  const std::string travel = VocFile({{"zebra", "", "z"}});
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.answer ? ", yes" : ", no"));
    VocRun r;
    r.Start();
    r.Open();
    if (c.travelExists) r.run.dir.WriteFile("Data/Travel.voc", travel);
    r.run.dir.WriteFile(c.file, "dog=x\n");
    r.run.prompt->answers = {c.answer};
    r.OpenFile(c.file, false);
    // Removes the four characters of ".txd", leaving the name that the question shows.
    const QString name = QString(c.file).chopped(4);
    EXPECT_EQ(r.run.prompt->questions,
              c.asks ? QStringList{Tr(VocabularyText::ReplaceVocabulary, 0).arg(name)} : QStringList{});
    EXPECT_EQ(r.voc().ListWords(), c.words);
    EXPECT_EQ(r.run.context->settings[Settings::kVocabularyPath], r.run.dir.path() + "/" + c.path);
    r.voc().Image63->Click();
    if (c.travelExists) {
      // The old bytes of Travel.voc survive exactly when the answer was no. The close before this
      // matters, as the new vocabulary reaches the disk only with a save.
      EXPECT_EQ(r.run.dir.ReadFile("Data/Travel.voc") == travel, !c.answer);
    }
    // User.voc keeps its bytes in all four cases, also where the import would have taken its name.
    EXPECT_EQ(r.run.dir.ReadFile("Data/User.voc"), VocFile(kFruit));
  }
}

TEST_F(VocabularyWindow, CancelledImportAndOtherExtensionsChangeNothing) {
  Start();
  Open();
  run.dir.WriteFile("Travel.txd", "dog=x\n");
  run.dir.WriteFile("Travel.txt", "dog=x\n");
  // The import dialog is answered with its second button, so the file is never taken in.
  OpenFile("Travel.txd", false, false);
  OpenFile("Travel.txt");
  // With no name queued, the file dialog returns as if the learner had cancelled it.
  run.prompt->fileNames.clear();
  voc().Image16->Click();  // the dialog cancelled
  EXPECT_EQ(voc().ListWords(), (QStringList{"apple", "avocado", "bank", "cat"}));
  EXPECT_EQ(run.context->settings[Settings::kVocabularyPath], run.dir.Data("User.voc"));
}

TEST_F(VocabularyWindow, ImportSaysHowManyCharactersBecameQuestionMarks) {
  Start();
  Open();
  // None of the three signs exists in the code page, and each becomes one question mark. The
  // repeated sign counts twice, which gives 3.
  run.dir.WriteFile("Data/Signs.txd", "pie=\u03c0\u2248\u03c0\n");
  OpenFile("Data/Signs.txd");
  ASSERT_EQ(run.prompt->messages.size(), 1);
  EXPECT_TRUE(run.prompt->messages[0].startsWith("3 characters")) << run.prompt->messages[0].toStdString();
  EXPECT_EQ(table().Entry(4).translation, "???");  // after "cat"
  // One is singular.
  run.dir.WriteFile("Data/Sign.txd", "tau=\u03c4\n");
  // The second import adds its own message; the count starts again and is not carried on from the
  // first.
  OpenFile("Data/Sign.txd");
  ASSERT_EQ(run.prompt->messages.size(), 2);
  EXPECT_EQ(run.prompt->messages[1], "1 character that the vocabulary cannot hold was replaced by \"?\".");
}

// Opening another file first saves a changed table to its old path and only then loads. The
// extension is accepted in capitals and kept as written in the settings, while the backup's name
// always ends in ".bak".
TEST_F(VocabularyWindow, OpenLoadsAVocabularyAndBacksItUp) {
  Start();
  Open();
  voc().Edit1->setText("dog");
  voc().Image19->Click();
  run.dir.WriteFile("Data/Other.VOC", VocFile({{"zebra", "", "z"}}));
  OpenFile("Data/Other.VOC");
  // The modified vocabulary was written before the other one came.
  EXPECT_EQ(run.dir.ReadFile("Data/User.voc").size(), 5 * 203u);
  EXPECT_EQ(voc().ListWords(), QStringList{"zebra"});
  EXPECT_EQ(voc().Label5->text(), "Other - 1 wd.");
  EXPECT_EQ(run.context->settings[Settings::kVocabularyPath], run.dir.Data("Other.VOC"));
  EXPECT_TRUE(run.dir.Exists("Data/Other.bak"));
}

TEST_F(VocabularyWindow, CreateMakesANewVocabularyOnlyWithAName) {
  Start();
  Open();
  auto& dialog = run.context->Get<TNewVocForm>();
  // An empty name is confirmed with the dialog's first button like any other, yet nothing is
  // created.
  Create("", false);
  EXPECT_EQ(voc().ListWords(), (QStringList{"apple", "avocado", "bank", "cat"}));
  EXPECT_EQ(run.context->settings[Settings::kVocabularyPath], run.dir.Data("User.voc"));

  Create("Travel", false);
  // A new vocabulary is never empty: it starts with the single entry "a", which is why its file is
  // 203 bytes and not 0.
  EXPECT_EQ(voc().ListWords(), QStringList{"a"});
  EXPECT_EQ(voc().Label5->text(), "Travel - 1 wd.");
  EXPECT_EQ(run.context->settings[Settings::kVocabularyPath], run.dir.Data("Travel.voc"));
  EXPECT_EQ(dialog.Edit1->text(), "Travel");  // kept for the next use
  voc().Image63->Click();
  EXPECT_EQ(run.dir.ReadFile("Data/Travel.voc").size(), 203u);

  // An existing vocabulary is replaced only when the learner agrees.
  voc().ShowVocabulary();
  run.prompt->answers = {false};
  // Travel is active here, so User.voc is another vocabulary's file. The question comes even
  // though the entries are to be kept, because that file would be overwritten.
  Create("User", true);
  EXPECT_EQ(run.prompt->questions.size(), 1);
  EXPECT_EQ(voc().Label5->text(), "Travel - 1 wd.");
}

TEST_F(VocabularyWindow, CreatingUnderTheActiveNameAsksBeforeItsEntriesGo) {
  const QStringList fruit{"apple", "avocado", "bank", "cat"};
  // With the active name, the question depends on the box. Keeping the entries replaces nothing
  // and asks nothing; emptying the table would lose them, so it asks.
  const struct {
    const char* name;
    bool keep;
    bool answer;
    bool asks;
    QStringList words;
  } cases[] = {
      {"emptied, No", false, false, true, fruit},
      {"emptied, Yes", false, true, true, {"a"}},
      {"entries kept: nothing is replaced", true, true, false, fruit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VocRun r;
    r.Start();
    r.Open();
    r.run.prompt->answers = {c.answer};
    r.Create("User", c.keep);
    const QString question = Tr(VocabularyText::ReplaceVocabulary, 0).arg("User");
    EXPECT_EQ(r.run.prompt->questions, c.asks ? QStringList{question} : QStringList{});
    EXPECT_EQ(r.voc().ListWords(), c.words);
    r.voc().Image63->Click();
    // Four entries give 812 bytes, and the single starting entry gives 203.
    EXPECT_EQ(r.run.dir.ReadFile("Data/User.voc").size(), c.words.size() * 203u);
  }
}

// The commands that replace the table or end the program save it first;
// when that save fails (the message has been shown) they stop, and the
// table stays in memory, modified, until a save succeeds.
TEST_F(VocabularyWindow, AFailedSaveStopsWhatWouldReplaceOrDropTheTable) {
  // Enters a mode window and acts inside it. The window is fetched first so that the action can be
  // attached to it before the button is pressed. The action runs during the click, and the flag
  // catches a mode that never appeared, in which case the checks after it would mean nothing.
  const auto inMode = [](VocRun& r, WindowId id, PictureButton* modeButton,
                         std::function<void(ModeForm&)> action) {
    auto* window = static_cast<ModeForm*>(r.run.context->Window(id));
    ASSERT_NE(window, nullptr);
    bool ran = false;
    WhenVisible(window, [&ran, window, action] {
      ran = true;
      action(*window);
    });
    modeButton->Click();
    EXPECT_TRUE(ran);
  };
  const struct {
    const char* name;
    std::function<void(VocRun&)> command;
  } cases[] = {
      {"open a .voc",
       [](VocRun& r) {
         r.run.dir.WriteFile("Data/Other.voc", VocFile({{"zebra", "", "z"}}));
         r.OpenFile("Data/Other.voc");
       }},
      {"import into a new vocabulary",
       [](VocRun& r) {
         r.run.dir.WriteFile("Travel.txd", "elk=x\n");
         r.OpenFile("Travel.txd", false);
       }},
      {"create", [](VocRun& r) { r.Create("Travel", false); }},
      {"x of the vocabulary window", [](VocRun& r) { r.voc().Image4->Click(); }},
      {"Exit", [](VocRun& r) { r.main().Image49->Click(); }},
      {"close button of the main window", [](VocRun& r) { r.main().Image4->Click(); }},
      {"main window closed from outside", [](VocRun& r) { r.run.Close(); }},
      {"close of the word list editor",
       [&](VocRun& r) {
         inMode(r, WindowId::Glossary, r.main().Image31, [](ModeForm& editor) {
           static_cast<TGlossaryForm&>(editor).Image13->Click();
           // The editor must stay open when the vocabulary cannot be saved. Image63 then ends the
           // mode, so that the click which opened it can return.
           EXPECT_TRUE(editor.isVisible());
           if (editor.isVisible()) editor.Image63->Click();
         });
       }},
      {"close of an exercise",
       [&](VocRun& r) {
         inMode(r, WindowId::Spelling, r.main().Image40, [](ModeForm& exercise) { exercise.Image5->Click(); });
       }},
  };
  // A word list with entries is opened in every case, since the editor and the exercise work on
  // one.
  GlsBuilder words("En", "Ru");
  for (const char* w : {"one", "two"}) words.Entry(w, "", "x", kNow);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VocRun r;
    r.run.dir.WriteFile("Data/Words.gls", words.Bytes());
    r.run.WriteCatalogue({"Words"});
    r.Start();
    r.run.OpenList("Words");
    r.Open();
    // Without a change there would be nothing to save, and none of the commands would meet the
    // locked file.
    r.voc().Edit1->setText("dog");
    r.voc().Image19->Click();
    const std::string file = r.run.dir.Data("User.voc");
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);  // the learner made it read-only

    c.command(r);
    // The same state is required whichever command was tried: both windows up, the new entry still
    // in the table, the table still marked as changed, and the path still that of User.voc.
    EXPECT_FALSE(r.run.quit);
    EXPECT_TRUE(r.main().isVisible());
    EXPECT_TRUE(r.voc().isVisible());
    EXPECT_TRUE(r.table().VocabularyModified);
    EXPECT_EQ(r.voc().ListWords(), (QStringList{"apple", "avocado", "bank", "cat", "dog"}));
    EXPECT_EQ(r.run.context->settings[Settings::kVocabularyPath], file);
    EXPECT_FALSE(r.run.prompt->messages.isEmpty());
    // A command may try the save more than once, so the number of messages is left open, but each
    // has to name this file.
    for (const QString& message : r.run.prompt->messages) {
      EXPECT_TRUE(message.startsWith("Cannot write file " + QString::fromStdString(file)))
          << message.toStdString();
    }

    // Once the file can be written again, the end of the program saves it.
    ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    // Tried in the same run, to show that the earlier failure left nothing behind that blocks a
    // later save.
    r.main().Image49->Click();
    EXPECT_TRUE(r.run.quit);
    EXPECT_EQ(r.run.dir.ReadFile("Data/User.voc").size(), 5 * 203u);
  }
}

TEST_F(VocabularyWindow, CompanionModeLeavesOnlyTheUnlockedCommands) {
  Start();
  Open();
  // BeginCompanion has to show the window itself, so it is hidden first.
  voc().hide();
  voc().BeginCompanion();
  ASSERT_TRUE(voc().isVisible());
  // These buttons minimise, end the program, close the window and insert. The companion is in
  // charge of the window meanwhile, so the learner must not be able to do any of it from here.
  for (PictureButton* b : {voc().Image7, voc().Image4, voc().Image63, voc().Image19}) {
    SCOPED_TRACE(b->Spot()->objectName().toStdString());
    EXPECT_FALSE(b->IsEnabled());
    EXPECT_EQ(CaptionColour(b), theme::kBlack);
  }
  EXPECT_FALSE(voc().CheckBox2->isEnabled());
  // Even run directly, the locked commands do nothing.
  voc().Edit1->setText("dog");
  // Calling the handlers directly goes round the button's own lock, which proves that each handler
  // checks the companion state as well.
  voc().Image19MouseUp();
  voc().Image63MouseUp();
  voc().Image7MouseUp();
  voc().Image4MouseUp();
  // Changing the box from code still sends its signal although the box is disabled, and the main
  // window must not react to it.
  voc().CheckBox2->setChecked(false);
  EXPECT_TRUE(voc().isVisible());
  EXPECT_TRUE(main().isVisible());
  EXPECT_TRUE(run.context->VocabularyOpen);
  EXPECT_FALSE(run.quit);
  EXPECT_EQ(table().VocabularyCount(), 4);
  // The companion may add through the link.
  voc().AddEntry("dog", "", "x");

  // Ending the companion state hides the window and saves, so the entry added through the link is
  // the fifth in the file.
  voc().EndCompanion();
  EXPECT_FALSE(voc().isVisible());
  EXPECT_EQ(run.dir.ReadFile("Data/User.voc").size(), 5 * 203u);
  // Each button gets back a colour of its own, not one common colour for usable buttons.
  const std::pair<PictureButton*, QColor> restored[] = {
      {voc().Image7, theme::kWhite}, {voc().Image4, theme::kWhite},
      {voc().Image63, theme::kAqua}, {voc().Image19, theme::kLime}};
  for (const auto& [b, colour] : restored) {
    SCOPED_TRACE(b->Spot()->objectName().toStdString());
    EXPECT_TRUE(b->IsEnabled());
    EXPECT_EQ(CaptionColour(b), colour);
  }
  EXPECT_TRUE(voc().CheckBox2->isEnabled());
}

TEST_F(VocabularyWindow, CloseGivesTheButtonBackAndSaves) {
  Start();
  Open();
  voc().Edit1->setText("dog");
  voc().Image19->Click();
  // Set to "0" first, so that the "1" found afterwards can only come from the close. Otherwise the
  // next start could hide the main window with no vocabulary in use.
  run.context->settings.Set(Settings::kMainVisible, "0");
  voc().Image63->Click();
  EXPECT_FALSE(voc().isVisible());
  EXPECT_FALSE(run.context->VocabularyOpen);
  EXPECT_TRUE(main().Image55->IsEnabled());
  EXPECT_EQ(CaptionColour(main().Image55), theme::kLime);
  EXPECT_EQ(run.context->settings[Settings::kMainVisible], "1");
  EXPECT_EQ(run.dir.ReadFile("Data/User.voc").size(), 5 * 203u);
}

TEST_F(VocabularyWindow, ExitAndCloseOfTheMainWindowSaveAModifiedVocabulary) {
  // Both ways of ending the program from the main window have to save the vocabulary, without its
  // own close button having been pressed.
  for (const bool exitButton : {true, false}) {
    SCOPED_TRACE(exitButton ? "Exit" : "close");
    VocRun r;
    r.Start();
    r.Open();
    r.voc().Edit1->setText("dog");
    r.voc().Image19->Click();
    (exitButton ? r.main().Image49 : r.main().Image4)->Click();
    EXPECT_TRUE(r.run.quit);
    EXPECT_EQ(r.run.dir.ReadFile("Data/User.voc").size(), 5 * 203u);
  }
}

TEST_F(VocabularyWindow, CloseProgramFromTheVocabularyWindowSavesAndEnds) {
  Start();
  Open();
  voc().Edit1->setText("dog");
  voc().Image19->Click();
  voc().Image4->Click();
  EXPECT_TRUE(run.quit);
  // The program ends through the ordinary closing of the window, so the open mark is cleared as
  // well.
  EXPECT_FALSE(run.context->VocabularyOpen);
  EXPECT_EQ(run.dir.ReadFile("Data/User.voc").size(), 5 * 203u);
}

TEST_F(VocabularyWindow, ModeWindowsCloseItAndTheMainWindowBringsItBack) {
  GlsBuilder words("En", "Ru");
  // The list must be in the catalogue and on disk before Start, so that OpenList can find it.
  for (const char* w : {"one", "two", "three", "four", "five"}) words.Entry(w, "", "x", kNow);
  run.dir.WriteFile("Data/Words.gls", words.Bytes());
  run.WriteCatalogue({"Words"});
  Start();
  run.OpenList("Words");
  Open();
  voc().Edit1->setText("dog");
  voc().Image19->Click();
  bool ran = false;
  // Fetching the window makes it without showing it, so there is an object to attach the action to
  // before the button is pressed.
  QWidget* spelling = run.context->Window(WindowId::Spelling);
  ASSERT_NE(spelling, nullptr);
  WhenVisible(spelling, [&] {
    ran = true;
    // By the time the exercise is visible, the vocabulary has already been put away and saved, so
    // a crash during the exercise would not lose "dog".
    EXPECT_FALSE(voc().isVisible());
    EXPECT_EQ(run.dir.ReadFile("Data/User.voc").size(), 5 * 203u);  // closing saved it
    // Ends the exercise, which lets the click that started it return.
    spelling->close();
  });
  main().Image40->Click();
  ASSERT_TRUE(ran);
  EXPECT_TRUE(main().isVisible());
  EXPECT_TRUE(voc().isVisible());
  // Five entries show that the reopened window has the table with the new entry.
  EXPECT_EQ(voc().ListWords().size(), 5);
}

TEST_F(VocabularyWindow, MinimiseHidesBothAndTheIconBarRestoresBoth) {
  for (const bool fromVocabulary : {true, false}) {
    SCOPED_TRACE(fromVocabulary ? "from the vocabulary window" : "from the main window");
    VocRun r;
    r.Start();
    r.Open();
    auto& bar = r.run.context->Get<TIconForm>();
    // A place unlike the default one, so that the two settings checked below cannot match by
    // chance.
    r.main().move(170, 120);
    bool ran = false;
    WhenVisible(&bar, [&] {
      ran = true;
      EXPECT_FALSE(r.voc().isVisible());
      EXPECT_FALSE(r.main().isVisible());
      // The target is the main window even when the vocabulary window was the one minimised; the
      // vocabulary comes back along with it.
      EXPECT_EQ(bar.RestoreTarget, RestoreTarget::Main);
      // The main window's place, for the window the icon bar brings back.
      EXPECT_EQ(r.run.context->settings[Settings::kLeft], "170");
      EXPECT_EQ(r.run.context->settings[Settings::kTop], "120");
      // Restores the windows and ends the icon bar, so that the click on the minimise button can
      // return.
      bar.Image3MouseUp();
    });
    (fromVocabulary ? r.voc().Image7 : r.main().Image7)->Click();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(r.main().isVisible());
    EXPECT_TRUE(r.voc().isVisible());
  }
}

TEST_F(VocabularyWindow, ReadWantsAVoice) {
  Start();
  Open();
  // The settings of this run name no voice, so the button is locked from the start. Run directly,
  // its handler asks for a voice instead of reading.
  EXPECT_FALSE(voc().Image10->IsEnabled());
  EXPECT_EQ(CaptionColour(voc().Image10), theme::kBlack);
  voc().Image10MouseUp();
  EXPECT_EQ(run.prompt->messages, QStringList{"Select a Voice."});
}

// After a failed load (the first one, at the showing, or an "open" of
// another file) the window shows the placeholder table, bound to User.voc.
// Whatever changes it (insert, the editor adding) and whatever saves it
// (close, the program's end, the companion window closing, create, open),
// it replaces the learner's User.voc only after a yes, and it is asked once.
TEST_F(VocabularyWindow, ATableFromAFailedLoadReplacesTheLearnersFileOnlyAfterAYes) {
  // The three enums are the ways a placeholder table can come up, be changed and be saved. The
  // cases are a selection of the combinations, not all of them.
  enum class Failed { FirstLoad, Open };
  enum class Change { None, Insert, EditorAdds };
  enum class Save { Close, ProgramEnd, CompanionEnds, Create, OpenOther };
  const struct {
    const char* name;
    Failed failed;
    Change change;
    Save save;
    bool answer;
    bool asks;
  } cases[] = {
      {"open failed, insert, close, no", Failed::Open, Change::Insert, Save::Close, false, true},
      {"open failed, insert, close, yes", Failed::Open, Change::Insert, Save::Close, true, true},
      {"first load failed, editor adds, program ends, no", Failed::FirstLoad, Change::EditorAdds, Save::ProgramEnd,
       false, true},
      {"open failed, companion adds, companion ends, no", Failed::Open, Change::EditorAdds, Save::CompanionEnds,
       false, true},
      {"open failed, insert, create, no", Failed::Open, Change::Insert, Save::Create, false, true},
      {"open failed, insert, open another, no", Failed::Open, Change::Insert, Save::OpenOther, false, true},
      {"open failed, no change, close", Failed::Open, Change::None, Save::Close, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VocRun r;
    r.Start();
    // The extra bytes make the file fail to load. They also let the last check see whether the
    // learner's damaged file was left exactly as it was.
    const std::string userFile = VocFile(kFruit) + (c.failed == Failed::FirstLoad ? "damaged" : "");
    // Written after the start but before Open. This works because the file is read only at the
    // first showing.
    r.run.dir.WriteFile("Data/User.voc", userFile);
    r.Open();
    if (c.failed == Failed::Open) r.OpenFile("Data/Missing.voc");
    // The placeholder has the three entries "a", "b" and "c", so a list that shows them means the
    // load failed.
    ASSERT_EQ(r.voc().ListWords(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(r.run.prompt->messages, QStringList{"Cannot open Vocabulary"});

    if (c.save == Save::CompanionEnds) {
      // The companion state has to begin before the entry is added, so that EndCompanion is what
      // meets the changed table.
      r.voc().hide();
      r.voc().BeginCompanion();
    }
    if (c.change == Change::Insert) {
      r.voc().Edit1->setText("dog");
      r.voc().Image19->Click();
    }
    if (c.change == Change::EditorAdds) r.voc().AddEntry("dog", "", "x");
    // Taken before the save command, because create and open put another table in its place. After
    // a yes, User.voc must equal these bytes.
    const std::string table = r.table().SaveBytes();
    r.run.prompt->answers = {c.answer};
    auto& dialog = r.run.context->Get<TNewVocForm>();
    switch (c.save) {
      case Save::Close: r.voc().Image63->Click(); break;
      case Save::ProgramEnd: r.main().Image49->Click(); break;
      case Save::CompanionEnds: r.voc().EndCompanion(); break;
      case Save::Create:
        WhenVisible(&dialog, [&dialog] {
          dialog.Edit1->setText("Travel");
          dialog.CheckBox1->setChecked(false);
          dialog.Button1->click();
        });
        r.voc().Image22->Click();
        // A no is not a failed save. The placeholder is dropped and the command goes on, whereas a
        // file that cannot be written stops it.
        EXPECT_EQ(r.voc().Label5->text(), "Travel - 1 wd.");
        break;
      case Save::OpenOther:
        r.run.dir.WriteFile("Data/Other.voc", VocFile({{"zebra", "", "z"}}));
        r.OpenFile("Data/Other.voc");
        EXPECT_EQ(r.voc().ListWords(), QStringList{"zebra"});
        break;
    }
    // The program's end asks nothing more.
    if (!r.run.quit) r.main().Image49->Click();
    ASSERT_TRUE(r.run.quit);
    EXPECT_EQ(r.run.prompt->questions.size(), c.asks ? 1 : 0);
    if (c.asks && !r.run.prompt->questions.isEmpty()) {
      EXPECT_TRUE(r.run.prompt->questions[0].contains(QString::fromStdString(r.run.dir.Data("User.voc"))))
          << r.run.prompt->questions[0].toStdString();
    }
    // After a no, or with nothing changed, the file keeps its bytes, damage included.
    EXPECT_EQ(r.run.dir.ReadFile("Data/User.voc"), c.answer ? table : userFile);
  }
}

// User.voc missing, User.bak with entries: the placeholder table, changed,
// is saved only after a yes to a question that names the backup.
TEST_F(VocabularyWindow, ABackupWithEntriesIsNamedInTheQuestionBeforeTheSave) {
  for (const bool answer : {false, true}) {
    SCOPED_TRACE(answer ? "yes" : "no");
    VocRun r;
    r.Start("1", 1);
    const std::string backup = VocFile(kFruit);
    // Removed after the start and before the first showing, so the load finds no vocabulary but
    // does find its backup.
    std::filesystem::remove(r.run.dir.Data("User.voc"));
    r.run.dir.WriteFile("Data/User.bak", backup);
    r.Open();
    ASSERT_EQ(r.voc().ListWords(), (QStringList{"a", "b", "c"}));
    r.voc().Edit1->setText("dog");
    r.voc().Image19->Click();
    r.run.prompt->answers = {answer};
    r.voc().Image63->Click();
    // The question has two places, first for the file to be written and then for the backup.
    // Language 1 was chosen at the start, so the Russian text is expected.
    const QString question = Tr(VocabularyText::ReplaceBackupAfterFailedLoad, 1)
                                 .arg(QString::fromStdString(r.run.dir.Data("User.voc")),
                                      QString::fromStdString(r.run.dir.Data("User.bak")));
    EXPECT_EQ(r.run.prompt->questions, QStringList{question});
    EXPECT_EQ(r.run.dir.Exists("Data/User.voc"), answer);
    // The backup stays the same even after a yes. It holds the learner's only real entries, and
    // the placeholder must not replace them.
    EXPECT_EQ(r.run.dir.ReadFile("Data/User.bak"), backup);
  }
}

// Two states are kept apart: CaptureOn is the learner's choice and survives hiding, while
// Installed tells whether the hook is in place and holds only while the window is visible. Showing
// the window again installs the hook from the remembered choice.
TEST_F(VocabularyWindow, CaptureFollowsItsBoxAndTheWindowsVisibility) {
  Start();
  Open();
  WordCapture& capture = voc().Capture();
  EXPECT_FALSE(voc().CheckBox4->isEnabled());
  voc().CheckBox1->click();
  EXPECT_TRUE(voc().CaptureOn);
  EXPECT_TRUE(capture.Installed());
  EXPECT_TRUE(voc().CheckBox4->isEnabled());
  voc().hide();
  EXPECT_FALSE(capture.Installed());
  EXPECT_TRUE(voc().CaptureOn);
  voc().ShowVocabulary();
  EXPECT_TRUE(capture.Installed());
  EXPECT_FALSE(voc().CheckBox3->isEnabled());
  voc().CheckBox1->click();
  EXPECT_FALSE(voc().CaptureOn);
  EXPECT_FALSE(capture.Installed());
  EXPECT_FALSE(voc().CheckBox4->isEnabled());
}

TEST_F(VocabularyWindow, ACaptureReplacesTheLookupTextAndLooksItUp) {
  Start();
  Open();
  voc().CheckBox1->click();
  voc().Edit1->setText("cat");
  // Hands over a word as if it had been captured, replacing "cat" instead of being added to it.
  voc().TakeCapture("bank");
  EXPECT_EQ(voc().Edit1->text(), "bank");
  EXPECT_EQ(voc().SelectedRow(), 2);
  EXPECT_EQ(voc().Edit2->text(), "bx");
  // The same word again, after a click elsewhere in the list, is looked up again.
  voc().ListBox1->setCurrentIndex(voc().ListBox1->model()->index(3, 0));
  ASSERT_EQ(voc().SelectedRow(), 3);
  // A line edit sends no change signal when it is given the text it already has, so the capture
  // has to start the lookup itself.
  voc().TakeCapture("bank");
  EXPECT_EQ(voc().SelectedRow(), 2);
  EXPECT_EQ(voc().Memo1->toPlainText(), QString::fromUtf8("берег"));
  // Nothing usable captured: the empty lookup shows the first entry.
  voc().TakeCapture("");
  EXPECT_TRUE(voc().Edit1->text().isEmpty());
  EXPECT_EQ(voc().SelectedRow(), 0);
  EXPECT_TRUE(run.prompt->messages.isEmpty());  // "sound" is off: nothing read, nothing asked
}

// "on top" shows and hides the pop-up, and a capture shows it only while the
// box is checked.
TEST_F(VocabularyWindow, ThePopUpFollowsTheOnTopBoxAndCaptures) {
  Start();
  Open();
  // Asked for through the context, which makes the pop-up without showing it.
  QWidget* popUp = run.context->Window(WindowId::PopUp);
  ASSERT_NE(popUp, nullptr);
  voc().CheckBox1->click();
  voc().TakeCapture("bank");
  EXPECT_FALSE(popUp->isVisible()) << "shown by a capture with the box unchecked";
  voc().CheckBox4->click();
  EXPECT_TRUE(popUp->isVisible());
  // Hidden directly, leaving the box checked, so that only the next capture can bring it back.
  popUp->hide();
  voc().TakeCapture("cat");
  EXPECT_TRUE(popUp->isVisible()) << "not shown by a capture with the box checked";
  voc().CheckBox4->click();
  EXPECT_FALSE(popUp->isVisible());
}

// The capture library writes its signal into the X window's title behind
// Qt's back; a signal left there while capture was not watching is no
// capture once the window is shown again or capture is switched on again.
TEST_F(VocabularyWindow, ASignalLeftInTheTitleIsNoCaptureLater) {
  const struct {
    const char* name;
    // A plain function pointer is enough, since the actions capture nothing and get the window and
    // the title as arguments.
    void (*leaveAndComeBack)(TVocabularyForm&, QString& title);
  } cases[] = {
      {"shown again",
       [](TVocabularyForm& voc, QString& title) {
         voc.hide();
         title = "CAPTURE";
         voc.ShowVocabulary();
       }},
      {"capture switched on again",
       [](TVocabularyForm& voc, QString& title) {
         voc.CheckBox1->click();
         title = "CAPTURE";
         voc.CheckBox1->click();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VocRun r;
    r.Start();
    r.Open();
    QString title = TVocabularyForm::kWindowTitle;
    QStringList writes;
    WordCapture& capture = r.voc().Capture();
    // Replaces the X window's title with a string that the test can write to, as the capture
    // library would.
    capture.SetTitle(std::make_unique<ScriptedTitle>(&title, &writes));
    // Empty functions take the place of installing and removing the hook, so the capture library
    // is not called.
    capture.SetHookCalls({[] {}, [] {}});
    // If the old signal were taken for a capture, this word would land in the lookup field and
    // select row 2.
    QApplication::clipboard()->setText("bank");
    r.voc().CheckBox1->click();

    c.leaveAndComeBack(r.voc(), title);
    // Coming back writes the normal title over the signal, so the next tick finds nothing to take.
    EXPECT_EQ(title, TVocabularyForm::kWindowTitle);
    // Called by hand, so that the check does not depend on the timer's interval.
    capture.CaptureTimerTick();
    EXPECT_TRUE(r.voc().Edit1->text().isEmpty()) << "captured " << r.voc().Edit1->text().toStdString();
    EXPECT_EQ(r.voc().SelectedRow(), 0);
  }
  // The clipboard belongs to the application and not to the run, so it is emptied for the tests
  // that follow.
  QApplication::clipboard()->setText(QString());
}

TEST_F(VocabularyWindow, TextBoxesRefuseWhatTheCodePageCannotHold) {
  Start();
  Open();
  const QString pi = QString::fromUtf8("\u03c0");
  // The text is inserted as typing or pasting would do it. Only the sign that does not fit is left
  // out and the rest is kept, with one beep for each of the three boxes.
  voc().Edit1->insert("ab" + pi);
  voc().Edit2->insert(pi + "x");
  voc().Memo1->clear();
  voc().Memo1->insertPlainText("one" + pi);
  EXPECT_EQ(voc().Edit1->text(), "ab");
  EXPECT_EQ(voc().Edit2->text(), "x");
  EXPECT_EQ(voc().Memo1->toPlainText(), "one");
  EXPECT_EQ(run.prompt->beeps, 3);
}

TEST_F(VocabularyWindow, CaptionsFollowTheInterfaceLanguageWithTheirLeftEdges) {
  // The left edges are part of the text table, because the captions differ in width: "create"
  // starts at 30, the longer Russian word at 24.
  const struct {
    int language;
    const char* create;
    int createLeft;
    const char* read;
    int readLeft;
  } cases[] = {{0, "create", 30, "read", 193}, {1, "создать", 24, "читать", 188}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    VocRun r;
    r.Start("1", c.language);
    r.Open();
    EXPECT_EQ(r.voc().Image22->Caption()->text(), QString::fromUtf8(c.create));
    EXPECT_EQ(r.voc().Image22->Caption()->x(), c.createLeft);
    EXPECT_EQ(r.voc().Image10->Caption()->text(), QString::fromUtf8(c.read));
    EXPECT_EQ(r.voc().Image10->Caption()->x(), c.readLeft);
  }
}

TEST(VocabularyTexts, EveryTextForBothLanguagesHasBothForms) {
  // A text that is shown in one language only has to be listed here, or the check takes it for a
  // forgotten translation. Some entries are Russian, since a single text is kept in the table's
  // English field whatever its language is.
  ExpectBothLanguages<VocabularyText>(
      "vocabulary",
      {"close", "_", "x", "capt.", "sound", "on top", "transl.", "Create a new vocabulary",
       "Open or import vocabulary", "Insert record", "Delete record", "Read word", "Close this window",
       "Свернуть", "Закрыть Zelto", "Capture words from Microsoft Word", "Auto read", "Show/Hide main window",
       "Select a Voice.", "Vocabulary files (*.voc *.VOC *.Voc);;Text files (*.txd *.TXD *.Txd)",
       "Zelto - New Vocabulary", "New vocabulary name", "Add / Create new", "Create", "Cancel",
       "Zelto - Add Text", "Please wait a few minutes ", "Add to the active dictionary",
       "Add to the active vocabulary", "A new vocabulary will be created", "OK"});
}

TEST(VocabularyDialogs, ImportBoxWordingChangesOnlyOnceClicked) {
  AppRun run{kNow};
  run.Start();
  auto& dialog = run.context->Get<TAddVocForm>();
  EXPECT_EQ(dialog.Label2->text(), "Add to the active dictionary");
  dialog.CheckBox1->click();
  EXPECT_EQ(dialog.Label2->text(), "A new vocabulary will be created");
  // The box is back in its first state, but the text now says "vocabulary" where it said
  // "dictionary" before any click. The first wording is therefore never seen again once the box
  // has been used.
  dialog.CheckBox1->click();
  EXPECT_EQ(dialog.Label2->text(), "Add to the active vocabulary");
}

}  // namespace
}  // namespace zelto::test
