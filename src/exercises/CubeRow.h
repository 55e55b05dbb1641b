// A row of letter cubes: 23 × 23 yellow squares with a red border, 24
// pixels apart, each with one letter. The word box has two, the shuffled
// letters above and the composed word below; a row reports where it is
// pressed and where the mouse moves, and shows the hand over its cubes only.
// Screen readers see the row as a list of cubes, each named by its letter,
// described as used or not, and pressed as a click on it presses it.
#pragma once

#include <QWidget>

#include "core/Cp1251.h"

namespace zelto {

class CubeRow : public QWidget {
  Q_OBJECT

 public:
  // name: the object name; title: what the row is called for assistive
  // technology; cubeState: what each of its cubes is ("used" or not).
  CubeRow(QWidget* parent, const QString& name, const QPoint& at, const QString& title, const QString& cubeState);

  // The cubes' letters, left to right, in the font of the studied language.
  void SetLetters(const AnsiString& letters);
  void SetFontFamily(const QString& family);
  const AnsiString& Letters() const { return letters_; }
  const QFont& LetterFont() const { return letterFont_; }
  const QString& CubeState() const { return cubeState_; }
  // A press in the middle of cube i, as the mouse gives it.
  void PressCube(int i);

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
  QString cubeState_;
};

}  // namespace zelto
