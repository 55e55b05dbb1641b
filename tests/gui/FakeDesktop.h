// A stand-in for the desktop's folders: records the steps asked of it, in
// order, and fails the ones a test tells it to.
#pragma once

#include <QMap>
#include <QStringList>

#include "platform/DesktopIntegration.h"

namespace zelto::test {

class FakeDesktop final : public DesktopIntegration {
 public:
  DesktopFailures WriteFolderEntries(const QString& folder) override { return Step("entries", folder); }
  DesktopFailures InstallFonts(const QString& folder) override { return Step("fonts", folder); }
  DesktopFailures AddToMenu(const QString& folder) override { return Step("menu", folder); }
  DesktopFailures PutOnDesktop(const QString& folder) override { return Step("desktop", folder); }
  QString FontFolder() const override { return "/nowhere/fonts"; }

  // The steps in the order they were asked for, and the program folder each
  // was given.
  QStringList steps;
  QStringList folders;
  // What a step returns, by its name in steps.
  QMap<QString, DesktopFailures> failures;

 private:
  DesktopFailures Step(const QString& name, const QString& folder) {
    steps.append(name);
    folders.append(folder);
    return failures.value(name);
  }
};

}  // namespace zelto::test
