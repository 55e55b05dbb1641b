// The word list text window: shows the active list as "word  =  translation"
// lines to save as a text file, or loads such a file and adds its lines to
// the list. The editor opens it modally in one of the two modes. Beside the
// program's own text it loads other trainers' files (KVTML, CSV, TSV, a
// flash card program's text export), showing their entries as lines, and
// saves the list as KVTML, CSV or TSV when the learner picks that kind.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "context/WindowIds.h"
#include "core/exchange/WordFile.h"

class QListWidget;
class QPushButton;

namespace zelto {

class AppContext;

class TWordListForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::WordList;

  explicit TWordListForm(AppContext& context);

  int ImportMode = 0;  // 1 import, 0 export
  // Which language font the next "Change font" press selects: 1 Font2,
  // 2 Font1.
  int FontState = 1;

  QListWidget* ListBox1;       // the text lines
  QPushButton* SpeedButton1;   // Load Text / Save as Text
  QPushButton* SpeedButton2;   // Change font
  QPushButton* SpeedButton3;   // Add to Word List
  QPushButton* Button1;        // Close

  // Export: the list's entries as lines, shown modally.
  void ShowExport();
  // Import: an empty text list, shown modally; refillEditor runs after every
  // "Add to Word List".
  void ShowImport(std::function<void()> refillEditor);

  void FormShow();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void Button1Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SaveAsText();
  void LoadText();
  // Loads an outside file's entries; false when the file is the program's
  // own text.
  bool LoadOutsideFile(const QString& path);
  void AddOutsideEntries();

  AppContext& ctx_;
  std::function<void()> refillEditor_;
  // The entries of the outside file loaded, which the lines show; empty
  // when the lines are the program's own text.
  exchange::WordFile outside_;
};

}  // namespace zelto
