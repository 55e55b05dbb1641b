// Other trainers' files in the windows: the word list text window loads
// KVTML, CSV and a flash card program's text export and adds their entries,
// saves the list as KVTML or CSV when that kind is chosen, and refuses a
// damaged file naming it; the vocabulary window imports them as it imports
// .txd text, telling what did not fit, and changes nothing for a damaged
// file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>

#include "GlsBuilder.h"
#include "GuiTestSupport.h"
#include "core/Settings.h"
#include "core/vocabulary/VocabularyRecord.h"
#include "core/vocabulary/VocabularyTable.h"
#include "editor/WordListUnit.h"
#include "platform/QtText.h"
#include "shell/MainUnit.h"
#include "ui/Widgets.h"
#include "vocabulary/AddVocUnit.h"
#include "vocabulary/VocabularyUnit.h"

namespace zelto::test {
namespace {

// The clock of the test run: AppRun is built with it, and the dates of the list's entries are
// counted back from it, so the results don't depend on the day the tests run.
constexpr double kNow = 46000.5;

// Literals here are UTF-8, while the word list and the vocabulary keep their texts in cp1251, so
// an expected Cyrillic text has to be encoded before it is compared.
AnsiString A(std::string_view utf8) { return cp1251::Encode(utf8).text; }

// The first entry has a pronunciation and a comment and the second has neither, so one import
// shows both shapes. The comment has no field of its own in a word list: it ends up in brackets
// after the translation, as "яблоко (фрукт)". Both fixtures import this text.
const char* const kKvtml = R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0">
  <identifiers>
    <identifier id="0"><name>Deutsch</name><locale>de</locale></identifier>
    <identifier id="1"><name>Russian</name><locale>ru</locale></identifier>
  </identifiers>
  <entries>
    <entry id="0">
      <translation id="0"><text>Apfel</text><pronunciation>ˈapfəl</pronunciation></translation>
      <translation id="1"><text>яблоко</text><comment>фрукт</comment></translation>
    </entry>
    <entry id="1"><translation id="0"><text>Hund</text></translation><translation id="1"><text>собака</text></translation></entry>
  </entries>
</kvtml>
)";

// ---------------------------------------------------------------------------
// The word list text window

class OutsideFilesInTheTextWindow : public ::testing::Test {
 protected:
  // Starts with an En -> Ru list of two entries, which the counts in the tests build on. The
  // window is fetched only after the start, and the messages are cleared last so that a test
  // counts just the ones it causes itself.
  void SetUp() override {
    GlsBuilder file("En", "Ru");
    file.Entry("cat", "k&t", A("кошка"), kNow - 3);
    file.Entry("dog", "d0g", A("собака"), kNow - 3);
    run.StartWithWords(file.Bytes());
    form = &run.context->Get<TWordListForm>();
    run.prompt->messages.clear();
  }
  // Runs steps while the window is open for import or export, then leaves it by Button1. The steps
  // are registered before the window is shown, because the tests check the outcome as soon as
  // InMode returns. Import and export share the window and its SpeedButton1, so the mode decides
  // whether that button loads or saves.
  void InMode(bool import, const std::function<void()>& steps) {
    WhenVisible(form, [&] {
      steps();
      form->Button1->click();
    });
    if (import) {
      form->ShowImport([] {});
    } else {
      form->ShowExport();
    }
  }
  // The file and the answer to the file dialog must both be in place before the click, since the
  // click takes the next queued name.
  void Load(const std::string& name, const std::string& bytes) {
    run.dir.WriteFile(name, bytes);
    run.prompt->fileNames.push_back(FromUtf8(run.dir.path() + "/" + name));
    form->SpeedButton1->click();
  }
  QStringList Lines() const {
    QStringList lines;
    for (int i = 0; i < form->ListBox1->count(); ++i) lines.append(form->ListBox1->item(i)->text());
    return lines;
  }
  TVoc& list() const { return *run.context->ActiveWordList; }
  // Entries are numbered from 1 to EntryCount. A word that is not in the list gives an empty
  // entry, so a comparison with the expected text fails instead of the test stopping here; of
  // equal words the first is returned.
  WordEntry Entry(std::string_view word) const {
    for (std::uint16_t i = 1; i <= list().EntryCount; ++i) {
      if (list().GetEntry(i).word == word) return list().GetEntry(i);
    }
    return {};
  }

