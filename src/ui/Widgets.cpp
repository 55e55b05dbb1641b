/*
 * Builds picture buttons from stacked sibling widgets and reduces mouse and keyboard input to one
 * pair of signals. A HotSpot on top takes the input and emits mouseDown and mouseUp; PictureButton
 * answers by switching the pressed look and then emitting pressedDown or activated. Accessibility
 * clicks arrive by a separate signal but end in the same activated. The caption is moved by
 * relative steps, so each shift must be undone once, which looksPressed_ ensures. The label
 * helpers at the end colour text through the palette.
 */
#include "ui/Widgets.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zelto {

PictureImage::PictureImage(QWidget* parent, const QString& name, const QRect& geometry, Painter painter)
    : QWidget(parent), painter_(std::move(painter)) {
  setObjectName(name);
  setGeometry(geometry);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureImage::SetPainter(Painter painter) {
  painter_ = std::move(painter);
  update();
}

void PictureImage::paintEvent(QPaintEvent*) {
  // Calling an empty std::function would throw, so without a painter the widget draws nothing.
  if (!painter_) return;
  QPainter painter(this);
  painter_(painter, QRectF(rect()));
}

HotSpot::HotSpot(QWidget* parent, const QString& name, const QRect& geometry) : QAbstractButton(parent) {
  setObjectName(name);
  setGeometry(geometry);
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
  // TabFocus leaves out focus by click, so pressing the button with the mouse does not take the
  // keyboard focus from another widget.
  setFocusPolicy(Qt::TabFocus);
}

void HotSpot::focusInEvent(QFocusEvent* event) {
  // hasFocus() cannot tell how the focus came, so the reason is kept for paintEvent. It is judged
  // anew at every focus gain: coming back by window activation drops a ring that Tab had shown.
  focusFromKeyboard_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  QAbstractButton::focusInEvent(event);
}

void HotSpot::paintEvent(QPaintEvent*) {
  if (!hasFocus() || !focusFromKeyboard_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(theme::kYellow, 1, Qt::DotLine);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The 1 pixel pen is centred on its path, so the half pixel inset keeps the line inside the
  // widget: a 40 x 15 spot gets a path from 0.5 to 39.5 across and 0.5 to 14.5 down.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

void HotSpot::mousePressEvent(QMouseEvent* event) {
  // Any mouse button presses the button; the press grabs the mouse, so the
  // release comes here wherever the pointer is then.
  down_ = true;
  // The base handler is left out on purpose: it would lead to clicked() as well, and PictureButton
  // would emit activated twice for one mouse click.
  emit mouseDown(event);
  event->accept();
}

void HotSpot::mouseReleaseEvent(QMouseEvent* event) {
  if (!down_) return;
  // buttons() on a release lists what is still down. With left and right held, letting go of left
  // returns here, and only letting go of right emits mouseUp.
  if (event->buttons() != Qt::NoButton) return;  // another button still held
  down_ = false;
  emit mouseUp(event);
  event->accept();
}

void HotSpot::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(event);
  event->accept();
}

void HotSpot::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Holding the key repeats the press. Repeats emit nothing, so one hold gives one mouseDown,
    // but they are still accepted so that they do not travel on to the parent.
    if (!event->isAutoRepeat()) {
      // Slots expect a mouse event, so the key poses as the left button at the centre: (20, 7.5)
      // in a 40 x 15 spot. The event lives on the stack, so a slot must not keep the pointer.
      QMouseEvent press(QEvent::MouseButtonPress, QPointF(width() / 2.0, height() / 2.0),
                        mapToGlobal(QPointF(width() / 2.0, height() / 2.0)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      down_ = true;
      emit mouseDown(&press);
    }
    event->accept();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void HotSpot::keyReleaseEvent(QKeyEvent* event) {
  // Auto-repeat sends releases too, and only the real one counts. down_ also rules out a key that
  // was pressed elsewhere before the focus came here.
  if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      !event->isAutoRepeat() && down_) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(width() / 2.0, height() / 2.0),
                        mapToGlobal(QPointF(width() / 2.0, height() / 2.0)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    down_ = false;
    emit mouseUp(&release);
    event->accept();
    return;
  }
  QAbstractButton::keyReleaseEvent(event);
}

PictureButton::PictureButton(QWidget* parent, const ButtonNames& names, const QRect& picture,
                             const QRect& hotSpot, theme::Face face, const QString& caption,
                             theme::Glyph glyph)
    : QObject(parent) {
  const QString rest = names.rest.isEmpty() ? names.hotSpot + "Picture" : names.rest;
  // Both pictures share one rectangle and differ only in the pressed flag, so the second covers
  // the first exactly. Face and glyph are captured by value because the painters outlive this
  // constructor.
  rest_ = new PictureImage(parent, rest, picture, [face, glyph](QPainter& p, const QRectF& r) {
    theme::PaintButtonFace(p, r, face, false, glyph);
  });
  pressed_ = new PictureImage(parent, names.pressed, picture, [face, glyph](QPainter& p, const QRectF& r) {
    theme::PaintButtonFace(p, r, face, true, glyph);
  });
  // An explicitly hidden child stays hidden when its parent is shown.
  pressed_->hide();
  if (!names.caption.isEmpty()) {
    const int pixelSize = face == theme::Face::Small ? 11 : 12;
    caption_ = MakeLabel(parent, names.caption, caption, picture, theme::kSilver,
                         theme::InterfaceFont(pixelSize, face != theme::Face::Small),
                         Qt::AlignCenter);
  }
  hotSpot_ = new HotSpot(parent, names.hotSpot, hotSpot);
  hotSpot_->setText(caption);
  hotSpot_->raise();

  connect(hotSpot_, &HotSpot::mouseDown, this, [this](QMouseEvent* event) {
    PressLook();
    emit pressedDown(event);
  });
  connect(hotSpot_, &HotSpot::mouseUp, this, [this](QMouseEvent*) {
    // The look is restored before activated is emitted, since a slot that opens a modal dialog
    // would otherwise leave the button drawn pressed.
    ReleaseLook();
    emit activated();
  });
  // Screen readers and UI automation press the button through click().
  connect(hotSpot_, &QAbstractButton::clicked, this, [this] {
    // click() bypasses the mouse handlers, so there is normally no pressed look to undo here.
    ReleaseLook();
    emit activated();
  });
}

void PictureButton::PressLook() {
  // A second mouse button pressed during the first emits mouseDown again. Without this test the
  // caption would shift twice but return only once.
  if (looksPressed_) return;
  looksPressed_ = true;
  pressed_->show();
  // The raises go from bottom to top: pressed picture, caption, hot spot. In another order the
  // picture would cover the caption or the focus ring.
  pressed_->raise();
  if (caption_) {
    caption_->move(caption_->pos() - QPoint(1, 1));
    caption_->raise();
  }
  hotSpot_->raise();
}

void PictureButton::ReleaseLook() {
  if (!looksPressed_) return;
  looksPressed_ = false;
  pressed_->hide();
  if (caption_) caption_->move(caption_->pos() + QPoint(1, 1));
}

void PictureButton::SetCaption(const QString& text) {
  if (caption_) caption_->setText(text);
  hotSpot_->setText(text);
}

void PictureButton::SetCaptionColour(const QColor& colour) {
  if (caption_) SetLabelColour(caption_, colour);
}

// Only the hot spot is disabled: input stops, while the pictures and the caption keep their look.
void PictureButton::SetEnabled(bool enabled) { hotSpot_->setEnabled(enabled); }
bool PictureButton::IsEnabled() const { return hotSpot_->isEnabled(); }

void PictureButton::SetHint(const QString& hint) {
  hotSpot_->setToolTip(hint);
  hotSpot_->setAccessibleDescription(hint);
}

void PictureButton::Click(Qt::MouseButton button) {
  // isVisible() is also false while a parent is hidden, so this does nothing in a window that is
  // not shown.
  if (!hotSpot_->isEnabled() || !hotSpot_->isVisible()) return;
  const QPointF centre(hotSpot_->width() / 2.0, hotSpot_->height() / 2.0);
  const QPointF global = hotSpot_->mapToGlobal(centre);
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, button, button, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, button, Qt::NoButton, Qt::NoModifier);
  // sendEvent delivers at once, so the slots of both signals have run by the time Click returns.
  QCoreApplication::sendEvent(hotSpot_, &press);
  QCoreApplication::sendEvent(hotSpot_, &release);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                  const QColor& colour, const QFont& font, Qt::Alignment align) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setFont(font);
  label->setAlignment(align);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetLabelColour(label, colour);
  return label;
}

QLabel* MakeDialogLabel(QWidget* parent, const QString& name, const QString& text, const QFont* font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  if (font) label->setFont(*font);
  return label;
}

QLabel* MakeDialogLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
  QLabel* label = MakeDialogLabel(parent, name, text);
  label->setGeometry(geometry);
  return label;
}

void SetLabelColour(QLabel* label, const QColor& colour) {
  // Starting from the label's own palette keeps its other colours. A disabled label gets the same
  // text colour instead of turning grey.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Disabled, QPalette::WindowText, colour);
  label->setPalette(palette);
}

QColor LabelColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

ClickLabel::ClickLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                       const QColor& colour, const QFont& font)
    : QLabel(text, parent) {
  setObjectName(name);
  setGeometry(geometry);
  setFont(font);
  setCursor(Qt::PointingHandCursor);
  // Without tracking, moves would arrive only while a button is held, and mouseMoved would miss
  // plain hovering.
  setMouseTracking(true);
  SetLabelColour(this, colour);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  // The label still gets the release after the pointer has left it, so this test lets the user
  // cancel by dragging off. Any mouse button counts.
  if (rect().contains(event->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(event);
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved();
  QLabel::mouseMoveEvent(event);
}

}  // namespace zelto
