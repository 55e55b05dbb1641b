/*
 * Rounds a screen's horizontal logical resolution, or gives 96 without one.
 */
#include "ui/ScreenMetrics.h"

#include <QScreen>
#include <cmath>

namespace zelto {

int LayoutDpi(const QScreen* screen) {
  if (!screen) return 96;
  return static_cast<int>(std::lround(screen->logicalDotsPerInchX()));
}

}  // namespace zelto
