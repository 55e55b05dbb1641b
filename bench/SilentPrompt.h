// A prompt service that answers nothing and shows nothing, for benchmarks
// that drive windows without a learner.
#pragma once

#include <QColor>
#include <QString>

#include "platform/PromptService.h"

class SilentPrompt final : public zelto::PromptService {
 public:
  void Message(const QString&) override {}
  bool AskYesNo(const QString&) override { return false; }
  void Error(const QString&) override {}
  void Beep() override {}
  QString OpenFileName(const QString&, const QString&) override { return {}; }
  QString SaveFileName(const QString&, const QString&) override { return {}; }
  QColor PickColour(const QColor&) override { return {}; }
};
