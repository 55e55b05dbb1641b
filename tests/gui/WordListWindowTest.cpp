// The word list text window: export lines and saving them, loading a text
// and adding its lines to the list, the font switch, and the files it cannot
// read or write.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "editor/WordListUnit.h"
#include "GlsBuilder.h"
#include "GuiTestSupport.h"
#include "platform/QtText.h"

namespace zelto::test {
namespace {

// The entries below are dated three units earlier than the run, so they are older than anything
// done in a test.
constexpr double kNow = 46000.5;

// The list holds text in its code page while the literals here are UTF-8, so expected values have
// to be converted before they can be compared.
AnsiString A(std::string_view utf8) { return cp1251::Encode(utf8).text; }

class WordListWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    GlsBuilder file("En", "Ru");
    // "cat" gets 3 in slot 0 and "dog" gets 2 in slot 2. Tests that import lines rely on these
    // being other than zero to tell a reset entry from an untouched one.
    GlsBuilder::SetProgress(file.Entry("cat", "k&t", A("кошка"), kNow - 3), 0, 3, 1, kNow - 3);
    GlsBuilder::SetProgress(file.Entry("dog", "d0g", A("собака"), kNow - 3), 2, 2, 0, kNow - 3);
    run.StartWithWords(file.Bytes());
    form = &run.context->Get<TWordListForm>();
    run.prompt->messages.clear();  // the start's own (no settings file yet)
  }

  // Opens the window in a mode, runs the steps in it, then closes it.
  void InExport(const std::function<void()>& steps) {
    // The steps are handed over before the window is shown, because it is modal. If an ASSERT in
    // them fails, only the steps are left and Button1 is still clicked, so the window does not
    // stay open.
    WhenVisible(form, [&] {
      steps();
      form->Button1->click();
    });
    form->ShowExport();
  }
  void InImport(const std::function<void()>& steps) {
    WhenVisible(form, [&] {
      steps();
      form->Button1->click();
    });
    // The callback counts how often the window asks its caller to refill, which happens on adding
    // and not on loading.
    form->ShowImport([this] { ++refills; });
  }
  QStringList Lines() const {
    QStringList lines;
    for (int i = 0; i < form->ListBox1->count(); ++i) lines.append(form->ListBox1->item(i)->text());
    return lines;
  }
  // Loads a file of the given bytes in import mode.
  void Load(const std::string& bytes) {
    run.dir.WriteFile("in.txt", bytes);
    // The prompt answers a file question with the next queued name, so the name must be queued
    // before the click. With none queued, the question counts as cancelled, which other tests use
    // on purpose.
    run.prompt->fileNames.push_back(FromUtf8(run.dir.path() + "/in.txt"));
    form->SpeedButton1->click();
  }
  TVoc& list() const { return *run.context->ActiveWordList; }

  AppRun run{kNow};
  TWordListForm* form = nullptr;
  int refills = 0;
};

TEST_F(WordListWindow, ExportShowsOneLinePerEntryAndSavesThemAsUtf8WithCrLf) {
  InExport([&] {
    EXPECT_TRUE(form->isModal());
    EXPECT_EQ(form->windowTitle(), " Zelto - Word List - Words");
    EXPECT_EQ(form->ImportMode, 0);
    EXPECT_EQ(form->SpeedButton1->text(), "Save as Text");
    EXPECT_FALSE(form->SpeedButton3->isEnabled());
    // A line has two blanks on each side of the sign and leaves out the transcription, which is
    // why importing it again cannot bring the transcription back.
    EXPECT_EQ(Lines(), (QStringList{QString::fromUtf8("cat  =  кошка"), QString::fromUtf8("dog  =  собака")}));
    run.prompt->fileNames.push_back(FromUtf8(run.dir.path() + "/words"));
    form->SpeedButton1->click();
  });
  EXPECT_EQ(run.dir.ReadFile("words.txt"), "cat  =  кошка\r\ndog  =  собака\r\n");
  EXPECT_TRUE(run.prompt->messages.isEmpty()) << run.prompt->messages.join(" | ").toStdString();
  // Saving as text does not mark the word list itself as changed.
  EXPECT_EQ(list().Modified, 0);
}

