// zelto-tool's vocabulary verbs: a .voc file read, looked up in and filled
// from .txd text exactly as the vocabulary table does it, for scripts. No
// backup is written; texts come out in UTF-8, messages go to stderr.
#include "Verbs.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/Cp1251.h"
#include "core/Settings.h"
#include "core/vocabulary/VocabularyTable.h"

namespace zelto::tool {

namespace {

// One line per text: backslash, tab, CR and LF escaped.
std::string Escaped(std::string_view ansi) {
  std::string out;
  for (const char c : cp1251::Decode(ansi)) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  return out;
}

struct ToolTable {
  explicit ToolTable(const std::string& path)
      : table(settings, std::filesystem::current_path().string(),
              [](const std::string& m) { std::cerr << m << '\n'; }) {
    settings.Set(Settings::kVocabularyPath, std::filesystem::absolute(path).string());
  }
  Settings settings;
  VocabularyTable table;
};

}  // namespace

int VocDump(const Args& args) {
  if (args.size() != 1) return VerbUsage("voc-dump");
  ToolTable t(args[0]);
  if (!t.table.LoadVocabularyWithoutBackup()) return 1;
  for (int i = 0; i < t.table.VocabularyCount(); ++i) {
    std::cout << i << '\t' << Escaped(t.table.Word(i)) << '\t' << Escaped(t.table.Transcription(i)) << '\t'
              << Escaped(t.table.Translation(i)) << '\n';
  }
  return 0;
}

int VocLookup(const Args& args) {
  if (args.size() != 2) return VerbUsage("voc-lookup");
  ToolTable t(args[0]);
  t.table.LoadVocabularyWithoutBackup();  // the placeholder table when it fails
  const auto key = cp1251::Encode(args[1]);
  const auto found = t.table.LookUpVocabulary(key.text);
  // Without a lookup the row the load selected stays: the first.
  const int row = found.done ? found.position : 0;
  if (row >= t.table.VocabularyCount()) return 1;
  std::cout << row << '\t' << Escaped(t.table.Word(row)) << '\n';
  return 0;
}

int VocImport(const Args& args) {
  if (args.size() != 2 && !(args.size() == 4 && args[2] == "--into")) return VerbUsage("voc-import");
  const bool into = args.size() == 4;
  ToolTable t(into ? args[3] : args[1]);
  // Lines added to the placeholder table would be no copy of that file.
  if (into && !t.table.LoadVocabularyWithoutBackup()) {
    std::cerr << "voc-import: " << args[3] << " was not loaded; nothing written\n";
    return 1;
  }
  const auto result = t.table.ImportVocabularyText(args[0], !into);
  if (!result.read) return 1;
  if (result.replacedCharacters > 0) {
    std::cerr << result.replacedCharacters << " characters outside the code page were read as \"?\"\n";
  }
  t.settings.Set(Settings::kVocabularyPath, std::filesystem::absolute(args[1]).string());
  return t.table.SaveVocabulary() ? 0 : 1;
}

}  // namespace zelto::tool