  AppRun run{kNow};
  // Set by SetUp once the program runs; the window belongs to the context.
  TWordListForm* form = nullptr;
};

TEST_F(OutsideFilesInTheTextWindow, KvtmlEntriesAreShownAndAddedWithTranscriptionsAndComments) {
  run.context->Main.Language1 = "Lng1";  // a list without languages takes the file's
  InMode(true, [&] {
    Load("words.kvtml", kKvtml);
    EXPECT_TRUE(run.prompt->filtersOffered.last().contains("*.kvtml")) << run.prompt->filtersOffered.last().toStdString();
    // The second line shows that an entry without a comment gets no empty brackets.
    EXPECT_EQ(Lines(), (QStringList{QString::fromUtf8("Apfel  =  яблоко (фрукт)"), QString::fromUtf8("Hund  =  собака")}));
    EXPECT_TRUE(form->SpeedButton3->isEnabled());
    form->SpeedButton3->click();
    // Adding uses up what was loaded: the button stays off until another load, so the same lines
    // are not added twice.
    EXPECT_FALSE(form->SpeedButton3->isEnabled());
  });
  // Two entries from SetUp and two from the file.
  EXPECT_EQ(list().EntryCount, 4);
  // The IPA of the file is turned into the list's own signs: ˈ becomes ' and ə becomes E.
  EXPECT_EQ(Entry("Apfel").transcription, "'apfEl");
  EXPECT_EQ(Entry("Apfel").translation, A("яблоко (фрукт)"));
  EXPECT_EQ(Entry("cat").transcription, "k&t");  // the list's own entries stay
  // The locale "de" of the file gives "De", and both the settings and the list itself must take
  // it.
  EXPECT_EQ(run.context->Main.Language1, "De");
  EXPECT_EQ(list().Language1, "De");
  EXPECT_EQ(run.context->Main.Language2, "Ru");  // had a language already
  EXPECT_EQ(run.prompt->beeps, 1);
  EXPECT_TRUE(run.prompt->messages.isEmpty()) << run.prompt->messages.join(" | ").toStdString();
}

TEST_F(OutsideFilesInTheTextWindow, AFlashCardExportInATxtFileIsReadAsOneAndTheOwnTextStaysAsItWas) {
  InMode(true, [&] {
    // The lines starting with # mark the text as an export, although its name ends in .txt. They
    // are not shown as entries, and the tags and the &nbsp; are gone from the translation.
    Load("export.txt", "#separator:tab\n#html:true\nowl\t<b>сова</b>&nbsp;\n");
    EXPECT_EQ(Lines(), (QStringList{QString::fromUtf8("owl  =  сова")}));
    form->SpeedButton3->click();
    // The program's own text is loaded line for line, as ever.
    Load("own.txt", "pig  =  свинья\r\nno sign\r\n");
    EXPECT_EQ(Lines(), (QStringList{QString::fromUtf8("pig  =  свинья"), "no sign"}));
    form->SpeedButton3->click();
  });
  EXPECT_EQ(Entry("owl").translation, A("сова"));
  EXPECT_EQ(Entry("pig").translation, A("свинья"));
}

// The list has 2 entries and the file brings 1001, which makes 1003; the limit of 999 leaves 4
// out.
TEST_F(OutsideFilesInTheTextWindow, WhatDoesNotFitIsToldAfterAdding) {
  std::string csv = "Word;Translation\r\n";
  for (int i = 0; i < 1000; ++i) csv += "w" + std::to_string(1000 + i) + ";t\r\n";
  // The overlong row goes in right behind the header, so that it is stored before the list is
  // full. Its word has 130 characters and its translation 129, both above the limit of 128, which
  // gives the 2 texts of the message.
  csv.insert(csv.find("\r\n") + 2, std::string(130, 'x') + ";" + std::string(129, 'y') + "\r\n");
  InMode(true, [&] {
    Load("many.csv", csv);
    // The window shows the whole file; the limits come into play only when the entries are added.
    EXPECT_EQ(form->ListBox1->count(), 1001);
    form->SpeedButton3->click();
  });
  EXPECT_EQ(list().EntryCount, 999);
  // Both losses are told in one message, with a line for each.
  ASSERT_EQ(run.prompt->messages.size(), 1);
  EXPECT_EQ(run.prompt->messages[0],
            "4 entries were left out: a word list holds 999 entries.\n"
            "2 texts were longer than a word list keeps and were cut to 128 characters.");
}

// Two kinds of damage are tried in one visit to the window: XML whose elements never close and a
// CSV field whose quote never closes. The second load shows that a refusal leaves the window
// usable.
TEST_F(OutsideFilesInTheTextWindow, ADamagedFileIsRefusedNamingItAndAddsNothing) {
  InMode(true, [&] {
    Load("broken.kvtml", "<?xml version=\"1.0\"?>\n<kvtml>\n<entries><entry>\n");
    EXPECT_EQ(form->ListBox1->count(), 0);
    // With nothing loaded there is nothing to add, so the button stays off.
    EXPECT_FALSE(form->SpeedButton3->isEnabled());
    Load("open.csv", "cat,\"кошка\r\n");
    EXPECT_EQ(form->ListBox1->count(), 0);
  });
  ASSERT_EQ(run.prompt->messages.size(), 2);
  EXPECT_TRUE(run.prompt->messages[0].startsWith("The text was not loaded.\nCannot read " +
                                                 FromUtf8(run.dir.path() + "/broken.kvtml") +
                                                 ": it is not well-formed XML"))
      << run.prompt->messages[0].toStdString();
  // For CSV the message also gives the line where the trouble starts, which is the opening quote
  // and not the end of the file.
  EXPECT_TRUE(run.prompt->messages[1].contains("open.csv: the quoted field that opens on line 1 never closes"))
      << run.prompt->messages[1].toStdString();
  EXPECT_EQ(list().EntryCount, 2);
  // A refused file must not mark the list as changed either.
  EXPECT_EQ(list().Modified, 0);
}

// The filter chosen in the dialog decides the format, not the name. "words" has no extension and
// gets that of the filter, while "list.txt" keeps its name and still receives tab-separated text.
TEST_F(OutsideFilesInTheTextWindow, SavingAsKvtmlOrCsvFollowsTheKindChosen) {
  const struct {
    const char* filter;
    const char* chosen;
    const char* written;
  } cases[] = {
      {"KVTML files (*.kvtml *.KVTML)", "words", "words.kvtml"},
      {"CSV files (*.csv *.CSV)", "words", "words.csv"},
      {"TSV files (*.tsv *.TSV)", "list.txt", "list.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    InMode(false, [&] {
      // The filter and the name are two separate answers of the same dialog, so both are queued
      // before the click.
      run.prompt->saveFilters.push_back(c.filter);
      run.prompt->fileNames.push_back(FromUtf8(run.dir.path() + "/" + c.chosen));
      form->SpeedButton1->click();
    });
    EXPECT_EQ(run.prompt->filtersOffered.last(),
              "Text files (*.txt *.TXT);;KVTML files (*.kvtml *.KVTML);;CSV files (*.csv *.CSV);;TSV files (*.tsv *.TSV)");
    // The contents are read below, so a file that was not written ends the test here.
    ASSERT_TRUE(run.dir.Exists(c.written));
  }
  const std::string kvtml = run.dir.ReadFile("words.kvtml");
  // Only parts are looked for, so the layout of the XML may change. The transcription k&t shows
  // that & is escaped, as XML requires.
  for (const char* part : {"<name>English</name>", "<locale>ru</locale>", "<text>cat</text>",
                           "<pronunciation>k&amp;t</pronunciation>", "<text>собака</text>", "<title>Words</title>"}) {
    EXPECT_NE(kvtml.find(part), std::string::npos) << part << "\n" << kvtml;
  }
  // The tables are UTF-8 with a header row and CRLF line ends. The two differ just in the
  // separator, and transcriptions keep the list's own signs.
  EXPECT_EQ(run.dir.ReadFile("words.csv"), "Word,Translation,Transcription\r\ncat,кошка,k&t\r\ndog,собака,d0g\r\n");
  EXPECT_EQ(run.dir.ReadFile("list.txt"), "Word\tTranslation\tTranscription\r\ncat\tкошка\tk&t\r\ndog\tсобака\td0g\r\n");
  EXPECT_TRUE(run.prompt->messages.isEmpty()) << run.prompt->messages.join(" | ").toStdString();
}