TEST_F(WordListWindow, SavingAppendsTxtOnlyWhenTheChosenPathHasNoDot) {
  // Created first, since saving into a folder that does not exist would fail for another reason
  // than the one tested.
  std::filesystem::create_directories(run.dir.path() + "/my.lists");
  // The dot is looked for in the whole path, folders included: "my.lists/list" has one in its
  // folder, so it gets no extension.
  const struct {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"list", "list.txt"},
      {"list.csv", "list.csv"},
      {"my.lists/list", "my.lists/list"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    InExport([&] {
      run.prompt->fileNames.push_back(FromUtf8(run.dir.path() + "/" + c.chosen));
      form->SpeedButton1->click();
    });
    EXPECT_EQ(run.dir.ReadFile(c.written), "cat  =  кошка\r\ndog  =  собака\r\n");
  }
  EXPECT_FALSE(run.dir.Exists("my.lists/list.txt"));
  EXPECT_FALSE(run.dir.Exists("list.csv.txt"));
}

TEST_F(WordListWindow, ACancelledSaveWritesNothingAndAFailedOneIsReportedWithTheFile) {
  run.dir.WriteFile("plain", "kept");
  // "plain" is a file and not a folder, so nothing can be created beneath it and the save is bound
  // to fail.
  const std::string blocked = run.dir.path() + "/plain/out.txt";
  InExport([&] {
    form->SpeedButton1->click();  // cancelled
    EXPECT_TRUE(run.prompt->messages.isEmpty());
    run.prompt->fileNames.push_back(FromUtf8(blocked));
    form->SpeedButton1->click();
    // A failed save leaves the window open, so the user can choose another place.
    EXPECT_TRUE(form->isVisible());
  });
  ASSERT_EQ(run.prompt->messages.size(), 1);
  EXPECT_TRUE(run.prompt->messages[0].contains("not saved")) << run.prompt->messages[0].toStdString();
  EXPECT_TRUE(run.prompt->messages[0].contains(FromUtf8(blocked))) << run.prompt->messages[0].toStdString();
  EXPECT_EQ(run.dir.ReadFile("plain"), "kept");
}

TEST_F(WordListWindow, ImportingTheExportIntoTheSameListEmptiesTranscriptionsAndResetsProgress) {
  run.dir.WriteFile("in.txt", "cat  =  кошка\r\ndog  =  собака\r\n");
  InImport([&] {
    EXPECT_EQ(form->ImportMode, 1);
    EXPECT_EQ(form->SpeedButton1->text(), "Load Text");
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_FALSE(form->SpeedButton3->isEnabled());
    run.prompt->fileNames.push_back(FromUtf8(run.dir.path() + "/in.txt"));
    form->SpeedButton1->click();
    EXPECT_EQ(Lines(), (QStringList{QString::fromUtf8("cat  =  кошка"), QString::fromUtf8("dog  =  собака")}));
    ASSERT_TRUE(form->SpeedButton3->isEnabled());
    // Loading just fills the window; the word list is changed by the add button.
    EXPECT_EQ(refills, 0);

    form->SpeedButton3->click();
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(run.prompt->beeps, 1);
    // The lines stay in view after adding, but the button goes off, so the same text cannot be
    // added twice by a second click.
    EXPECT_FALSE(form->SpeedButton3->isEnabled());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Lines().size(), 2);
  });
  // The words were already in the list, so they are overwritten in place and the count stays at
  // two.
  ASSERT_EQ(list().EntryCount, 2);
  const char* translations[] = {"кошка", "собака"};
  for (std::uint16_t i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    const auto entry = list().GetEntry(i);
    EXPECT_EQ(entry.word, i == 1 ? "cat" : "dog");
    EXPECT_EQ(entry.translation, A(translations[i - 1]));
    EXPECT_EQ(entry.transcription, "");
    // Both earlier scores are gone, the 3 of "cat" and the 2 of "dog", even though the
    // translations are the same as before.
    EXPECT_EQ(list().GetScores(i), (Scores{0, 0, 0, 0, 0}));
  }
  EXPECT_EQ(list().Modified, 1);
  EXPECT_TRUE(run.prompt->messages.isEmpty()) << run.prompt->messages.join(" | ").toStdString();
}

