// Window test support: scripted prompts, a temporary BaseDir and a context
// built in it, on Qt's offscreen platform.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "context/AppContext.h"
#include "FakeKeyboardLayouts.h"
#include "FakeDesktop.h"
#include "FakeSpeech.h"
#include "platform/PromptService.h"
#include "TempDir.h"

class QTimer;

namespace zelto {
class PictureButton;
class TMainForm;
}  // namespace zelto

namespace zelto::test {

// Records every prompt; questions take the scripted answers in turn, then
// the default answer.
class FakePrompt final : public PromptService {
 public:
  void Message(const QString& text) override { messages.append(text); }
  bool AskYesNo(const QString& text) override;
  void Error(const QString& text) override { errors.append(text); }
  void Beep() override { ++beeps; }
  QString OpenFileName(const QString& filter, const QString& folder) override;
  QString SaveFileName(const QString& filter, const QString& folder) override;
  // The next of saveFilters (the first filter when none is left) as chosen.
  QString SaveFileNameOfKind(const QString& filters, QString* chosenFilter, const QString& folder) override;
  QColor PickColour(const QColor& initial) override;

  QStringList messages;
  QStringList questions;
  QStringList errors;
  int beeps = 0;
  std::deque<bool> answers;
  bool defaultAnswer = false;
  std::deque<QString> fileNames;
  std::deque<QString> saveFilters;
  QStringList filtersOffered;  // the filters of every file dialog, in turn
  std::deque<QColor> colours;
};

// Runs action as soon as the window is visible: for modal windows and
// dialogs, whose showing blocks the test until they close. Returns the timer
// that waits; it deletes itself once the action ran.
QTimer* WhenVisible(QWidget* window, std::function<void()> action);
// The same for a window the program has not made yet: the one of that name
// in the context, once the program has made it and it is visible (waiting
// never makes it).
QTimer* WhenVisible(const AppContext& context, WindowId id, std::function<void(QWidget*)> action);

// Sends a mouse move to a widget (hover handlers).
void Hover(QWidget* widget);
void Hover(PictureButton* button);

// A program run in a fresh BaseDir: the context, its prompts and its clock.
class AppRun {
 public:
  explicit AppRun(double now = 46000.5, int layoutDpi = 96);
  ~AppRun();

  // Builds the context, shows the main window and lets it paint its first
  // frame (other windows are made when first asked for).
  void Start();
  // Closes the main window as its close button does.
  void Close();

  TMainForm& Main() const;
  void WriteCatalogue(const std::vector<std::string>& names);
  std::vector<std::string> CatalogueFile() const;
  // Selects the catalogue row and presses "open".
  void OpenList(const QString& name);
  // Starts with one word list, "Words" (the bytes of its file), open, in
  // the Russian interface when asked.
  void StartWithWords(const std::string& file, bool russian = false);

  TempDir dir;
  FakePrompt* prompt = nullptr;
  FixedClock* clock = nullptr;
  FakeSpeechSystem* speech = nullptr;  // no voices until a test adds some
  FakeKeyboardLayouts* layouts = nullptr;
  FakeDesktop* desktop = nullptr;      // the learner's own desktop stays out of the tests
  std::unique_ptr<AppContext> context;
  bool quit = false;
};

}  // namespace zelto::test
