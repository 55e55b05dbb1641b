/*
 * Shows a fixed-size box naming the program, with one button that closes it. The constructor
 * places the labels and the button at set coordinates, and the paint handler draws the background,
 * emblem and dividing line to fit between them, so moving one means checking the other.
 */
#include "shell/AboutUnit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "shell/ShellTexts.h"
#include "ui/Theme.h"
#include "ui/Widgets.h"

namespace zelto {

TAboutForm::TAboutForm(AppContext&) : QDialog(nullptr) {
  setObjectName("AboutForm");
  setWindowTitle(Fixed(ShellText::AboutCaption));
  setFixedSize(319, 217);

  // The labels are not kept in members; the dialog is passed as their parent, and their names tell
  // them apart.
  auto label = [this](const QString& name, const QString& text, const QRect& geometry, const QFont& font,
                      const QColor& colour) {
    return MakeLabel(this, name, text, geometry, colour, font, Qt::AlignCenter);
  };
  label("Label1", Fixed(ShellText::MainTitle), QRect(90, 22, 200, 44), theme::InterfaceFont(34, true), theme::kNavy);
  label("Label2", Fixed(ShellText::VersionLine), QRect(90, 66, 200, 20), theme::InterfaceFont(13, true), theme::kBlack);
  // The box introduces the program in both languages at once.
  label("Label3", Tr(ShellText::AboutTagline, 0), QRect(20, 102, 279, 18), theme::InterfaceFont(12), QColor(0x20, 0x2c, 0x48));
  label("Label4", Tr(ShellText::AboutTagline, 1), QRect(20, 120, 279, 18),
        theme::InterfaceFont(12), QColor(0x20, 0x2c, 0x48));
  label("Label5", Fixed(ShellText::AboutSummary), QRect(10, 146, 299, 18),
        theme::InterfaceFont(11), QColor(0x40, 0x4a, 0x60));

  Button1 = new QPushButton(Fixed(ShellText::OkButton), this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(119, 178, 81, 26);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// Ends the dialog with the Accepted result. Return does the same, as the button is the default
// one.
void TAboutForm::Button1Click() { accept(); }

void TAboutForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void TAboutForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient fill(0, 0, 0, height());
  fill.setColorAt(0, QColor(0xe6, 0xe9, 0xef));
  fill.setColorAt(1, theme::kSilver);
  painter.fillRect(rect(), fill);
  // The emblem spans x 30 to 86, just left of the title labels at 90. The line at y 94 falls
  // between the version, ending at 86, and the tagline, starting at 102.
  theme::PaintEmblem(painter, QRectF(30, 22, 56, 56));
  painter.setPen(QColor(0x90, 0x98, 0xa8));
  painter.drawLine(20, 94, width() - 20, 94);
}

}  // namespace zelto
