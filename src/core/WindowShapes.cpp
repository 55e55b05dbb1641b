/*
 * Each outline is walked clockwise in window coordinates and closed by repeating its first point.
 */
#include "core/WindowShapes.h"

namespace zelto {

// Right and bottom points are offsets from w and h, so resizing moves the chamfers without scaling
// them.
std::vector<Point> BigWindowOutline(int w, int h) {
  return {{19, 1},          {w - 19, 1},      {w - 13, 3},      {w - 9, 5},       {w - 3, 13},
          {w - 1, 19},      {w - 1, h - 23},  {w - 2, h - 17},  {w - 6, h - 9},   {w - 12, h - 4},
          {w - 20, h - 1},  {19, h - 1},      {11, h - 4},      {5, h - 9},       {1, h - 16},
          {0, h - 23},      {0, 21},          {2, 13},          {6, 7},           {11, 3},
          {19, 1}};
}

std::vector<Point> IconBarOutline() {
  return {{2, 0}, {122, 0}, {124, 2}, {124, 22}, {122, 24}, {2, 24}, {0, 22}, {0, 2}, {2, 0}};
}

}  // namespace zelto
