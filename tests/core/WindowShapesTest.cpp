/*
 * Compares BigWindowOutline with literal point lists for two sizes. Both lists close on (19, 1);
 * their right and bottom points keep a fixed distance from the far edges.
 */
#include <gtest/gtest.h>

#include "core/WindowShapes.h"

namespace zelto {
namespace {

TEST(WindowShapes, BigOutlineMatchesTheFixedPointsOfBothSizes) {
  // The rightmost x is 649 for width 650 and the lowest y is 325 for height 326.
  const std::vector<Point> main = {
      {19, 1},   {631, 1},  {637, 3},   {641, 5},   {647, 13},  {649, 19}, {649, 303},
      {648, 309}, {644, 317}, {638, 322}, {630, 325}, {19, 325}, {11, 322}, {5, 317},
      {1, 310},  {0, 303},  {0, 21},    {2, 13},    {6, 7},     {11, 3},   {19, 1}};
  EXPECT_EQ(BigWindowOutline(650, 326), main);
  const std::vector<Point> panel = {
      {19, 1},   {371, 1},  {377, 3},   {381, 5},   {387, 13},  {389, 19}, {389, 98},
      {388, 104}, {384, 112}, {378, 117}, {370, 120}, {19, 120}, {11, 117}, {5, 112},
      {1, 105},  {0, 98},   {0, 21},    {2, 13},    {6, 7},     {11, 3},   {19, 1}};
  EXPECT_EQ(BigWindowOutline(390, 121), panel);
}

}  // namespace
}  // namespace zelto
