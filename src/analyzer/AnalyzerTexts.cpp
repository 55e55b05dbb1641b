/*
 * Holds the analyzer window's captions, hints, file filter and messages in one constant table and
 * hands them out by id. A lambda fills the table while the program is compiled, putting each text
 * in the slot numbered by its AnalyzerText value, and TextOf reads that slot back. Some texts come
 * in English and Russian, some in a single wording, and messages with a number carry several
 * plural forms. Nothing changes the table afterwards, so callers share it without a lock.
 */
#include "analyzer/AnalyzerTexts.h"

#include <array>

namespace zelto {

namespace {

using T = AnalyzerText;

// T::Count serves as the table's size, so it has to stay greater than every id that has a text.
// Because the table is constexpr, a set call with an id outside it stops the build instead of
// writing past the end.
constexpr std::array<BiText, static_cast<std::size_t>(T::Count)> kTexts = [] {
  // The braces give every slot a default BiText first. An id without a set call below keeps that
  // default and the compiler does not complain, so a new id needs its own call here.
  std::array<BiText, static_cast<std::size_t>(T::Count)> t{};
  // The slot comes from the id, not from the order of the calls, so lines can be moved freely; a
  // second call for the same id would replace the first. Both takes English, then Russian. Counted
  // takes two English forms, then three Russian ones, as for 1 символ, 3 символа, 5 символов.
  // Placeholders go by number, not position: in EntriesLeftOut %1 stays the count though %2 stands
  // before it.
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
  set(T::TextCharactersReplaced,
      Counted("%1 character of the text cannot be shown in the list's code page and was read as \"?\".",
              "%1 characters of the text cannot be shown in the list's code page and were read as \"?\".",
              "%1 символ текста, которого нет в кодовой странице списка, прочитан как \"?\".",
              "%1 символа текста, которых нет в кодовой странице списка, прочитаны как \"?\".",
              "%1 символов текста, которых нет в кодовой странице списка, прочитаны как \"?\"."));
  // %2: the mask file's path.
  set(T::MaskCharactersReplaced,
      Counted("%1 character of the mask file %2 cannot be shown in the list's code page and was read as \"?\". "
              "The file is written again only when the mask is changed.",
              "%1 characters of the mask file %2 cannot be shown in the list's code page and were read as \"?\". "
              "The file is written again only when the mask is changed.",
              "%1 символ файла маски %2, которого нет в кодовой странице списка, прочитан как \"?\". "
              "Файл будет записан заново, только если маска изменится.",
              "%1 символа файла маски %2, которых нет в кодовой странице списка, прочитаны как \"?\". "
              "Файл будет записан заново, только если маска изменится.",
              "%1 символов файла маски %2, которых нет в кодовой странице списка, прочитаны как \"?\". "
              "Файл будет записан заново, только если маска изменится."));
  // %1: the mask file's path, %2: why it could not be read.
  set(T::MaskUnreadable,
      Both("The mask file %1 could not be read (%2). The mask starts as \"a\", \"and\", \"the\", and the file is "
           "left as it is.",
           "Не удалось прочитать файл маски %1 (%2). Маска начинается со слов \"a\", \"and\", \"the\", а файл "
           "остаётся как есть."));
  // %2: the list's capacity.
  set(T::EntriesLeftOut,
      Counted("The list holds at most %2 words and phrases: the %1 ranked lowest was left out.",
              "The list holds at most %2 words and phrases: the %1 ranked lowest were left out.",
              "Наибольшая длина списка: %2. %1 запись с самым низким рейтингом не вошла в список.",
              "Наибольшая длина списка: %2. %1 записи с самым низким рейтингом не вошли в список.",
              "Наибольшая длина списка: %2. %1 записей с самым низким рейтингом не вошли в список."));
  set(T::ProgressName, Single("Progress"));
  return t;
}();

}  // namespace

// The id must be below T::Count, since the index is not checked. The reference points into static
// storage and stays valid for the whole run; the table needs no start-up code, so even another
// file's static initializer may call this.
const BiText& TextOf(AnalyzerText id) { return kTexts[static_cast<std::size_t>(id)]; }

}  // namespace zelto
