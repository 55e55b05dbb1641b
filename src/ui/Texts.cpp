#include "ui/Texts.h"

namespace zelto {

QString Tr(const BiText& text, int interfaceLanguage) {
  const char* chosen = interfaceLanguage == 1 && text.russian ? text.russian : text.english;
  return QString::fromUtf8(chosen);
}

int LeftOf(const BiText& text, int interfaceLanguage) {
  return interfaceLanguage == 1 && text.russian ? text.leftRussian : text.leftEnglish;
}

}  // namespace zelto
