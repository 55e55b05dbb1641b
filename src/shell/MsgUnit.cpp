/*
 * Shows a short message in a frameless dialog that draws its own border and sizes itself to the
 * text. SetLines does the layout: it fills and centres the memo, measures the wrapped text, then
 * moves the button and resizes the window to match. Showing the dialog centres it at the size it
 * has by then.
 */
#include "shell/MsgUnit.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

#include "shell/ShellTexts.h"
#include "ui/Theme.h"

namespace zelto {

namespace {
constexpr int kMemoHeight = 85;
}  // namespace

TMsgForm::TMsgForm(AppContext&) : QDialog(nullptr, Qt::FramelessWindowHint | Qt::Dialog) {
  setObjectName("MsgForm");
  setWindowTitle(Fixed(ShellText::MessageCaption));
  setFixedSize(415, 145);

  Memo1 = new QTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(11, 10, 393, kMemoHeight);
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setFont(theme::InterfaceFont(13));
  Memo1->setStyleSheet("QTextEdit { background: #000080; color: #ffff00; }");
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Runs while BitBtn1 is still null, which is why SetLines tests the pointer before moving the
  // button.
  SetLines({Fixed(ShellText::MessageStart1), QString(), Fixed(ShellText::MessageStart2)});

  BitBtn1 = new QPushButton(Fixed(ShellText::OkButton), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setGeometry(167, 106, 81, 26);
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TMsgForm::SetLines(const QStringList& lines) {
  Memo1->setPlainText(lines.join('\n'));
  for (QTextBlock block = Memo1->document()->begin(); block.isValid(); block = block.next()) {
    QTextCursor cursor(block);
    QTextBlockFormat format = block.blockFormat();
    format.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(format);
  }
  // A longer message makes the window taller rather than cutting lines off.
  QTextDocument* text = Memo1->document();
  // The wrap width has to be set before the height is read, since wrapped lines add to it.
  text->setTextWidth(Memo1->width() - 2 * Memo1->frameWidth());
  // Never below 85, which puts the button at 10 + 85 + 11 = 106 and makes the window 145 high; a
  // text 120 high gives 141 and 180.
  const int memo = std::max(kMemoHeight, static_cast<int>(std::ceil(text->size().height())) + 2 * Memo1->frameWidth());
  Memo1->resize(Memo1->width(), memo);
  if (BitBtn1) BitBtn1->move(BitBtn1->x(), Memo1->y() + memo + 11);
  setFixedSize(width(), memo + 60);
}

// Splits the memo's text again, so an empty message comes back as one empty line, not as an empty
// list.
QStringList TMsgForm::Lines() const { return Memo1->toPlainText().split('\n'); }

void TMsgForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void TMsgForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), theme::kNavy);
  // The framing bevel: light on the top and left, dark on the bottom and right.
  painter.setPen(QColor(0x60, 0x70, 0xd0));
  painter.drawLine(1, 1, width() - 2, 1);
  painter.drawLine(1, 1, 1, height() - 2);
  // Drawn after the light lines, so the dark colour takes the two corners they share.
  painter.setPen(QColor(0x00, 0x00, 0x30));
  painter.drawLine(1, height() - 2, width() - 2, height() - 2);
  painter.drawLine(width() - 2, 1, width() - 2, height() - 2);
}

}  // namespace zelto
