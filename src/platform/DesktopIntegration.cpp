/*
 * Writes and copies small files under the program folder and the user's XDG folders, collecting
 * failures in a list so that one bad file does not stop the next. The order of calls matters:
 * WriteFolderEntries fills the shortcuts folder, AddToMenu copies what it finds there, and
 * PutOnDesktop takes the launcher out of it, so a menu filled after that would not get the
 * launcher. The methods share only the folder paths given at construction.
 */
#include "platform/DesktopIntegration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <optional>
#include <string>

#include "core/DesktopEntry.h"
#include "core/FileError.h"
#include "core/SafeWrite.h"
#include "platform/FontRegistry.h"

namespace zelto {

namespace {

QString Name(std::string_view name) { return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())); }

// The safe write's message names the file; the failure line names it once.
QString ReasonOf(const FileError& error) {
  // For the path "/a/b", the message "Cannot write /a/b: disk full" is cut to "disk full". A
  // message without the path and colon is kept whole.
  const std::string message = error.what();
  const std::string lead = error.path() + ": ";
  const auto at = message.find(lead);
  return QString::fromStdString(at == std::string::npos ? message : message.substr(at + lead.size()));
}

// False means that one failure was added to the list, so callers need not report it again. Only
// FileError is turned into a failure; other exceptions pass through.
bool Write(const QString& path, std::string_view bytes, DesktopFailures& failures) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    failures.append({path, "cannot create the folder " + folder});
    return false;
  }
  try {
    // The safe write takes a byte string, so the path is encoded as Qt encodes file names for the
    // system.
    WriteFileSafely(QFile::encodeName(path).toStdString(), bytes);
    return true;
  } catch (const FileError& error) {
    failures.append({path, ReasonOf(error)});
    return false;
  }
}

// The bytes of source, or a failure charged to target, the file they were
// read for.
std::optional<QByteArray> Read(const QString& source, const QString& target, DesktopFailures& failures) {
  QFile file(source);
  if (!file.open(QIODevice::ReadOnly)) {
    failures.append({target, "cannot read " + source + ": " + file.errorString()});
    return std::nullopt;
  }
  return file.readAll();
}

// Runs a helper the desktop may or may not have; false when it is missing,
// fails or takes too long. Never waits for more than msecs.
bool RunIfPresent(const QString& program, const QStringList& arguments, int msecs) {
  const QString path = QStandardPaths::findExecutable(program);
  if (path.isEmpty()) return false;
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(path, arguments);
  if (!process.waitForStarted(msecs)) return false;
  if (!process.waitForFinished(msecs)) {
    // The kill only sends the signal; the short wait lets the process end before its QProcess is
    // destroyed.
    process.kill();
    process.waitForFinished(1000);
    return false;
  }
  // The exit code means something only after a normal exit, so a crash is ruled out first.
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString ShortcutFolder(const QString& programFolder) { return programFolder + "/" + Name(kShortcutFolder); }

}  // namespace

DesktopFolders DesktopFolders::FromEnvironment() {
  // The values follow the order of the struct's fields: data, configuration, desktop. The generic
  // locations carry no application name, so other programs look there too.
  return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
          QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
          QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)};
}

XdgDesktopIntegration::XdgDesktopIntegration(DesktopFolders folders) : folders_(std::move(folders)) {}

QString XdgDesktopIntegration::FontFolder() const { return folders_.dataHome + "/fonts"; }

DesktopFailures XdgDesktopIntegration::WriteFolderEntries(const QString& programFolder) {
  DesktopFailures failures;
  const std::string folder = programFolder.toStdString();
  const QString shortcuts = ShortcutFolder(programFolder);
  const struct {
    std::string_view file;
    bool isProgram;
    std::string (*text)(std::string_view);
  } entries[] = {{kProgramEntry, true, &ProgramEntryText}, {kHelpEntry, false, &HelpEntryText}};
  for (const auto& entry : entries) {
    const QString path = shortcuts + "/" + Name(entry.file);
    // Checked before anything is written: a folder that cannot stand in this entry gives a failure
    // and no file, and the other entry is still tried.
    if (const auto problem = EntryPathProblem(folder, entry.isProgram)) {
      failures.append({path, QString::fromStdString(*problem)});
      continue;
    }
    Write(path, entry.text(folder), failures);
  }
  return failures;
}

