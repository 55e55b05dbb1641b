/*
 * Draws the window backgrounds, button faces, panels and answer pictures as gradients and paths,
 * in the coordinates of the painter it is given. Button faces pass through a pixmap cache when
 * they land on whole pixels; the other pictures are drawn afresh at each call. The public painters
 * leave the painter's state as they found it, while the helpers PaintGlyph and PaintBadge change
 * pen and brush and rely on their caller to save and restore them.
 */
#include "ui/Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace zelto::theme {

namespace {

// The frame's blues, from the light edge of the title bar to the deep body.
const QColor kFrameTop{0x34, 0x57, 0x96};
const QColor kFrameMiddle{0x22, 0x3d, 0x70};
const QColor kFrameBottom{0x13, 0x24, 0x48};
const QColor kFrameEdgeLight{0x8f, 0xa9, 0xdc};
const QColor kFrameEdgeDark{0x08, 0x12, 0x2a};

// The face runs from top to bottom colour; highlight is where the gloss starts, at the upper edge,
// and radius rounds the corners.
struct FacePalette {
  QColor top, bottom, border, highlight;
  qreal radius;
};

// A pressed face turns its gradient round: the darker colour is on top, where at rest the lighter
// one is. Small and Restore share one palette, and so do Large and Command.
FacePalette PaletteOf(Face face, bool pressed) {
  switch (face) {
    case Face::Small:
    case Face::Restore:
      return pressed ? FacePalette{{0x2a, 0x3c, 0x64}, {0x44, 0x5c, 0x90}, {0x14, 0x20, 0x3c}, {255, 255, 255, 25}, 4}
                     : FacePalette{{0x62, 0x7d, 0xb3}, {0x35, 0x4b, 0x7e}, {0x17, 0x25, 0x47}, {255, 255, 255, 80}, 4};
    case Face::Chrome:
      return pressed ? FacePalette{{0x24, 0x31, 0x52}, {0x3b, 0x4f, 0x7e}, {0x10, 0x18, 0x30}, {255, 255, 255, 20}, 4}
                     : FacePalette{{0x4f, 0x66, 0x98}, {0x2b, 0x3c, 0x66}, {0x12, 0x1d, 0x38}, {255, 255, 255, 70}, 4};
    case Face::Large:
    case Face::Command:
      return pressed ? FacePalette{{0x17, 0x2d, 0x58}, {0x2c, 0x4c, 0x88}, {0x0a, 0x17, 0x33}, {255, 255, 255, 18}, 5}
                     : FacePalette{{0x46, 0x74, 0xbb}, {0x1d, 0x3a, 0x70}, {0x0c, 0x1c, 0x3e}, {255, 255, 255, 60}, 5};
  }
  // Each Face returns from the switch, so only a value outside the enum gets here.
  return {};
}

void PaintGlyph(QPainter& painter, const QRectF& rect, Glyph glyph, bool pressed) {
  if (glyph == Glyph::None) return;
  // A pressed glyph moves half a pixel right and down along with the pushed-in look.
  const QPointF c = rect.center() + (pressed ? QPointF(0.5, 0.5) : QPointF());
  // Glyphs scale with the height alone: on a face 19 high s is 4.18, so the cross is about 8.4
  // wide on any width of button.
  const qreal s = rect.height() * 0.22;
  QPen pen(glyph == Glyph::Close ? QColor(0xff, 0xc8, 0xc0) : QColor(0xe8, 0xee, 0xfa), 2.0);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  switch (glyph) {
    case Glyph::Close:
      painter.drawLine(c + QPointF(-s, -s), c + QPointF(s, s));
      painter.drawLine(c + QPointF(-s, s), c + QPointF(s, -s));
      break;
    case Glyph::Minimise:
      painter.drawLine(c + QPointF(-s * 1.3, s), c + QPointF(s * 1.3, s));
      break;
    // A whole rectangle in front, and the top and right edges of a second one showing behind it.
    case Glyph::Restore: {
      pen.setWidthF(1.5);
      // The painter holds its own copy of the pen, so the thinner width counts only once the pen
      // is set again.
      painter.setPen(pen);
      painter.drawRect(QRectF(c.x() - s * 1.2, c.y() - s * 0.6, s * 1.9, s * 1.6));
      painter.drawLine(c + QPointF(-s * 0.5, -s * 1.2), c + QPointF(s * 1.4, -s * 1.2));
      painter.drawLine(c + QPointF(s * 1.4, -s * 1.2), c + QPointF(s * 1.4, s * 0.3));
      break;
    }
    case Glyph::None:
      break;
  }
}

}  // namespace

