// The title bar every big window carries: the rule under it, the emblem,
// the title label and the minimise and close buttons at the right.
#pragma once

#include <QString>

#include "ui/FramedWindow.h"
#include "ui/Widgets.h"

namespace zelto {

struct ChromeSetup {
  ButtonNames minimise;  // names of its hot spot, pressed and rest pictures
  ButtonNames close;
  QString minimiseHint;
  QString closeHint;
  QString title;
  int titleWidth = 300;
};

struct WindowChrome {
  QLabel* title;  // Label17
  PictureButton* minimise;
  PictureButton* close;
};

WindowChrome AddWindowChrome(FramedWindow& window, const ChromeSetup& setup);

}  // namespace zelto
