// The application-wide settings of the program, made before any window.
#pragma once

class QString;

namespace zelto {

void ConfigureApplication();

// Qt's dialogs keep their state (the file dialog's last folder and history,
// the colour dialog's own colours) in the user's settings folder; the
// program keeps all its files under its folder, so that state goes into
// folder (the program's Data/) instead.
void KeepDialogStateIn(const QString& folder);

// Before the application object: word capture needs X windows, so on a
// Wayland session that offers XWayland the program asks Qt for its X11
// platform, unless the learner chose a platform.
void PreferX11Platform();

}  // namespace zelto