QString InterfaceFamily() { return QStringLiteral("DejaVu Sans"); }

QFont InterfaceFont(int pixelSize, bool bold) {
  QFont font(InterfaceFamily());
  // Pixels rather than points, so the text keeps its size in a fixed pixel layout whatever the
  // screen's dots per inch.
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

namespace {

void PaintFace(QPainter& painter, const QRectF& rect, Face face, bool pressed, Glyph glyph) {
  const FacePalette p = PaletteOf(face, pressed);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // A pen one pixel wide lies half on each side of its path. Half a pixel in, it fills whole
  // pixels: a face 67 wide gets its path from 0.5 to 66.5 and its border stays inside the
  // rectangle.
  const QRectF body = rect.adjusted(0.5, 0.5, -0.5, -0.5);

  QLinearGradient fill(body.topLeft(), body.bottomLeft());
  fill.setColorAt(0, p.top);
  fill.setColorAt(1, p.bottom);
  painter.setPen(QPen(p.border, 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(body, p.radius, p.radius);

  // A soft gloss over the upper half at rest; a shadow along the top edge
  // when pressed, so the face looks pushed in. Each is a gradient that ends
  // clear and stays clear beyond its end, over the face inside the border.
  QLinearGradient overlay;
  if (!pressed) {
    overlay = QLinearGradient(body.topLeft(), QPointF(body.left(), body.center().y()));
    overlay.setColorAt(0, p.highlight);
    overlay.setColorAt(1, QColor(255, 255, 255, 0));
  } else {
    overlay = QLinearGradient(body.topLeft(), QPointF(body.left(), body.top() + 4));
    overlay.setColorAt(0, QColor(0, 0, 0, 90));
    overlay.setColorAt(1, QColor(0, 0, 0, 0));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(overlay);
  // One pixel in with a radius one smaller keeps the corners concentric with the border's, so the
  // overlay follows the curve.
  painter.drawRoundedRect(body.adjusted(1, 1, -1, -1), p.radius - 1, p.radius - 1);
  // The glyph goes on last, so that neither gloss nor shadow tints it.
  PaintGlyph(painter, rect, glyph, pressed);
  painter.restore();
}

}  // namespace

// All buttons of a kind wear the same face (twenty buttons of four kinds in
// the main window), so a face is painted once into a pixmap and copied from
// there after (a third of the work). Only where the face lies on whole pixels,
// so that the copy looks as the face painted in place (the same pixels, but
// for a shade of rounding in the antialiased corners).
void PaintButtonFace(QPainter& painter, const QRectF& rect, Face face, bool pressed, Glyph glyph) {
  // The test is made in device coordinates, since a whole logical position can still fall between
  // the device's pixels.
  const QTransform& toDevice = painter.deviceTransform();
  const QPointF origin = toDevice.map(rect.topLeft());
  const QSize size = rect.size().toSize();
  // Scaling, rotation, a fractional origin or size, and an empty size all take the direct way. An
  // origin at 10.5, for instance, rounds to 11 and so differs from itself rounded.
  if (toDevice.type() > QTransform::TxTranslate || origin != QPointF(origin.toPoint()) || QSizeF(size) != rect.size() ||
      size.isEmpty()) {
    PaintFace(painter, rect, face, pressed, glyph);
    return;
  }
  // The key must name everything the picture depends on, or one face would be shown for another. A
  // close button of 44 by 19 at rest gives zelto.face.2.0.1.44x19.
  const QString key = QStringLiteral("zelto.face.%1.%2.%3.%4x%5")
                          .arg(static_cast<int>(face))
                          .arg(pressed)
                          .arg(static_cast<int>(glyph))
                          .arg(size.width())
                          .arg(size.height());
  QPixmap picture;
  // A miss is normal even after the first use, because the cache has a size limit and may have
  // dropped the picture.
  if (!QPixmapCache::find(key, &picture)) {
    picture = QPixmap(size);
    // A new pixmap's content is undefined, and the rounded corners leave pixels that the face
    // never covers.
    picture.fill(Qt::transparent);
    QPainter onPicture(&picture);
    PaintFace(onPicture, QRectF(QPointF(0, 0), rect.size()), face, pressed, glyph);
    // Painting has to end before the pixmap is shared with the cache.
    onPicture.end();
    QPixmapCache::insert(key, picture);
  }
  painter.drawPixmap(rect.topLeft(), picture);
}

// The two gradient fills cover the whole rectangle; only the rim follows the outline.
void PaintWindowFrame(QPainter& painter, const QSize& size, const QPolygon& outline) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r(QPointF(0, 0), size);

  QLinearGradient body(r.topLeft(), r.bottomLeft());
  body.setColorAt(0, kFrameTop);
  // The title area's fade takes the top 12 percent: in a window 500 high it ends at 60.
  body.setColorAt(0.12, kFrameMiddle);
  body.setColorAt(1, kFrameBottom);
  painter.fillRect(r, body);

  // A faint light from the upper left gives the surface some depth.
  QRadialGradient light(QPointF(size.width() * 0.25, -size.height() * 0.2), size.width() * 0.9);
  // The light's centre lies above the window: for 600 by 400 it is at (150, -80) with a radius of
  // 540.
  light.setColorAt(0, QColor(255, 255, 255, 34));
  light.setColorAt(1, QColor(255, 255, 255, 0));
  painter.fillRect(r, light);

  // A dark rim on the outline and a light line just inside it.
  QPainterPath edge;
  edge.addPolygon(QPolygonF(outline));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kFrameEdgeDark, 2));
  painter.drawPath(edge);
  const QPointF centre = r.center();
  QPolygonF inner;
  for (const QPoint& p : outline) {
    const QPointF towards = centre - QPointF(p);
    const qreal length = std::hypot(towards.x(), towards.y());
    // Moves each corner two units towards the centre. In a window of 600 by 400 the corner (0, 0)
    // goes to about (1.66, 1.11). A point exactly on the centre has no direction and stays put,
    // which avoids a division by zero.
    inner << QPointF(p) + (length > 0 ? towards / length * 2.0 : QPointF());
  }
  QColor rim = kFrameEdgeLight;
  rim.setAlpha(120);
  painter.setPen(QPen(rim, 1));
  painter.drawPolygon(inner);
  painter.restore();
}

void PaintIconBar(QPainter& painter, const QSize& size, const QPolygon& outline) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient body(QPointF(0, 0), QPointF(0, size.height()));
  body.setColorAt(0, kFrameTop);
  body.setColorAt(1, kFrameBottom);
  painter.fillRect(QRect(QPoint(0, 0), size), body);
  painter.setPen(QPen(kFrameEdgeLight, 1));
  painter.drawPolygon(outline);
  PaintEmblem(painter, QRectF(5, 3, 18, 18));
  painter.setPen(QColor(0xe8, 0xee, 0xfa));
  painter.setFont(InterfaceFont(11, true));
  // The emblem ends at x = 23, so the name starts four units after it. Positions across are fixed;
  // only the height follows the bar.
  painter.drawText(QRectF(27, 0, 48, size.height()), Qt::AlignVCenter | Qt::AlignLeft, "Zelto");
  painter.restore();
}

