// Load (with ageing) and save of a full 999-entry word list, and the progress
// figures of a catalogue of 100 such lists (target: under 200 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/SafeWrite.h"
#include "core/store/ProgressFigures.h"
#include "core/store/VocClassUnit.h"

namespace {

using zelto::TVoc;

struct FullList {
  FullList() : clock(46000.5), voc(clock) {
    dir = std::filesystem::temp_directory_path() / "zelto-bench";
    std::filesystem::create_directories(dir / "Data");
    voc.BaseDir = dir.string();
    voc.ListName = "Full";
    for (int i = 0; i < 999; ++i) {
      std::string word = "word" + std::to_string(100000 + i * 7919 % 100000);
      std::string transcription = "w3:d", translation = "slovo number " + std::to_string(i);
      voc.AddEntry(0, word, transcription, translation);
    }
    for (std::uint16_t i = 1; i <= voc.EntryCount; ++i) voc.SetScores(i, {1, 2, 3, 2, 1});
    clock.Set(46040.5);  // 40 days later: every slot decays at load
    voc.SaveToFile();
  }
  ~FullList() { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  zelto::FixedClock clock;
  TVoc voc;
};

void BM_LoadFullList(benchmark::State& state) {
  FullList list;
  for (auto _ : state) {
    benchmark::DoNotOptimize(list.voc.LoadFromFile());
  }
  state.counters["entries"] = list.voc.EntryCount;
}
BENCHMARK(BM_LoadFullList)->Unit(benchmark::kMicrosecond);

void BM_SaveFullList(benchmark::State& state) {
  FullList list;
  for (auto _ : state) list.voc.SaveToFile();
}
BENCHMARK(BM_SaveFullList)->Unit(benchmark::kMicrosecond);

// The save without the disk: the header update and the copy of the records.
void BM_SerialiseFullList(benchmark::State& state) {
  FullList list;
  for (auto _ : state) benchmark::DoNotOptimize(list.voc.SaveToBytes());
}
BENCHMARK(BM_SerialiseFullList)->Unit(benchmark::kMicrosecond);

void BM_AgeInMemory(benchmark::State& state) {
  FullList list;
  const std::string bytes = list.voc.SaveToBytes();
  for (auto _ : state) benchmark::DoNotOptimize(list.voc.LoadFromBytes(bytes));
}
BENCHMARK(BM_AgeInMemory)->Unit(benchmark::kMicrosecond);

// The progress window's reading of the whole catalogue: 100 lists of 999
// entries, each slot of each entry learnt at some level with a date that
// makes it fall within the forecast or not, read from the disk.
void BM_CatalogueProgress(benchmark::State& state) {
  FullList list;
  for (std::uint16_t i = 1; i <= list.voc.EntryCount; ++i) {
    list.voc.SetScores(i, {static_cast<std::uint16_t>(3 + i % 5), 4, 3, 5, static_cast<std::uint16_t>(i % 7)});
  }
  std::vector<std::string> names;
  for (int n = 0; n < 100; ++n) {
    // Every third entry's first slot changes a day earlier for each list, so
    // the lists' dates differ.
    list.clock.Set(46040.5 - n);
    for (std::uint16_t i = 1; i <= list.voc.EntryCount; i += 3) {
      auto scores = list.voc.GetScores(i);
      scores[0] = static_cast<std::uint16_t>(3 + n % 2);
      list.voc.SetScores(i, scores);
    }
    names.push_back("List" + std::to_string(n));
    zelto::WriteFileSafely(list.dir.string() + "/Data/" + names.back() + ".gls", list.voc.SaveToBytes());
  }
  int entries = 0;
  for (auto _ : state) {
    const auto rows = zelto::progress::FiguresOfCatalogue(list.dir.string(), names, 46045.5);
    entries = zelto::progress::TotalsOf(rows).entries;
    benchmark::DoNotOptimize(rows.data());
  }
  state.counters["lists"] = static_cast<double>(names.size());
  state.counters["entries"] = entries;
}
BENCHMARK(BM_CatalogueProgress)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
