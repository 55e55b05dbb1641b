// The word list editor: three fields (word, transcription, translation)
// over the active word list, the list of its words, commands to insert,
// delete, read aloud and copy into the vocabulary, the phonetic keyboard
// and the switching of keyboard layouts to suit the field being typed in.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <optional>

#include "context/WindowIds.h"
#include "editor/EditorTexts.h"
#include "platform/KeyboardLayouts.h"
#include "shell/ModeForm.h"

namespace zelto {

class CodePageValidator;
class PhoneticKeyboard;
class VocabularyLink;

class TGlossaryForm : public ModeForm {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Glossary;
  static constexpr int kFieldLength = 126;
  static constexpr int kFirstReadInterval = 1000;

  explicit TGlossaryForm(AppContext& context);

  QLineEdit* Edit1;  // word
  QLineEdit* Edit2;  // transcription
  QLineEdit* Edit3;  // translation
  QListWidget* ListBox1;
  QLabel* Label9;    // record counter
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label15;
  QLabel* Label16;
  QLabel* Label21;   // heading of the read pair
  QLabel* Label22;   // heading of import and export
  QLabel* Label11;   // language indicator
  QCheckBox* CheckBox1;  // switch the keyboard automatically
  QCheckBox* CheckBox2;  // add every insert to the vocabulary
  PictureButton* Image33;  // insert
  PictureButton* Image14;  // add to vocabulary
  PictureButton* Image2;   // read word
  PictureButton* Image7;   // read list
  PictureButton* Image10;  // import
  PictureButton* Image17;  // export
  PictureButton* Image53;  // delete
  PictureButton* Image23;  // minimise
  PictureButton* Image13;  // close the program
  QTimer* Timer1;          // the read timer
  PhoneticKeyboard* Keyboard;

  // 0 transcription, 1 word, 2 translation: the field the keyboard serves.
  int ActiveField = 0;
  bool LookupMode = false;
  int CurrentEntry = 0;
  bool ReadingList = false;
  int ReadPosition = 1;
  std::optional<KeyboardLayouts::Layout> TranscriptionLayout;
  std::optional<KeyboardLayouts::Layout> WordLayout;
  std::optional<KeyboardLayouts::Layout> TranslationLayout;

  // Fills the entry list afresh from the active list (after an import):
  // first line selected, fields empty, counter set.
  void RefillFromList();

  // The commands, as their buttons and keys run them.
  void InsertClick();
  void AddClick();
  void DeleteClick();
  void ReadWordClick();
  void ReadListClick();
  void ListClick(int row);
  void Edit1Click();
  void Edit2Click();
  void Edit3Click();
  void Edit1Change();
  void ReadTimerTick();
  void AutoKeyboardClick();
  void SetActiveField(int field);
  void KeyTyped(const QString& text);
  void BackspaceKey();

 protected:
  void FormShow() override;
  void FormHide() override;
  void BeforeLeaving() override;
  void BeforeMinimising() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* MakeField(const QString& name, int top);
  PictureButton* MakeCommand(const QString& hotSpot, const QString& pressed, const QString& caption, int top,
                             EditorText text, EditorText hint);
  void ShowTexts();
  void PlaceCaption(PictureButton* button, EditorText text);
  void PlaceLabel(QLabel* label, EditorText text);
  void SetCommand(PictureButton* button, bool enabled, const QColor& colour);
  void LoadLayouts();
  void FillList(int selectedEntry);
  // Selects a line (none when negative) and scrolls it to the top.
  void SelectLine(int row);
  void ShowEntry(int entry);
  void EnterPressed(QLineEdit* field);
  // Insert's own steps; false when the word is empty and nothing was done.
  bool InsertFields();
  // After an insert: lookup on, the word field active and focused.
  void BackToWord();
  void StartReading();
  void StopReading();
  void CloseZelto();
  // Opens the word list text window for import or export.
  void OpenTextWindow(bool import);
  QString Language(int field) const;
  VocabularyLink* Companion() const;
  int Interface() const;

  bool minimising_ = false;
  bool selecting_ = false;  // the window itself moves the selection
};

}  // namespace zelto
