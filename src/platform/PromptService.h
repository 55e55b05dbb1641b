// Messages, questions, beeps and the file and colour dialogs, behind one
// interface: the real one opens Qt dialogs, tests script the answers.
#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace zelto {

class PromptService {
 public:
  virtual ~PromptService() = default;

  // A plain message box with an OK button.
  virtual void Message(const QString& text) = 0;
  // A confirmation with Yes and No buttons; true for Yes.
  virtual bool AskYesNo(const QString& text) = 0;
  // An error that ended a command (the general error report).
  virtual void Error(const QString& text) = 0;
  // The system's default beep.
  virtual void Beep() = 0;
  // A file to open or save; empty when cancelled. filter is in Qt's form,
  // for example "Text files (*.txt)".
  virtual QString OpenFileName(const QString& filter, const QString& folder = {}) = 0;
  virtual QString SaveFileName(const QString& filter, const QString& folder = {}) = 0;
  // A file to save among several kinds (filters separated by ";;"): the
  // name, and in *chosenFilter the filter the learner chose it under. By
  // default the first filter counts as chosen.
  virtual QString SaveFileNameOfKind(const QString& filters, QString* chosenFilter, const QString& folder = {}) {
    if (chosenFilter != nullptr) *chosenFilter = filters.section(QStringLiteral(";;"), 0, 0);
    return SaveFileName(filters, folder);
  }
  // A colour; invalid when cancelled.
  virtual QColor PickColour(const QColor& initial) = 0;
};

// The real prompts. Messages are owned by the active window of the moment.
class QtPromptService final : public PromptService {
 public:
  void Message(const QString& text) override;
  bool AskYesNo(const QString& text) override;
  void Error(const QString& text) override;
  void Beep() override;
  QString OpenFileName(const QString& filter, const QString& folder) override;
  QString SaveFileName(const QString& filter, const QString& folder) override;
  QString SaveFileNameOfKind(const QString& filters, QString* chosenFilter, const QString& folder) override;
  QColor PickColour(const QColor& initial) override;
};

}  // namespace zelto
