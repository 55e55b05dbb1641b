/*
 * Keeps the wording of the exercise windows in one table, built at compile time and looked up by
 * enumerator. Both gives a text in English and Russian, Single one form for either language. A new
 * text needs an enumerator before Count and a set line here; the order of the set lines does not
 * matter, because each writes to its enumerator's own place.
 */
#include "exercises/ExercisesTexts.h"

#include <array>

namespace zelto {

namespace {

using T = ExerciseText;

// The lambda runs in the compiler, so an index outside the array would stop the build. It also
// means the table is ready before any constructor of a static object runs.
constexpr std::array<BiText, static_cast<std::size_t>(T::Count)> kTexts = [] {
  // The braces give every entry a value from the start. An enumerator without a set line therefore
  // still compiles and keeps that initial entry, so a forgotten text shows up only on screen.
  std::array<BiText, static_cast<std::size_t>(T::Count)> t{};
  // Setting the same id twice raises no error: the later line wins.
  auto set = [&t](T id, BiText text) { t[static_cast<std::size_t>(id)] = text; };
  set(T::TitlePrefix, Single("Zelto - "));
  set(T::Congratulations, Both("Congratulations! You have completed this training session now.",
                               "Поздравляем!  Вы закончили тренировку в данном режиме."));
  set(T::AvailableAgain, Both("This exercise will be soon available for training again.",
                              "Через определенное время упражнение снова станет доступным."));
  set(T::Learnt, Both("Learnt", "Выучено"));
  set(T::Correct, Both("Correct", "Верно"));
  set(T::Complete, Both("Complete", "Эффект."));
  set(T::Records, Single("records"));
  set(T::Order, Single("Order"));
  set(T::Alphabetical, Single("A-B-C"));
  set(T::AlphabeticalHint, Single("Alphabetical order"));
  set(T::Random, Single("Rand"));
  set(T::RandomHint, Single("Random order"));
  set(T::Auto, Single("Auto"));
  set(T::AutoReadHint, Single("Auto read"));
  set(T::Font, Single("Font"));
  set(T::ChangeFontStile, Single("Change font stile"));
  set(T::ChangeFontStileRussian, Single("Изменить стиль шрифта"));
  set(T::Start, Single("START"));
  set(T::Next, Single("NEXT"));
  set(T::Read, Single("read"));
  set(T::ReadWordHint, Single("Read word"));
  set(T::ClickStart, Single("Click START button"));
  set(T::Ok, Single("OK!"));
  set(T::TryAgain, Single("Try again"));
  set(T::BackToMainWindow, Single("Back to main window"));
  set(T::BackToMain, Single("Back to main"));

  set(T::Direction, Single("Direction"));
  set(T::DirectionHint, Single("Exercise direction"));
  set(T::SelectInterpretation, Both("Select a right interpretation", "Выберите соответствующий перевод"));

  set(T::RecallWord, Both("Recall the meaning of this word and click on SHOW to check yourself",
                          "Вспомните слово и нажмите кн. SHOW, чтобы проверить себя"));
  set(T::IKnow, Both("I know", "Я знаю"));
  set(T::IDoNotKnow, Caption("I do not know", 65, "Я не знаю", 72));
  set(T::Show, Single("SHOW"));

  set(T::Help, Single("Help"));
  set(T::GetAHint, Both("Get a hint", "Подсказка"));
  set(T::SpellCheck, Both("Spell check", "Проверка"));
  set(T::HintModeHint, Single(" When the Hint is ON, you cannot icrease your score. "));
  set(T::SpellCheckHint,
      Single(" When the Spell check is ON, you increase your score if you don't make any mistakes. "));
  set(T::TypeWordHere, Both("Type the word/phrase here", "Напечатайте слово/фразу в этом окне"));
  set(T::ReadTheWordHint, Single("Read the word"));

  set(T::ComposeWord,
      Both("Compose word/phrase using this set of letters", "Составьте слово из набора букв-кубиков"));
  set(T::WordsTotal, Single("words total"));
  set(T::WordsDone, Single("words done"));
  set(T::Progress, Single("Progress"));
  set(T::HintButton, Single("hint"));
  // For assistive technology.
  set(T::LettersRow, Single("Letters"));
  set(T::WordRow, Single("Composed word"));
  set(T::CubeUnused, Single("not used"));
  set(T::CubeUsed, Single("used"));
  set(T::BlankCube, Single("space"));
  return t;
}();

}  // namespace

// The reference points into the static table and stays valid for the whole run. The index is not
// checked, so id must be one of the texts and not Count.
const BiText& TextOf(ExerciseText id) { return kTexts[static_cast<std::size_t>(id)]; }

}  // namespace zelto
