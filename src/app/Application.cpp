#include "app/Application.h"

#include <QApplication>

namespace zelto {

void ConfigureApplication() {
  QApplication::setApplicationName("Zelto5");
  // The program ends when the main window closes, not when the last visible
  // window does: the main window hides while a mode window is open.
  QApplication::setQuitOnLastWindowClosed(false);
}

void PreferX11Platform() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY")) return;
  qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace zelto
