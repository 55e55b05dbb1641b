/*
 * Keeps the captions, questions and messages of the shell's windows in one constant table and
 * hands out an entry by its ShellText value. The enumerator's number is the row number, so the
 * table must follow the order of the enum exactly: MainTitle is 0 and gives "Zelto",
 * MainTitlePrefix is 1 and gives "Zelto - ". A new text needs its row and its enumerator at the
 * same place in both lists. Texts with %1 are templates that the caller completes, as the fonts
 * dialog does with arg() for FontNameRefused.
 */
#include "shell/ShellTexts.h"

#include <iterator>

namespace zelto {

namespace {

// Marked Single: shown the same in both interface languages (the program's
// fixed English messages and captions, and the Russian suffix of the active
// list line).
constexpr BiText kTexts[] = {
    // Main window.
    Single("Zelto"),
    Single("Zelto - "),
    Single("Select \u0430 Word List"),  // the "a" is the Cyrillic letter
    Single(" активен"),
    Both("vocabulary trainer", "тренажёр слов"),
    Single("Word lists"),
    Both("En", "Ru"),
    Single("Interface Language"),
    Single("Minimize"),
    Single("Close Zelto"),
    Both("Do you want to save chages in \"%1\"?", "Вы хотите сохранить изменения в \"%1\"?"),
    Both("Do you want to delete \"%1\" ?", "Хотите удалить \"%1\" ?"),
    Single("Cannot open file Vocab.ini"),
    Single("Cannot open file Vocab.lst"),
    Single("Please change the system font before start Zelto"),
    Both("Zelto cannot work in the folder it was started in:\n\n%1\n\n"
         "The folder's name is not UTF-8 text (the bytes shown as \\x..), so the program could not "
         "reach its files there. Give the folder a name in UTF-8, for example by renaming it in a file "
         "manager, and start Zelto again.",
         "Zelto не может работать в папке, из которой запущена:\n\n%1\n\n"
         "Имя папки — не текст UTF-8 (байты показаны как \\x..), поэтому программа не найдёт в ней "
         "свои файлы. Дайте папке имя в UTF-8, например переименуйте её в файловом менеджере, и "
         "запустите Zelto снова."),
    Both("Zelto cannot find the folder it was started in (%1). Start Zelto again from its folder.",
         "Zelto не может найти папку, из которой запущена (%1). Запустите Zelto снова из её папки."),
    // The main window's button captions.
    Single("open"),
    Single("new"),
    Single("save"),
    Single("delete"),
    Single("voice"),
    Single("fonts"),
    Single("help"),
    Single("about"),
    Single("WORD LIST"),
    Single("WORD SHOW"),
    Single("TRAINING 1"),
    Single("TRAINING 2"),
    Single("WORD BOX"),
    Single("SPELLING"),
    Single("ANALYZER"),
    Single("READER"),
    Single("VOCABULARY"),
    Single("Exit"),
    // Mode windows.
    Single("main"),
    // New word list dialog.
    Single(" Zelto - New Word List"),
    Both("Create New Word List", "Создать новое упражнение"),
    Both("Available Word Lists", "Добавить упражнение из этого списка"),
    Both("Word List Name", "Название упражнения"),
    Both("Select Languages", "Выберите языки"),
    Both("Foreign lang.", "Изучаемый язык"),
    Both("Native lang.", "Родной язык"),
    Both("Create / Add", "Создать / Добавить"),
    Single("Cancel"),
    Both("\"%1\" cannot be used as a word list name: a name cannot contain \"/\", \"\\\" or control characters.",
         "Название \"%1\" нельзя использовать для упражнения: оно не может содержать \"/\", \"\\\" и "
         "управляющие символы."),
    Both("A word list file \"%1.gls\" is already in the Data folder. Replace it with the new word list?",
         "Файл упражнения \"%1.gls\" уже есть в папке Data. Заменить его новым упражнением?"),
    // Fonts dialog.
    Single(" Zelto - Fonts Dialog"),
    Both("Select Language", "Выберите язык"),
    Both("Font List", "Список шрифтов"),
    Both("Font", "Шрифт"),
    Both("Type a sample in foreign language", "Напечатайте образец слова на изучаемом языке"),
    Both("Type a sample in your language", "Напечатайте образец слова на родном языке"),
    Both("Save Selections", "Сохранить установки"),
    Single("ABCD abcd  АБВГ абвг 1234"),
    Both("The font \"%1\" cannot be kept: its name holds a line break.",
         "Шрифт \"%1\" нельзя сохранить: в его названии есть перевод строки."),
    // About box, help, message window, icon bar.
    Single(" About Zelto"),
    Single("Version 5.9"),
    Both("Vocabulary trainer", "Тренажёр словарного запаса"),
    Single("Word lists, four exercises, review that comes back."),
    Single("OK"),
    Single(" Zelto  Help"),
    Both("<h2>The help pages are missing</h2>"
         "<p>The file <b>%1</b> could not be found.</p>"
         "<p>The help pages are delivered in the <b>Help</b> folder beside the program. "
         "Building the program again lays them out anew; your word lists in <b>Data</b> are "
         "not touched.</p>",
         "<h2>Справка не найдена</h2>"
         "<p>Файл <b>%1</b> не найден. Страницы справки находятся в папке <b>Help</b> рядом с "
         "программой.</p>"),
    Single("Zelto Message Dialog"),
    Single("Start initialize."),
    Single("Please press OK and wait a moment."),
    Single("Restore"),
    // The catalogue's context menu.
    Both("Progress…", "Прогресс…"),
};
// Count stands last in the enum and has no text, so its number equals the number of enumerators
// before it: 68, for 68 rows. Adding a row without its enumerator, or the reverse, stops the build
// here. The check compares sizes only. Two swapped rows would still compile and each would appear
// in the other's place, so the order has to be compared by eye after a change. Count must stay
// last for the check to mean anything.
static_assert(std::size(kTexts) == static_cast<std::size_t>(ShellText::Count), "one text per ShellText");

}  // namespace

// The result refers to an entry of the static table, so it stays valid for the whole run and the
// caller owns nothing. No language is chosen here; the entry carries the wording for both. For
// example, FontLabel is number 50 and leads to the row with "Font" and "Шрифт". The index is not
// checked, so Count, which would point one past the last row, must not be passed.
const BiText& TextOf(ShellText id) { return kTexts[static_cast<std::size_t>(id)]; }

}  // namespace zelto
