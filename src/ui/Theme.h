// The one place that paints the program's artwork: window frames, button
// faces at rest and pressed, markers, panels and answer pictures. Everything
// is drawn as vectors, so it stays sharp at any scale, and every window looks
// of one piece.
#pragma once

#include <QColor>
#include <QFont>
#include <QPolygon>
#include <QRect>
#include <QString>

class QPainter;

namespace zelto::theme {

// The named caption colours the windows use.
inline const QColor kLime{0x00, 0xFF, 0x00};
inline const QColor kSilver{0xC0, 0xC0, 0xC0};
inline const QColor kBlack{0x00, 0x00, 0x00};
inline const QColor kWhite{0xFF, 0xFF, 0xFF};
inline const QColor kYellow{0xFF, 0xFF, 0x00};
inline const QColor kAqua{0x00, 0xFF, 0xFF};
inline const QColor kNavy{0x00, 0x00, 0x80};
inline const QColor kMaroon{0x80, 0x00, 0x00};
inline const QColor kGray{0x80, 0x80, 0x80};
inline const QColor kGreen{0x00, 0x80, 0x00};
inline const QColor kRed{0xFF, 0x00, 0x00};
inline const QColor kPurple{0x80, 0x00, 0x80};
// The house colours of the painted windows: window titles, and the small
// captions beside counters and boxes.
inline const QColor kTitleColour{0xea, 0xf0, 0xfb};
inline const QColor kCaptionColour{0xd8, 0xe2, 0xf5};

// The font of the interface texts (labels, captions, descriptions).
QString InterfaceFamily();
QFont InterfaceFont(int pixelSize = 11, bool bold = false);

enum class Face {
  Small,     // 67 × 18: the main window's top row
  Large,     // 101 × 23: the main window's mode buttons
  Chrome,    // 44 × 19: close and minimise (their glyph is part of the face)
  Command,   // the command buttons of mode windows (START, read, hint, main...)
  Restore,   // the icon bar's restore button
};

enum class Glyph { None, Close, Minimise, Restore };

void PaintButtonFace(QPainter& painter, const QRectF& rect, Face face, bool pressed,
                     Glyph glyph = Glyph::None);

// The background of a big frameless window cut to its outline.
void PaintWindowFrame(QPainter& painter, const QSize& size, const QPolygon& outline);
// The icon bar's background.
void PaintIconBar(QPainter& painter, const QSize& size, const QPolygon& outline);
// A light inset panel (lists, descriptions, question areas).
void PaintPanel(QPainter& painter, const QRectF& rect);
// A thin engraved line separating the title bar from the window's body.
void PaintTitleRule(QPainter& painter, int y, int left, int right);
// The 12 × 12 marker beside the option in force.
void PaintMarker(QPainter& painter, const QRectF& rect);
// The right-answer and wrong-answer pictures.
void PaintRightMark(QPainter& painter, const QRectF& rect);
void PaintWrongMark(QPainter& painter, const QRectF& rect);
// The completion panel's picture (a ribbon across the top of a window).
void PaintCompletion(QPainter& painter, const QRectF& rect);
// The application's emblem, drawn at any size.
void PaintEmblem(QPainter& painter, const QRectF& rect);

}  // namespace zelto::theme
