#include "exercises/CubeRow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <vector>

#include "platform/QtText.h"
#include "exercises/ExercisesTexts.h"
#include "core/exercises/WordBox.h"

namespace zelto {

const QColor CubeRow::kCubeFace{0xFF, 0xFF, 0x00};
const QColor CubeRow::kCubeBorder{0xFF, 0x00, 0x00};
// Dark blue reads well on yellow and stays apart from the red border.
const QColor CubeRow::kLetterColour{0x00, 0x00, 0x80};

namespace {

// One cube for assistive technology: its letter, whether it is used, and a
// press. It stands for a place in the row; once the row holds fewer cubes it
// is no longer valid.
class CubeAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  CubeAccessible(CubeRow* row, int index) : row_(row), index_(index) {}

  bool isValid() const override { return row_ && index_ < static_cast<int>(row_->Letters().size()); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return row_ ? row_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(row_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) {
      const char letter = row_->Letters()[static_cast<std::size_t>(index_)];
      return letter == ' ' ? Fixed(ExerciseText::BlankCube) : FromAnsi(AnsiString(1, letter));
    }
    if (t == QAccessible::Description) return row_->CubeState();
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const CubeRect cube = CubeAt(index_);
    return QRect(row_->mapToGlobal(QPoint(cube.Left, cube.Top)), QSize(kCubeSize, kCubeSize));
  }
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !row_ || !row_->isVisible();
    state.disabled = !row_ || !row_->isEnabled();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction() && isValid() && row_->isEnabled()) row_->PressCube(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<CubeRow> row_;
  int index_;
};

// The row as a list of its cubes. The cubes' interfaces are made once per
// place and kept until the row goes.
class CubeRowAccessible : public QAccessibleWidget {
 public:
  explicit CubeRowAccessible(CubeRow* row) : QAccessibleWidget(row, QAccessible::List) {}
  ~CubeRowAccessible() override {
    for (const QAccessible::Id id : cubes_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return static_cast<int>(Row()->Letters().size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    while (static_cast<int>(cubes_.size()) <= index) {
      auto* cube = new CubeAccessible(Row(), static_cast<int>(cubes_.size()));
      cubes_.push_back(QAccessible::registerAccessibleInterface(cube));
    }
    return QAccessible::accessibleInterface(cubes_[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < cubes_.size(); ++i) {
      if (QAccessible::accessibleInterface(cubes_[i]) == child) {
        return static_cast<int>(i) < childCount() ? static_cast<int>(i) : -1;
      }
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint local = Row()->mapFromGlobal(QPoint(x, y));
    if (!Row()->rect().contains(local)) return nullptr;
    return child(CubeIndexAt(local.x(), Row()->Letters().size()));
  }

 private:
  CubeRow* Row() const { return static_cast<CubeRow*>(widget()); }

  mutable std::vector<QAccessible::Id> cubes_;
};

QAccessibleInterface* CubeRowFactory(const QString&, QObject* object) {
  if (auto* row = qobject_cast<CubeRow*>(object)) return new CubeRowAccessible(row);
  return nullptr;
}

}  // namespace

CubeRow::CubeRow(QWidget* parent, const QString& name, const QPoint& at, const QString& title,
                 const QString& cubeState)
    : QWidget(parent), cubeState_(cubeState) {
  // The factory serves every row of the program and keeps no state.
  [[maybe_unused]] static const bool factoryInstalled = (QAccessible::installFactory(CubeRowFactory), true);
  setObjectName(name);
  setAccessibleName(title);
  setGeometry(QRect(at, QSize(kCubeRowWidth, kCubeRowHeight)));
  setMouseTracking(true);
  SetFontFamily({});
}

void CubeRow::SetLetters(const AnsiString& letters) {
  if (letters == letters_) return;
  letters_ = letters;
  update();
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void CubeRow::PressCube(int i) { emit mouseDown(CubeAt(i).Left + kCubeSize / 2); }

void CubeRow::SetFontFamily(const QString& family) {
  letterFont_ = QFont(family);
  letterFont_.setPointSize(kCubeFontPoints);
  update();
}

void CubeRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setFont(letterFont_);
  for (std::size_t i = 0; i < letters_.size(); ++i) {
    const CubeRect cube = CubeAt(static_cast<int>(i));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its
    // size: this square covers 23 × 23 pixels, left and top edges included.
    const QRect square(cube.Left, cube.Top, cube.Right - cube.Left - 1, cube.Bottom - cube.Top - 1);
    painter.setPen(QPen(kCubeBorder, 1));
    painter.setBrush(kCubeFace);
    painter.drawRect(square);
    const char letter = letters_[i];
    painter.setPen(kLetterColour);
    // A letter wider than its cube (a bold capital Zhe or W) is cut at the cube's
    // edge instead of spilling into the gap and the next cube.
    painter.setClipRect(QRect(cube.Left, cube.Top, kCubeSize, kCubeSize));
    const QRect cell(cube.Left + CubeLetterOffset(letter), kCubeLetterTop, kCubeSize, kCubeSize);
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, FromAnsi(AnsiString(1, letter)));
    painter.setClipping(false);
    // The border again over the letter.
    painter.setPen(QPen(kCubeBorder, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square);
  }
}

void CubeRow::mousePressEvent(QMouseEvent* event) {
  emit mouseDown(static_cast<int>(event->position().x()));
  event->accept();
}

void CubeRow::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(static_cast<int>(event->position().x()));
  event->accept();
}

}  // namespace zelto
