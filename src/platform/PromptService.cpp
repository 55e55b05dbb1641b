#include "platform/PromptService.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace zelto {

namespace {
QWidget* Owner() { return QApplication::activeWindow(); }
QString Title() { return QApplication::applicationDisplayName(); }
}  // namespace

void QtPromptService::Message(const QString& text) {
  QMessageBox::information(Owner(), Title(), text);
}

bool QtPromptService::AskYesNo(const QString& text) {
  return QMessageBox::question(Owner(), Title(), text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

void QtPromptService::Error(const QString& text) {
  QMessageBox::critical(Owner(), Title(), text);
}

void QtPromptService::Beep() { QApplication::beep(); }

QString QtPromptService::OpenFileName(const QString& filter, const QString& folder) {
  return QFileDialog::getOpenFileName(Owner(), {}, folder, filter);
}

QString QtPromptService::SaveFileName(const QString& filter, const QString& folder) {
  return QFileDialog::getSaveFileName(Owner(), {}, folder, filter);
}

QColor QtPromptService::PickColour(const QColor& initial) {
  return QColorDialog::getColor(initial, Owner());
}

}  // namespace zelto
