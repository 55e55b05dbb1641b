// The main window: catalogue, commands, enabling, descriptions, language,
// and the new word list dialog, driven by object name.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>
#include <map>

#include "GlsBuilder.h"
#include "GuiTestSupport.h"
#include "shell/MainUnit.h"
#include "shell/HelpUnit.h"
#include "shell/IconUnit.h"
#include "shell/NewGlosUnit.h"
#include "core/TextFile.h"
#include "core/store/Record.h"

namespace zelto::test {
namespace {

// One moment shared by the program's clock and the entries built here, so that progress in the
// files is dated at the program's present.
constexpr double kNow = 46000.5;

// A list of three entries: slots 0 and 1 learnt by every entry, slot 2 by
// none.
std::string BasicsFile() {
  GlsBuilder file("En", "Ru");
  for (const char* word : {"apple", "house", "water"}) {
    auto& r = file.Entry(word, "tr", "perevod", kNow);
    GlsBuilder::SetProgress(r, 0, 3, 1, kNow);
    GlsBuilder::SetProgress(r, 1, 4, 1, kNow);
  }
  return file.Bytes();
}

// The texts from top to bottom as the list shows them, so a comparison checks order as well as
// content.
QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

// A button shows its state through the colour of its caption label, which is why many tests check
// this next to IsEnabled.
QColor CaptionColour(PictureButton* button) { return LabelColour(button->Caption()); }

// Each list name has its own part: Basics has three entries, Verbs only a header, "animals" stands
// in the catalogue without a file, and Extra has a file but no catalogue row, which makes it the
// one list offered as available in the new list dialog. Tests that count rows or files rely on
// this set.
class MainWindow : public ::testing::Test {
 protected:
  // The files and the catalogue are written before Start, so that the program finds them when it
  // comes up.
  void SetUp() override {
    run.dir.WriteFile("Data/Basics.gls", BasicsFile());
    run.dir.WriteFile("Data/Verbs.gls", GlsBuilder("De", "Ru").Bytes());
    run.dir.WriteFile("Data/Extra.gls", BasicsFile());
    run.WriteCatalogue({"Verbs", "Basics", "animals"});
    run.Start();
  }
  TMainForm& main() { return run.Main(); }
  TNewGlosForm& dialog() { return run.context->Get<TNewGlosForm>(); }
  TVoc& list() { return *run.context->ActiveWordList; }

