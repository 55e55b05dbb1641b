// The message window: a plain modal box of centred yellow lines on navy that
// other windows fill and show.
#pragma once

#include <QDialog>
#include "context/WindowIds.h"

class QPushButton;
class QTextEdit;

namespace zelto {

class AppContext;

class TMsgForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Msg;

  explicit TMsgForm(AppContext& context);

  QTextEdit* Memo1;
  QPushButton* BitBtn1 = nullptr;

  // Replaces the text with the lines, each centred; the window grows to
  // show them all.
  void SetLines(const QStringList& lines);
  QStringList Lines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

}  // namespace zelto
