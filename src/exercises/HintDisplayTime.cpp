#include "exercises/HintDisplayTime.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace zelto {

void HintDisplayTime::Set(int milliseconds) {
  // Watching the whole application from the first time set on; Qt drops the
  // watch when this object goes.
  if (milliseconds_ < 0) qApp->installEventFilter(this);
  milliseconds_ = milliseconds;
}

bool HintDisplayTime::eventFilter(QObject* watched, QEvent* event) {
  if (milliseconds_ < 0 || event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // A widget that sets its own duration keeps it.
  if (widget->toolTip().isEmpty() || widget->toolTipDuration() >= 0) return false;
  const auto* help = static_cast<QHelpEvent*>(event);
  QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, milliseconds_);
  return true;
}

}  // namespace zelto
