// Frameless windows cut to a polygon outline, moved by dragging their
// background.
#pragma once

#include <QPolygon>
#include <vector>

#include "core/WindowShapes.h"

class QWidget;
class QMouseEvent;

namespace zelto {

QPolygon ToPolygon(const std::vector<Point>& points);
QPolygon BigWindowOutlineFor(int width, int height);

// Removes the system frame and cuts the window to the outline (odd-even fill).
void MakeFrameless(QWidget& window, const QPolygon& outline);

// Starts moving the window with the mouse: the window system's own move when
// it offers one, else the window follows the mouse until the button goes up.
// source is the widget that received the press.
void StartWindowDrag(QWidget& window, QWidget& source, QMouseEvent* press);

}  // namespace zelto
