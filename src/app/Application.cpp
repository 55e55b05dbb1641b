#include "app/Application.h"

#include <QApplication>
#include <QSettings>

namespace zelto {

void ConfigureApplication() {
  QApplication::setApplicationName("Zelto5");
  // The program ends when the main window closes, not when the last visible
  // window does: the main window hides while a mode window is open.
  QApplication::setQuitOnLastWindowClosed(false);
}

void KeepDialogStateIn(const QString& folder) {
  // Native and INI settings are the same files on Linux; both are moved.
  for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, folder);
  }
}

void PreferX11Platform() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY")) return;
  qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace zelto
