// zelto-tool: the core's file formats and rules from the command line, for
// the learner's scripts and the tests: word lists dumped, scored, exported,
// imported and their progress summed up, vocabularies dumped, looked up in
// and filled, texts analysed, other trainers' word files converted. Not part
// of the program folder. `zelto-tool --help` lists the verbs (kVerbs below).
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Verbs.h"
#include "core/Clock.h"
#include "core/Cp1251.h"
#include "core/FileError.h"
#include "core/store/VocClassUnit.h"
#include "core/store/WordListText.h"

namespace {

using zelto::TVoc;

std::string Number(double value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc{} ? std::string(buffer, end) : "?";
}

template <typename T>
std::string JoinList(const T& values) {
  std::string out;
  for (const auto& v : values) {
    if (!out.empty()) out += ',';
    if constexpr (std::is_floating_point_v<std::decay_t<decltype(v)>>) {
      out += Number(v);
    } else {
      out += std::to_string(v);
    }
  }
  return out;
}


bool ParseInt(const std::string& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

// The options after a verb's fixed arguments, of which "--today DAY" (the
// day count the run takes as now) is the one known. False for any other.
bool ParseToday(const std::vector<std::string>& args, std::size_t from, std::optional<double>& today) {
  for (std::size_t i = from; i < args.size(); ++i) {
    if (args[i] != "--today" || i + 1 == args.size()) return false;
    const auto& text = args[++i];
    double day = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), day).ec != std::errc{}) return false;
    today = day;
  }
  return true;
}

// Loads a list as the program opens one, under its file name without the
// extension.
bool LoadList(TVoc& voc, const std::string& path) {
  return voc.LoadFromPath(path, std::filesystem::path(path).stem().string());
}

TVoc::MessageSink ToStderr() {
  return [](const std::string& m) { std::cerr << m << '\n'; };
}

