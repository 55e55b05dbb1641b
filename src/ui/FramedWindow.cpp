/*
 * Builds a frameless window around one background widget that fills it, stays below its other
 * children, paints the frame and then the decorations in the order added, and starts a drag on a
 * press. ShowModal blocks in a local event loop that closeEvent quits, while hiding leaves it
 * running.
 */
#include "ui/FramedWindow.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/Theme.h"
#include "ui/WindowFrame.h"

namespace zelto {

FrameBackground::FrameBackground(QWidget* window, const QPolygon& outline)
    : QWidget(window), window_(window), outline_(outline) {
  setObjectName("Image1");
  setGeometry(window->rect());
  // Without tracking, mouseMoved would be emitted only while a button is held.
  setMouseTracking(true);
  lower();
}

void FrameBackground::AddDecoration(Decoration decoration) {
  decorations_.push_back(std::move(decoration));
  update();
}

void FrameBackground::SetBasePainter(Decoration painter) {
  base_ = std::move(painter);
  update();
}

void FrameBackground::AddPanel(const QRect& rect) {
  AddDecoration([rect](QPainter& p) { theme::PaintPanel(p, rect); });
}

void FrameBackground::AddTitleRule(int y) {
  const int width = this->width();
  AddDecoration([y, width](QPainter& p) { theme::PaintTitleRule(p, y, 14, width - 14); });
}

void FrameBackground::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (base_) {
    base_(painter);
  } else {
    theme::PaintWindowFrame(painter, size(), outline_);
  }
  for (const auto& decoration : decorations_) decoration(painter);
}

void FrameBackground::mousePressEvent(QMouseEvent* event) {
  emit mouseDown(event);
  StartWindowDrag(*window_, *this, event);
  event->accept();
}

void FrameBackground::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(event);
  QWidget::mouseMoveEvent(event);
}

FramedWindow::FramedWindow(const QString& name, const QSize& size, const QPolygon& outline)
    : QWidget(nullptr) {
  setObjectName(name);
  // The size comes first, because the background copies the window's rectangle once, when it is
  // made.
  setFixedSize(size);
  MakeFrameless(*this, outline);
  Image1 = new FrameBackground(this, outline);
}

void FramedWindow::ShowModal() {
  QEventLoop loop;
  loop_ = &loop;
  setWindowModality(Qt::ApplicationModal);
  show();
  loop.exec(QEventLoop::DialogExec);
  loop_ = nullptr;
}

void FramedWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous events come from the window system, so FormShow runs only for a show the program
  // asked for.
  if (!event->spontaneous()) FormShow();
}

void FramedWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!event->spontaneous()) FormHide();
}

void FramedWindow::closeEvent(QCloseEvent* event) {
  // FormClose runs before the loop quits, so its work is done when ShowModal returns.
  FormClose();
  event->accept();
  if (loop_) loop_->quit();
}

}  // namespace zelto
