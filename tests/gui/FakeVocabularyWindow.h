// A stand-in for the vocabulary window: a real table in the run's BaseDir and
// a record of what the other windows asked of it. A test puts it in place of
// the program's window after the start:
//   auto* vocabulary = FakeVocabularyWindow::Install(*run.context);
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "context/AppContext.h"
#include "context/WindowLinks.h"
#include "core/vocabulary/VocabularyTable.h"
#include "platform/QtText.h"

namespace zelto::test {

class FakeVocabularyWindow final : public QWidget, public VocabularyLink {
 public:
  explicit FakeVocabularyWindow(AppContext& context)
      : table(context.settings, (context.Main.BaseDir.isEmpty() ? context.StartDir()
                                               : context.Main.BaseDir).toStdString()) {}

  static FakeVocabularyWindow* Install(AppContext& context) {
    auto window = std::make_unique<FakeVocabularyWindow>(context);
    FakeVocabularyWindow* fake = window.get();
    context.AddWindow(WindowId::Vocabulary, std::move(window));
    return fake;
  }

  VocabularyTable& Table() override { return table; }
  void ShowVocabulary() override { calls << "show"; }
  void LoadVocabularyAhead(std::function<void()> loaded) override {
    calls << "load ahead";
    if (loaded) loaded();
  }
  void CloseVocabulary() override { calls << "close"; }
  void BeginCompanion() override { calls << "begin companion"; }
  void EndCompanion() override { calls << "end companion"; }
  void SetLookUpText(const QString& text) override { calls << "look up " + text; }
  void AddEntry(const QString& word, const QString& transcription,
                const QString& translation) override {
    calls << "add " + word + " | " + transcription + " | " + translation;
    table.AddVocabularyEntry(ToAnsi(word), ToAnsi(transcription), ToAnsi(translation));
  }
  bool SaveVocabulary() override {
    calls << "save";
    return table.SaveVocabulary();
  }

  VocabularyTable table;
  QStringList calls;
};

}  // namespace zelto::test