// ---------------------------------------------------------------------------
// The vocabulary window

class OutsideFilesInTheVocabulary : public ::testing::Test {
 protected:
  // Builds a vocabulary of two raw records and points the settings at it. This must be on disk
  // before run.Start(), as the program finds the vocabulary through its settings. Image55 then
  // opens the vocabulary window, and messages up to that point are dropped.
  void SetUp() override {
    std::string voc;
    for (const char* word : {"apple", "cat"}) {
      vocabulary::RecordBytes r{};
      SetFieldText(r, vocabulary::kWord, word);
      SetFieldText(r, vocabulary::kTranslation, "t");
      voc.append(reinterpret_cast<const char*>(r.data()), r.size());
    }
    run.dir.WriteFile("Data/User.voc", voc);
    Settings settings;
    settings.Set(Settings::kVocabularyPath, run.dir.Data("User.voc"));
    run.dir.WriteFile("Data/Vocab.ini", "");
    settings.SaveToFile(run.dir.Data("Vocab.ini"));
    run.Start();
    run.Main().Image55->Click();
    QApplication::processEvents();
    run.prompt->messages.clear();
  }
  TVocabularyForm& voc() { return run.context->Get<TVocabularyForm>(); }
  VocabularyTable& table() { return voc().Table(); }
  // Chooses the file in the open dialog and answers the import dialog, if
  // it comes, with the box as given; true when it came.
  bool Open(const std::string& relative, bool intoActive = true) {
    run.prompt->fileNames.push_back(FromUtf8(run.dir.path() + "/" + relative));
    auto& dialog = run.context->Get<TAddVocForm>();
    bool asked = false;
    // The timer may be gone once the dialog has been answered, and the QPointer is then null. If
    // the dialog never comes, the timer is still waiting and holds references to locals of this
    // call, so it is deleted below before they go out of scope.
    QPointer<QTimer> waiting = WhenVisible(&dialog, [&dialog, &asked, intoActive] {
      asked = true;
      // The box is clicked only when it differs from what is wanted, since a click toggles it.
      if (dialog.CheckBox1->isChecked() != intoActive) dialog.CheckBox1->click();
      dialog.Button1->click();
    });
    voc().Image16->Click();
    QApplication::processEvents();
    delete waiting;
    return asked;
  }

