// Conversions at the border between windows (QString) and the core (UTF-8
// and Windows-1251 byte strings).
#pragma once

#include <QString>
#include <string>

#include "core/Cp1251.h"

namespace zelto {

inline QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }
inline std::string ToUtf8(const QString& text) { return text.toStdString(); }

inline QString FromAnsi(const AnsiString& text) { return FromUtf8(cp1251::Decode(text)); }

// Windows-1251 bytes of a text; characters the code page lacks become "?"
// and are counted in *replaced when given.
inline AnsiString ToAnsi(const QString& text, std::size_t* replaced = nullptr) {
  auto result = cp1251::Encode(text.toStdString());
  if (replaced) *replaced = result.replaced;
  return std::move(result.text);
}

}  // namespace zelto
