#pragma once

class QScreen;

namespace zelto {

// The logical resolution the fixed pixel layouts see on a screen, in dots
// per inch (96 on an ordinary desktop; Qt's own scaling is taken out).
int LayoutDpi(const QScreen* screen);

}  // namespace zelto
