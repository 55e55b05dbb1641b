#include "app/ProgramFolder.h"

#include <QFile>
#include <filesystem>
#include <system_error>

#include "core/Settings.h"
#include "core/Utf8.h"
#include "shell/ShellTexts.h"

namespace zelto {

namespace {

// The learner's language for a refusal: the settings are read through the
// folder's own bytes (a relative path), which reach it whatever its name.
int LanguageOfTheFolder() {
  Settings settings;
  return settings.LoadFromFile("Data/Vocab.ini") ? InterfaceLanguageOf(settings) : 0;
}

}  // namespace

ProgramFolder FindProgramFolder() {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  if (error) {
    return {{}, Tr(ShellText::FolderUnreadable, 0).arg(QString::fromStdString(error.message()))};
  }
  const QByteArray bytes = QByteArray::fromStdString(current.native());
  const QString path = QFile::decodeName(bytes);
  if (QFile::encodeName(path) != bytes) {
    return {{}, Tr(ShellText::FolderNotUtf8, LanguageOfTheFolder())
                    .arg(QString::fromStdString(utf8::Printable(current.native())))};
  }
  return {path, {}};
}

}  // namespace zelto
