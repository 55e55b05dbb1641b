// Button faces are painted once per kind and copied after: a copy must look
// as the face painted in place, and no face may be taken for another.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ui/Theme.h"

namespace zelto::test {
namespace {

using theme::Face;
using theme::Glyph;

struct FaceCase {
  Face face;
  bool pressed;
  Glyph glyph;
  QSize size;
};

// The face at (3, 4) over the frame's blue, with the painter moved by offset.
QImage Render(const FaceCase& c, QPointF offset) {
  QImage image(QSize(120, 40), QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(0x22, 0x3d, 0x70));
  QPainter painter(&image);
  painter.translate(offset);
  theme::PaintButtonFace(painter, QRectF(QPointF(3, 4), c.size), c.face, c.pressed, c.glyph);
  return image;
}

int MaxDifference(const QImage& a, const QImage& b) {
  int most = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                       std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return most;
}

TEST(ButtonFaces, ACopiedFaceLooksAsOnePaintedInPlaceAndNoFaceStandsInForAnother) {
  QPixmapCache::clear();
  const FaceCase cases[] = {
      {Face::Small, false, Glyph::None, {67, 18}},      {Face::Small, true, Glyph::None, {67, 18}},
      {Face::Large, false, Glyph::None, {101, 23}},     {Face::Large, false, Glyph::None, {67, 18}},
      {Face::Chrome, false, Glyph::Close, {44, 19}},    {Face::Chrome, false, Glyph::Minimise, {44, 19}},
  };
  std::vector<QImage> copies;
  for (const FaceCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.face) * 100 + c.pressed * 10 + static_cast<int>(c.glyph));
    // A ten-thousandth of a pixel off the grid, the face is painted in place.
    const QImage painted = Render(c, {1e-4, 0});
    Render(c, {0, 0});
    const QImage copy = Render(c, {0, 0});
    // Antialiased corner pixels may round a shade apart, nothing more.
    EXPECT_LE(MaxDifference(copy, painted), 8);
    copies.push_back(copy);
  }
  for (size_t i = 0; i < copies.size(); ++i) {
    for (size_t j = i + 1; j < copies.size(); ++j) EXPECT_GT(MaxDifference(copies[i], copies[j]), 20) << i << " " << j;
  }
}

}  // namespace
}  // namespace zelto::test
