/*
 * Runs test steps inside a modal window and feeds input to single widgets. InModeWindow queues the
 * steps first and then clicks the mode button, so they execute nested within that click, which
 * returns once the window is done. The mouse helpers all go through SendMouse, and Type builds key
 * events. Events are delivered directly and synchronously, so their effects can be checked on the
 * next line.
 */
#include "ExerciseWindowSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "GuiTestSupport.h"
#include "ui/Widgets.h"

namespace zelto::test {

namespace {
// Notes whether a window has been closed: a window left hidden (minimised
// with nothing to restore it) still runs its modal loop.
class CloseWatcher : public QObject {
 public:
  bool closed = false;

 protected:
  // Returning false lets the window still receive the event it is being watched for.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) closed = true;
    return false;
  }
};
}  // namespace

void InModeWindow(PictureButton* modeButton, QWidget* window, const std::function<void()>& steps) {
  bool ran = false;
  // The steps are copied, but ran is a reference to a local, so this callback must not outlive the
  // call.
  QPointer<QTimer> waiting = WhenVisible(window, [window, steps, &ran] {
    ran = true;
    CloseWatcher watcher;
    window->installEventFilter(&watcher);
    // A fatal assertion in the steps returns only from them, so the closing below still happens.
    steps();
    window->removeEventFilter(&watcher);
    if (!watcher.closed) window->close();
  });
  modeButton->Click();
  if (ran) return;
  // The steps must not run in whatever shows the window later.
  if (waiting) {
    // Stopping takes effect at once, while deleteLater waits for the event loop.
    waiting->stop();
    waiting->deleteLater();
  }
  ADD_FAILURE() << "the window did not open";
}

namespace {
void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
  const QPointF local(at);
  QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}
}  // namespace

void PressAt(QWidget* widget, const QPoint& at) {
  SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void ReleaseAt(QWidget* widget, const QPoint& at) {
  SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void ClickAt(QWidget* widget, const QPoint& at) {
  PressAt(widget, at);
  ReleaseAt(widget, at);
}

void MoveTo(QWidget* widget, const QPoint& at) {
  SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

void ClickLabelOf(QWidget* label) { ClickAt(label, label->rect().center()); }

void Type(QWidget* widget, const QString& keys) {
  for (int i = 0; i < keys.size(); ++i) {
    if (keys[i] == '\b') {
      QTest::keyClick(widget, Qt::Key_Backspace);
    } else if (keys[i] == '\r') {
      QTest::keyClick(widget, Qt::Key_Return);
    } else {
      // One key per character, a character outside the basic plane included.
      const int width = keys[i].isHighSurrogate() && i + 1 < keys.size() ? 2 : 1;
      const QString text = keys.mid(i, width);
      // A surrogate pair at index 0 sends mid(0, 2) and moves i to 1, and the loop's increment
      // then reaches 2.
      i += width - 1;
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
      QApplication::sendEvent(widget, &press);
      QApplication::sendEvent(widget, &release);
    }
  }
}

}  // namespace zelto::test
