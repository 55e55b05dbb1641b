/*
 * Holds the texts that describe a button under the mouse, four lines in each of two languages, and
 * looks them up by hover code. DescriptionFor() finds the code in a table that is built on the
 * first call and then picks the language line by line. The table is constant after that, so calls
 * do not depend on one another or on their order.
 */
#include "shell/DescriptionTexts.h"

#include <map>

#include "ui/Texts.h"

namespace zelto {

namespace {

// One button's texts. An unused line is written as "" and not left out, because a missing element
// of the array would be a null pointer and would go on to Both().
struct Description {
  std::array<const char*, 4> english;
  std::array<const char*, 4> russian;
};

// The keys run from 1 to 17 without 5, so 5 gives empty lines just as 0 does. The main window
// passes constants from modes:: as codes; the two must keep the same numbers.
const std::map<int, Description>& Table() {
  // Built once, when the function is first called; later calls get a reference to the same map.
  static const std::map<int, Description> table = {
      {1,
       {{"WORD LIST", "Create your own word list by adding,", "editing and removing items", ""},
        {"РЕДАКТОР УПРАЖНЕНИЙ", "Позволяет редактировать или", "дополнять активное упражнение", ""}}},
      {2,
       {{"MULTIPLE CHOICE", "Choose the right interpretation from", "the list of multiple choices", ""},
        {"МНОЖЕСТВЕННЫЙ ВЫБОР", "Выберите правильный перевод из", "6-ти предложенных вариантов.",
         "Реализован прямой и обраный выбор"}}},
      {3,
       {{"FLASH CARD", "A word is shown to you in your language.",
         "Say what the word is in a learning language.", "Click on Show to check yourself"},
        {"УПРАЖНЕИЕ -FLASH CARD-", "Вам показан перевод слова.", "Вспомните его и нажмите кнопку",
         "ПОКАЗАТЬ, чтобы проверить себя"}}},
      {4,
       {{"SPELLING", "The meaning of a word is shown to you.", "You have to type in the correct word in",
         "a language that you are learning"},
        {"УПРАЖНЕНИЕ -SPELLING-", "Заключительный этап изучения слов.", "Напечатайте слово, используя его",
         "перевод и слыша звучание"}}},
      {6,
       {{"ANALYZER", "Create a new word list by adding words", "directly from a text file", ""},
        {"АНАЛИЗАТОР", "Создайте упражнение на основе", "текстового файла, который вас", "интересует"}}},
      {7, {{"EXIT Zelto7", "", "", ""}, {"Закрыть Zelto", "", "", ""}}},
      {8,
       {{"WORD BOX", "Compose the word/phrase by using a set", "of letters", ""},
        {"УПРАЖНЕНИЕ -WORD BOX-", "Составьте слово из набора", "букв-кубиков", ""}}},
      {9,
       {{"VACABULARY", "Open Vocabulary", " ", ""},
        {"СЛОВАРЬ", "Используйте словарь для перевода", "и озвучивания слов непосредственно",
         "из Microsoft Word или WordPad"}}},
      {10,
       {{"WORD SHOW", "Just watch and listen", "", ""},
        {"ПРОСМОТР СПИСКА", "Первый этап в изучении слов.", "Просто смотрите и слушайте", ""}}},
      {11,
       {{"Open selected word list", "", "", ""},
        {"Активизировать упражнение", "Активизируется упражнение, которое", "выделено в списке", ""}}},
      {12,
       {{"Create/add new word list", "", "", ""},
        {"Создать/добавить упражнение", "Cоздание нового упражнения, или", "включение в список любого другого",
         "из папки Data программы Zelto"}}},
      {13,
       {{"Save active word list", "", "", ""},
        {"Сохранить упражнение", "Сохраняется активное упражнение", "и соответствущий тренировочный",
         "профиль"}}},
      {14,
       {{"Delete active word list", "", "", ""},
        {"Удалиить упражнение", "Упражнение удаляется из списка", "доступных, но остается в папке Data",
         "программы Zelto"}}},
      {15,
       {{"Specify fonts for languages", "", "", ""},
        {"Выбрать шрифы", "Выбор шрифтов для двух языков,", "с которыми вы работаете", ""}}},
      {16, {{"Help", "", "", ""}, {"Помощь", "", "", ""}}},
      {17, {{"About Zelto", "", "", ""}, {"О программе", "", "", ""}}},
  };
  return table;
}

}  // namespace

// For example, code 8 with language 0 gives "WORD BOX", "Compose the word/phrase by using a set",
// "of letters" and an empty fourth line.
DescriptionLines DescriptionFor(int code, int interfaceLanguage) {
  const auto& table = Table();
  const auto found = table.find(code);
  if (found == table.end()) return {};
  DescriptionLines lines;
  // The bound comes from DescriptionLines, so the arrays in Description must be at least as long.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i] = Tr(Both(found->second.english[i], found->second.russian[i]), interfaceLanguage);
  }
  return lines;
}

}  // namespace zelto