  AppRun run{kNow};
};

// The catalogue is written as Verbs, Basics, animals. A plain byte order would put "animals" last,
// because lower case letters follow upper case ones; the expected first place shows that case is
// ignored.
TEST_F(MainWindow, CatalogueIsSortedIgnoringCaseAndKeepsDuplicates) {
  EXPECT_EQ(Rows(main().ListBox1), (QStringList{"animals", "Basics", "Verbs"}));
  EXPECT_EQ(main().Label17->text(), "Zelto");
  // The middle word is the Cyrillic letter U+0430, not a Latin "a". The two look alike but do not
  // compare equal, so the escape has to stay.
  EXPECT_EQ(main().Label18->text(), QString::fromUtf8("Select \u0430 Word List"));
  for (auto* b : {main().Image31, main().Image34, main().Image25, main().Image22, main().Image61}) {
    EXPECT_FALSE(b->IsEnabled()) << b->Spot()->objectName().toStdString();
    EXPECT_EQ(CaptionColour(b), theme::kBlack);
  }
}

// Opening sets the title, the status line, the languages from the header and the state of each
// button. The entries of Basics are learnt in slots 0 and 1, which takes away one exercise and
// leaves the others usable.
TEST_F(MainWindow, OpenLoadsTheListAndAppliesTheAllLearntRule) {
  run.OpenList("Basics");
  EXPECT_EQ(main().Label17->text(), "Zelto - Basics");
  EXPECT_EQ(main().Label18->text(), "Basics");
  EXPECT_EQ(main().ListOpen, 1);
  EXPECT_EQ(list().EntryCount, 3);
  EXPECT_EQ(run.context->Main.Language1, "En");
  // Every entry learnt in slots 0 and 1: TRAINING 1 goes black and disabled.
  EXPECT_FALSE(main().Image34->IsEnabled());
  EXPECT_EQ(CaptionColour(main().Image34), theme::kBlack);
  for (auto* b : {main().Image37, main().Image40, main().Image58, main().Image61, main().Image31, main().Image46}) {
    EXPECT_TRUE(b->IsEnabled()) << b->Spot()->objectName().toStdString();
    EXPECT_EQ(CaptionColour(b), theme::kLime);
  }
  // An enabled small button rests in silver, whereas the large ones checked above rest in lime.
  EXPECT_EQ(CaptionColour(main().Image25), theme::kSilver);
  EXPECT_FALSE(main().Image43->IsEnabled());
  EXPECT_FALSE(main().Image52->IsEnabled());
}

// Every entry of a two-entry list learnt in the given slots only.
std::string LearntInFile(std::initializer_list<int> learntSlots) {
  GlsBuilder file("En", "Ru");
  for (const char* word : {"cat", "dog"}) {
    auto& r = file.Entry(word, "", "x", kNow);
    for (int slot : learntSlots) GlsBuilder::SetProgress(r, slot, 3, 1, kNow);
  }
  return file.Bytes();
}

// Each list has both its entries learnt in the listed slots, and a button turns off once its own
// slots are learnt throughout. TRAINING 1 needs both 0 and 1: {0} or {1} alone leaves it on, {0,
// 1} turns it off. The other three buttons follow one slot each, 2, 3 and 4, so {3} disables
// spelling alone.
TEST(MainWindowRules, EachExerciseButtonFollowsItsOwnSlots) {
  const struct {
    const char* list;
    std::initializer_list<int> learnt;
    bool training1, training2, spelling, wordBox;
  } cases[] = {
      {"Slot0", {0}, true, true, true, true},
      {"Slot1", {1}, true, true, true, true},
      {"Slots01", {0, 1}, false, true, true, true},
      {"Slot2", {2}, true, false, true, true},
      {"Slot3", {3}, true, true, false, true},
      {"Slot4", {4}, true, true, true, false},
  };
  AppRun run(kNow);
  std::vector<std::string> names;
  for (const auto& c : cases) {
    run.dir.WriteFile(std::string("Data/") + c.list + ".gls", LearntInFile(c.learnt));
    names.push_back(c.list);
  }
  // The catalogue is written once, after the loop has collected the names; the lists are then
  // opened in turn in the same run, so each case also checks that the previous list's button
  // states are replaced.
  run.WriteCatalogue(names);
  run.Start();
  TMainForm& main = run.Main();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    run.OpenList(c.list);
    const std::pair<PictureButton*, bool> expected[] = {
        {main.Image34, c.training1}, {main.Image37, c.training2}, {main.Image40, c.spelling}, {main.Image58, c.wordBox}};
    for (const auto& [button, usable] : expected) {
      EXPECT_EQ(button->IsEnabled(), usable) << button->Spot()->objectName().toStdString();
      EXPECT_EQ(CaptionColour(button), usable ? theme::kLime : theme::kBlack);
    }
    // A hover applies the rule again and changes nothing.
    Hover(main.Image31);
    for (const auto& [button, usable] : expected) EXPECT_EQ(button->IsEnabled(), usable);
  }
}

// The file of Verbs is a header without entries. Its language still arrives, and the editor and
// the analyzer, which can add words, are usable, while the buttons that need words stay off.
TEST_F(MainWindow, EmptyListEnablesOnlyTheListButtons) {
  run.OpenList("Verbs");
  EXPECT_EQ(run.context->Main.Language1, "De");
  EXPECT_TRUE(main().Image31->IsEnabled());
  EXPECT_TRUE(main().Image46->IsEnabled());
  for (auto* b : {main().Image34, main().Image37, main().Image40, main().Image58, main().Image61}) {
    EXPECT_FALSE(b->IsEnabled());
  }
}

// "animals" has a catalogue row but no file. The failure is reported, yet the list counts as open,
// so saving is enabled and the exercises, having no entries, are not.
TEST_F(MainWindow, UnreadableListIsOpenAndEmpty) {
  run.OpenList("animals");
  EXPECT_TRUE(run.prompt->messages.contains("Cannot open file  animals"));
  EXPECT_EQ(main().ListOpen, 1);
  EXPECT_EQ(run.context->Main.Language1, "Lang1");  // the list kept the languages it had
  EXPECT_TRUE(main().Image25->IsEnabled());
  EXPECT_FALSE(main().Image34->IsEnabled());
}

// The question about unsaved changes comes before the check for a selected row. With No as the
// answer and no row selected, the open list stays in memory with its fourth entry, and the file
// keeps its three.
TEST_F(MainWindow, OpenAsksAboutAModifiedListEvenWithoutASelectedRow) {
  run.OpenList("Basics");
  std::string word = "zebra", transcription, translation;
  list().AddEntry(0, word, transcription, translation);
  // Clearing the selection differs from having no current item: the row can still be current, so
  // this tests that opening goes by the selection.
  main().ListBox1->clearSelection();
  run.prompt->answers = {false};
  main().Image10->Click();
  EXPECT_EQ(run.prompt->questions, QStringList{"Do you want to save chages in \"Basics\"?"});
  EXPECT_EQ(list().EntryCount, 4);  // nothing else happened
  EXPECT_EQ(run.dir.ReadFile("Data/Basics.gls"), BasicsFile());
}

// Save needs no confirmation, unlike the commands that would replace a modified list, and it
// clears the modified mark so that later commands do not ask either.
TEST_F(MainWindow, SaveWritesTheOpenListWithoutAQuestion) {
  run.OpenList("Basics");
  std::string word = "zebra", transcription, translation = "zebra";
  list().AddEntry(0, word, transcription, translation);
  main().Image25->Click();
  EXPECT_TRUE(run.prompt->questions.isEmpty());
  // A file is one header record and one record for each entry, 456 bytes apiece: 1 + 3 entries
  // from Basics + the new one makes 5.
  EXPECT_EQ(run.dir.ReadFile("Data/Basics.gls").size(), 5 * 456u);
  EXPECT_EQ(list().Modified, 0);
}

TEST_F(MainWindow, NewCreatesAnEmptyListInTheDataFolderAndCatalogue) {
  // Armed before the click, because Click does not return until the modal dialog closes; the
  // action then fills in the dialog from inside its event loop.
  WhenVisible(&dialog(), [this] {
    dialog().Edit1->setText("Words");
    dialog().ComboBox1->setEditText("En");
    dialog().ComboBox2->setEditText("Ru");
    dialog().Button1->click();
  });
  main().Image28->Click();

  const std::string file = run.dir.ReadFile("Data/Words.gls");
  // An ASSERT, since the substr calls below would throw on a file shorter than their offsets.
  ASSERT_EQ(file.size(), 456u);
  // Each language is stored as a length byte and its text. The second language comes first, at
  // 129, and the first one follows at 258, so the order in the file is the reverse of the order in
  // the dialog.
  EXPECT_EQ(file.substr(129, 3), std::string("\x02Ru"));
  // The literal is split because a hex escape takes in every hex digit that follows: "\x02En"
  // would be read as \x02E and then n. In the line above R is no hex digit, so no split is needed.
  EXPECT_EQ(file.substr(258, 3), std::string("\x02" "En"));
  EXPECT_EQ(run.CatalogueFile(), (std::vector<std::string>{"animals", "Basics", "Verbs", "Words"}));
  // The status text is Russian although this run keeps the English interface.
  EXPECT_EQ(main().Label18->text(), QString::fromUtf8("Words активен"));
  EXPECT_EQ(main().ListBox1->currentItem()->text(), "Words");
  EXPECT_EQ(main().ListOpen, 1);
  EXPECT_EQ(main().Label17->text(), "Zelto");  // the title keeps its text
  EXPECT_TRUE(main().Image31->IsEnabled());
}

// Extra has progress in slots 0 and 1 on disk. Taking it into the catalogue keeps its three
// entries but clears their progress, both in memory and in the file, so a list taken from
// elsewhere starts unlearnt.
TEST_F(MainWindow, NewAddsAnAvailableListWithItsProgressReset) {
  WhenVisible(&dialog(), [this] {
    EXPECT_EQ(Rows(dialog().ListBox1), QStringList{"Extra"});
    dialog().ListBox1->setCurrentRow(0);
    // The signal is emitted by hand to stand for a mouse click on the row, which fills in the name
    // and both languages.
    emit dialog().ListBox1->itemClicked(dialog().ListBox1->item(0));
    EXPECT_EQ(dialog().Edit1->text(), "Extra");
    EXPECT_EQ(dialog().ComboBox1->currentText(), "En");
    EXPECT_EQ(dialog().ComboBox2->currentText(), "Ru");
    dialog().Button1->click();
  });
  main().Image28->Click();

  EXPECT_TRUE(run.prompt->questions.isEmpty());  // a picked list is taken without asking
  EXPECT_EQ(list().EntryCount, 3);
  EXPECT_EQ(list().GetScores(1), (Scores{0, 0, 0, 0, 0}));
  const std::string file = run.dir.ReadFile("Data/Extra.gls");
  ASSERT_EQ(file.size(), 4 * 456u);
  // The first entry's record starts right after the 456-byte header. BasicsFile gave its slot 0
  // progress, so a zero here shows that the reset reached the file.
  EXPECT_EQ(file[456 + record::kScores], 0);
  EXPECT_EQ(run.CatalogueFile(), (std::vector<std::string>{"animals", "Basics", "Extra", "Verbs"}));
}

// Changing the name after the pick turns adding into copying: the entries come from Extra, but the
// new file is Copy.gls and the picked file keeps every byte, its progress included.
TEST_F(MainWindow, NewCopiesAPickedListUnderANewName) {
  WhenVisible(&dialog(), [this] {
    emit dialog().ListBox1->itemClicked(dialog().ListBox1->item(0));
    dialog().Edit1->setText("Copy");
    dialog().Button1->click();
  });
  main().Image28->Click();
  EXPECT_EQ(run.dir.ReadFile("Data/Copy.gls").size(), 4 * 456u);
  EXPECT_EQ(run.dir.ReadFile("Data/Extra.gls"), BasicsFile());
  EXPECT_EQ(run.context->Main.ActiveListName, "Copy");
}

// The open list is given up before the dialog is answered, so Cancel does not bring it back.
// Basics is unmodified here, which is why no answer needs to be scripted.
TEST_F(MainWindow, NewCancelledClosesAnyOpenList) {
  run.OpenList("Basics");
  WhenVisible(&dialog(), [this] { dialog().Button2->click(); });
  main().Image28->Click();
  EXPECT_EQ(main().ListOpen, 0);
  EXPECT_TRUE(run.context->Main.ActiveListName.isEmpty());
  EXPECT_TRUE(main().Label18->text().isEmpty());
  // This default is spelt differently from the "Lang1" that a list holds before it reads a header;
  // the two values tell the states apart.
  EXPECT_EQ(run.context->Main.Language1, "Lng1");
  for (auto* b : {main().Image31, main().Image25, main().Image22, main().Image37}) EXPECT_FALSE(b->IsEnabled());
}

// The refusal leaves the dialog open for another try, so the action has to cancel it or the click
// would not return.
TEST_F(MainWindow, NewRefusesANameThatIsNotAFileName) {
  WhenVisible(&dialog(), [this] {
    dialog().Edit1->setText("../Escape");
    dialog().Button1->click();
    EXPECT_TRUE(dialog().isVisible());
    dialog().Button2->click();
  });
  main().Image28->Click();
  EXPECT_EQ(run.prompt->messages.last(),
            "\"../Escape\" cannot be used as a word list name: a name cannot contain \"/\", \"\\\" or "
            "control characters.");
  // From the Data folder "../Escape" would lead to the folder above it, so the file is looked for
  // in the base folder itself.
  EXPECT_FALSE(run.dir.Exists("Escape.gls"));
  EXPECT_EQ(run.CatalogueFile().size(), 3u);
}

TEST_F(MainWindow, NewAsksBeforeWritingOverAnExistingListFile) {
  // Taken in order, one for each press of Button1: the first No must leave the old file untouched,
  // the second Yes lets it be replaced.
  run.prompt->answers = {false, true};
  WhenVisible(&dialog(), [this] {
    dialog().Edit1->setText("Basics");
    dialog().Button1->click();  // No: the dialog stays
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(run.dir.ReadFile("Data/Basics.gls"), BasicsFile());
    dialog().Button1->click();  // Yes
  });
  main().Image28->Click();
  ASSERT_EQ(run.prompt->questions.size(), 2);
  EXPECT_TRUE(run.prompt->questions[0].contains("\"Basics.gls\""));
  // One record is the header alone: the three old entries are gone, so the answer Yes replaces the
  // list and does not merge into it.
  EXPECT_EQ(run.dir.ReadFile("Data/Basics.gls").size(), 456u);
  // A name already in the catalogue goes in a second time.
  EXPECT_EQ(run.CatalogueFile(), (std::vector<std::string>{"animals", "Basics", "Basics", "Verbs"}));
}

// The three keys are a Cyrillic letter, a Japanese character and a Latin letter. Only the middle
// one is refused, with a single beep, and typing goes on after it, which leaves two letters in the
// box.
TEST_F(MainWindow, LanguageBoxesRefuseWhatTheListHeaderCannotHold) {
  WhenVisible(&dialog(), [this] {
    QLineEdit* box = dialog().ComboBox1->lineEdit();
    box->clear();
    for (const QString& key : {QString::fromUtf8("Д"), QString::fromUtf8("日"), QString("e")}) {
      // The key code is 0 because the box takes what is typed from the event's text.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
      QApplication::sendEvent(box, &press);
    }
    EXPECT_EQ(box->text(), QString::fromUtf8("Дe"));
    EXPECT_EQ(run.prompt->beeps, 1);
    dialog().Button2->click();
  });
  main().Image28->Click();
}

// No answer is scripted, so the question gets the default, No, and the dialog still opens.
// Comparing the whole list of questions shows that it was asked once and not again when the dialog
// closed.
TEST_F(MainWindow, NewAsksOnceInRussianAboutAModifiedList) {
  main().Label24Click();
  run.OpenList("Basics");
  std::string word = "zebra", transcription, translation;
  list().AddEntry(0, word, transcription, translation);
  WhenVisible(&dialog(), [this] {
    EXPECT_EQ(dialog().Label4->text(), QString::fromUtf8("Создать новое упражнение"));
    EXPECT_EQ(dialog().Button2->text(), "Cancel");
    dialog().Button2->click();
  });
  main().Image28->Click();
  EXPECT_EQ(run.prompt->questions,
            QStringList{QString::fromUtf8("Вы хотите сохранить изменения в \"Basics\"?")});
}

// Deleting takes the list out of the catalogue and out of memory but leaves its file on disk. The
// second half shows the result: with a file and no row, Basics is offered as available again
// beside Extra.
TEST_F(MainWindow, DeleteRemovesTheRowAndKeepsTheFile) {
  run.OpenList("Basics");
  run.prompt->answers = {true};
  main().Image22->Click();
  EXPECT_EQ(run.prompt->questions, QStringList{"Do you want to delete \"Basics\" ?"});
  EXPECT_EQ(run.CatalogueFile(), (std::vector<std::string>{"animals", "Verbs"}));
  EXPECT_TRUE(run.dir.Exists("Data/Basics.gls"));
  EXPECT_EQ(main().ListOpen, 0);
  EXPECT_EQ(list().EntryCount, 0);
  EXPECT_FALSE(main().Image25->IsEnabled());

  WhenVisible(&dialog(), [this] {
    EXPECT_EQ(Rows(dialog().ListBox1), (QStringList{"Basics", "Extra"}));
    dialog().Button2->click();
  });
  main().Image28->Click();
}

// Delete works on the selected row, not on the open list. Selecting Verbs does not open it, so
// after the delete Basics is still open with its entries.
TEST_F(MainWindow, DeleteOfAnotherRowNamesThatRowAndKeepsTheOpenList) {
  run.OpenList("Basics");
  // Row numbers follow the sorted order: 0 animals, 1 Basics, 2 Verbs.
  main().ListBox1->setCurrentRow(2);  // Verbs
  run.prompt->answers = {true};
  main().Image22->Click();
  EXPECT_EQ(run.prompt->questions, QStringList{"Do you want to delete \"Verbs\" ?"});
  EXPECT_EQ(run.CatalogueFile(), (std::vector<std::string>{"animals", "Basics"}));
  EXPECT_EQ(main().ListOpen, 1);
  EXPECT_EQ(list().EntryCount, 3);
}

// If the row that moves up were selected after a delete, the next press of open would load a list
// that nobody chose. The empty selection prevents that, and all the signs of an open list stay
// cleared.
TEST_F(MainWindow, AfterADeleteNoRowIsSelectedSoOpenOpensNothing) {
  run.OpenList("Basics");
  run.prompt->answers = {true};
  main().Image22->Click();
  EXPECT_TRUE(main().ListBox1->selectedItems().isEmpty());
  main().Image10->Click();
  EXPECT_EQ(main().ListOpen, 0);
  EXPECT_TRUE(run.context->Main.ActiveListName.isEmpty());
  EXPECT_TRUE(main().Label18->text().isEmpty());
  EXPECT_FALSE(main().Image31->IsEnabled());
}

// The dialog lists files whose suffix is exactly ".gls". A leading dot does not hide a file, so
// .notes appears, while Upper.GLS differs in case and is left out. Basics and Verbs are absent
// because the catalogue has them already.
TEST_F(MainWindow, AvailableListsAreThoseTheProgramCanOpen) {
  run.dir.WriteFile("Data/.notes.gls", GlsBuilder("En", "De").Bytes());
  run.dir.WriteFile("Data/Upper.GLS", BasicsFile());
  WhenVisible(&dialog(), [this] {
    EXPECT_EQ(Rows(dialog().ListBox1), (QStringList{".notes", "Extra"}));
    dialog().Button2->click();
  });
  main().Image28->Click();
}

// Moving with the arrow keys must fill in the name and languages just as a click does; otherwise
// the dialog could show one list as current and create another.
TEST_F(MainWindow, MovingThroughTheAvailableListsWithTheKeyboardPicksThem) {
  run.dir.WriteFile("Data/Other.gls", GlsBuilder("Fr", "Ru").Bytes());
  WhenVisible(&dialog(), [this] {
    QListWidget* lists = dialog().ListBox1;
    ASSERT_EQ(Rows(lists), (QStringList{"Extra", "Other"}));
    lists->setFocus();
    EXPECT_TRUE(dialog().Edit1->text().isEmpty());  // taking the focus picks nothing
    // Two presses end on the second row whether the focus made the first row current or left none
    // current, because a press at the last row stays there.
    QTest::keyClick(lists, Qt::Key_Down);
    QTest::keyClick(lists, Qt::Key_Down);
    EXPECT_EQ(lists->currentItem()->text(), "Other");
    EXPECT_EQ(dialog().Edit1->text(), "Other");
    EXPECT_EQ(dialog().ComboBox1->currentText(), "Fr");
    QTest::keyClick(lists, Qt::Key_Up);
    EXPECT_EQ(dialog().Edit1->text(), "Extra");
    EXPECT_EQ(dialog().ComboBox1->currentText(), "En");
    dialog().Button2->click();
  });
  main().Image28->Click();
}

// A label that may wrap: its text, wrapped at its width, fits its height.
::testing::AssertionResult ShowsAllOf(const QLabel* label) {
  const QRect room = label->contentsRect();
  // Both dimensions matter: wrapping happens only between words, so a single long word makes the
  // rectangle wider than the room, and too many lines make it taller.
  const QRect needed = label->fontMetrics().boundingRect(room, Qt::TextWordWrap, label->text());
  if (needed.width() <= room.width() && needed.height() <= room.height()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << label->objectName().toStdString() << " needs " << needed.width() << "x"
                                       << needed.height() << " pixels, has " << room.width() << "x" << room.height();
}

::testing::AssertionResult FitsOnOneLine(const QLabel* label) {
  // The advance is measured in the label's own font, so the result depends on the font actually in
  // use and not on the number of characters.
  const int needed = label->fontMetrics().horizontalAdvance(label->text());
  const int room = label->contentsRect().width();
  if (needed <= room) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << label->objectName().toStdString() << " needs " << needed << " pixels, has "
                                       << room;
}

// Uses the longer texts the window has to hold: a 40-character name and the Russian captions. The
// name is checked in two places, with the status word after it in Label18 and with the program's
// name before it in Label17.
TEST(MainWindowRoom, LongListNamesAndRussianCaptionsFitTheirLabels) {
  const QString name = "Everyday English: Words and Phrases 1-40";
  // Keeps the literal at the length the test is about if somebody edits it.
  ASSERT_EQ(name.size(), 40);
  AppRun run(kNow);
  run.Start();
  TMainForm& main = run.Main();
  main.Label24Click();  // Russian
  TNewGlosForm& dialog = run.context->Get<TNewGlosForm>();
  WhenVisible(&dialog, [&] {
    // Label5 is the one caption here that may wrap, so it is measured in both directions; the
    // others have to stay on one line.
    EXPECT_TRUE(ShowsAllOf(dialog.Label5)) << dialog.Label5->text().toStdString();
    for (QLabel* label : {dialog.Label1, dialog.Label4, dialog.Label6, dialog.Label7, dialog.Label8}) {
      EXPECT_TRUE(FitsOnOneLine(label)) << label->text().toStdString();
    }
    dialog.Edit1->setText(name);
    dialog.Button1->click();
  });
  main.Image28->Click();
  EXPECT_EQ(main.Label18->text(), name + QString::fromUtf8(" активен"));
  EXPECT_TRUE(FitsOnOneLine(main.Label18));
  // Creating a list leaves the title as it was, so the list is opened again to bring its name into
  // Label17.
  run.OpenList(name);
  EXPECT_EQ(main.Label17->text(), "Zelto - " + name);
  EXPECT_TRUE(FitsOnOneLine(main.Label17));
}

// A hover code and the four lines that Label26 to Label29 show for it, in each interface language.
struct DescriptionCase {
  int code;
  std::array<const char*, 4> english;
  std::array<const char*, 4> russian;
};

// The texts are compared character by character, odd spellings included, so a change to a
// description in the program has to be made here as well. The table is run through twice, once in
// each language, with the same list open.
TEST_F(MainWindow, EveryButtonDescribesItselfInBothLanguages) {
  const std::vector<DescriptionCase> cases = {
      {1, {"WORD LIST", "Create your own word list by adding,", "editing and removing items", ""},
       {"РЕДАКТОР УПРАЖНЕНИЙ", "Позволяет редактировать или", "дополнять активное упражнение", ""}},
      {2, {"MULTIPLE CHOICE", "Choose the right interpretation from", "the list of multiple choices", ""},
       {"МНОЖЕСТВЕННЫЙ ВЫБОР", "Выберите правильный перевод из", "6-ти предложенных вариантов.",
        "Реализован прямой и обраный выбор"}},
      {3, {"FLASH CARD", "A word is shown to you in your language.", "Say what the word is in a learning language.",
           "Click on Show to check yourself"},
       {"УПРАЖНЕИЕ -FLASH CARD-", "Вам показан перевод слова.", "Вспомните его и нажмите кнопку",
        "ПОКАЗАТЬ, чтобы проверить себя"}},
      {4, {"SPELLING", "The meaning of a word is shown to you.", "You have to type in the correct word in",
           "a language that you are learning"},
       {"УПРАЖНЕНИЕ -SPELLING-", "Заключительный этап изучения слов.", "Напечатайте слово, используя его",
        "перевод и слыша звучание"}},
      {6, {"ANALYZER", "Create a new word list by adding words", "directly from a text file", ""},
       {"АНАЛИЗАТОР", "Создайте упражнение на основе", "текстового файла, который вас", "интересует"}},
      {7, {"EXIT Zelto7", "", "", ""}, {"Закрыть Zelto", "", "", ""}},
      {8, {"WORD BOX", "Compose the word/phrase by using a set", "of letters", ""},
       {"УПРАЖНЕНИЕ -WORD BOX-", "Составьте слово из набора", "букв-кубиков", ""}},
      {9, {"VACABULARY", "Open Vocabulary", " ", ""},
       {"СЛОВАРЬ", "Используйте словарь для перевода", "и озвучивания слов непосредственно",
        "из Microsoft Word или WordPad"}},
      {10, {"WORD SHOW", "Just watch and listen", "", ""},
       {"ПРОСМОТР СПИСКА", "Первый этап в изучении слов.", "Просто смотрите и слушайте", ""}},
      {11, {"Open selected word list", "", "", ""},
       {"Активизировать упражнение", "Активизируется упражнение, которое", "выделено в списке", ""}},
      {12, {"Create/add new word list", "", "", ""},
       {"Создать/добавить упражнение", "Cоздание нового упражнения, или", "включение в список любого другого",
        "из папки Data программы Zelto"}},
      {13, {"Save active word list", "", "", ""},
       {"Сохранить упражнение", "Сохраняется активное упражнение", "и соответствущий тренировочный", "профиль"}},
      {14, {"Delete active word list", "", "", ""},
       {"Удалиить упражнение", "Упражнение удаляется из списка", "доступных, но остается в папке Data",
        "программы Zelto"}},
      {15, {"Specify fonts for languages", "", "", ""},
       {"Выбрать шрифы", "Выбор шрифтов для двух языков,", "с которыми вы работаете", ""}},
      {16, {"Help", "", "", ""}, {"Помощь", "", "", ""}},
      {17, {"About Zelto", "", "", ""}, {"О программе", "", "", ""}},
  };
  // A list with entries, where nothing is learnt in slots 2..4, so that the
  // exercise buttons describe themselves.
  run.OpenList("Basics");
  // Leads from a hover code to the button that reports it, so the table of texts need not name
  // widgets.
  const std::map<int, PictureButton*> buttons = {
      {1, main().Image31},  {2, main().Image34},  {3, main().Image37},  {4, main().Image40},
      {6, main().Image46},  {7, main().Image49},  {8, main().Image58},  {9, main().Image55},
      {10, main().Image61}, {11, main().Image10}, {12, main().Image28}, {13, main().Image25},
      {14, main().Image22}, {15, main().Image19}, {16, main().Image16}, {17, main().Image11},
  };
  for (int language : {0, 1}) {
    // Set directly, without the language label, so that only the choice of texts changes between
    // the two passes.
    run.context->Main.InterfaceLanguage = language;
    for (const auto& c : cases) {
      // A hover whose code equals the last one writes no description. Starting from 0, which no
      // case uses, makes each case write its lines whatever ran before it.
      main().LastHoverCode = 0;
      // TRAINING 1 is disabled (all learnt): its handler runs only when the
      // pointer reaches it, which a disabled button never sees.
      if (c.code == 2) {
        main().Image31MouseMove(2);
      } else {
        Hover(buttons.at(c.code));
      }
      const auto& expected = language == 0 ? c.english : c.russian;
      const QLabel* lines[] = {main().Label26, main().Label27, main().Label28, main().Label29};
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i]->text(), QString::fromUtf8(expected[i])) << "code " << c.code << " line " << i;
      }
      EXPECT_EQ(main().LastHoverCode, c.code);
    }
  }
}