void PaintPanel(QPainter& painter, const QRectF& rect) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF body = rect.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient fill(body.topLeft(), body.bottomLeft());
  fill.setColorAt(0, QColor(0xe4, 0xeb, 0xf8));
  fill.setColorAt(1, QColor(0xf7, 0xf9, 0xfe));
  painter.setPen(QPen(QColor(0x0b, 0x18, 0x36), 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(body, 4, 4);
  painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
  // The light line lies just below the given rectangle: with the bottom at 100 the border runs at
  // 99.5 and this line at 100.5. It spans only the straight part between the corners of radius 4.
  painter.drawLine(QPointF(body.left() + 4, body.bottom() + 1), QPointF(body.right() - 4, body.bottom() + 1));
  painter.restore();
}

void PaintTitleRule(QPainter& painter, int y, int left, int right) {
  painter.save();
  painter.setPen(QColor(0x0a, 0x16, 0x33));
  painter.drawLine(left, y, right, y);
  painter.setPen(QColor(0x6d, 0x8c, 0xc8, 110));
  // A light line directly under the dark one makes the groove, so the rule takes rows y and y + 1.
  painter.drawLine(left, y + 1, right, y + 1);
  painter.restore();
}

void PaintMarker(QPainter& painter, const QRectF& rect) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // In a 12 by 12 rectangle the arrow spans 1.5 to 10.5, with its tip at (10.5, 6).
  const QRectF r = rect.adjusted(1.5, 1.5, -1.5, -1.5);
  QPainterPath arrow;
  arrow.moveTo(r.left(), r.top());
  arrow.lineTo(r.right(), r.center().y());
  arrow.lineTo(r.left(), r.bottom());
  arrow.closeSubpath();
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0, QColor(0xb8, 0xff, 0x7a));
  fill.setColorAt(1, QColor(0x2e, 0xc2, 0x2e));
  painter.setPen(QPen(QColor(0x0c, 0x3a, 0x10), 1));
  painter.setBrush(fill);
  painter.drawPath(arrow);
  painter.restore();
}

