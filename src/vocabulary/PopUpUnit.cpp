#include "vocabulary/PopUpUnit.h"

#include <QPainter>

#include "ui/Theme.h"

namespace zelto {

TPopUpForm::TPopUpForm(AppContext&)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("PopUpForm");
  setWindowTitle(QStringLiteral(" Zelto - Pop-Up"));
  // It must be able to shrink to its two pixels.
  setMinimumSize(1, 1);
  setAttribute(Qt::WA_ShowWithoutActivating);
}

void TPopUpForm::showEvent(QShowEvent* event) {
  // Every showing starts from a client area one pixel wide and two high.
  resize(1, 2);
  QWidget::showEvent(event);
}

void TPopUpForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), theme::kNavy);
}

}  // namespace zelto
