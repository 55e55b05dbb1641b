/*
 * Checks names and builds paths from them. JoinPath and DataPath check nothing, so a typed name
 * has to pass IsPlainFileName first.
 */
#include "core/FileNames.h"

#include "core/Utf8.h"

namespace zelto {

bool IsPlainFileName(std::string_view name, std::string_view extension) {
  constexpr std::size_t kMaxNameBytes = 255;
  if (name.empty() || name == "." || name == "..") return false;
  // Bytes count, not letters: ".gls" leaves 251 bytes, or 125 Cyrillic letters.
  if (name.size() + extension.size() > kMaxNameBytes) return false;
  if (!utf8::IsValid(name)) return false;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '/' || c == '\\') return false;
  }
  return true;
}

std::string JoinPath(std::string_view folder, std::string_view relative) {
  std::string path(folder);
  // An empty folder gets no "/", which would make the path absolute.
  if (!path.empty() && path.back() != '/') path.push_back('/');
  path.append(relative);
  return path;
}

std::string DataPath(std::string_view baseDir, std::string_view fileName) {
  return JoinPath(JoinPath(baseDir, "Data"), fileName);
}

}  // namespace zelto
