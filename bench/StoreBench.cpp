// Load (with ageing) and save of a full 999-entry word list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/Clock.h"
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

}  // namespace

BENCHMARK_MAIN();
