// The analyzer: a text file becomes a ranked frequency list of its words and
// repeated phrases, which the learner trims with a mask of unwanted words,
// cuts, translates through the vocabulary, adds to the active word list or
// saves. Loading, creating, the mask, translating and adding run on a worker
// thread while the progress bar follows them, so a whole book keeps the
// window responsive; leaving the window stops them.
#pragma once

#include <QAbstractListModel>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <atomic>
#include <functional>
#include <thread>
#include <utility>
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

// A list box whose row is picked by a click or by moving the current row
// with the keyboard: both report it the same way.
class PickListView final : public QListView {
  Q_OBJECT

 public:
  using QListView::QListView;

 signals:
  void picked(int row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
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
  PickListView* ListBox1;  // the frequency list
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
  // A text is being loaded, or a list created, masked, translated or added,
  // on the worker thread; the commands wait for it.
  bool Working() const { return worker_.joinable(); }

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
  // The work on the worker thread has ended, finished or stopped.
  void workEnded();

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
  void FinishLoading(const QString& file, analyzer::PreparedText text);
  void FinishCreation(analyzer::CreatedList created);
  // Runs job on the worker thread, the bar following its progress, and then
  // finish with its result on the window's thread. Meanwhile the commands
  // are disabled; they come back as they were before finish runs. A job that
  // fails is reported; one that is stopped gives no result.
  template <class Result>
  void StartWork(std::function<Result(analyzer::Progress*)> job, std::function<void(Result&)> finish);
  void EndWork();
  // Stops the work in progress and waits for its thread.
  void StopWork();
  void SaveMaskFile();
  void ShowMaskNotice();
  std::string BaseDir() const;

  analyzer::FrequencyList list_;
  analyzer::Mask mask_;
  // The mask file: whether it may be written (not when it is there but could
  // not be read), whether it holds maskAsFiled_ (read or last written), and
  // what the learner is told about it at the first showing: why it could not
  // be read, or how many of its characters were read as "?".
  bool maskWritable_ = true;
  bool maskFiled_ = false;
  std::vector<AnsiString> maskAsFiled_;
  std::string maskUnreadable_;
  std::size_t maskReplaced_ = 0;
  bool maskNoticeDue_ = true;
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
  int run_ = 0;  // the work whose report is awaited
  // The commands' states while the work runs, given back when it ends.
  std::vector<std::pair<PictureButton*, bool>> commandsBefore_;
  bool modeBoxBefore_ = false;
};

}  // namespace zelto
