// The reader over scripted speech: reading, pause and resume, stop, leaving.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "FakeSpeech.h"
#include "GuiTestSupport.h"
#include "shell/MainUnit.h"
#include "speech/PuzzleUnit.h"

namespace zelto::test {
namespace {

// Runs the whole program on scripted speech, which records the texts, voice selections and audio
// calls that the tests compare.
class Reader : public ::testing::Test {
 protected:
  // The program with one voice; the reader is shown with the voice of
  // line 12 (nothing in the program selects one, so the test does).
  void SetUp() override {
    run.speech->voices = {"first"};
    run.Start();
    reader = &run.context->Get<TPuzzleForm>();
  }
  // Stores the voice, then runs the steps while the reader is open. They have to be registered
  // before ShowModal, which returns only when the form is closed.
  void InReader(const std::string& voice, const std::function<void()>& steps) {
    run.context->settings.Set(Settings::kVoice, voice);
    WhenVisible(reader, [this, steps] {
      steps();
      // Closes the reader, or ShowModal would not return. Steps that have already left it are not
      // followed by a second click.
      if (reader->isVisible()) reader->Image63->Click();
    });
    reader->ShowModal();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& block : run.speech->texts) texts.push_back(block.bytes);
    return texts;
  }

  AppRun run;
  TPuzzleForm* reader = nullptr;
};

TEST_F(Reader, ReadWithoutAVoiceAsksForOneAndChangesNoButton) {
  // A blank stands for no voice selected.
  InReader(" ", [this] {
    EXPECT_EQ(reader->Label17->text(), "Zelto7 - Reader");
    reader->Memo1->setPlainText("Some text");
    reader->Image2MouseUp();
    EXPECT_EQ(run.prompt->messages.last(), "Select a Voice.");
    EXPECT_TRUE(reader->Image2->IsEnabled());
    EXPECT_FALSE(reader->Image16->IsEnabled());
    EXPECT_FALSE(reader->Image31->IsEnabled());
    EXPECT_FALSE(reader->ReaderActive);
  });
  EXPECT_TRUE(run.speech->texts.empty());
}

TEST_F(Reader, ReadsTheWholeTextPausesResumesAndStartsOverAfterStop) {
  InReader("0", [this] {
    // Opening the reader selects the stored voice once, by its index.
    EXPECT_EQ(run.speech->selections, std::vector<std::size_t>{0});
    reader->Memo1->setPlainText("First line (with brackets)\nSecond line");
    reader->Image2MouseUp();
    // The whole text arrives as one block, with the memo's line breaks turned into CR LF and the
    // brackets kept.
    EXPECT_EQ(Texts(), std::vector<std::string>{"First line (with brackets)\r\nSecond line"});
    EXPECT_FALSE(reader->Image2->IsEnabled());
    EXPECT_TRUE(reader->Image16->IsEnabled());
    EXPECT_TRUE(reader->Image31->IsEnabled());

    // One button does both: the first press pauses, the next resumes.
    reader->Image16MouseUp();
    EXPECT_FALSE(reader->ReaderPlaying);
    reader->Image16MouseUp();
    EXPECT_TRUE(reader->ReaderPlaying);
    EXPECT_EQ(run.speech->audioCalls, (std::vector<std::string>{"pause", "resume"}));

    reader->Image31MouseUp();
    EXPECT_EQ(run.speech->audioCalls.back(), "reset");
    EXPECT_TRUE(reader->Image2->IsEnabled());
    EXPECT_FALSE(reader->Image16->IsEnabled());
    reader->Image16MouseUp();  // no longer reading: nothing happens
    // Still pause, resume and reset; the press after the stop added nothing.
    EXPECT_EQ(run.speech->audioCalls.size(), 3u);

    reader->Image2MouseUp();
    EXPECT_EQ(Texts().size(), 2u);
    EXPECT_EQ(Texts()[1], Texts()[0]);  // from the beginning again
  });
}

TEST_F(Reader, ReadsLettersOfEveryScriptAsTheyAre) {
  InReader("0", [this] {
    // Letters beyond Windows-1251 beside Cyrillic ones: none may turn into "?".
    reader->Memo1->setPlainText(QString::fromUtf8("żółw – дом\nκαλή 日本"));
    reader->Image2MouseUp();
    ASSERT_EQ(run.speech->texts.size(), 1u);
    EXPECT_EQ(run.speech->texts[0].bytes, "żółw – дом\r\nκαλή 日本");
    // The size counts UTF-8 bytes and not letters, plus one for the closing zero.
    EXPECT_EQ(run.speech->texts[0].size, std::string("żółw – дом\r\nκαλή 日本").size() + 1);
  });
}

TEST_F(Reader, LeavingWhileReadingSilencesTheEngine) {
  InReader("0", [this] {
    reader->Memo1->setPlainText("A long text");
    reader->Image2MouseUp();
    // Leaves in the middle of reading, with no stop first; the only audio call expected is the
    // reset made on leaving.
    reader->Image63->Click();
  });
  EXPECT_EQ(run.speech->audioCalls, std::vector<std::string>{"reset"});
  EXPECT_TRUE(run.Main().isVisible());
  // Opened again, the reader starts with an empty memo.
  InReader("0", [this] { EXPECT_TRUE(reader->Memo1->toPlainText().isEmpty()); });
  EXPECT_EQ(run.speech->audioCalls.size(), 1u);  // leaving while idle resets nothing
}

TEST_F(Reader, LoadTextReadsEitherEncodingAndEnablesRead) {
  // These bytes are not valid UTF-8, since the second cannot continue the first, so the expected
  // text appears only if the loader falls back to the other encoding.
  run.dir.WriteFile("story.txt", "\xCF\xF0\xE8\xE2\xE5\xF2\r\nline two\r\n");  // Привет in Windows-1251
  InReader("0", [this] {
    // Read is pressed before there is any text; whatever state that leaves, Read must be available
    // after the load.
    reader->Image2MouseUp();
    run.prompt->fileNames = {QString::fromStdString(run.dir.path() + "/story.txt")};
    reader->Image8MouseUp();
    // CR LF becomes a single line break and the one at the end of the file is dropped.
    EXPECT_EQ(reader->Memo1->toPlainText(), QString::fromUtf8("Привет\nline two"));
    EXPECT_TRUE(reader->Image2->IsEnabled());
    // A file that cannot be opened leaves the loaded text in place.
    run.prompt->fileNames = {QString::fromStdString(run.dir.path() + "/missing.txt")};
    reader->Image8MouseUp();
    EXPECT_EQ(reader->Memo1->toPlainText(), QString::fromUtf8("Привет\nline two"));
  });
}

}  // namespace
}  // namespace zelto::test
