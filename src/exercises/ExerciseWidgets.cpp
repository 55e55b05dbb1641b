#include "ExerciseWidgets.h"

#include <QPainter>

#include "Theme.h"

namespace zelto {

ProgressView::ProgressView(QWidget* parent, const QString& name, const QPoint& at) : QWidget(parent) {
  setObjectName(name);
  setGeometry(QRect(at, QSize(kProgressWidth, kProgressHeight)));
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ProgressView::SetPicture(ProgressPicture picture) {
  picture_ = std::move(picture);
  update();
}

void ProgressView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // An empty picture stays blank: the frame behind it shows through.
  if (picture_.Background) painter.fillRect(rect(), theme::kPurple);
  for (const auto& column : picture_.Columns) {
    if (column.Right > column.Left && column.Height > 0) {
      painter.fillRect(QRect(column.Left, 0, column.Right - column.Left, column.Height), theme::kBlack);
    }
  }
}

EffectBar::EffectBar(QWidget* parent, const QString& name, const QPoint& at) : QWidget(parent) {
  setObjectName(name);
  setGeometry(QRect(at, QSize(kEffectBarWidth, kEffectBarHeight)));
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EffectBar::SetLimeHeight(int height) {
  limeHeight_ = height;
  update();
}

void EffectBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), theme::kRed);
  const int lime = std::min(limeHeight_, kEffectBarHeight);
  if (lime > 0) painter.fillRect(QRect(0, kEffectBarHeight - lime, kEffectBarWidth, lime), theme::kLime);
}

}  // namespace zelto
