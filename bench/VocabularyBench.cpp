// The vocabulary at its full size of 49,998 entries: importing a 50,000-line
// text into a new vocabulary, lookup as the learner types, insertion and
// deletion, load and save.
// Each fast case has its literal counterpart (the step-by-step algorithms
// with an array move per insertion and a full scan per keystroke), run once
// on the same data after checking that both give the same table and rows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>

#include <unistd.h>
#include <string>
#include <vector>

#include "LiteralVocabulary.h"
#include "core/Cp1251.h"
#include "core/Settings.h"
#include "core/TextFile.h"
#include "core/vocabulary/VocabularyTable.h"
#include "core/vocabulary/WordOrder.h"

namespace {

using zelto::Settings;
using zelto::VocabularyTable;
using zelto::test::LiteralVocabulary;

// 50,000 lines in UTF-8 that fill a new vocabulary to its 49,998 entries:
// distinct words of Latin letters in both cases, some with a note or an
// inner blank, some Cyrillic; one line repeats an earlier word in capitals
// and one is too long to take.
struct Data {
  Data() {
    dir = std::filesystem::temp_directory_path() / ("zelto-voc-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Data");
    std::mt19937 rng(7);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::set<std::string> keysSeen;
    std::vector<std::string> words;
    while (words.size() < 49998) {
      std::string word;
      if (pick(0, 99) < 10) {
        for (int i = pick(3, 9); i > 0; --i) word += static_cast<char>(pick(0xE0, 0xFF));
      } else {
        for (int i = pick(3, 10); i > 0; --i) word += static_cast<char>(pick(0, 9) == 0 ? pick('A', 'Z') : pick('a', 'z'));
        if (pick(0, 9) == 0) word += " (n" + std::to_string(pick(0, 9)) + ")";
        if (pick(0, 19) == 0) word.insert(2, " ");
      }
      if (keysSeen.insert(zelto::vocabulary::OrderKey(word)).second) words.push_back(word);
    }
    words.insert(words.begin() + 20000, zelto::cp1251::ToUpper(words[100]));
    words.insert(words.begin() + 30000, std::string(40, 'x'));
    std::string text;
    for (std::size_t line = 0; line < words.size(); ++line) {
      text += zelto::cp1251::Decode(words[line]) + "=перевод " + std::to_string(line) + "\r\n";
    }
    for (std::size_t i = 0; i < 200; ++i) keys.push_back(zelto::cp1251::Decode(words[i * 211].substr(0, 8)));
    txd = (dir / "words.txd").string();
    std::ofstream(txd, std::ios::binary) << text;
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

std::vector<std::string> LiteralLines() {
  std::vector<std::string> lines;
  const auto text = zelto::ReadTextLines(TheData().txd);
  for (const auto& line : *text) lines.push_back(zelto::cp1251::Encode(line).text);
  return lines;
}

// The literal import is run once: timed when its benchmark runs, and
// reused by the literal lookups.
std::unique_ptr<LiteralVocabulary> gLiteral;

LiteralVocabulary& LiteralImported() {
  if (!gLiteral) {
    gLiteral = std::make_unique<LiteralVocabulary>();
    gLiteral->Import(LiteralLines(), true);
  }
  return *gLiteral;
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
  Table fast;
  fast.table.ImportVocabularyText(TheData().txd, true);
  for (auto _ : state) {
    gLiteral = std::make_unique<LiteralVocabulary>();
    gLiteral->Import(LiteralLines(), true);
  }
  if (!SameTable(fast.table, *gLiteral) || gLiteral->messages != fast.messages) state.SkipWithError("tables differ");
  state.counters["entries"] = gLiteral->count;
  state.counters["messages"] = gLiteral->messages;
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

// Insertion and deletion one below the full size: each word is an entry's
// word with a note (so it shares that entry's cut word) or with a phrase
// added, spread over the table. One operation is timed; the other, which
// puts the table back, is not.
std::vector<std::string> WordsToInsert(const VocabularyTable& table) {
  std::vector<std::string> words;
  for (int i = 0; i < 200; ++i) {
    const std::string word(table.Word((i * 249) % table.VocabularyCount()));
    words.push_back(word + (i % 2 == 0 ? "(z)" : " zz"));
  }
  return words;
}

struct NearlyFullTable : Table {
  NearlyFullTable() {
    table.ImportVocabularyText(TheData().txd, true);
    table.DeleteVocabularyEntry(0);
    words = WordsToInsert(table);
  }
  std::vector<std::string> words;
};

void BM_InsertNearFullSize(benchmark::State& state) {
  NearlyFullTable t;
  std::size_t i = 0;
  for (auto _ : state) {
    const auto added = t.table.AddVocabularyEntry(t.words[i], "", "x");
    state.PauseTiming();
    if (added.outcome != zelto::AddOutcome::Inserted) state.SkipWithError("not inserted");
    t.table.DeleteVocabularyEntry(added.index);
    if (++i == t.words.size()) i = 0;
    state.ResumeTiming();
  }
  state.counters["entries"] = t.table.VocabularyCount() + 1;
}
BENCHMARK(BM_InsertNearFullSize)->Unit(benchmark::kMicrosecond);

void BM_DeleteNearFullSize(benchmark::State& state) {
  NearlyFullTable t;
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto added = t.table.AddVocabularyEntry(t.words[i], "", "x");
    if (added.outcome != zelto::AddOutcome::Inserted) state.SkipWithError("not inserted");
    if (++i == t.words.size()) i = 0;
    state.ResumeTiming();
    benchmark::DoNotOptimize(t.table.DeleteVocabularyEntry(added.index));
  }
}
BENCHMARK(BM_DeleteNearFullSize)->Unit(benchmark::kMicrosecond);

// The literal insertion and deletion of the same words, both timed, after
// checking that they land on the same rows and leave the same lookups.
void BM_InsertAndDeleteLiteral(benchmark::State& state) {
  NearlyFullTable t;
  LiteralVocabulary literal = LiteralImported();
  literal.Delete(0);
  for (std::size_t w = 0; w < t.words.size(); ++w) {
    const std::string& word = t.words[w];
    // Every fourth word is looked up too: the literal lookup scans it all.
    auto sameLookup = [&] { return w % 4 != 0 || t.table.LookUpVocabulary(word).position == literal.LookUp(word); };
    const auto added = t.table.AddVocabularyEntry(word, "", "x");
    literal.Add(word, "", "x");
    if (added.index != literal.index || !sameLookup()) state.SkipWithError("rows differ");
    t.table.DeleteVocabularyEntry(added.index);
    literal.Delete(literal.index);
    if (!sameLookup()) state.SkipWithError("rows differ");
  }
  std::size_t i = 0;
  for (auto _ : state) {
    literal.Add(t.words[i], "", "x");
    literal.Delete(literal.index);
    if (++i == t.words.size()) i = 0;
  }
}
BENCHMARK(BM_InsertAndDeleteLiteral)->Unit(benchmark::kMicrosecond)->Iterations(200);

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
