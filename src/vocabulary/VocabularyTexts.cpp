/*
 * Holds the vocabulary texts in one table indexed by the VocabularyText value and hands out
 * references to its entries. The table is filled once, at compile time, by a lambda that is called
 * on the spot; afterwards it is constant and lookups are plain indexing. Adding a text therefore
 * takes two steps that belong together: a new enumerator before Count and a set call here.
 */
#include "vocabulary/VocabularyTexts.h"

#include <array>

namespace zelto {

namespace {

using T = VocabularyText;

// Count stands last in the enum, so its value is the number of texts and the table grows with each
// new enumerator. This holds only while the enumerators have no explicit values and nothing
// follows Count. Because the table is constexpr, whatever the lambda calls must work at compile
// time, and a set call with an index outside the table does not compile.
constexpr std::array<BiText, static_cast<std::size_t>(T::Count)> kTexts = [] {
  // The braces value-initialise every entry. An enumerator without a set call still compiles and
  // simply keeps that initial entry, so a forgotten text shows up only when it is looked up.
  std::array<BiText, static_cast<std::size_t>(T::Count)> t{};
  // Each text is stored by its id, so the calls need not follow the enum's order: the two
  // failed-load questions stand here in the opposite order. Setting an id twice keeps the later
  // text. Counted takes two English and three Russian wordings, because Russian nouns change form
  // between 1, 2 and 5. Markers such as %1 are stored unfilled, and both languages of a text must
  // carry the same ones.
  auto set = [&t](T id, BiText text) { t[static_cast<std::size_t>(id)] = text; };
  set(T::Create, Caption("create", 30, "создать", 24));
  set(T::Open, Caption("open", 32, "открыть", 24));
  set(T::Insert, Caption("insert", 112, "вставить", 102));
  set(T::Delete, Caption("delete", 190, "удалить", 186));
  set(T::Read, Caption("read", 193, "читать", 188));

  set(T::Close, Single("close"));
  set(T::Minimise, Single("_"));
  set(T::CloseProgram, Single("x"));
  set(T::Capture, Single("capt."));
  set(T::Sound, Single("sound"));
  set(T::OnTop, Single("on top"));
  set(T::Translation, Single("transl."));

  set(T::CreateHint, Single("Create a new vocabulary"));
  set(T::OpenHint, Single("Open or import vocabulary"));
  set(T::InsertHint, Single("Insert record"));
  set(T::DeleteHint, Single("Delete record"));
  set(T::ReadHint, Single("Read word"));
  set(T::CloseHint, Single("Close this window"));
  set(T::MinimiseHint, Single("Свернуть"));
  set(T::CloseProgramHint, Single("Закрыть Zelto"));
  set(T::CaptureHint, Single("Capture words from Microsoft Word"));
  set(T::SoundHint, Single("Auto read"));
  set(T::ShowHideMainHint, Single("Show/Hide main window"));
  set(T::SelectAVoice, Single("Select a Voice."));
  set(T::ReplaceBackupAfterFailedLoad,
      Both("The vocabulary shown was not read from \"%1\". Its backup \"%2\" holds entries; after this save "
           "the next opening replaces it. Save?",
           "Показанный словарь не прочитан из \"%1\". В его резервной копии \"%2\" есть записи; после этого "
           "сохранения следующее открытие заменит её. Сохранить?"));
  set(T::ReplaceAfterFailedLoad,
      Both("The vocabulary shown was not read from \"%1\": the last one could not be opened. That file "
           "holds entries. Replace them with the vocabulary shown?",
           "Показанный словарь не прочитан из \"%1\": последний словарь открыть не удалось. В этом файле "
           "есть записи. Заменить их показанным словарём?"));

  set(T::OpenFilter, Single("Vocabulary files (*.voc *.VOC *.Voc);;Text files (*.txd *.TXD *.Txd)"));
  set(T::ReplacedCharacters,
      Counted("%1 character that the vocabulary cannot hold was replaced by \"?\".",
              "%1 characters that the vocabulary cannot hold were replaced by \"?\".",
              "%1 символ, который словарь не может хранить, заменён на \"?\".",
              "%1 символа, которые словарь не может хранить, заменены на \"?\".",
              "%1 символов, которые словарь не может хранить, заменены на \"?\"."));
  set(T::ReplaceVocabulary,
      Both("A vocabulary named \"%1\" exists already. Replace it at the next save?",
           "Словарь \"%1\" уже существует. Заменить его при следующем сохранении?"));
  set(T::OutsideFilter,
      Both("Word files of other trainers (*.kvtml *.KVTML *.csv *.CSV *.tsv *.TSV *.txt *.TXT)",
           "Файлы слов других программ (*.kvtml *.KVTML *.csv *.CSV *.tsv *.TSV *.txt *.TXT)"));
  set(T::EntriesLeftOut,
      Counted("%1 entry was left out: a vocabulary holds 49,998 entries.",
              "%1 entries were left out: a vocabulary holds 49,998 entries.",
              "%1 запись не добавлена: словарь вмещает 49 998 записей.",
              "%1 записи не добавлены: словарь вмещает 49 998 записей.",
              "%1 записей не добавлено: словарь вмещает 49 998 записей."));
  set(T::TextsCut,
      Counted("%1 text was longer than the vocabulary keeps and was cut.",
              "%1 texts were longer than the vocabulary keeps and were cut.",
              "%1 текст длиннее, чем хранит словарь, и укорочен.",
              "%1 текста длиннее, чем хранит словарь, и укорочены.",
              "%1 текстов длиннее, чем хранит словарь, и укорочены."));
  set(T::CommentsLeftOut,
      Counted("%1 comment had no room after its translation and was left out.",
              "%1 comments had no room after their translations and were left out.",
              "%1 комментарий не поместился после перевода и не добавлен.",
              "%1 комментария не поместились после перевода и не добавлены.",
              "%1 комментариев не поместились после перевода и не добавлены."));

  set(T::NewVocCaption, Single("Zelto - New Vocabulary"));
  set(T::NewVocNameLabel, Single("New vocabulary name"));
  set(T::NewVocKeepLabel, Single("Add / Create new"));
  set(T::CreateButton, Single("Create"));
  set(T::CancelButton, Single("Cancel"));

  set(T::AddTextCaption, Single("Zelto - Add Text"));
  set(T::PleaseWait, Single("Please wait a few minutes "));
  set(T::AddToDictionary, Single("Add to the active dictionary"));
  set(T::AddToVocabulary, Single("Add to the active vocabulary"));
  set(T::NewVocabularyWillBeCreated, Single("A new vocabulary will be created"));
  set(T::OkButton, Single("OK"));
  // The finished array becomes the constant kTexts; the lambda and its helper play no part at run
  // time.
  return t;
}();

}  // namespace

// The enum value is the index: Create is 0 and Read is 4, so Close finds entry 5. There is no
// range check, so Count, one past the end, must not be passed. The reference stays valid for the
// whole run, and since the table is a compile-time constant, it can be used even while other
// static objects are being initialised.
const BiText& TextOf(VocabularyText id) { return kTexts[static_cast<std::size_t>(id)]; }

}  // namespace zelto
