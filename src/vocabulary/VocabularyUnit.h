// The vocabulary window: a small always-on-top dictionary over the one
// vocabulary table of the run. The learner types a word and sees the
// nearest entry; inserts, deletes and reads entries; creates, opens or
// imports a vocabulary; and switches word capture. The main window, the
// icon bar, the word list editor and the analyzer reach it through
// VocabularyLink.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>
#include <memory>
#include <thread>

#include "context/WindowIds.h"
#include "context/WindowLinks.h"
#include "core/vocabulary/VocabularyTable.h"
#include "ui/FramedWindow.h"
#include "ui/Widgets.h"
#include "vocabulary/WordCapture.h"

class QListView;

namespace zelto {

class AppContext;
class VocabularyListModel;

class TVocabularyForm : public FramedWindow, public VocabularyLink {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Vocabulary;
  // The names word capture finds the window by.
  static constexpr const char* kWindowClass = WordCapture::kWindowClass;
  static constexpr const char* kWindowTitle = WordCapture::kWindowTitle;

  explicit TVocabularyForm(AppContext& context);
  ~TVocabularyForm() override;

  // VocabularyLink.
  VocabularyTable& Table() override { return table_; }
  void ShowVocabulary() override;
  void LoadVocabularyAhead(std::function<void()> loaded) override;
  void CloseVocabulary() override;
  void BeginCompanion() override;
  void EndCompanion() override;
  void SetLookUpText(const QString& text) override;
  void AddEntry(const QString& word, const QString& transcription, const QString& translation) override;
  bool SaveVocabulary() override;

  // Word capture is switched on.
  bool CaptureOn = false;
  // Beside the word list editor or the analyzer.
  bool CompanionMode() const { return companion_; }
  WordCapture& Capture() { return *capture_; }

  QLabel* Label5;          // header: name and count
  QPlainTextEdit* Memo1;   // translation
  QLineEdit* Edit2;        // transcription
  QListView* ListBox1;     // the words
  QLineEdit* Edit1;        // lookup
  QCheckBox* CheckBox1;    // capture on/off
  QCheckBox* CheckBox3;    // read captured words aloud
  QCheckBox* CheckBox4;    // the always-on-top capture window
  QCheckBox* CheckBox2;    // show or hide the main window
  QLabel* Label9;
  QLabel* Label12;
  QLabel* Label11;
  QLabel* Label13;         // hidden
  QTimer Timer1;           // settings line 1, once after each showing

  PictureButton* Image22;  // create
  PictureButton* Image16;  // open or import
  PictureButton* Image19;  // insert
  PictureButton* Image13;  // delete
  PictureButton* Image10;  // read
  PictureButton* Image63;  // close this window
  PictureButton* Image7;   // minimise
  PictureButton* Image4;   // close the program

  // The row selected in the list, -1 for none.
  int SelectedRow() const;
  // The words the list shows, top to bottom.
  QStringList ListWords() const;

  // Handlers.
  void Edit1Change();
  void ListBox1Click();
  void Image22MouseUp();  // create
  void Image16MouseUp();  // open or import
  void Image19MouseUp();  // insert
  void Image13MouseUp();  // delete
  void Image10MouseUp();  // read
  void Image63MouseUp();  // close
  void Image7MouseUp();   // minimise
  void Image4MouseUp();   // close the program
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox4Click();
  void Timer1Timer();
  // What word capture hands over: the cleaned text for the lookup field.
  void TakeCapture(const QString& text);

 protected:
  void FormShow() override;
  void FormHide() override;
  void FormClose() override;

 private:
  void FormCreate();
  void BuildControls();
  void LoadVocabulary();
  void TakeLoadedAhead(std::unique_ptr<VocabularyTable::Prepared> prepared, const std::function<void()>& loaded);
  void ImportText(const QString& path, bool intoNew);
  // Another trainer's file (KVTML, CSV, TSV, a flash card program's text
  // export): read first, so that a damaged one changes nothing; false when
  // it is the program's own text, which is no vocabulary import.
  bool ImportOutsideFile(const QString& path, const QString& name, bool reportUnreadable);
  // Whether the vocabulary `name` may become the active one, with or without
  // the current entries: asks when that replaces a vocabulary's entries.
  bool MayReplace(const QString& name, bool keepEntries);
  void RefreshList();
  void ClearFields();
  void Select(int row, int topLine);
  void ShowEntry(int row);
  void ShowHeader();
  void ShowCaptions();
  void SetCompanion(bool on);
  void WriteSettings();

  AppContext& ctx_;
  VocabularyTable table_;
  // Loaded by LoadVocabularyAhead and not shown since.
  bool loadedAhead_ = false;
  // LoadVocabularyAhead's read of the file; joined when its result comes in
  // and when the window goes.
  std::thread reader_;
  VocabularyListModel* model_;
  std::unique_ptr<WordCapture> capture_;
  bool companion_ = false;
  bool selecting_ = false;  // the window moves the selection itself
};

}  // namespace zelto