TEST_F(WordListWindow, LinesAreAddedByTheLineRuleWithNewWordsInAlphabeticalPlace) {
  InImport([&] {
    // The three kinds of line ending are mixed and give six lines, the empty one included; the
    // last "\r" does not open a seventh. Of these, just "bee = a = b" and "ant=y" are added. A
    // line without a sign, an empty one, one that starts with a tab and one without a word are
    // passed over.
    Load("bee = a = b\nno separator\n\n\tant = x\n= empty\r\nant=y\r");
    EXPECT_EQ(Lines().size(), 6);
    form->SpeedButton3->click();
  });
  ASSERT_EQ(list().EntryCount, 4);
  const char* words[] = {"ant", "bee", "cat", "dog"};
  for (std::uint16_t i = 1; i <= 4; ++i) EXPECT_EQ(list().GetEntry(i).word, words[i - 1]);
  EXPECT_EQ(list().GetEntry(1).translation, "y");
  // The line is split at its first sign, so later ones belong to the translation.
  EXPECT_EQ(list().GetEntry(2).translation, "a = b");
  // "cat" has moved from place 1 to place 3 behind the two new words, and its progress moved along
  // with it.
  EXPECT_EQ(list().GetScores(3)[0], 3);  // untouched entries keep their progress
}

TEST_F(WordListWindow, AFileOfOnlyIgnoredLinesStillEnablesAddWhichAddsNothingButRefillsAndBeeps) {
  InImport([&] {
    Load("no separator\r\n\r\n\tcat = x\r\n= dog\r\n");
    // The button goes by whether any lines were loaded, not by whether they can be used.
    ASSERT_TRUE(form->SpeedButton3->isEnabled());
    form->SpeedButton3->click();
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(run.prompt->beeps, 1);
  });
  EXPECT_EQ(list().EntryCount, 2);
  // The line for "cat" starts with a tab and was ignored; had it been taken, the transcription
  // would now be empty.
  EXPECT_EQ(list().GetEntry(1).transcription, "k&t");
  EXPECT_EQ(list().Modified, 0);
}