// Follows one pointer path, so the order of the hovers matters. Delete sets the code to 14, the
// background empties the lines but keeps 14, and a return to delete therefore shows nothing. The
// close button shows its text and still leaves 14. Open has another code, 11, so it describes
// itself and puts the delete caption back to silver.
TEST_F(MainWindow, HoverColoursAndTheLastHoverCodeRules) {
  run.OpenList("Basics");
  Hover(main().Image22);  // delete
  EXPECT_EQ(main().Label26->text(), "Delete active word list");
  EXPECT_EQ(CaptionColour(main().Image22), theme::kYellow);
  Hover(main().Image1);  // background: lines empty, code kept
  EXPECT_TRUE(main().Label26->text().isEmpty());
  Hover(main().Image22);  // straight back: no description
  EXPECT_TRUE(main().Label26->text().isEmpty());
  Hover(main().Image4->Spot());  // the close button: code 7, nothing else
  EXPECT_EQ(main().Label26->text(), "EXIT Zelto7");
  EXPECT_EQ(main().LastHoverCode, 14);
  Hover(main().Image10);  // open
  EXPECT_EQ(main().Label26->text(), "Open selected word list");
  EXPECT_EQ(CaptionColour(main().Image22), theme::kSilver);
  EXPECT_EQ(CaptionColour(main().Image10), theme::kYellow);

  // The small and large captions are recoloured as separate groups: Image10 stays yellow from the
  // earlier hover while Image37 turns yellow too, and the next large button puts only Image37
  // back.
  Hover(main().Image37);  // a large button recolours only the large captions
  EXPECT_EQ(CaptionColour(main().Image37), theme::kYellow);
  EXPECT_EQ(CaptionColour(main().Image10), theme::kYellow);
  EXPECT_EQ(CaptionColour(main().Image34), theme::kBlack);  // all learnt stays black
  EXPECT_EQ(CaptionColour(main().Image49), theme::kWhite);
  Hover(main().Image40);
  EXPECT_EQ(CaptionColour(main().Image37), theme::kLime);
}