namespace {
void PaintBadge(QPainter& painter, const QRectF& rect, const QColor& light, const QColor& dark) {
  // The circle fits the shorter side with a unit to spare at each end for its border: a rectangle
  // of 24 by 20 gives a diameter of 18, centred.
  const qreal d = std::min(rect.width(), rect.height()) - 2;
  const QRectF circle(rect.center().x() - d / 2, rect.center().y() - d / 2, d, d);
  // The gradient's centre sits up and to the left of the circle's, which makes the badge look like
  // a lit ball.
  QRadialGradient fill(circle.center() - QPointF(d * 0.2, d * 0.25), d * 0.75);
  fill.setColorAt(0, light);
  fill.setColorAt(1, dark);
  painter.setPen(QPen(dark.darker(160), 1));
  painter.setBrush(fill);
  painter.drawEllipse(circle);
}
}  // namespace

void PaintRightMark(QPainter& painter, const QRectF& rect) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  PaintBadge(painter, rect, QColor(0x8c, 0xf0, 0x7c), QColor(0x1c, 0x8a, 0x2a));
  const QPointF c = rect.center();
  // The tick is laid out in units of s: in a mark of 21 by 21 s is 5, the tick 11 wide and its
  // stroke 2.75 thick.
  const qreal s = std::min(rect.width(), rect.height()) / 4.2;
  QPen pen(Qt::white, s * 0.55);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  QPainterPath tick;
  tick.moveTo(c + QPointF(-s * 1.05, 0.05 * s));
  tick.lineTo(c + QPointF(-s * 0.25, s * 0.85));
  tick.lineTo(c + QPointF(s * 1.15, -s * 0.8));
  // The badge's gradient is still the brush, and drawPath would fill the open tick with it.
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(tick);
  painter.restore();
}

