// The analyzer on real English text: preparation plus list creation from the
// bytes of a file, words only and words with phrases, beside the literal
// implementation on a text small enough for it. The texts are built at run
// time from the plain-text documents the machine's packages install.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AnalyzerReference.h"
#include "core/analyzer/Analyzer.h"

namespace {

namespace fs = std::filesystem;
namespace an = zelto::analyzer;

bool IsProse(const fs::path& path) {
  const std::string name = path.filename().string();
  if (path.extension() == ".gz" || path.extension() == ".xz" || path.extension() == ".html") return false;
  return name == "copyright" || name.rfind("README", 0) == 0 || path.extension() == ".txt" ||
         path.parent_path() == "/usr/share/common-licenses";
}

// The license texts first, then the packages' copyright files and read-me
// texts, with Windows line ends, repeated when the machine has too little.
std::string EnglishText(std::size_t bytes) {
  static std::string corpus = [] {
    std::vector<fs::path> files;
    for (const char* root : {"/usr/share/common-licenses", "/usr/share/doc"}) {
      std::error_code error;
      for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && IsProse(it->path())) files.push_back(it->path());
      }
    }
    std::stable_sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
      const bool la = a.string().rfind("/usr/share/common-licenses", 0) == 0;
      const bool lb = b.string().rfind("/usr/share/common-licenses", 0) == 0;
      return la != lb ? la : a < b;
    });
    std::string text;
    for (const auto& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::ostringstream content;
      content << in.rdbuf();
      for (char c : content.str()) {
        if (c == '\n') text += '\r';
        text += c;
      }
      if (text.size() > (12u << 20)) break;
    }
    return text;
  }();
  if (corpus.empty()) return {};
  std::string text;
  while (text.size() < bytes) text += corpus.substr(0, bytes - text.size());
  return text;
}

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Analyze(benchmark::State& state, bool phrases, bool literal) {
  const std::string text = EnglishText(static_cast<std::size_t>(state.range(0)) * 1024);
  if (text.empty()) {
    state.SkipWithError("no texts on this machine");
    return;
  }
  std::size_t entries = 0;
  for (auto _ : state) {
    if (literal) {
      const auto prepared = zelto::reference::PrepareText(text);
      entries = zelto::reference::CreateWordList(prepared.prepared, true, phrases).list.size();
    } else {
      const auto prepared = an::PrepareText(text);
      entries = an::CreateWordList(prepared.prepared, true, phrases).list.size();
    }
  }
  state.counters["entries"] = static_cast<double>(entries);
  state.counters["peak_rss_mb"] = PeakRssMb();
}

void BM_Words(benchmark::State& state) { Analyze(state, false, false); }
void BM_WordsAndPhrases(benchmark::State& state) { Analyze(state, true, false); }
void BM_LiteralWords(benchmark::State& state) { Analyze(state, false, true); }
void BM_LiteralWordsAndPhrases(benchmark::State& state) { Analyze(state, true, true); }

// Sizes in KB.
BENCHMARK(BM_Words)->Arg(100)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordsAndPhrases)->Arg(100)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiteralWords)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LiteralWordsAndPhrases)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);
// Last, so that the peak resident size it reports is its own.
BENCHMARK(BM_WordsAndPhrases)->Name("BM_WordsAndPhrases10MB")->Arg(10240)->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
