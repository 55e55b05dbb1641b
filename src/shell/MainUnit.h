// The main window: the hub of the program. It shows the catalogue of word
// lists, opens, creates, saves and removes lists, starts the modes, and owns
// the active word list. It reads the settings at start and writes them when
// it closes, which ends the program.
#pragma once

#include <QString>
#include <QTimer>
#include <vector>

#include "ui/FramedWindow.h"
#include "ui/Widgets.h"
#include "context/WindowIds.h"
#include "context/WindowLinks.h"
#include "core/Catalogue.h"

class QAction;
class QListWidget;
class QMenu;
class QShortcut;

namespace zelto {

class AppContext;

class TMainForm : public FramedWindow, public MainWindowLink {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Main;

  explicit TMainForm(AppContext& context);
  ~TMainForm() override;

  // Start-up and shutdown fields.
  bool DpiOk = true;
  QString DefaultFontName;
  bool WelcomeShown = false;

  // Catalogue and navigation fields.
  int ListOpen = 0;
  int LastHoverCode = 0;

  // Controls, named as in the window's layout.
  QListWidget* ListBox1;
  QLabel* Label17;  // title
  QLabel* Label18;  // active list line
  QLabel* Label26;  // description heading
  QLabel* Label27;
  QLabel* Label28;
  QLabel* Label29;
  ClickLabel* Label24;  // interface language switch
  QLabel* Label23;      // its shadow
  QLabel* BrandLine;
  QTimer Timer1;  // ends the program after the first-run welcome
  // The catalogue's context menu, and the key that opens the progress
  // window (Ctrl+P) while the window has the focus.
  QMenu* PopupMenu1;
  QAction* ProgressItem;
  QShortcut* ProgressKey;

  // Top row.
  PictureButton* Image10;  // open
  PictureButton* Image28;  // new
  PictureButton* Image25;  // save
  PictureButton* Image22;  // delete
  PictureButton* Image52;  // voice (never enabled)
  PictureButton* Image19;  // fonts
  PictureButton* Image16;  // help
  PictureButton* Image11;  // about
  // Right column.
  PictureButton* Image31;  // WORD LIST
  PictureButton* Image61;  // WORD SHOW
  PictureButton* Image34;  // TRAINING 1
  PictureButton* Image37;  // TRAINING 2
  PictureButton* Image58;  // WORD BOX
  PictureButton* Image40;  // SPELLING
  PictureButton* Image46;  // ANALYZER
  PictureButton* Image43;  // READER (never enabled)
  PictureButton* Image55;  // VOCABULARY
  PictureButton* Image49;  // Exit
  // Chrome.
  PictureButton* Image4;  // close
  PictureButton* Image7;  // minimise

  // Loads the list named ActiveListName and refreshes the window.
  void OpenActiveList();
  // 0: disables the list-dependent buttons; 1: enables them for the open list.
  void UpdateModeButtons(int mode);
  void ShowDescription(int code);
  void EnableVocabularyButton(bool enabled) override;

  // Asks, in the interface language, whether to save the modified list and
  // saves it on Yes. False when the learner said Yes and the save failed
  // (the error has been shown).
  bool AskToSaveModifiedList();
  // Saves the active list; a failure goes to the general error report.
  bool SaveActiveList();
  void CopyLanguagesIntoList();

  // Handlers.
  void Image10MouseUp();  // open
  void ListBox1DblClick();
  void Image28MouseUp();  // new
  void Image25MouseUp();  // save
  void Image22MouseUp();  // delete
  void Image19MouseUp();  // fonts
  void Image16MouseUp();  // help
  void Image11MouseUp();  // about
  void Image55MouseUp();  // vocabulary
  void Image61MouseUp();  // word show
  void Image49MouseUp();  // exit
  void Image4MouseUp();   // close
  void Image7MouseUp();   // minimise
  void Label24Click();
  void Image31MouseMove(int code);  // every large button
  void Image10MouseMove(int code);  // every small button
  void Image1MouseMove();
  void Image4MouseMove();

  // The catalogue's rows, top to bottom.
  QStringList CatalogueRows() const override;
  // The catalogue's context menu: for the row under the mouse, or for the
  // selected row when the keyboard asks (the menu key, Shift+F10).
  void ListBox1ContextPopup(QContextMenuEvent* event);
  // The progress window for a list; the active list and every file stay as
  // they are.
  void ShowProgress(const QString& listName);
  // Ctrl+P: the selected row's progress, or the open list's.
  void ProgressKeyPress();

 protected:
  void FormShow() override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct LargeButton {
    PictureButton* button;
    int hoverCode;
  };

  void FormCreate();
  void BuildControls();
  // False when the close must not go on (a failed save of the list).
  bool WriteSettingsAndOfferSave();
  void LoadCatalogue();
  bool WriteCatalogue();
  void AddCatalogueRow(const QString& name);
  void ApplyAllLearntRule();
  void ColourLargeCaptions();
  void ShowLanguageSwitch();
  void OpenModeWindow(WindowId id);
  // Writes a modified vocabulary before the program ends; false when that
  // failed (reported), and the program must not end.
  bool SaveVocabularyBeforeEnd();
  bool ListHasEntries() const;

  AppContext& ctx_;
  Catalogue catalogue_;  // the rows of ListBox1, in its order
  std::vector<LargeButton> large_;
  std::vector<std::pair<PictureButton*, int>> small_;
  bool closing_ = false;
};

}  // namespace zelto
