/*
 * Draws the icon bar and brings back the window that was minimised to it. Two pictures lie one
 * above the other: Image1 shows the restore button pressed and Image2 covers it with the bar at
 * rest, so hiding Image2 is what shows a press. Releasing the button closes the bar, and
 * FormClose() shows the window that RestoreTarget names; whoever opens the bar must set that
 * first.
 */
#include "shell/IconUnit.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "context/AppContext.h"
#include "shell/ShellTexts.h"
#include "ui/Theme.h"
#include "ui/WindowFrame.h"
#include "core/WindowShapes.h"

namespace zelto {

namespace {

constexpr int kWidth = 124;
constexpr int kHeight = 24;
const QRect kRestoreFace(76, 4, 41, 17);

void PaintBar(QPainter& painter, bool restorePressed) {
  const QPolygon outline = ToPolygon(IconBarOutline());
  theme::PaintIconBar(painter, QSize(kWidth, kHeight), outline);
  theme::PaintButtonFace(painter, kRestoreFace, theme::Face::Restore, restorePressed, theme::Glyph::Restore);
}

// The bar at rest, covering the pressed look beneath it.
class RestPicture : public QWidget {
 public:
  explicit RestPicture(QWidget* window) : QWidget(window), window_(window) {
    setObjectName("Image2");
    setGeometry(window->rect());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintBar(painter, false);
  }
  void mousePressEvent(QMouseEvent* event) override {
    StartWindowDrag(*window_, *this, event);
    event->accept();
  }

 private:
  QWidget* window_;
};

}  // namespace

TIconForm::TIconForm(AppContext& context)
    : FramedWindow("IconForm", QSize(kWidth, kHeight), ToPolygon(IconBarOutline())), ctx_(context) {
  setWindowTitle("Zelto5");
  Image1->SetBasePainter([](QPainter& p) { PaintBar(p, true); });
  Image2 = new RestPicture(this);
  // Made after Image2 and so stacked above it; otherwise Image2 would take the press as the start
  // of a drag.
  Image3 = new HotSpot(this, "Image3", kRestoreFace);
  Image3->setText(Fixed(ShellText::RestoreHint));
  Image3->setToolTip(Fixed(ShellText::RestoreHint));
  connect(Image3, &HotSpot::mouseDown, this, [this] { Image3MouseDown(); });
  connect(Image3, &HotSpot::mouseUp, this, [this] { Image3MouseUp(); });
  // A click without the mouse, such as the space key, restores the window too.
  connect(Image3, &QAbstractButton::clicked, this, [this] { Image3MouseUp(); });
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // The bar is 124 wide, so on a screen 1920 wide it starts at 1795 and leaves one pixel free at
    // the right.
    move(screen->geometry().width() - 125, 0);
  }
}

void TIconForm::Image3MouseDown() { Image2->hide(); }

void TIconForm::Image3MouseUp() {
  Image2->show();
  close();
}

void TIconForm::FormClose() {
  if (QWidget* window = ctx_.WindowFor(RestoreTarget)) window->show();
  // The vocabulary window in use went down with the main window or the
  // word list editor and comes back with it.
  const bool withVocabulary = RestoreTarget == zelto::RestoreTarget::Main || RestoreTarget == zelto::RestoreTarget::Glossary;
  if (withVocabulary && ctx_.VocabularyOpen) {
    if (VocabularyLink* vocabulary = ctx_.VocabularyWindow()) vocabulary->ShowVocabulary();
  }
}

}  // namespace zelto
