// Other trainers' word files at full size: a 50,000-row CSV read from its
// file into a new vocabulary (the vocabulary window's import, which must
// take under a second), the same file's rows alone, and a word list of 999
// entries written as KVTML and read back.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/Cp1251.h"
#include "core/Settings.h"
#include "core/TextFile.h"
#include "core/exchange/Delimited.h"
#include "core/exchange/Stores.h"
#include "core/vocabulary/VocabularyTable.h"
#include "formats/Kvtml.h"
#include "formats/WordFiles.h"

namespace {

using namespace zelto;

// 50,000 rows as a spreadsheet saves them: a header, distinct words of
// Latin letters and some Cyrillic ones, translations in Cyrillic, one row
// in ten with a quoted comma, one in twenty with a quoted line break, and
// IPA transcriptions.
struct Data {
  Data() {
    dir = std::filesystem::temp_directory_path() / ("zelto-files-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Data");
    std::mt19937 rng(11);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::string text = "Word,Translation,Transcription\r\n";
    for (int row = 0; row < 50000; ++row) {
      std::string word;
      for (int i = pick(3, 9); i > 0; --i) word += static_cast<char>(pick('a', 'z'));
      if (pick(0, 9) == 0) word = cp1251::Decode(std::string(1, static_cast<char>(pick(0xE0, 0xFF)))) + word;
      word += std::to_string(row);
      std::string translation = "перевод " + std::to_string(row);
      if (row % 10 == 0) translation = "\"" + translation + ", ещё\"";
      if (row % 20 == 5) translation = "\"" + translation + "\r\nвторая строка\"";
      text += word + "," + translation + ",ˈwɜːd" + std::to_string(row % 7) + "\r\n";
    }
    csv = (dir / "words.csv").string();
    std::ofstream(csv, std::ios::binary) << text;
    bytes = text;
  }
  ~Data() { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  std::string csv;
  std::string bytes;
};

Data& TheData() {
  static Data data;
  return data;
}

void BM_Csv50000RowsIntoANewVocabulary(benchmark::State& state) {
  const Data& data = TheData();
  Settings settings;
  settings.Set(Settings::kVocabularyPath, (data.dir / "Data" / "Words.voc").string());
  VocabularyTable table(settings, data.dir.string());
  for (auto _ : state) {
    const auto read = formats::ReadWordFile(data.csv);
    const auto counts = exchange::AddToVocabulary(table, read.file.entries, true);
    benchmark::DoNotOptimize(counts);
    if (table.VocabularyCount() != VocabularyTable::kMaxEntries || counts.leftOut != 2) {
      state.SkipWithError("the vocabulary did not fill up as expected");
      break;
    }
  }
  state.counters["rows"] = 50000;
}
BENCHMARK(BM_Csv50000RowsIntoANewVocabulary)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Csv50000RowsParsedOnly(benchmark::State& state) {
  const Data& data = TheData();
  for (auto _ : state) {
    const auto file = exchange::ReadDelimited(data.bytes, data.csv);
    benchmark::DoNotOptimize(file.entries.data());
  }
}
BENCHMARK(BM_Csv50000RowsParsedOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Kvtml999EntriesWrittenAndRead(benchmark::State& state) {
  std::vector<exchange::Entry> entries;
  for (int i = 0; i < 999; ++i) {
    entries.push_back({"word" + std::to_string(i), "'w3:d", cp1251::Encode("слово " + std::to_string(i)).text, ""});
  }
  for (auto _ : state) {
    const std::string xml = formats::WriteKvtml(entries, "Words", "En", "Ru");
    const auto back = formats::ReadKvtml(xml, "words.kvtml");
    if (back.entries.size() != entries.size()) {
      state.SkipWithError("entries lost");
      break;
    }
  }
}
BENCHMARK(BM_Kvtml999EntriesWrittenAndRead)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
