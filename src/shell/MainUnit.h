// The main window: the hub of the program. It owns the active word list,
// reads the settings at start and writes them when it closes, which ends the
// program.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace zelto {

class AppContext;

class TMainForm : public QWidget {
  Q_OBJECT

 public:
  explicit TMainForm(AppContext& context);
  ~TMainForm() override;

  // Start-up and shutdown fields.
  QString BaseDir;
  bool DpiOk = true;
  QString Font1;
  QString Font2;
  QString DefaultFontName;
  QString SpeechSpeed;
  int InterfaceLanguage = 0;
  QString Language1;
  QString Language2;
  bool WelcomeShown = false;
  int WordShowPosition = 1;

  // Catalogue and navigation fields.
  QString ActiveListName;
  int ListOpen = 0;
  int QuitRequested = 0;
  int LastHoverCode = 0;

  QLabel* Label17 = nullptr;  // title
  QLabel* Label18 = nullptr;  // active list line
  QTimer Timer1;              // ends the program after the first-run welcome

  // Asks, in the interface language, whether to save the modified list
  // and saves it on Yes. False when the learner said Yes and the save
  // failed (the error has been shown).
  bool AskToSaveModifiedList();
  // Saves the active list; a failure goes to the general error report.
  bool SaveActiveList();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void FormCreate();
  void FormShow();
  // False when the close must not go on (a failed save of the list).
  bool FormClose();
  void CopyLanguagesIntoList();

  AppContext& ctx_;
  bool closing_ = false;
};

}  // namespace zelto
