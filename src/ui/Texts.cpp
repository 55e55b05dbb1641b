/*
 * Picks an entry's string or left edge for the interface language, using the English one when
 * there is no Russian form.
 */
#include "ui/Texts.h"

#include "core/CountForms.h"

namespace zelto {

QString Tr(const BiText& text, int interfaceLanguage) {
  const char* chosen = interfaceLanguage == 1 && text.russian ? text.russian : text.english;
  return QString::fromUtf8(chosen);
}

int LeftOf(const BiText& text, int interfaceLanguage) {
  return interfaceLanguage == 1 && text.russian ? text.leftRussian : text.leftEnglish;
}

QString TrCount(const BiText& text, std::uint64_t count, int interfaceLanguage) {
  // Without a Russian form the count follows the English rules too, so its form matches the
  // language shown.
  const bool russian = interfaceLanguage == 1 && text.russian;
  const char* chosen = russian ? text.russian : text.english;
  switch (CountFormOf(count, russian ? 1 : 0)) {
    case CountForm::One:
      chosen = russian ? text.russianOne : text.englishOne;
      break;
    case CountForm::Few:
      chosen = text.russianFew;
      break;
    // Nothing to pick: chosen already holds the form for many.
    case CountForm::Many:
      break;
  }
  // A text that is not Counted() has its one form only.
  if (!chosen) chosen = russian ? text.russian : text.english;
  return QString::fromUtf8(chosen).arg(static_cast<qulonglong>(count));
}

}  // namespace zelto