  AppRun run{kNow};
};

TEST_F(OutsideFilesInTheVocabulary, ImportsKvtmlCsvAndExportsIntoTheActiveOrANewVocabulary) {
  run.dir.WriteFile("Words.kvtml", kKvtml);
  ASSERT_TRUE(Open("Words.kvtml"));
  EXPECT_TRUE(run.prompt->filtersOffered.last().endsWith(
      ";;Word files of other trainers (*.kvtml *.KVTML *.csv *.CSV *.tsv *.TSV *.txt *.TXT)"))
      << run.prompt->filtersOffered.last().toStdString();
  // The order ignores case: by plain character codes "Hund" would come before "apple".
  EXPECT_EQ(voc().ListWords(), (QStringList{"Apfel", "apple", "cat", "Hund"}));
  EXPECT_EQ(table().Entry(0), (VocabularyEntry{"Apfel", "'apfEl", A("яблоко (фрукт)")}));
  EXPECT_EQ(voc().Label5->text(), "User - 4 wd.");
  EXPECT_EQ(voc().Memo1->toPlainText(), QString::fromUtf8("собака"));  // the last entry stored is shown

  // The quoted translation runs over two lines, and its line break must survive the import. The
  // sign ʊ becomes W in the transcription.
  run.dir.WriteFile("Trip.csv", "Word,Translation,Transcription\r\nowl,\"сова\r\nфилин\",aʊl\r\n");
  // With the box off, the entries go into a new vocabulary named after the file, which becomes the
  // active one: only "owl" is listed and the path setting moves to Trip.voc.
  ASSERT_TRUE(Open("Trip.csv", false));
  EXPECT_EQ(voc().ListWords(), (QStringList{"owl"}));
  EXPECT_EQ(table().Entry(0), (VocabularyEntry{"owl", "aWl", A("сова\r\nфилин")}));
  EXPECT_EQ(run.context->settings[Settings::kVocabularyPath], run.dir.Data("Trip.voc"));
  EXPECT_EQ(voc().Label5->text(), "Trip - 1 wd.");
  EXPECT_TRUE(run.prompt->messages.isEmpty()) << run.prompt->messages.join(" | ").toStdString();
}

