/*
 * Hands the fonts to Qt's font database, which holds them for this process only, and remembers the
 * paths it accepted.
 */
#include "platform/FontRegistry.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QStandardPaths>

namespace zelto {

FontRegistry::FontRegistry(QString userFontFolder, QString helpFolder)
    : userFontFolder_(userFontFolder.isEmpty() ? DefaultUserFontFolder() : std::move(userFontFolder)),
      helpFolder_(std::move(helpFolder)) {}

QString FontRegistry::DefaultUserFontFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/fonts";
}

void FontRegistry::RegisterFonts() {
  Register(kPhoneticFontFile);
  Register(kBasicFontFile);
}

void FontRegistry::Register(const QString& fileName) {
  const QString installed = userFontFolder_ + "/" + fileName;
  const QString delivered = helpFolder_ + "/" + fileName;
  const QString path = QFileInfo::exists(installed) ? installed : delivered;
  // The set holds full paths, so a font first taken from Help/ is registered again from the user's
  // folder if it was installed before a later call.
  if (registered_.contains(path) || !QFileInfo::exists(path)) return;
  // A negative id means Qt refused the file; it is not remembered, so the next call tries again.
  if (QFontDatabase::addApplicationFont(path) >= 0) registered_.insert(path);
}

}  // namespace zelto