// Sets one slot's score of entries FIRST..LAST as an exercise would (the
// slot's date stamped now, the level raised on reaching 3) and saves the
// file: for scripts that need a list in a given state of learning.
int GlsSetScores(const std::vector<std::string>& args) {
  int first = 0, last = 0, slot = 0, score = 0;
  if (args.size() != 5 || !ParseInt(args[1], first) || !ParseInt(args[2], last) || !ParseInt(args[3], slot) ||
      !ParseInt(args[4], score) || slot < 0 || slot > 4 || score < 0 || score > 65535) {
    return zelto::tool::VerbUsage("gls-set-scores");
  }
  zelto::SystemClock clock;
  TVoc voc(clock, ToStderr());
  if (!LoadList(voc, args[0])) return 1;
  for (int i = std::max(first, 1); i <= std::min<int>(last, voc.EntryCount); ++i) {
    auto scores = voc.GetScores(static_cast<std::uint16_t>(i));
    scores[static_cast<std::size_t>(slot)] = static_cast<std::uint16_t>(score);
    voc.SetScores(static_cast<std::uint16_t>(i), scores);
  }
  try {
    voc.SaveToPath(args[0]);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}

int GlsDump(const std::vector<std::string>& args) {
  std::optional<double> today;
  if (args.empty() || !ParseToday(args, 1, today)) return zelto::tool::VerbUsage("gls-dump");
  std::unique_ptr<zelto::Clock> clock = std::make_unique<zelto::SystemClock>();
  if (today) clock = std::make_unique<zelto::FixedClock>(*today);
  std::vector<std::string> messages;
  TVoc voc(*clock, [&messages](const std::string& m) { messages.push_back(m); });
  const bool loaded = LoadList(voc, args[0]);
  for (const auto& m : messages) std::cout << m << '\n';

  using zelto::cp1251::Decode;
  std::cout << "entry_count\t" << voc.EntryCount << '\n'
            << "language1\t" << Decode(voc.Language1) << '\n'
            << "language2\t" << Decode(voc.Language2) << '\n'
            << "reserved\t" << voc.ReservedValue << '\n'
            << "learnt\t" << JoinList(voc.LearntCount) << '\n';
  for (std::uint16_t i = 1; i <= voc.EntryCount; ++i) {
    const auto entry = voc.GetEntry(i);
    std::vector<int> levels;
    std::vector<double> dates;
    for (int k = 0; k < 5; ++k) {
      levels.push_back(voc.GetLevel(i, k));
      dates.push_back(voc.GetDate(i, k));
    }
    std::cout << i << '\t' << Decode(entry.word) << '\t' << Decode(entry.transcription) << '\t'
              << Decode(entry.translation) << '\t' << voc.GetEntryNumber(i) << '\t'
              << JoinList(voc.GetScores(i)) << '\t' << JoinList(levels) << '\t' << JoinList(dates)
              << '\n';
  }
  return loaded ? 0 : 1;
}

// The list as the word list text window saves it, byte for byte.
int ExportWordList(const std::vector<std::string>& args) {
  if (args.size() != 1) return zelto::tool::VerbUsage("export");
  zelto::SystemClock clock;
  TVoc voc(clock, ToStderr());
  if (!LoadList(voc, args[0])) return 2;
  const std::string text = zelto::wordlisttext::ExportText(zelto::wordlisttext::ExportLines(voc));
  std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
  return std::cout.flush() ? 0 : 1;
}

// The text's lines added to the list as the word list text window adds them,
// the result saved under another name.
int ImportWordList(const std::vector<std::string>& args) {
  std::optional<double> today;
  if (args.size() < 3 || !ParseToday(args, 3, today) || (today && !zelto::HasDayNumber(*today))) {
    return zelto::tool::VerbUsage("import");
  }
  // Added entries are stamped at noon of the day, well inside it, as one
  // added that day in the program would be; ageing at load only looks at
  // the day.
  zelto::SystemClock systemClock;
  zelto::FixedClock fixedClock(today ? zelto::DayNumber(*today) + 0.5 : 0.0);
  const zelto::Clock& clock = today ? static_cast<const zelto::Clock&>(fixedClock) : systemClock;
  TVoc voc(clock, ToStderr());
  if (!LoadList(voc, args[0])) return 2;

  namespace text = zelto::wordlisttext;
  text::ReadResult read;
  try {
    read = text::ReadLines(args[1]);
  } catch (const zelto::FileError& e) {
    std::cerr << e.what() << '\n';
    return 2;
  }
  if (read.replaced > 0) {
    std::cerr << read.replaced << " characters outside the code page were read as \"?\"\n";
  }
  const auto added = text::AddLines(voc, read.lines);
  if (added.refused > 0) std::cerr << added.refused << " entries refused: the word list is full\n";
  try {
    voc.SaveToPath(args[2]);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}

int Today(const std::vector<std::string>& args) {
  if (!args.empty()) return zelto::tool::VerbUsage("today");
  std::cout << Number(zelto::SystemClock().Now()) << '\n';
  return 0;
}

struct Verb {
  std::string_view name;
  std::string_view arguments;
  std::string_view summary;
  int (*run)(const std::vector<std::string>& args);
};

constexpr Verb kVerbs[] = {
    {"gls-dump", "FILE [--today DAY]", "print a word list as the program loads it (aged as on DAY)", GlsDump},
    {"gls-set-scores", "FILE FIRST LAST SLOT SCORE",
     "set a slot's score of entries FIRST..LAST as an exercise does; save", GlsSetScores},
    {"export", "FILE", "print a word list as the word list text window exports it", ExportWordList},
    {"import", "FILE TEXT OUT [--today DAY]",
     "add a text's lines to a word list as the text window does; save as OUT", ImportWordList},
    {"today", "", "print today as the program counts days (since 1899-12-30)", Today},
    {"progress", "FILE [--today DAY]", "print a word list's learnt counts and 30-day review forecast",
     zelto::tool::Progress},
    {"voc-dump", "FILE", "print a vocabulary's entries, one a line", zelto::tool::VocDump},
    {"voc-lookup", "FILE WORD", "print the entry the vocabulary window shows for WORD", zelto::tool::VocLookup},
    {"voc-import", "TXD OUT [--into VOCFILE]",
     "add word=translation lines to a new vocabulary (or VOCFILE's); save as OUT", zelto::tool::VocImport},
    {"analyze", "FILE [--phrases] [--no-words] [--mask MASKFILE] [--counters]",
     "print a text's frequency list as the analyzer makes it", zelto::tool::Analyze},
    {"convert", "IN OUT", "write IN's entries as OUT (.gls .voc .txt .txd .kvtml .csv .tsv)", zelto::tool::Convert},
};

// Every verb, one a line.
void PrintVerbs(std::ostream& out) {
  std::size_t width = std::string_view("--help").size();
  for (const Verb& verb : kVerbs) width = std::max(width, verb.name.size() + 1 + verb.arguments.size());
  // The longest arguments would push every summary far right; those run over.
  width = std::min<std::size_t>(width, 41);
  auto line = [&out, width](std::string call, std::string_view summary) {
    if (call.size() < width) call.resize(width, ' ');
    out << "  " << call << "  " << summary << '\n';
  };
  out << "usage: zelto-tool VERB [ARGUMENTS]\n\n";
  for (const Verb& verb : kVerbs) {
    std::string call(verb.name);
    if (!verb.arguments.empty()) call += " " + std::string(verb.arguments);
    line(call, verb.summary);
  }
  line("--help", "print this list");
}

int Usage() {
  PrintVerbs(std::cerr);
  return 2;
}

}  // namespace

int zelto::tool::VerbUsage(std::string_view verb) {
  for (const Verb& v : kVerbs) {
    if (v.name != verb) continue;
    std::cerr << "usage: zelto-tool " << v.name << (v.arguments.empty() ? "" : " ") << v.arguments << '\n'
              << "(zelto-tool --help lists every verb)\n";
    return 2;
  }
  return Usage();
}

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string_view command = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "--help" || command == "-h" || command == "help") {
    PrintVerbs(std::cout);
    return std::cout.flush() ? 0 : 1;
  }
  for (const Verb& verb : kVerbs) {
    if (verb.name == command) return verb.run(args);
  }
  std::cerr << "zelto-tool: unknown verb \"" << command << "\"\n";
  return Usage();
}
