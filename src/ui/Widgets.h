// The building blocks of the program's windows: painted pictures, picture
// buttons (rest picture, pressed picture, caption, hot spot) and labels.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>
#include <functional>

#include "ui/Theme.h"

namespace zelto {

// A picture painted by the theme. It never takes the mouse: what lies on top
// of it (a hot spot) or beneath it (the background) does.
class PictureImage : public QWidget {
 public:
  using Painter = std::function<void(QPainter&, const QRectF&)>;
  PictureImage(QWidget* parent, const QString& name, const QRect& geometry, Painter painter);
  void SetPainter(Painter painter);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Painter painter_;
};

// The transparent area of a picture button that takes the mouse. It reports
// every button's press and release (the release also when the pointer has
// left it) and every movement, and presents itself to screen readers as a
// button named by its caption, described by its hint.
class HotSpot : public QAbstractButton {
  Q_OBJECT

 public:
  HotSpot(QWidget* parent, const QString& name, const QRect& geometry);

 signals:
  void mouseDown(QMouseEvent* event);
  void mouseUp(QMouseEvent* event);
  void mouseMoved(QMouseEvent* event);

 protected:
  // Transparent but for a focus ring while the keyboard is on it.
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool down_ = false;
  bool focusFromKeyboard_ = false;  // the ring shows only for Tab, not for a window's first focus
};

struct ButtonNames {
  QString hotSpot;
  QString pressed;
  QString caption;  // empty for buttons whose glyph is part of the picture
  QString rest;
};

// A picture button. Pressing shows the pressed picture and moves the caption
// 1 pixel left and up; releasing undoes that and then runs the action, for
// any mouse button, wherever the pointer was released. Keyboard and screen
// reader activation run the action too.
class PictureButton : public QObject {
  Q_OBJECT

 public:
  PictureButton(QWidget* parent, const ButtonNames& names, const QRect& picture, const QRect& hotSpot,
                theme::Face face, const QString& caption = {}, theme::Glyph glyph = theme::Glyph::None);

  PictureImage* Rest() const { return rest_; }
  PictureImage* Pressed() const { return pressed_; }
  QLabel* Caption() const { return caption_; }
  HotSpot* Spot() const { return hotSpot_; }

  void SetCaption(const QString& text);
  void SetCaptionColour(const QColor& colour);
  void SetEnabled(bool enabled);
  bool IsEnabled() const;
  void SetHint(const QString& hint);

  // Runs the press and release as a click with the given mouse button would.
  void Click(Qt::MouseButton button = Qt::LeftButton);

 signals:
  void pressedDown(QMouseEvent* event);
  void activated();

 private:
  void PressLook();
  void ReleaseLook();

  PictureImage* rest_;
  PictureImage* pressed_;
  QLabel* caption_ = nullptr;
  HotSpot* hotSpot_;
  bool looksPressed_ = false;
};

// A label that lets the mouse through to what lies beneath (the background
// drags the window), unless it is made clickable.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                  const QColor& colour, const QFont& font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
void SetLabelColour(QLabel* label, const QColor& colour);
// A label of a framed dialog, laid out by the dialog, in the dialog's font
// unless given one.
QLabel* MakeDialogLabel(QWidget* parent, const QString& name, const QString& text = {},
                        const QFont* font = nullptr);
// The same, placed by hand in a dialog without a layout.
QLabel* MakeDialogLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);
QColor LabelColour(const QLabel* label);

// A label that reacts to clicks (language switch, order and direction
// choices) with a hand cursor.
class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  ClickLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
             const QColor& colour, const QFont& font);

 signals:
  void clicked();
  void mouseMoved();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace zelto
