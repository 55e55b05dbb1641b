#include "app/Application.h"

#include <QAccessible>
#include <QApplication>
#include <QSettings>

namespace zelto {

void ConfigureApplication() {
  QApplication::setApplicationName("Zelto5");
  // The program ends when the main window closes, not when the last visible
  // window does: the main window hides while a mode window is open.
  QApplication::setQuitOnLastWindowClosed(false);
  // Qt's screen-reader bridge joins the session bus at the first
  // accessibility event, which the main window's first label sends. Where no
  // session bus runs (an X session started without one, Xvfb), the bus
  // library forks the program to start one; that fork, and the copy-on-write
  // faults it leaves the program, cost less the smaller the program still
  // is. So the bridge comes up here, before any window is built: about 2 %
  // of the start under Xvfb (docs/figures.md). Where a bus runs, this is the
  // same connection, made a moment earlier.
  QAccessible::isActive();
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
