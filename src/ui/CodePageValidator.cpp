#include "ui/CodePageValidator.h"

#include "core/Cp1251.h"

namespace zelto {

CodePageValidator::CodePageValidator(QObject* parent) : QValidator(parent) {}

QString CodePageValidator::Fitting(const QString& text, int* position) {
  QString kept;
  kept.reserve(text.size());
  int keptBeforeCursor = 0;
  int i = 0;
  while (i < text.size()) {
    // A character outside the basic plane comes as two halves; the code
    // page has none of them, and both halves go together.
    const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    const int width = pair ? 2 : 1;
    const bool fits = !text[i].isSurrogate() && cp1251::FromUnicode(text[i].unicode()) >= 0;
    if (fits) {
      kept.append(text[i]);
      if (position && i < *position) ++keptBeforeCursor;
    }
    i += width;
  }
  if (position) *position = keptBeforeCursor;
  return kept;
}

QValidator::State CodePageValidator::validate(QString& input, int& pos) const {
  int position = pos;
  QString kept = Fitting(input, &position);
  if (kept.size() != input.size()) {
    input = std::move(kept);
    pos = position;
    // validate() is const for QValidator's sake only; the refusal is news.
    emit const_cast<CodePageValidator*>(this)->refused();
  }
  return Acceptable;
}

}  // namespace zelto
