// The vocabulary at its full size of 49,998 entries: importing a 50,000-line
// text into a new vocabulary, lookup as the learner types, load and save.
// Each fast case has its literal counterpart (the step-by-step algorithms
// with an array move per insertion and a full scan per keystroke), run once
// on the same data after checking that both give the same table and rows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>
#include <string>
#include <vector>

#include "LiteralVocabulary.h"
#include "core/Cp1251.h"
#include "core/Settings.h"
#include "core/TextFile.h"
#include "core/vocabulary/VocabularyTable.h"

namespace {

using zelto::Settings;
using zelto::VocabularyTable;
using zelto::test::LiteralVocabulary;

// 50,000 lines in UTF-8: words of Latin letters in both cases, some with a
// note or an inner blank, some Cyrillic, repeats in other spellings, and now
// and then a line too long to take.
struct Data {
  Data() {
    dir = std::filesystem::temp_directory_path() / ("zelto-voc-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Data");
    std::mt19937 rng(7);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::string text;
    std::vector<std::string> seen;
    for (int line = 0; line < 50000; ++line) {
      std::string word;
      if (!seen.empty() && pick(0, 99) < 3) {
        word = zelto::cp1251::Decode(zelto::cp1251::ToUpper(zelto::cp1251::Encode(seen[static_cast<std::size_t>(pick(0, static_cast<int>(seen.size()) - 1))]).text));
      } else if (pick(0, 99) < 10) {
        for (int i = pick(3, 9); i > 0; --i) word += zelto::cp1251::Decode(std::string(1, static_cast<char>(pick(0xE0, 0xFF))));
      } else {
        for (int i = pick(3, 10); i > 0; --i) word += static_cast<char>(pick(0, 9) == 0 ? pick('A', 'Z') : pick('a', 'z'));
        if (pick(0, 9) == 0) word += " (n" + std::to_string(pick(0, 9)) + ")";
        if (pick(0, 19) == 0) word.insert(2, " ");
      }
      seen.push_back(word);
      if (pick(0, 499) == 0) word += std::string(40, 'x');
      text += word + "=" + "перевод " + std::to_string(line) + "\r\n";
      keys.push_back(word.substr(0, 8));
    }
    txd = (dir / "words.txd").string();
    std::ofstream(txd, std::ios::binary) << text;
    keys.resize(200);
  }
  ~Data() { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  std::string txd;
  std::vector<std::string> keys;  // typed a character at a time
};

Data& TheData() {
  static Data data;
  return data;
}

struct Table {
  Table() : table(settings, TheData().dir.string(), [this](const std::string&) { ++messages; }) {
    settings.Set(Settings::kVocabularyPath, (TheData().dir / "Data" / "Big.voc").string());
  }
  Settings settings;
  int messages = 0;
  VocabularyTable table;
};

LiteralVocabulary& LiteralImported() {
  static LiteralVocabulary literal = [] {
    LiteralVocabulary l;
    std::vector<std::string> lines;
    const auto text = zelto::ReadTextLines(TheData().txd);
    for (const auto& line : *text) lines.push_back(zelto::cp1251::Encode(line).text);
    l.Import(lines, true);
    return l;
  }();
  return literal;
}

bool SameTable(const VocabularyTable& t, const LiteralVocabulary& l) {
  if (t.VocabularyCount() != l.count) return false;
  for (int i = 0; i < l.count; ++i) {
    if (t.Word(i) != l.Word(i) || t.Translation(i) != l.Translation(i)) return false;
  }
  return true;
}

void BM_ImportTxdIntoNewVocabulary(benchmark::State& state) {
  Data& data = TheData();
  int count = 0, messages = 0;
  for (auto _ : state) {
    Table t;
    t.table.ImportVocabularyText(data.txd, true);
    count = t.table.VocabularyCount();
    messages = t.messages;
  }
  state.counters["entries"] = count;
  state.counters["messages"] = messages;
}
BENCHMARK(BM_ImportTxdIntoNewVocabulary)->Unit(benchmark::kMillisecond);

void BM_ImportTxdLiteral(benchmark::State& state) {
  Data& data = TheData();
  Table fast;
  fast.table.ImportVocabularyText(data.txd, true);
  for (auto _ : state) {
    LiteralVocabulary l;
    std::vector<std::string> lines;
    const auto text = zelto::ReadTextLines(data.txd);
    for (const auto& line : *text) lines.push_back(zelto::cp1251::Encode(line).text);
    l.Import(lines, true);
    if (!SameTable(fast.table, l) || l.messages != fast.messages) state.SkipWithError("tables differ");
    state.counters["entries"] = l.count;
  }
}
BENCHMARK(BM_ImportTxdLiteral)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every prefix of 200 words, one lookup per keystroke.
std::vector<std::string> Keystrokes() {
  std::vector<std::string> typed;
  for (const auto& key : TheData().keys) {
    for (std::size_t n = 1; n <= key.size(); ++n) typed.push_back(zelto::cp1251::Encode(key.substr(0, n)).text);
  }
  return typed;
}

void BM_LookUpPerKeystroke(benchmark::State& state) {
  Table t;
  t.table.ImportVocabularyText(TheData().txd, true);
  const auto typed = Keystrokes();
  LiteralVocabulary& literal = LiteralImported();
  for (const auto& key : typed) {
    if (t.table.LookUpVocabulary(key).position != literal.LookUp(key)) state.SkipWithError("rows differ");
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t.table.LookUpVocabulary(typed[i]));
    if (++i == typed.size()) i = 0;
  }
  state.counters["entries"] = t.table.VocabularyCount();
}
BENCHMARK(BM_LookUpPerKeystroke)->Unit(benchmark::kMicrosecond);

void BM_LookUpPerKeystrokeLiteral(benchmark::State& state) {
  LiteralVocabulary& literal = LiteralImported();
  const auto typed = Keystrokes();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(literal.LookUp(typed[i]));
    if (++i == typed.size()) i = 0;
  }
}
BENCHMARK(BM_LookUpPerKeystrokeLiteral)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Load and save of the full table: the safe write (temporary file, fsync,
// rename) included, and the load's backup too.
void BM_LoadVocabulary(benchmark::State& state) {
  Table t;
  t.table.ImportVocabularyText(TheData().txd, true);
  t.table.SaveVocabulary();
  for (auto _ : state) benchmark::DoNotOptimize(t.table.LoadVocabulary());
  state.counters["entries"] = t.table.VocabularyCount();
}
BENCHMARK(BM_LoadVocabulary)->Unit(benchmark::kMillisecond);

void BM_LoadVocabularyWithoutBackup(benchmark::State& state) {
  Table t;
  t.table.ImportVocabularyText(TheData().txd, true);
  t.table.SaveVocabulary();
  for (auto _ : state) benchmark::DoNotOptimize(t.table.LoadVocabularyWithoutBackup());
}
BENCHMARK(BM_LoadVocabularyWithoutBackup)->Unit(benchmark::kMillisecond);

void BM_LoadLiteral(benchmark::State& state) {
  Table t;
  t.table.ImportVocabularyText(TheData().txd, true);
  t.table.SaveVocabulary();
  for (auto _ : state) {
    LiteralVocabulary l;
    benchmark::DoNotOptimize(l.Load(*zelto::ReadFileBytes(t.table.FilePath())));
  }
}
BENCHMARK(BM_LoadLiteral)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SaveVocabulary(benchmark::State& state) {
  Table t;
  t.table.ImportVocabularyText(TheData().txd, true);
  for (auto _ : state) {
    t.table.VocabularyModified = true;
    benchmark::DoNotOptimize(t.table.SaveVocabulary());
  }
  state.counters["bytes"] = static_cast<double>(t.table.SaveBytes().size());
}
BENCHMARK(BM_SaveVocabulary)->Unit(benchmark::kMillisecond);

void BM_SaveBytes(benchmark::State& state) {
  Table t;
  t.table.ImportVocabularyText(TheData().txd, true);
  for (auto _ : state) benchmark::DoNotOptimize(t.table.SaveBytes());
}
BENCHMARK(BM_SaveBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