TEST_F(WordListWindow, ReadsWindows1251AndUtf8AndCountsCharactersTheListCannotHold) {
  using namespace std::string_literals;
  // The UTF-16 cases hold zero bytes, so they need the s suffix to keep their full length. Their
  // byte order marks stand in a literal of their own, since an "f" right after \xFE would be read
  // as part of the escape.
  const struct {
    const char* name;
    std::string bytes;
    QStringList lines;
    int replacedMessages;
  } cases[] = {
      {"Windows-1251", "fox = \xEB\xE8\xF1\xE0\r\n", {QString::fromUtf8("fox = лиса")}, 0},
      {"UTF-8", "fox = лиса\n", {QString::fromUtf8("fox = лиса")}, 0},
      {"UTF-8 beyond the code page", "sun = 日\nsea = é\n", {"sun = ?", "sea = ?"}, 1},
      {"one character beyond the code page", "sun = 日\n", {"sun = ?"}, 1},
      {"a Windows-1251 line added to UTF-8", "fox = лиса\r\nowl = \xF1\xEE\xE2\xE0\r\n",
       {QString::fromUtf8("fox = лиса"), QString::fromUtf8("owl = сова")}, 0},
      {"UTF-16 big-endian", "\xFE\xFF" "\0f\0=\x04\x3B\0\n\0o\0=\x04\x41"s,
       {QString::fromUtf8("f=л"), QString::fromUtf8("o=с")}, 0},
      // An unpaired surrogate and a lone last byte.
      {"UTF-16 little-endian, damaged", "\xFF\xFE" "f\0=\0\x3B\x04\x00\xD8\n\0o"s, {QString::fromUtf8("f=л?"), "?"},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one window and one prompt, so the messages of the case before must go first.
    run.prompt->messages.clear();
    InImport([&] {
      Load(c.bytes);
      EXPECT_EQ(Lines(), c.lines);
    });
    ASSERT_EQ(run.prompt->messages.size(), c.replacedMessages);
    if (c.replacedMessages) {
      // Every "?" of the lines was a character the list cannot hold.
      const auto replaced = c.lines.join("").count('?');
      EXPECT_EQ(run.prompt->messages[0],
                replaced == 1 ? QString("1 character that a word list cannot hold was replaced by \"?\".")
                              : QString("%1 characters that a word list cannot hold were replaced by \"?\".")
                                    .arg(replaced));
    }
  }
}

TEST_F(WordListWindow, LoadingClearsTheListFirstAndOnlyLinesEnableAddAndAnUnreadableFileIsReported) {
  const std::string missing = run.dir.path() + "/missing.txt";
  InImport([&] {
    // An empty file gives no lines at all, so there is nothing to add and the button stays off.
    Load("");
    EXPECT_FALSE(form->SpeedButton3->isEnabled());
    Load("fox = x\n");
    ASSERT_EQ(Lines().size(), 1);
    // The old lines vanish even though no file is chosen, so the list is cleared before the answer
    // is known.
    form->SpeedButton1->click();  // cancelled
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_TRUE(form->SpeedButton3->isEnabled());  // as the load before left it

    run.prompt->fileNames.push_back(FromUtf8(missing));
    form->SpeedButton1->click();
    EXPECT_TRUE(Lines().isEmpty());
  });
  // The one message is for the missing file; neither the empty file nor the cancelled choice is
  // reported.
  ASSERT_EQ(run.prompt->messages.size(), 1);
  EXPECT_TRUE(run.prompt->messages[0].contains(FromUtf8(missing))) << run.prompt->messages[0].toStdString();
}

TEST_F(WordListWindow, ChangeFontAlternatesFromFont2AtEveryShowAndKeepsTheFontBetweenShows) {
  run.context->Main.Font1 = "DejaVu Serif";
  run.context->Main.Font2 = "DejaVu Sans Mono";
  InExport([&] {
    EXPECT_EQ(form->ListBox1->font().pixelSize(), 13);
    EXPECT_EQ(form->ListBox1->visualItemRect(form->ListBox1->item(0)).height(), 16);
    // The first click goes to Font2, and from there each click changes to the other font.
    form->SpeedButton2->click();
    EXPECT_EQ(form->ListBox1->font().family(), "DejaVu Sans Mono");
    form->SpeedButton2->click();
    EXPECT_EQ(form->ListBox1->font().family(), "DejaVu Serif");
    form->SpeedButton2->click();
    EXPECT_EQ(form->ListBox1->font().family(), "DejaVu Sans Mono");
  });
  InImport([&] {
    EXPECT_EQ(form->ListBox1->font().family(), "DejaVu Sans Mono");
    // The window opens with the font left by the last click, but the alternation starts over at
    // Font2. So this first click changes nothing to be seen, and the second one brings Font1.
    form->SpeedButton2->click();
    EXPECT_EQ(form->ListBox1->font().family(), "DejaVu Sans Mono");
    form->SpeedButton2->click();
    EXPECT_EQ(form->ListBox1->font().family(), "DejaVu Serif");
  });
}

}  // namespace
}  // namespace zelto::test
