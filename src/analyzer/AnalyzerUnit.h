// The analyzer: a text file becomes a ranked frequency list of its words and
// repeated phrases, which the learner trims with a mask of unwanted words,
// cuts, translates through the vocabulary, adds to the active word list or
// saves. Creating the list runs on a worker thread, so a whole book keeps
// the window responsive; leaving the window stops it.
#pragma once

#include <QAbstractListModel>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <atomic>
#include <thread>
#include <vector>

#include "context/WindowIds.h"
#include "core/analyzer/Analyzer.h"
#include "core/analyzer/AnalyzerList.h"
#include "shell/ModeForm.h"

namespace zelto {

// The rows of a list box, kept as the core's bytes and decoded only for the
// rows on screen, so that 50,000 items appear at once.
class ItemListModel final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  void SetItems(std::vector<AnsiString> items);
  void RemoveRows(int first, int count);
  const std::vector<AnsiString>& Items() const { return items_; }
  QString Text(int row) const;

 private:
  std::vector<AnsiString> items_;
};

class TAnalyzerForm : public ModeForm {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Analyzer;

  explicit TAnalyzerForm(AppContext& context);
  ~TAnalyzerForm() override;

  QLabel* Label6;   // symbols counter
  QLabel* Label7;
  QLabel* Label3;   // words-total counter
  QLabel* Label5;
  QLineEdit* Edit1;  // Index
  QLabel* Label16;
  QLabel* Label8;
  PictureButton* Button10;  // A -> Z
  PictureButton* Button11;  // Rank
  PictureButton* Button8;   // Font
  QProgressBar* ProgressBar1;
  QPlainTextEdit* Memo1;
  QListView* ListBox1;  // the frequency list
  QLabel* Label14;
  QLabel* Label9;   // list counter
  QLabel* Label10;
  QCheckBox* CheckBox3;  // double-click mode: checked adds to the mask
  QLabel* Label21;
  QLabel* Label11;  // hint above the list
  QListView* ListBox2;  // the mask
  QLabel* Label15;
  QLabel* Label2;   // mask counter
  QLabel* Label18;
  QLabel* Label13;
  QLabel* Label12;
  QCheckBox* CheckBox1;  // count words
  QLabel* Label19;
  QCheckBox* CheckBox2;  // find phrases
  QLabel* Label20;
  PictureButton* Button1;  // Load text
  PictureButton* Button2;  // Create word list
  PictureButton* Button4;  // Apply mask
  PictureButton* Button5;  // Cut word list
  PictureButton* Button3;  // Translate
  PictureButton* Button6;  // Add to exercise
  PictureButton* Button7;  // Save word list
  PictureButton* Button9;  // Back to main window

  ItemListModel& ListItems() { return listItems_; }
  ItemListModel& MaskItems() { return maskItems_; }
  const analyzer::FrequencyList& FrequencyList() const { return list_; }
  const analyzer::Mask& CurrentMask() const { return mask_; }
  const AnsiString& PreparedText() const { return prepared_; }
  bool ListTranslated() const { return translated_; }
  bool SortedAz() const { return sortedAz_; }
  int FontChoice() const { return fontChoice_; }
  // A list is being created on the worker thread.
  bool Creating() const { return worker_.joinable(); }

  void Button1Click();
  void Button2Click();
  void Button4Click();
  void Button5Click();
  void Button3Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button10Click();
  void Button11Click();
  void ListBox1Click(int row);
  void ListBox1DblClick();
  void ListBox2DblClick();
  void CheckBox3Click();

 signals:
  // A list creation has ended, finished or stopped.
  void creationEnded();

 protected:
  void FormShow() override;
  void FormClose() override;
  void BeforeMinimising() override;

 private:
  void ShowTexts();
  void ApplyFont();
  void ShowListCount();
  void ShowMaskCount();
  void ShowItems(std::vector<AnsiString> items);
  void ShowProgress(int percent);
  void SetButton(PictureButton* button, bool enabled);
  void FinishCreation(analyzer::CreatedList created);
  void EndCreation();
  // Stops a creation in progress and waits for its thread.
  void StopCreation();
  void SaveMaskFile();
  std::string BaseDir() const;

  analyzer::FrequencyList list_;
  analyzer::Mask mask_;
  // The mask file: whether it may be written (not when it is there but could
  // not be read), whether it holds maskAsFiled_ (read or last written), and
  // what the learner is told about it at the first showing.
  bool maskWritable_ = true;
  bool maskFiled_ = false;
  std::vector<AnsiString> maskAsFiled_;
  QString maskNotice_;
  AnsiString prepared_;
  ItemListModel listItems_;
  ItemListModel maskItems_;
  QString title_;
  bool translated_ = false;
  bool sortedAz_ = false;
  bool translatable_ = false;  // the list was made while the vocabulary was in use
  int fontChoice_ = 1;
  std::thread worker_;
  std::atomic<bool> cancel_{false};
  int run_ = 0;  // the creation whose report is awaited
};

}  // namespace zelto
