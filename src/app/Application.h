// The application-wide settings of the program, made before any window.
#pragma once

namespace zelto {

void ConfigureApplication();

// Before the application object: word capture needs X windows, so on a
// Wayland session that offers XWayland the program asks Qt for its X11
// platform, unless the learner chose a platform.
void PreferX11Platform();

}  // namespace zelto
