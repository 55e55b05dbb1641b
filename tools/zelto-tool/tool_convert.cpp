// zelto-tool convert IN OUT: the entries of IN written as OUT, each file's
// kind taken from its extension (.gls, .voc, .txt or .txd for the word list
// text, .kvtml, .csv, .tsv) and, for text, from its content as the windows
// take it. OUT is replaced through the safe write; a word list or a
// vocabulary is made anew with what fits in it. Messages (characters the
// code page cannot hold, entries left out, texts cut) go to stderr.
#include "Verbs.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/FileError.h"
#include "core/Settings.h"
#include "core/exchange/Stores.h"
#include "core/exchange/WordFile.h"
#include "core/store/VocClassUnit.h"
#include "core/store/WordListText.h"
#include "core/vocabulary/VocabularyTable.h"
#include "formats/WordFiles.h"

namespace zelto::tool {

namespace {

using exchange::Entry;
using exchange::WordFile;

// Chooses the store or writer to use. When reading, only Gls and Voc have routes of their own; the
// other four share one that goes by content.
enum class Kind { Gls, Voc, Text, Kvtml, Csv, Tsv };

// An unknown extension gives no kind, which Convert answers with the usage.
std::optional<Kind> KindOfName(const std::string& path) {
  const std::string extension = exchange::ExtensionOf(path);
  if (extension == "gls") return Kind::Gls;
  if (extension == "voc") return Kind::Voc;
  if (extension == "txt" || extension == "txd") return Kind::Text;
  if (extension == "kvtml") return Kind::Kvtml;
  if (extension == "csv") return Kind::Csv;
  if (extension == "tsv") return Kind::Tsv;
  return std::nullopt;
}

void Report(const std::string& message) { std::cerr << message << '\n'; }

// Ties a vocabulary table to one file through private settings. settings must stay declared before
// table, because members are built in declaration order and the table's constructor is handed it.
// The path is made absolute and set before a caller can load or save.
struct ToolVocabulary {
  explicit ToolVocabulary(const std::string& path)
      : table(settings, std::filesystem::current_path().string(), Report) {
    settings.Set(Settings::kVocabularyPath, std::filesystem::absolute(path).string());
  }
  Settings settings;
  VocabularyTable table;
};

// The entries of IN; false (reported) when it cannot be read.
bool ReadEntries(const std::string& path, Kind kind, WordFile& file) {
  // The list numbers its entries from 1 to EntryCount, both included, unlike the vocabulary below,
  // which counts from 0. Both stores supply three texts, so the entry's fourth field stays empty.
  if (kind == Kind::Gls) {
    SystemClock clock;
    TVoc list(clock, Report);
    if (!list.LoadFromPath(path, std::filesystem::path(path).stem().string())) return false;
    file.language1 = list.Language1;
    file.language2 = list.Language2;
    for (std::uint16_t i = 1; i <= list.EntryCount; ++i) {
      const WordEntry e = list.GetEntry(i);
      file.entries.push_back({e.word, e.transcription, e.translation, {}});
    }
    return true;
  }
  if (kind == Kind::Voc) {
    ToolVocabulary voc(path);
    if (!voc.table.LoadVocabularyWithoutBackup()) return false;
    for (int i = 0; i < voc.table.VocabularyCount(); ++i) {
      const VocabularyEntry e = voc.table.Entry(i);
      file.entries.push_back({e.word, e.transcription, e.translation, {}});
    }
    return true;
  }
  try {
    // The content decides here, not the extension: a .txt file recognised as another format is
    // taken as read, along with its languages. Only plain text goes on to be read a second time,
    // by the word list's own line rules.
    auto read = formats::ReadWordFile(path);
    if (read.kind != exchange::FileKind::Text) {
      file = std::move(read.file);
      return true;
    }
    const auto text = wordlisttext::ReadLines(path);
    file.replaced = text.replaced;
    for (const auto& line : text.lines) {
      auto entry = wordlisttext::EntryOfLine(line);
      // Lines that give no entry or an empty word are passed over without a message.
      if (entry && !entry->word.empty()) file.entries.push_back({entry->word, {}, entry->translation, {}});
    }
    return true;
  } catch (const FileError& e) {
    Report(e.what());
    return false;
  }
}

// Prints a line for each non-zero count. These are notices only: a conversion that left entries
// out can still succeed.
void ReportCounts(const exchange::StoreCounts& counts, const char* store, int room) {
  if (counts.leftOut > 0) {
    std::cerr << counts.leftOut << " entries left out: " << store << " holds " << room << '\n';
  }
  if (counts.cutTexts > 0) std::cerr << counts.cutTexts << " texts cut to the length " << store << " keeps\n";
  if (counts.commentsLeftOut > 0) {
    std::cerr << counts.commentsLeftOut << " comments left out: no room after the translation\n";
  }
}

// Returns true once OUT is written. A FileError is reported here and ends in the false at the
// bottom; other exceptions pass through to the caller.
bool WriteEntries(const std::string& path, Kind kind, const WordFile& file) {
  try {
    switch (kind) {
      case Kind::Gls: {
        SystemClock clock;
        TVoc list(clock, Report);
        list.Language1 = file.language1;
        list.Language2 = file.language2;
        // The entries are added, and any losses reported, before the save, so those messages
        // appear even when the save then fails.
        ReportCounts(exchange::AddToWordList(list, file.entries), "a word list", TVoc::kMaxEntries);
        list.SaveToPath(path);
        return true;
      }
      case Kind::Voc: {
        // OUT's path goes into the settings, but its old content is not loaded, so the table is
        // filled from IN's entries alone. SaveVocabulary's result becomes the outcome.
        ToolVocabulary voc(path);
        ReportCounts(exchange::AddToVocabulary(voc.table, file.entries, true), "a vocabulary",
                     VocabularyTable::kMaxEntries);
        return voc.table.SaveVocabulary();
      }
      case Kind::Text: {
        std::vector<AnsiString> lines;
        for (const Entry& entry : file.entries) {
          // A text line has no place for a transcription, so it is dropped, while a comment is
          // kept by joining it to the translation. All lines are ready before WriteLines is
          // called.
          lines.push_back(wordlisttext::ExportLine({entry.word, {}, exchange::TranslationWithComment(entry)}));
        }
        wordlisttext::WriteLines(path, lines);
        return true;
      }
      case Kind::Kvtml:
      case Kind::Csv:
      case Kind::Tsv: {
        // The case labels admit three kinds, so what is neither Kvtml nor Csv must be Tsv. A new
        // kind added to these labels needs its own branch here.
        const auto format = kind == Kind::Kvtml ? formats::WriteFormat::Kvtml
                            : kind == Kind::Csv ? formats::WriteFormat::Csv
                                                : formats::WriteFormat::Tsv;
        // The title is OUT's file name without folder and extension: "lists/animals.csv" gives
        // "animals".
        formats::WriteWordFile(path, format, file.entries, std::filesystem::path(path).stem().string(),
                               file.language1, file.language2);
        return true;
      }
    }
  } catch (const FileError& e) {
    Report(e.what());
  }
  return false;
}

}  // namespace

int Convert(const Args& args) {
  if (args.size() != 2) return VerbUsage("convert");
  const auto in = KindOfName(args[0]);
  const auto out = KindOfName(args[1]);
  // Both names are checked before any file is opened, so an unsupported OUT ends the call without
  // reading IN.
  if (!in || !out) return VerbUsage("convert");
  WordFile file;
  if (!ReadEntries(args[0], *in, file)) return 1;
  // Replaced characters are reported but do not stop the conversion. The count is set only on the
  // text and word file route; .gls and .voc input leaves it untouched.
  if (file.replaced > 0) {
    std::cerr << file.replaced << " characters outside the code page were read as \"?\"\n";
  }
  return WriteEntries(args[1], *out, file) ? 0 : 1;
}

}  // namespace zelto::tool
