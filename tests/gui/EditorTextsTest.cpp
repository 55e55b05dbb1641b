// The word list editor's table of texts: every text meant for both
// interface languages has both forms.
#include "editor/EditorTexts.h"
#include "TextTableCheck.h"

namespace zelto::test {
namespace {

TEST(EditorTexts, EveryTextForBothLanguagesHasBothForms) {
  ExpectBothLanguages<EditorText>(
      "editor", {"Zelto - ", "records", "AutoKb", "main", "Add record to the word list", "Add record to vocabulary",
                 "Read selected word", "Read word list", "Import from text", "Export to text", "Delete record",
                 "Back to main window", "Minimize", "Close Zelto", "Automatically add words to vocabulary",
                 "Automatically switch keyboard", "<---  Bk Sp", "Space"});
}

}  // namespace
}  // namespace zelto::test
