/*
 * Shapes frameless windows with a polygon mask and lets the user drag them. A drag is first
 * offered to the window system; if that declines, an event filter on the pressed widget moves the
 * window until a button is released.
 */
#include "ui/WindowFrame.h"

#include <QMouseEvent>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <QWindow>

namespace zelto {

namespace {

// Moves a window with the mouse while a button is held, for window systems
// without a move command (or without a window manager, as under Xvfb).
class ManualDrag : public QObject {
 public:
  ManualDrag(QWidget& window, QWidget& source, QPoint grabOffset)
      : QObject(&source), window_(&window), offset_(grabOffset) {
    // The filter sees the moves because the widget that took the press keeps receiving them. Being
    // its child, this object also dies with it if no release arrives.
    source.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseMove && window_) {
      const auto* move = static_cast<QMouseEvent*>(event);
      window_->move(move->globalPosition().toPoint() - offset_);
      return true;
    }
    // Deletion is deferred because this object is still running its own filter. The release is
    // passed on, so source handles it as usual.
    if (event->type() == QEvent::MouseButtonRelease) deleteLater();
    return false;
  }

 private:
  QPointer<QWidget> window_;
  QPoint offset_;
};

}  // namespace

QPolygon ToPolygon(const std::vector<Point>& points) {
  QPolygon polygon;
  for (const auto& p : points) polygon << QPoint(p.x, p.y);
  return polygon;
}

QPolygon BigWindowOutlineFor(int width, int height) {
  return ToPolygon(BigWindowOutline(width, height));
}

void MakeFrameless(QWidget& window, const QPolygon& outline) {
  window.setWindowFlag(Qt::FramelessWindowHint, true);
  window.setMask(QRegion(outline, Qt::OddEvenFill));
}

void StartWindowDrag(QWidget& window, QWidget& source, QMouseEvent* press) {
  QWindow* handle = window.windowHandle();
  // The handle is null until the native window exists.
  if (handle && handle->startSystemMove()) return;
  // The offset keeps the grabbed point under the pointer: a press at (500, 300) on a window at
  // (420, 260) gives (80, 40), so a move to (510, 305) puts the window at (430, 265).
  new ManualDrag(window, source, press->globalPosition().toPoint() - window.pos());
}

}  // namespace zelto
