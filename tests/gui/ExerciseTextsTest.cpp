// The exercise windows' table of texts: every text meant for both
// interface languages has both forms.
#include "exercises/ExercisesTexts.h"
#include "TextTableCheck.h"

namespace zelto::test {
namespace {

TEST(ExerciseTexts, EveryTextForBothLanguagesHasBothForms) {
  ExpectBothLanguages<ExerciseText>(
      "exercises",
      {"Zelto - ", "records", "Order", "A-B-C", "Alphabetical order", "Rand", "Random order", "Auto", "Auto read",
       "Font", "Change font stile", "Изменить стиль шрифта", "START", "NEXT", "read", "Read word",
       "Click START button", "OK!", "Try again", "Back to main window", "Back to main", "Direction",
       "Exercise direction", "SHOW", "Help", " When the Hint is ON, you cannot icrease your score. ",
       " When the Spell check is ON, you increase your score if you don't make any mistakes. ", "Read the word",
       "words total", "words done", "Progress", "hint", "Letters", "Composed word", "not used", "used", "space"});
}

}  // namespace
}  // namespace zelto::test
