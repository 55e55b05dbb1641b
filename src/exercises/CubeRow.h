// A row of letter cubes: 23 × 23 yellow squares with a red border, 24
// pixels apart, each with one letter. The word box has two, the shuffled
// letters above and the composed word below; a row reports where it is
// pressed and where the mouse moves, and shows the hand over its cubes only.
#pragma once

#include <QWidget>

#include "core/Cp1251.h"

namespace zelto {

class CubeRow : public QWidget {
  Q_OBJECT

 public:
  CubeRow(QWidget* parent, const QString& name, const QPoint& at);

  // The cubes' letters, left to right, in the font of the studied language.
  void SetLetters(const AnsiString& letters);
  void SetFontFamily(const QString& family);
  const AnsiString& Letters() const { return letters_; }
  const QFont& LetterFont() const { return letterFont_; }

  static const QColor kCubeFace;
  static const QColor kCubeBorder;
  static const QColor kLetterColour;

 signals:
  void mouseDown(int x);
  void mouseMoved(int x);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  AnsiString letters_;
  QFont letterFont_;
};

}  // namespace zelto
