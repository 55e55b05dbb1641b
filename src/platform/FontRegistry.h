// Makes the program's two screen fonts usable: the phonetic font and the
// basic Latin/Cyrillic font. Installed copies in the user's font folder come
// first; a copy delivered in the program's Help/ folder stands in for a font
// that was never installed, so transcriptions draw right from the first run.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace zelto {

inline const QString kPhoneticFontFile = QStringLiteral("Rudade__.ttf");
inline const QString kBasicFontFile = QStringLiteral("Zeltbc__.ttf");
inline const QString kPhoneticFontFamily = QStringLiteral("DavireduRO");
inline const QString kBasicFontFamily = QStringLiteral("Zelto Basic Cr");

class FontRegistry {
 public:
  // userFontFolder: the user's font folder (XDG data home + "/fonts" when
  // empty); helpFolder: the program's Help/ folder.
  FontRegistry(QString userFontFolder, QString helpFolder);

  // Registers both fonts; failures are ignored (texts then use substitutes).
  // A file already registered is not registered twice.
  void RegisterFonts();

  // The files registered so far, for tests.
  QStringList RegisteredFiles() const { return registered_.values(); }

  static QString DefaultUserFontFolder();

 private:
  void Register(const QString& fileName);

  QString userFontFolder_;
  QString helpFolder_;
  QSet<QString> registered_;
};

}  // namespace zelto
