// The on-screen keyboard of the transcription field: six rows of keys whose
// faces are drawn in the phonetic font, so each key shows the symbol its
// character stands for there, and two wide keys, "<---  Bk Sp" and "Space".
// The keyboard only reports the keys; the editor decides what they do.
#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>
#include <vector>

namespace zelto {

class PhoneticKeyboard : public QWidget {
  Q_OBJECT

 public:
  PhoneticKeyboard(QWidget* parent, const QPoint& at);

  // The key showing that character, or null.
  QPushButton* Key(const QString& face) const;
  // Every key in rows, top to bottom, left to right.
  const std::vector<std::vector<QPushButton*>>& Rows() const { return rows_; }

  QPushButton* BackspaceKey;
  QPushButton* SpaceKey;

 signals:
  // A usable phonetic key or Space: the text it appends.
  void typed(const QString& text);
  void backspace();

 private:
  std::vector<std::vector<QPushButton*>> rows_;
};

}  // namespace zelto
