/*
 * Holds the editor's captions and hints in one table, indexed by the EditorText value, from which
 * TextOf hands out references. Each text is stored under its own id, so the order of the entries
 * below does not matter.
 */
#include "editor/EditorTexts.h"

#include <array>

namespace zelto {

namespace {

using T = EditorText;

// The table is filled at compile time, so it is ready before any static initialiser runs. Its size
// comes from T::Count, which must stay above every other id. An id without an entry still compiles
// and keeps a value-initialised BiText.
constexpr std::array<BiText, static_cast<std::size_t>(T::Count)> kTexts = [] {
  std::array<BiText, static_cast<std::size_t>(T::Count)> t{};
  // A second call for the same id replaces the first without a message.
  auto set = [&t](T id, BiText text) { t[static_cast<std::size_t>(id)] = text; };
  set(T::TitlePrefix, Single("Zelto - "));
  set(T::Word, Both("Word", "Слово"));
  set(T::Pronunciation, Both("Pronun.", "Транск."));
  set(T::Interpretation, Both("Interpr.", "Перев."));
  set(T::AddTo, Both("Add to", "Добав. в"));
  set(T::Vocab, Both("vocab.", "словарь"));
  set(T::Insert, Caption("insert", 585, "вставить", 575));
  set(T::Add, Caption("add", 588, "добавить", 575));
  set(T::Read, Caption("read", 586, "читать", 580));
  set(T::ReadWord, Caption("word", 585, "слово", 582));
  set(T::ReadList, Caption("list", 591, "список", 579));
  set(T::Stop, Caption("stop", 588, "стоп", 586));
  set(T::Exercise, Caption("exercise", 578, "упражн.", 579));
  set(T::Import, Caption("import", 584, "импорт", 580));
  set(T::Export, Caption("export", 583, "экспорт", 579));
  set(T::Delete, Caption("delete", 583, "удалить", 578));
  set(T::Records, Single("records"));
  set(T::AutoKb, Single("AutoKb"));
  set(T::Main, Single("main"));
  set(T::InsertHint, Single("Add record to the word list"));
  set(T::AddHint, Single("Add record to vocabulary"));
  set(T::ReadWordHint, Single("Read selected word"));
  set(T::ReadListHint, Single("Read word list"));
  set(T::ImportHint, Single("Import from text"));
  set(T::ExportHint, Single("Export to text"));
  set(T::DeleteHint, Single("Delete record"));
  set(T::MainHint, Single("Back to main window"));
  set(T::MinimiseHint, Single("Minimize"));
  set(T::CloseHint, Single("Close Zelto"));
  set(T::AutoAddHint, Single("Automatically add words to vocabulary"));
  set(T::AutoKeyboardHint, Single("Automatically switch keyboard"));
  set(T::Backspace, Single("<---  Bk Sp"));
  set(T::Space, Single("Space"));
  return t;
}();

}  // namespace

// The index is not checked: T::Count is no valid id and would read past the end. The reference
// stays good for the whole run.
const BiText& TextOf(EditorText id) { return kTexts[static_cast<std::size_t>(id)]; }

}  // namespace zelto