// The switch changes the language label and the stored setting at once, but the description
// already on screen stays until a hover writes a new one.
TEST_F(MainWindow, LanguageSwitchChangesLaterTextsOnly) {
  run.OpenList("Basics");
  Hover(main().Image22);
  main().Label24Click();
  EXPECT_EQ(main().Label24->text(), "Ru");
  EXPECT_EQ(main().Label23->text(), "Ru");
  EXPECT_EQ(run.context->settings[Settings::kInterfaceLanguage], "1");
  EXPECT_EQ(main().Label26->text(), "Delete active word list");  // stays until the next hover
  // Going over another button first is needed: the last code is still the one of Image22, and
  // hovering over it directly would write nothing.
  Hover(main().Image10);
  Hover(main().Image22);
  EXPECT_EQ(main().Label26->text(), QString::fromUtf8("Удалиить упражнение"));
  main().Label24Click();
  EXPECT_EQ(run.context->settings[Settings::kInterfaceLanguage], "0");
  EXPECT_EQ(main().Label24->text(), "En");
}

// Click returns only after the icon bar has closed, so everything about the minimised state is
// checked inside the action. The press and release sent there are what bring the main window back,
// and without them the click would not return.
TEST_F(MainWindow, MinimiseGoesToTheIconBarAndRestoreComesBack) {
  main().move(140, 90);
  auto* bar = &run.context->Get<TIconForm>();
  WhenVisible(bar, [&] {
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(bar->RestoreTarget, RestoreTarget::Main);
    EXPECT_EQ(bar->pos(), QPoint(QGuiApplication::primaryScreen()->geometry().width() - 125, 0));
    // The position is stored when the window is minimised, not only when the program closes.
    EXPECT_EQ(run.context->settings[Settings::kLeft], "140");
    EXPECT_EQ(run.context->settings[Settings::kTop], "90");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(bar->Image3, &press);
    EXPECT_FALSE(bar->Image2->isVisible());  // the pressed look beneath shows
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar->Image3, &release);
  });
  main().Image7->Click();
  EXPECT_FALSE(bar->isVisible());
  EXPECT_TRUE(main().isVisible());
  EXPECT_EQ(main().pos(), QPoint(140, 90));
}

