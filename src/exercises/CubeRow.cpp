#include "exercises/CubeRow.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/QtText.h"
#include "core/exercises/WordBox.h"

namespace zelto {

const QColor CubeRow::kCubeFace{0xFF, 0xFF, 0x00};
const QColor CubeRow::kCubeBorder{0xFF, 0x00, 0x00};
// Dark blue reads well on yellow and stays apart from the red border.
const QColor CubeRow::kLetterColour{0x00, 0x00, 0x80};

CubeRow::CubeRow(QWidget* parent, const QString& name, const QPoint& at) : QWidget(parent) {
  setObjectName(name);
  setGeometry(QRect(at, QSize(kCubeRowWidth, kCubeRowHeight)));
  setMouseTracking(true);
  SetFontFamily({});
}

void CubeRow::SetLetters(const AnsiString& letters) {
  letters_ = letters;
  update();
}

void CubeRow::SetFontFamily(const QString& family) {
  letterFont_ = QFont(family);
  letterFont_.setPointSize(kCubeFontPoints);
  update();
}

void CubeRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setFont(letterFont_);
  for (std::size_t i = 0; i < letters_.size(); ++i) {
    const CubeRect cube = CubeAt(static_cast<int>(i));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its
    // size: this square covers 23 × 23 pixels, left and top edges included.
    const QRect square(cube.Left, cube.Top, cube.Right - cube.Left - 1, cube.Bottom - cube.Top - 1);
    painter.setPen(QPen(kCubeBorder, 1));
    painter.setBrush(kCubeFace);
    painter.drawRect(square);
    const char letter = letters_[i];
    painter.setPen(kLetterColour);
    // A letter wider than its cube (a bold capital Zhe or W) is cut at the cube's
    // edge instead of spilling into the gap and the next cube.
    painter.setClipRect(QRect(cube.Left, cube.Top, kCubeSize, kCubeSize));
    const QRect cell(cube.Left + CubeLetterOffset(letter), kCubeLetterTop, kCubeSize, kCubeSize);
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, FromAnsi(AnsiString(1, letter)));
    painter.setClipping(false);
    // The border again over the letter.
    painter.setPen(QPen(kCubeBorder, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square);
  }
}

void CubeRow::mousePressEvent(QMouseEvent* event) {
  emit mouseDown(static_cast<int>(event->position().x()));
  event->accept();
}

void CubeRow::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(static_cast<int>(event->position().x()));
  event->accept();
}

}  // namespace zelto
