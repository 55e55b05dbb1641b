// Keeps a text box to what a word list record can hold. A character the
// record's code page has no byte for is taken out of every edit, typed or
// pasted, so the box never shows a text that would change on its way into
// the list; the box reports each refusal so that the window can beep.
#pragma once

#include <QValidator>

namespace zelto {

class CodePageValidator : public QValidator {
  Q_OBJECT

 public:
  explicit CodePageValidator(QObject* parent = nullptr);

  // Removes the characters the code page lacks and keeps the cursor after
  // the characters it was after. Never Invalid: a paste keeps what fits.
  State validate(QString& input, int& pos) const override;

  // The text without the characters the code page lacks.
  static QString Fitting(const QString& text, int* position = nullptr);

 signals:
  // Some characters of an edit were left out.
  void refused();
};

}  // namespace zelto