// A right-button press and a release far outside still count as one activation. The button acts
// when the release arrives, without looking at which mouse button it was or where the pointer is.
TEST_F(MainWindow, PictureButtonsActOnReleaseForAnyButtonEvenOutside) {
  int runs = 0;
  QObject::connect(main().Image16, &PictureButton::activated, [&runs] { ++runs; });
  HotSpot* spot = main().Image16->Spot();
  const QPointF inside(5, 5), outside(-200, 300);
  // The spot gets both events directly; with a real mouse, Qt's implicit grab sends the release to
  // the pressed widget even when the pointer has left it.
  QMouseEvent press(QEvent::MouseButtonPress, inside, spot->mapToGlobal(inside), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(spot, &press);
  EXPECT_TRUE(main().Image16->Pressed()->isVisibleTo(&main()));
  // The caption moves one pixel left and up while pressed, from (434, 36) to (433, 35), and
  // returns on release.
  EXPECT_EQ(main().Image16->Caption()->pos(), QPoint(20 + 6 * 69 - 1, 35));
  QMouseEvent release(QEvent::MouseButtonRelease, outside, spot->mapToGlobal(outside), Qt::RightButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(spot, &release);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(main().Image16->Pressed()->isVisibleTo(&main()));
  EXPECT_EQ(main().Image16->Caption()->pos(), QPoint(20 + 6 * 69, 36));
  // The activation also opened the help window, which is closed here so that it does not stay open
  // after the checks.
  run.context->Get<THelpForm>().close();
}

// The buttons are made of pictures, so a screen reader learns nothing from them unless the spot
// reports a role, a name and a description itself.
TEST_F(MainWindow, PictureButtonsPresentThemselvesToScreenReaders) {
  QAccessibleInterface* open = QAccessible::queryAccessibleInterface(main().Image10->Spot());
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->role(), QAccessible::Button);
  EXPECT_EQ(open->text(QAccessible::Name), "open");
  QAccessibleInterface* close = QAccessible::queryAccessibleInterface(main().Image4->Spot());
  EXPECT_EQ(close->text(QAccessible::Description), "Close Zelto");
}

// Closing writes the window's position to the settings file even when no list has changed.
TEST_F(MainWindow, ClosingWritesTheSettingsButNotAnUnchangedList) {
  run.OpenList("Basics");
  main().move(77, 66);
  run.Close();
  const auto lines = ReadTextLines(run.dir.Data("Vocab.ini"));
  ASSERT_TRUE(lines);
  // Settings are found by line number, counted from 0: index 8 holds the left edge and index 9 the
  // top, so a line inserted before them would shift both.
  EXPECT_EQ((*lines)[8], "77");
  EXPECT_EQ((*lines)[9], "66");
  EXPECT_EQ(run.dir.ReadFile("Data/Basics.gls"), BasicsFile());  // not modified: not written
}

}  // namespace
}  // namespace zelto::test
