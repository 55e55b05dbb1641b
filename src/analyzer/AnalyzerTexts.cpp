#include "analyzer/AnalyzerTexts.h"

#include <array>

namespace zelto {

namespace {

using T = AnalyzerText;

constexpr std::array<BiText, static_cast<std::size_t>(T::Count)> kTexts = [] {
  std::array<BiText, static_cast<std::size_t>(T::Count)> t{};
  auto set = [&t](T id, BiText text) { t[static_cast<std::size_t>(id)] = text; };
  set(T::Title, Single("Zelto - Analyzer"));
  set(T::TitleLoadedPrefix, Single("Zelto - Analyzer - "));

  set(T::Symbols, Both("symbols", "символов"));
  set(T::WordsTotal, Both("words total", "слов всего"));
  set(T::SortWordList, Both("Sort word list", "Сортировать список"));
  set(T::WordList, Both("Word list", "Список слов"));
  set(T::Mask, Both("Mask (words to delete)", "Маска"));
  set(T::Words, Both("words", "слова"));
  set(T::FindPhrases, Both("phrases", "фразы"));
  set(T::Rank, Both("Rank", "Рейтинг"));
  set(T::LoadText, Both("Load text", "Загрузить текст"));
  set(T::CreateWordList, Both("Create word list", "Создать словарь"));
  set(T::ApplyMask, Both("Apply mask", "Вычесть маску"));
  set(T::CutWordList, Both("Cut word list", "Сократить список"));
  set(T::Translate, Both("Translate", "Перевести"));
  set(T::AddToExercise, Both("Add to exercise", "Добавить в упр."));
  set(T::SaveWordList, Both("Save word list", "Сохранить список"));
  set(T::BackToMainWindow, Both("Back to main window", "В главное окно"));

  set(T::AToZ, Single("A -> Z"));
  set(T::Font, Single("Font"));
  set(T::Index, Single("Index"));
  set(T::AddDelete, Single("Add/Delete"));
  set(T::Arrows, Single(">>"));

  set(T::FontHint, Single("Поменять шрифт"));
  set(T::MemoHint, Single("Subtract Word from Mask List"));
  set(T::LoadHint, Single("Load any text file"));
  set(T::CreateHint, Single("Create new list"));
  set(T::ApplyMaskHint, Single("Subtract mask list"));
  set(T::CutHint, Single("Delete all items after Index"));
  set(T::TranslateHint, Single("Translate list using active vocabulary"));
  set(T::AddHint, Single("Add list to active word list"));
  set(T::SaveHint, Single("Save list as a text"));

  set(T::AddModeHint, Single("Double-click the word to add it to the Mask"));
  set(T::DeleteModeHint, Single("Double-click the word to delete it"));
  set(T::MaskListHint, Single("Double-click the word to delete it "));

  set(T::TextFilter, Single("Text files (*.txt *.TXT)"));
  set(T::ProgressName, Single("Progress"));
  return t;
}();

}  // namespace

const BiText& TextOf(AnalyzerText id) { return kTexts[static_cast<std::size_t>(id)]; }

}  // namespace zelto