void PaintWrongMark(QPainter& painter, const QRectF& rect) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  PaintBadge(painter, rect, QColor(0xff, 0x9a, 0x8a), QColor(0xb0, 0x1c, 0x1c));
  const QPointF c = rect.center();
  // A mark of 20 by 20 gives s = 4, so the cross reaches 4 to each side of the centre.
  const qreal s = std::min(rect.width(), rect.height()) / 5.0;
  QPen pen(Qt::white, s * 0.6);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  painter.drawLine(c + QPointF(-s, -s), c + QPointF(s, s));
  painter.drawLine(c + QPointF(-s, s), c + QPointF(s, -s));
  painter.restore();
}

void PaintCompletion(QPainter& painter, const QRectF& rect) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF body = rect.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient fill(body.topLeft(), body.bottomLeft());
  fill.setColorAt(0, QColor(0xff, 0xf1, 0xb8));
  fill.setColorAt(0.55, QColor(0xf7, 0xd0, 0x5a));
  fill.setColorAt(1, QColor(0xd9, 0xa4, 0x1e));
  painter.setPen(QPen(QColor(0x7a, 0x55, 0x05), 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(body, 8, 8);

  // A star at the left end.
  const qreal r = body.height() * 0.34;
  // Both the star's size and its place come from the height, so a wider ribbon leaves it at the
  // left end. A body 40 high has the star's centre 22 from the left and its points 13.6 from that
  // centre.
  const QPointF c(body.left() + body.height() * 0.55, body.center().y());
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    // Starts straight up and turns 36 degrees a step; even steps are the five points, odd ones the
    // notches between them at 0.45 of the radius.
    const qreal a = -M_PI / 2 + i * M_PI / 5;
    const qreal rr = (i % 2 == 0) ? r : r * 0.45;
    const QPointF p = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    if (i == 0) star.moveTo(p); else star.lineTo(p);
  }
  star.closeSubpath();
  QRadialGradient starFill(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
  starFill.setColorAt(0, QColor(0xff, 0xff, 0xf0));
  starFill.setColorAt(1, QColor(0xe8, 0x8e, 0x0c));
  painter.setPen(QPen(QColor(0x8a, 0x4d, 0x00), 1));
  painter.setBrush(starFill);
  painter.drawPath(star);
  painter.restore();
}

void PaintEmblem(QPainter& painter, const QRectF& rect) {
  // The application icon's mark (assets/icons/zelto.svg): a speech bubble
  // holding a Z, on a 256-unit grid.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(rect.topLeft());
  // The scale must follow the translation. The other way round the offset would shrink too: for an
  // emblem 18 wide an offset of 5 would become about 0.35.
  painter.scale(rect.width() / 256.0, rect.height() / 256.0);
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(16, 16, 224, 184), 40, 40);
  // The tail starts at 199, one unit inside the bubble's lower edge at 200, so no seam shows
  // between them.
  const QPolygonF tail({QPointF(112, 199), QPointF(48, 248), QPointF(64, 199)});
  // One gradient spans both shapes, from the bubble's top at 16 to the tail's tip at 248, so their
  // colours agree where they overlap.
  QLinearGradient fill(0, 16, 0, 248);
  fill.setColorAt(0, QColor(0x3f, 0xb0, 0xe6));
  fill.setColorAt(1, QColor(0x1a, 0x66, 0xad));
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  // Two fills of one gradient look like the filled union of the two shapes,
  // without the path arithmetic.
  painter.drawPath(bubble);
  painter.drawPolygon(tail);
  // The bars lie at 48 to 80 and 144 to 176, and the slanting stroke joins them between 80 and
  // 144.
  const QPolygonF z({QPointF(64, 48), QPointF(192, 48), QPointF(192, 80), QPointF(112, 144), QPointF(192, 144),
                     QPointF(192, 176), QPointF(64, 176), QPointF(64, 144), QPointF(144, 80), QPointF(64, 80)});
  painter.setBrush(Qt::white);
  painter.drawPolygon(z);
  painter.restore();
}

}  // namespace zelto::theme
