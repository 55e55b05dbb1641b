#include "exercises/HintDisplayTime.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace zelto {

namespace {

// Shows every hint of the application for one fixed time. A widget that
// sets its own duration keeps it.
class HintTimer : public QObject {
 public:
  explicit HintTimer(QObject* parent) : QObject(parent) {}
  int milliseconds = -1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->toolTip().isEmpty() || widget->toolTipDuration() >= 0) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, milliseconds);
    return true;
  }
};

QPointer<HintTimer>& Timer() {
  static QPointer<HintTimer> timer;
  return timer;
}

}  // namespace

void SetHintDisplayTime(int milliseconds) {
  auto& timer = Timer();
  if (!timer) {
    timer = new HintTimer(qApp);
    qApp->installEventFilter(timer);
  }
  timer->milliseconds = milliseconds;
}

int HintDisplayTime() { return Timer() ? Timer()->milliseconds : -1; }

}  // namespace zelto
