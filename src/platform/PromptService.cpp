#include "platform/PromptService.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace zelto {

namespace {
QWidget* Owner() { return QApplication::activeWindow(); }
QString Title() { return QApplication::applicationDisplayName(); }
// Qt's own dialogs, never the desktop's: a desktop's dialog keeps its
// history and colours in the user's folders (recently used files, its
// settings database), and the program keeps its files in its own folder.
constexpr auto kFileDialogOptions = QFileDialog::DontUseNativeDialog;
constexpr auto kColourDialogOptions = QColorDialog::DontUseNativeDialog;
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
  return QFileDialog::getOpenFileName(Owner(), {}, folder, filter, nullptr, kFileDialogOptions);
}

QString QtPromptService::SaveFileName(const QString& filter, const QString& folder) {
  return QFileDialog::getSaveFileName(Owner(), {}, folder, filter, nullptr, kFileDialogOptions);
}

QString QtPromptService::SaveFileNameOfKind(const QString& filters, QString* chosenFilter, const QString& folder) {
  return QFileDialog::getSaveFileName(Owner(), {}, folder, filters, chosenFilter, kFileDialogOptions);
}

QColor QtPromptService::PickColour(const QColor& initial) {
  return QColorDialog::getColor(initial, Owner(), {}, kColourDialogOptions);
}

}  // namespace zelto
