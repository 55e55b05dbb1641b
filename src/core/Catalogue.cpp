/*
 * Keeps list names in one vector ordered by a comparison that ignores case. Load inserts line
 * after line, so the order in the file matters only among names equal but for case, and Save
 * writes the rows back as they stand. AvailableLists filters a folder's file names against the
 * catalogue and sorts the rest by the same comparison.
 */
#include "core/Catalogue.h"

#include <algorithm>

#include "core/Cp1251.h"
#include "core/FileNames.h"
#include "core/TextFile.h"
#include "core/Utf8.h"

namespace zelto {

namespace {

// Lower case by the code page's case pairs, which cover every letter a list
// name can carry into a record; other characters stay as they are.
char32_t Folded(char32_t cp) {
  const int byte = cp1251::FromUnicode(cp);
  if (byte < 0) return cp;
  return cp1251::ToUnicode(cp1251::ToLower(static_cast<std::uint8_t>(byte)));
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::optional<Catalogue> Catalogue::Load(const std::string& path) {
  auto lines = ReadTextLines(path);
  if (!lines) return std::nullopt;
  Catalogue catalogue;
  for (auto& line : *lines) {
    if (!line.empty()) catalogue.Insert(std::move(line));
  }
  return catalogue;
}

bool Catalogue::IsListName(std::string_view name) { return IsPlainFileName(name, kListExtension); }

bool Catalogue::LessIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    // Next moves i and j on by itself, so characters are compared even where their UTF-8 lengths
    // differ.
    const char32_t x = Folded(utf8::Next(a, i));
    const char32_t y = Folded(utf8::Next(b, j));
    if (x != y) return x < y;
  }
  // One name has run out: the shorter sorts first, "Verb" before "verbs". Equal names give false
  // both ways, as the sorting algorithms require.
  return i >= a.size() && j < b.size();
}

std::size_t Catalogue::Insert(std::string name) {
  const auto at = std::upper_bound(rows_.begin(), rows_.end(), name,
                                   [](const std::string& n, const std::string& row) { return LessIgnoringCase(n, row); });
  // Taken before the insert, which may reallocate and leave the iterator invalid.
  const auto row = static_cast<std::size_t>(at - rows_.begin());
  rows_.insert(at, std::move(name));
  return row;
}

void Catalogue::RemoveAt(std::size_t row) {
  if (row < rows_.size()) rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
}

bool Catalogue::Contains(std::string_view name) const {
  return std::find(rows_.begin(), rows_.end(), name) != rows_.end();
}

void Catalogue::Save(const std::string& path) const { WriteTextLines(path, rows_); }

std::vector<std::string> AvailableLists(const std::vector<std::string>& fileNames, const Catalogue& catalogue) {
  const std::string_view extension = Catalogue::kListExtension;
  std::vector<std::string> names;
  for (const auto& file : fileNames) {
    if (!EndsWith(file, extension)) continue;
    std::string name = file.substr(0, file.size() - extension.size());
    // A file called just ".gls" leaves an empty name, which IsListName refuses.
    if (!Catalogue::IsListName(name) || catalogue.Contains(name)) continue;
    names.push_back(std::move(name));
  }
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return Catalogue::LessIgnoringCase(a, b); });
  return names;
}

}  // namespace zelto
