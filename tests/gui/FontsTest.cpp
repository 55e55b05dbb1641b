// The two screen fonts become usable at start: from the user's font folder
// when installed there, else from the program's Help folder.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFontDatabase>
#include <filesystem>

#include "platform/FontRegistry.h"
#include "GuiTestSupport.h"

namespace zelto::test {
namespace {

const std::string kDelivered = ZELTO_PROGRAM_DIR "/Help/";

// Creates the target folder when needed and replaces an earlier copy, so a test can lay out a
// run's folders in any order. It must run before Start, which is when the fonts are looked for.
void CopyFont(const std::string& name, const std::string& folder) {
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(kDelivered + name, folder + "/" + name,
                             std::filesystem::copy_options::overwrite_existing);
}

TEST(Fonts, TheDeliveredCopiesStandInForFontsThatAreNotInstalled) {
  AppRun run;
  CopyFont("Rudade__.ttf", run.dir.path() + "/Help");
  CopyFont("Zeltbc__.ttf", run.dir.path() + "/Help");
  run.Start();
  const QStringList registered = run.context->Fonts().RegisteredFiles();
  EXPECT_EQ(registered.size(), 2);
  // The paths must lie in the run's own Help folder. A font installed on the test machine would
  // otherwise pass unnoticed.
  for (const QString& file : registered) EXPECT_TRUE(file.startsWith(QString::fromStdString(run.dir.path() + "/Help/")));
  EXPECT_TRUE(QFontDatabase::families().contains(kPhoneticFontFamily));
  EXPECT_TRUE(QFontDatabase::families().contains(kBasicFontFamily));
}

// The same font lies in both folders, and only the path in fonts may be registered. The other font
// is in neither folder, so the list holds one path in total.
TEST(Fonts, AnInstalledFontComesFirstAndNothingIsRegisteredTwice) {
  AppRun run;
  CopyFont("Rudade__.ttf", run.dir.path() + "/fonts");
  CopyFont("Rudade__.ttf", run.dir.path() + "/Help");
  run.Start();
  EXPECT_EQ(run.context->Fonts().RegisteredFiles(),
            QStringList{QString::fromStdString(run.dir.path() + "/fonts/Rudade__.ttf")});
  run.context->Fonts().RegisterFonts();  // the main window shown again
  EXPECT_EQ(run.context->Fonts().RegisteredFiles().size(), 1);
}

}  // namespace
}  // namespace zelto::test
