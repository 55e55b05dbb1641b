// The frameless windows of the program: cut to their outline, painted by the
// theme, dragged by their background picture, shown modally in a nested
// event loop that survives hiding (a minimised window's modal showing goes
// on while the icon bar is shown).
#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QPolygon>
#include <QWidget>
#include <functional>
#include <vector>

namespace zelto {

// The background picture: it paints the frame and the window's panels, and a
// press on it with any mouse button drags the window.
class FrameBackground : public QWidget {
  Q_OBJECT

 public:
  FrameBackground(QWidget* window, const QPolygon& outline);

  using Decoration = std::function<void(QPainter&)>;
  // Replaces the frame painting (the icon bar paints its own face).
  void SetBasePainter(Decoration painter);
  void AddDecoration(Decoration decoration);
  void AddPanel(const QRect& rect);
  void AddTitleRule(int y);

 signals:
  void mouseDown(QMouseEvent* event);
  void mouseMoved(QMouseEvent* event);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QWidget* window_;
  QPolygon outline_;
  Decoration base_;
  std::vector<Decoration> decorations_;
};

class FramedWindow : public QWidget {
  Q_OBJECT

 public:
  FramedWindow(const QString& name, const QSize& size, const QPolygon& outline);

  // Shows the window and returns when it has been closed.
  void ShowModal();

  FrameBackground* Image1;

 protected:
  // Handlers in the order Qt reports the events; subclasses fill them in.
  virtual void FormShow() {}
  virtual void FormHide() {}
  virtual void FormClose() {}

  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointer<QEventLoop> loop_;
};

}  // namespace zelto
