// The real desktop steps against a private HOME whose XDG variables point
// into a temporary folder: the files land where desktops look for them, each
// entry passes the freedesktop validator, and a failing file is named while
// the other files are still written.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/DesktopIntegration.h"
#include "TempDir.h"

namespace zelto::test {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Put(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

// The validator's verdict on one entry file: empty when it passes.
QString Validate(const QString& path) {
  QProcess validator;
  validator.setProcessChannelMode(QProcess::MergedChannels);
  validator.start("desktop-file-validate", {path});
  if (!validator.waitForFinished(20000)) return "desktop-file-validate did not run";
  const QString output = QString::fromUtf8(validator.readAll());
  if (validator.exitCode() != 0 || output.contains("error:")) return output;
  return {};
}

// A HOME of its own with the XDG folders set, restored afterwards.
class PrivateHome : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    home = Q(dir.path()) + "/home";
    setenv("HOME", (dir.path() + "/home").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir.path() + "/home/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir.path() + "/home/config").c_str(), 1);
    // The desktop folder as the learner's own desktop names it.
    Put(home + "/config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Arbeitsfläche\"\n");
    // A folder name with every kind of character the entries must carry.
    program = Q(dir.path()) + "/My \"Zelto\" $5 `x` 100% back\\slash Программы";
    Put(program + "/Help/Rudade__.ttf", "phonetic font");
    Put(program + "/Help/Zeltbc__.ttf", "basic font");
  }

  void TearDown() override {
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
      if (saved_[i]) {
        setenv(kVariables[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kVariables[i]);
      }
    }
  }

  XdgDesktopIntegration Desktop() { return XdgDesktopIntegration(DesktopFolders::FromEnvironment()); }

  static constexpr const char* kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
  TempDir dir;
  QString home;
  QString program;

 private:
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(PrivateHome, FindsTheFoldersByTheXdgRules) {
  const auto folders = DesktopFolders::FromEnvironment();
  EXPECT_EQ(folders.dataHome, home + "/data");
  EXPECT_EQ(folders.configHome, home + "/config");
  EXPECT_EQ(folders.desktop, home + "/Arbeitsfläche");
  EXPECT_EQ(Desktop().FontFolder(), home + "/data/fonts");
}

TEST_F(PrivateHome, EveryStepPutsItsFilesWhereTheDesktopLooks) {
  // A font the learner installed before stays as it is; a launcher of an
  // earlier installation gives way to this one.
  Put(home + "/data/fonts/Zeltbc__.ttf", "the learner's own copy");
  Put(home + "/Arbeitsfläche/Zelto5.desktop", "[Desktop Entry]\nExec=/old/folder/Zelto5\n");
  auto desktop = Desktop();
  EXPECT_EQ(desktop.WriteFolderEntries(program), DesktopFailures{});
  EXPECT_EQ(desktop.InstallFonts(program), DesktopFailures{});
  EXPECT_EQ(desktop.AddToMenu(program), DesktopFailures{});
  EXPECT_EQ(desktop.PutOnDesktop(program), DesktopFailures{});

  EXPECT_EQ(Bytes(home + "/data/fonts/Rudade__.ttf"), "phonetic font");
  EXPECT_EQ(Bytes(home + "/data/fonts/Zeltbc__.ttf"), "the learner's own copy");
  // Copied, not moved: the program's own fallback still finds them.
  EXPECT_EQ(Bytes(program + "/Help/Rudade__.ttf"), "phonetic font");

  // The menu got both entries, since the launcher moved to the desktop only
  // after the menu step; the program folder keeps the help entry alone.
  const QString menu = home + "/data/applications/Zelto5";
  EXPECT_EQ(QDir(menu).entryList(QDir::Files, QDir::Name), (QStringList{"Zelto5.desktop", "Zelto5_Help.desktop"}));
  EXPECT_EQ(QDir(program + "/Shortcuts").entryList(QDir::Files), QStringList{"Zelto5_Help.desktop"});
  const QString onDesktop = home + "/Arbeitsfläche/Zelto5.desktop";
  EXPECT_EQ(Bytes(onDesktop), Bytes(menu + "/Zelto5.desktop"));
  EXPECT_EQ(std::filesystem::status(onDesktop.toStdString()).permissions(), std::filesystem::perms(0755));
  EXPECT_TRUE(Bytes(onDesktop).contains("Path=" + program.toUtf8().replace("\\", "\\\\") + "\n"));

  const QString directory = home + "/data/desktop-directories/zelto5.directory";
  const QString merged = home + "/config/menus/applications-merged/zelto5.menu";
  EXPECT_TRUE(Bytes(merged).contains("<Filename>Zelto5-Zelto5.desktop</Filename>"));
  for (const QString& entry : {onDesktop, menu + "/Zelto5.desktop", menu + "/Zelto5_Help.desktop",
                               program + "/Shortcuts/Zelto5_Help.desktop", directory}) {
    EXPECT_EQ(Validate(entry), QString()) << entry.toStdString();
  }
}

TEST_F(PrivateHome, AFileThatCannotBeWrittenIsNamedAndTheRestIsWritten) {
  auto desktop = Desktop();
  // A plain file where the menu folder should be, and a font missing from
  // the program folder.
  Put(home + "/data/applications/Zelto5", "in the way");
  QFile::remove(program + "/Help/Rudade__.ttf");
  EXPECT_EQ(desktop.WriteFolderEntries(program), DesktopFailures{});

  const auto fonts = desktop.InstallFonts(program);
  ASSERT_EQ(fonts.size(), 1);
  EXPECT_EQ(fonts[0].file, home + "/data/fonts/Rudade__.ttf");
  EXPECT_TRUE(fonts[0].reason.contains(program + "/Help/Rudade__.ttf"));
  EXPECT_EQ(Bytes(home + "/data/fonts/Zeltbc__.ttf"), "basic font");

  const auto menu = desktop.AddToMenu(program);
  ASSERT_EQ(menu.size(), 2);
  EXPECT_EQ(menu[0].file, home + "/data/applications/Zelto5/Zelto5.desktop");
  EXPECT_FALSE(menu[0].reason.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(home + "/data/desktop-directories/zelto5.directory"));
  EXPECT_TRUE(QFileInfo::exists(home + "/config/menus/applications-merged/zelto5.menu"));

  // A launcher that is not there cannot move; nothing else is touched.
  QFile::remove(program + "/Shortcuts/Zelto5.desktop");
  const auto moved = desktop.PutOnDesktop(program);
  ASSERT_EQ(moved.size(), 1);
  EXPECT_EQ(moved[0].file, home + "/Arbeitsfläche/Zelto5.desktop");
  EXPECT_FALSE(QFileInfo::exists(moved[0].file));
}

TEST_F(PrivateHome, AFolderAnEntryCannotStartIsRefusedButTheHelpLinkIsWritten) {
  const QString odd = Q(dir.path()) + "/a=b";
  auto desktop = Desktop();
  const auto failures = desktop.WriteFolderEntries(odd);
  ASSERT_EQ(failures.size(), 1);
  EXPECT_EQ(failures[0].file, odd + "/Shortcuts/Zelto5.desktop");
  EXPECT_TRUE(failures[0].reason.contains("\"=\""));
  EXPECT_FALSE(QFileInfo::exists(odd + "/Shortcuts/Zelto5.desktop"));
  EXPECT_EQ(Validate(odd + "/Shortcuts/Zelto5_Help.desktop"), QString());

  // The menu folder's own entry carries no program, so "=" is no obstacle:
  // the menu still shows the folder with the help link in it.
  EXPECT_EQ(desktop.AddToMenu(odd), DesktopFailures{});
  const QString directory = home + "/data/desktop-directories/zelto5.directory";
  EXPECT_TRUE(Bytes(directory).contains("Icon=" + odd.toUtf8() + "/Help/icons/zelto-256.png\n"));
  EXPECT_EQ(Validate(directory), QString());
  EXPECT_EQ(QDir(home + "/data/applications/Zelto5").entryList(QDir::Files), QStringList{"Zelto5_Help.desktop"});
}

// The launcher as the desktop's own loader reads it (GLib, through gio
// launch), written for folders that hold each character a path may hold: the
// program starts in its folder, with no stray arguments. A folder the format
// cannot carry is refused by name instead.
TEST_F(PrivateHome, TheDesktopsOwnLoaderStartsTheProgramFromEveryFolder) {
  const QString gio = QStandardPaths::findExecutable("gio");
  ASSERT_FALSE(gio.isEmpty()) << "gio (Debian package libglib2.0-bin) is needed";
  const struct {
    const char* name;
    bool refused;
  } cases[] = {
      {"plain", false},      {"a blank", false},   {"a \"quote\"", false}, {"it's", false},
      {"back\\slash", false}, {"$HOME", false},     {"`date`", false},      {"(x)", false},
      {"#x", false},         {"a;b", false},       {"a&b", false},         {"~x", false},
      {"100%", false},       {"%u %f", false},     {"Программы", false},   {"del\x7f", true},
  };
  const QString out = Q(dir.path()) + "/started.txt";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = Q(dir.path()) + "/" + QString::fromUtf8(c.name);
    // A stand-in program that says where it started and with how many
    // arguments.
    Put(folder + "/Zelto5", "#!/bin/sh\n{ pwd -P; printf '%s\\n' \"$0\" \"$#\"; } >'" + out.toUtf8() +
                                ".part' && mv '" + out.toUtf8() + ".part' '" + out.toUtf8() + "'\n");
    ASSERT_TRUE(QFile::setPermissions(folder + "/Zelto5", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString entry = folder + "/Shortcuts/Zelto5.desktop";
    const auto failures = Desktop().WriteFolderEntries(folder);
    if (c.refused) {
      EXPECT_TRUE(std::any_of(failures.begin(), failures.end(), [&](const auto& f) { return f.file == entry; }));
      EXPECT_FALSE(QFileInfo::exists(entry));
      continue;
    }
    ASSERT_EQ(failures, DesktopFailures{});
    QFile::remove(out);
    QProcess launch;
    launch.setProcessChannelMode(QProcess::MergedChannels);
    launch.start(gio, {"launch", entry});
    ASSERT_TRUE(launch.waitForFinished(20000));
    EXPECT_EQ(launch.exitCode(), 0) << launch.readAll().toStdString() << Bytes(entry).toStdString();
    for (int i = 0; i < 100 && !QFileInfo::exists(out); ++i) QThread::msleep(100);
    EXPECT_EQ(Bytes(out).toStdString(),
              (QFile::encodeName(folder) + "\n" + QFile::encodeName(folder + "/Zelto5") + "\n0\n").toStdString());
  }
}

}  // namespace
}  // namespace zelto::test

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