DesktopFailures XdgDesktopIntegration::InstallFonts(const QString& programFolder) {
  DesktopFailures failures;
  bool copied = false;
  for (const QString& name : {kPhoneticFontFile, kBasicFontFile}) {
    const QString target = FontFolder() + "/" + name;
    // Copied, not moved: the program's own fallback reads them from Help/.
    if (QFileInfo::exists(target)) continue;
    // A font missing from Help/ is reported under its target in the font folder, with the source
    // named in the reason.
    const auto bytes = Read(programFolder + "/Help/" + name, target, failures);
    // Set only after a successful write, so the slow cache refresh is skipped when both fonts were
    // already there or neither could be copied.
    if (bytes && Write(target, std::string_view(bytes->constData(), bytes->size()), failures)) copied = true;
  }
  // Other programs see the new fonts once the cache knows them.
  if (copied) RunIfPresent("fc-cache", {FontFolder()}, 60000);
  return failures;
}

DesktopFailures XdgDesktopIntegration::AddToMenu(const QString& programFolder) {
  DesktopFailures failures;
  const QString menuFolder = folders_.dataHome + "/applications/" + Name(kMenuFolder);
  const QDir shortcuts(ShortcutFolder(programFolder));
  // Takes whatever entries are there, sorted by name. A missing shortcuts folder gives an empty
  // list, so nothing is copied and no failure is added.
  for (const QString& file : shortcuts.entryList({"*.desktop"}, QDir::Files, QDir::Name)) {
    const QString target = menuFolder + "/" + file;
    const auto bytes = Read(shortcuts.filePath(file), target, failures);
    if (bytes) Write(target, std::string_view(bytes->constData(), bytes->size()), failures);
  }
  const std::string folder = programFolder.toStdString();
  const QString directory = folders_.dataHome + "/desktop-directories/" + Name(kDirectoryEntry);
  if (const auto problem = EntryPathProblem(folder, false)) {
    failures.append({directory, QString::fromStdString(*problem)});
  } else {
    Write(directory, DirectoryEntryText(folder), failures);
  }
  // Written even when the directory entry failed, since its text does not depend on the program
  // folder.
  Write(folders_.configHome + "/menus/applications-merged/" + Name(kMergedMenu), MergedMenuText(), failures);
  return failures;
}

DesktopFailures XdgDesktopIntegration::PutOnDesktop(const QString& programFolder) {
  DesktopFailures failures;
  const QString source = ShortcutFolder(programFolder) + "/" + Name(kProgramEntry);
  const QString target = folders_.desktop + "/" + Name(kProgramEntry);
  const auto bytes = Read(source, target, failures);
  // Returns before the source is touched, so a failed copy leaves the launcher in the shortcuts
  // folder.
  if (!bytes || !Write(target, std::string_view(bytes->constData(), bytes->size()), failures)) return failures;
  // Desktops start only launchers that are executable; some also want them
  // marked trusted, which only their own tool can do (and may not).
  const auto executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
  if (!QFile::setPermissions(target, executable)) failures.append({target, "cannot make it executable"});
  // The result is ignored, because a desktop without this tool is no failure of the move.
  RunIfPresent("gio", {"set", target, "metadata::trusted", "true"}, 3000);
  // Removed last, once the copy exists. If this fails, the launcher is in both places and the
  // failure names the source.
  if (!QFile::remove(source)) failures.append({source, "cannot remove it after the move"});
  return failures;
}

}  // namespace zelto
