// The voice selection dialog: lists the installed voices, stores the chosen
// one in settings line 12, opens it, and sets the speech rate from the speed
// track bar when the sample is read.
#pragma once

#include <QDialog>
#include "context/WindowIds.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSlider;

namespace zelto {

class AppContext;

// The rate the speed track bar stands for: 10 words per minute a step from
// 100, but never below 120.
int SpeechRateForPosition(int position);

class TVoiceForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Voice;

  explicit TVoiceForm(AppContext& context);
  ~TVoiceForm() override;

  // Modes found at the last show; -1 when none was found.
  int EngineCount = -1;
  // The list position last chosen; -1 for none.
  int ListSelection = -1;

  QListWidget* ListBox1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QSlider* TrackBar1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* Button1 = nullptr;  // Select
  QPushButton* Button2 = nullptr;  // Read
  QPushButton* Button3 = nullptr;  // Close
  QLabel* Label1 = nullptr;        // Select a Voice
  QLabel* Label2 = nullptr;        // Active Voice
  QLabel* Label3 = nullptr;        // Select a Speed
  QLabel* Label4 = nullptr;        // scale: 100
  QLabel* Label5 = nullptr;        // scale: 200
  QLabel* Label6 = nullptr;        // scale: 300
  QLabel* Label7 = nullptr;        // Type a Sample here

  void FormShow();
  void ListBox1Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  AppContext& ctx_;
};

}  // namespace zelto
