// The shell's table of interface texts.
#include <gtest/gtest.h>

#include "shell/ShellTexts.h"
#include "TextTableCheck.h"

namespace zelto::test {
namespace {

TEST(ShellTexts, EveryTextHasBothLanguagesUnlessItIsMeantToBeSingle) {
  ExpectBothLanguages<ShellText>(
      "shell", {// Fixed English captions and hints, the same in both languages.
                "Zelto", "Zelto - ", "Select \u0430 Word List", "Word lists", "Interface Language", "Minimize",
                "Close Zelto", "open", "new", "save", "delete", "voice", "fonts", "help", "about", "WORD LIST",
                "WORD SHOW", "TRAINING 1", "TRAINING 2", "WORD BOX", "SPELLING", "ANALYZER", "READER",
                "VOCABULARY", "Exit", "main", "Cancel", "OK", "Restore", "Version 5.9",
                "Word lists, four exercises, review that comes back.", "ABCD abcd  АБВГ абвг 1234",
                // The Russian suffix of the active list line, shown in both languages.
                " активен",
                // The English-only dialogs and messages.
                " Zelto - New Word List", " Zelto - Fonts Dialog", " About Zelto", " Zelto  Help",
                "Zelto Message Dialog", "Start initialize.", "Please press OK and wait a moment.",
                "Cannot open file Vocab.ini", "Cannot open file Vocab.lst",
                "Please change the system font before start Zelto"});
}

TEST(ShellTexts, QuestionsNameTheListInEitherLanguage) {
  for (ShellText question : {ShellText::SaveQuestion, ShellText::DeleteQuestion, ShellText::NotAListName,
                             ShellText::ReplaceListFile}) {
    for (int language : {0, 1}) {
      EXPECT_TRUE(Tr(question, language).arg("Verbs").contains("\"Verbs")) << static_cast<int>(question);
    }
  }
}

}  // namespace
}  // namespace zelto::test