TEST_F(OutsideFilesInTheVocabulary, SaysWhatDidNotFitInOneMessage) {
  // The ü has no place in cp1251 and counts as the one replaced character. Of the two long texts,
  // 40 and 120 characters, exactly one counts as cut.
  run.dir.WriteFile("Long.tsv", std::string(40, 'w') + "\tüber\r\nbank\t" + std::string(120, 's') +
                                    "\r\n");
  ASSERT_TRUE(Open("Long.tsv"));
  // Both rows are stored in spite of the losses, next to the two from SetUp.
  EXPECT_EQ(table().VocabularyCount(), 4);
  ASSERT_EQ(run.prompt->messages.size(), 1);
  EXPECT_EQ(run.prompt->messages[0],
            "1 character that the vocabulary cannot hold was replaced by \"?\".\n"
            "1 text was longer than the vocabulary keeps and was cut.");
}

// Open returns false throughout: for none of these files does the import dialog come. Only the
// damaged one causes a message; the plain text and the missing file pass silently, so the count
// stays at 1.
TEST_F(OutsideFilesInTheVocabulary, ADamagedFileChangesNothingAndAPlainTextStillDoesNothing) {
  const std::string before = table().SaveBytes();
  run.dir.WriteFile("Bad.kvtml", "<kvtml><e><o>x</e></kvtml>");
  EXPECT_FALSE(Open("Bad.kvtml", false));
  ASSERT_EQ(run.prompt->messages.size(), 1);
  EXPECT_TRUE(run.prompt->messages[0].startsWith("Cannot read " + FromUtf8(run.dir.path() + "/Bad.kvtml")))
      << run.prompt->messages[0].toStdString();
  run.dir.WriteFile("Own.txt", "dog=собака\r\n");
  EXPECT_FALSE(Open("Own.txt", false));
  EXPECT_FALSE(Open("Missing.txt", false));
  EXPECT_EQ(run.prompt->messages.size(), 1);
  // Comparing the saved bytes covers the whole table, not just the words listed.
  EXPECT_EQ(table().SaveBytes(), before);
  EXPECT_EQ(run.context->settings[Settings::kVocabularyPath], run.dir.Data("User.voc"));
}

TEST_F(OutsideFilesInTheVocabulary, ANewVocabularyReplacesOneOfTheSameNameOnlyWhenTheLearnerSaysSo) {
  // The file only has to exist under the name the import would give the new vocabulary.
  run.dir.WriteFile("Data/Trip.voc", std::string(203, '\0'));
  run.dir.WriteFile("Trip.csv", "owl,сова\r\n");
  const std::string before = table().SaveBytes();
  // Open is true although nothing is imported, because the import dialog comes before the
  // question. After a no, the table and the path setting are as they were.
  ASSERT_TRUE(Open("Trip.csv", false));  // the question answered no
  ASSERT_EQ(run.prompt->questions.size(), 1);
  EXPECT_EQ(run.prompt->questions[0], "A vocabulary named \"Trip\" exists already. Replace it at the next save?");
  EXPECT_EQ(table().SaveBytes(), before);
  EXPECT_EQ(run.context->settings[Settings::kVocabularyPath], run.dir.Data("User.voc"));
  // The answer is queued before the import, since the question is asked while Open runs.
  run.prompt->answers.push_back(true);
  ASSERT_TRUE(Open("Trip.csv", false));
  EXPECT_EQ(voc().ListWords(), (QStringList{"owl"}));
  EXPECT_EQ(run.context->settings[Settings::kVocabularyPath], run.dir.Data("Trip.voc"));
}

}  // namespace
}  // namespace zelto::test
