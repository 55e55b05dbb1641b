// Makes the program known to the learner's desktop: its entries in the
// program folder, the two fonts in the user's font folder, a menu folder and
// a launcher on the desktop. Each step does what it can and returns what it
// could not do, so the steps after it still run; tests put a fake in place
// of the real file work.
#pragma once

#include <QList>
#include <QString>

namespace zelto {

// A file a step could not write, and why.
struct DesktopFailure {
  QString file;
  QString reason;
  bool operator==(const DesktopFailure&) const = default;
};
using DesktopFailures = QList<DesktopFailure>;

class DesktopIntegration {
 public:
  virtual ~DesktopIntegration() = default;

  // The launcher and the help link in the program folder's Shortcuts/.
  virtual DesktopFailures WriteFolderEntries(const QString& programFolder) = 0;
  // Copies both fonts from Help/ into the user's font folder (a font already
  // there stays) and refreshes the font cache.
  virtual DesktopFailures InstallFonts(const QString& programFolder) = 0;
  // Copies the entries Shortcuts/ holds now into the menu folder, with its
  // directory entry and the merged menu that shows it.
  virtual DesktopFailures AddToMenu(const QString& programFolder) = 0;
  // Moves the launcher from Shortcuts/ onto the desktop, executable and
  // marked trusted where the desktop asks for that.
  virtual DesktopFailures PutOnDesktop(const QString& programFolder) = 0;
  // Where InstallFonts puts the fonts.
  virtual QString FontFolder() const = 0;
};

// The user's folders by the XDG rules.
struct DesktopFolders {
  QString dataHome;    // fonts/, applications/, desktop-directories/
  QString configHome;  // menus/applications-merged/
  QString desktop;
  static DesktopFolders FromEnvironment();
};

class XdgDesktopIntegration final : public DesktopIntegration {
 public:
  explicit XdgDesktopIntegration(DesktopFolders folders);

  DesktopFailures WriteFolderEntries(const QString& programFolder) override;
  DesktopFailures InstallFonts(const QString& programFolder) override;
  DesktopFailures AddToMenu(const QString& programFolder) override;
  DesktopFailures PutOnDesktop(const QString& programFolder) override;
  QString FontFolder() const override;

 private:
  DesktopFolders folders_;
};

}  // namespace zelto
