// A capture title the test sets, recording what the program writes into it:
// stands in for the vocabulary window's X11 title, which only the capture
// library and the program's own writes change.
#pragma once

#include <QString>
#include <QStringList>

#include "vocabulary/WordCapture.h"

namespace zelto::test {

class ScriptedTitle final : public CaptureTitle {
 public:
  ScriptedTitle(QString* title, QStringList* writes) : title_(title), writes_(writes) {}
  QString Read() override { return *title_; }
  void Write(const QString& title) override {
    *title_ = title;
    writes_->append(title);
  }

 private:
  QString* title_;
  QStringList* writes_;
};

}  // namespace zelto::test
