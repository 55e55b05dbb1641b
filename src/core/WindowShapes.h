// The outlines of the program's frameless windows: chamfered polygons in
// window coordinates, first and last point the same.
#pragma once

#include <vector>

namespace zelto {

struct Point {
  int x;
  int y;
  bool operator==(const Point&) const = default;
};

// The 21-point outline shared by the big windows (650 × 326) and the word
// show panel, for any width and height.
std::vector<Point> BigWindowOutline(int width, int height);
// The icon bar (124 × 24).
std::vector<Point> IconBarOutline();

}  // namespace zelto
