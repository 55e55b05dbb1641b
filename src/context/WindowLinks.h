// What windows of different subsystems ask of each other beyond showing and
// hiding. A window that offers one of these inherits it; others reach it
// through the context (AppContext::VocabularyWindow, AppContext::MainWindow)
// without knowing its class, and get null when the program has no such
// window.
#pragma once

#include <functional>

#include <QString>
#include <QStringList>

namespace zelto {

class VocabularyTable;

// The main window's part in the vocabulary window's life.
class MainWindowLink {
 public:
  virtual ~MainWindowLink() = default;
  // The VOCABULARY button: enabled with a lime caption, or disabled with a
  // black one while the vocabulary window is in use.
  virtual void EnableVocabularyButton(bool enabled) = 0;
  // The catalogue's rows, top to bottom.
  virtual QStringList CatalogueRows() const = 0;
};

// The progress window as the main window opens it.
class ProgressLink {
 public:
  virtual ~ProgressLink() = default;
  // Shows the progress of the catalogue's list of that name, read from its
  // file, and returns when the window has been closed. Nothing is written
  // and the active list is not touched.
  virtual void ShowProgressOf(const QString& listName) = 0;
};

// The vocabulary window as the main window, the icon bar, the word show, the
// word list editor and the analyzer use it. Whether it is in use is the
// context's VocabularyOpen flag.
class VocabularyLink {
 public:
  virtual ~VocabularyLink() = default;
  // The one vocabulary of the run (its storage is made on first use).
  virtual VocabularyTable& Table() = 0;
  // Shows the window; the first showing loads the vocabulary.
  virtual void ShowVocabulary() = 0;
  // Loads the vocabulary and fills the list ahead of the first showing (the
  // start does, for a vocabulary shown at start): the file is read on
  // another thread while the event loop runs, then taken in on this one,
  // which runs `loaded`; the showing takes the vocabulary as loaded. Should
  // anything load the vocabulary first (a showing meanwhile), the read is
  // dropped. `loaded` runs at once when the vocabulary is loaded already or
  // a read is under way, and not at all if the window goes first.
  virtual void LoadVocabularyAhead(std::function<void()> loaded) = 0;
  // Closes the window; closing saves a modified vocabulary.
  virtual void CloseVocabulary() = 0;
  // Shows the window beside the word list editor or the analyzer, with its
  // own "close", "insert", minimise and close-program commands and its
  // show-main box disabled and their captions black.
  virtual void BeginCompanion() = 0;
  // Closes the window (so it saves) and gives those commands back with their
  // usual caption colours.
  virtual void EndCompanion() = 0;
  // Puts a text into the lookup field, which looks it up as typing does.
  virtual void SetLookUpText(const QString& text) = 0;
  // Adds an entry as the window's "insert" does (the list follows); a
  // refusal is reported by the window.
  virtual void AddEntry(const QString& word, const QString& transcription,
                        const QString& translation) = 0;
  // Writes a modified vocabulary; false when the write failed (reported).
  virtual bool SaveVocabulary() = 0;
};

}  // namespace zelto
