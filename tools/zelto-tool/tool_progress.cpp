// zelto-tool progress FILE [--today DAY]
//
// Prints, for the list as a load on DAY (a day count, as gls-dump takes it;
// now without it) sees it, five lines
//   slot <k> <learnt> <in progress> <new> <level 0> <level 1> <level 2> <level 3>
// and thirty lines
//   day <n> <c0> <c1> <c2> <c3> <c4>
// where ck counts the entries learnt in slot k on DAY that a load n days
// later finds unlearnt for the first time. Fields are separated by tabs.
#include "Verbs.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>

#include "core/Clock.h"
#include "core/store/ProgressFigures.h"

namespace zelto::tool {

namespace {

std::optional<double> ParseDay(const std::string& text) {
  double day = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), day);
  if (error != std::errc{} || end != text.data() + text.size() || !HasDayNumber(day)) return std::nullopt;
  return day;
}

}  // namespace

int Progress(const Args& args) {
  std::optional<double> today;
  if (args.size() == 3 && args[1] == "--today") {
    today = ParseDay(args[2]);
    if (!today) return VerbUsage("progress");
  } else if (args.size() != 1) {
    return VerbUsage("progress");
  }
  const double now = today ? *today : SystemClock().Now();
  const auto figures = progress::FiguresOfFile(args[0], now);
  if (!figures) {
    // The load's own message, under the list's name.
    std::cerr << "Cannot open file  " << std::filesystem::path(args[0]).stem().string() << '\n';
    return 1;
  }
  for (std::size_t k = 0; k < figures->bySlot.size(); ++k) {
    const auto& slot = figures->bySlot[k];
    std::cout << "slot\t" << k << '\t' << slot.learnt << '\t' << slot.inProgress << '\t' << slot.fresh;
    for (int level : slot.levels) std::cout << '\t' << level;
    std::cout << '\n';
  }
  for (std::size_t n = 0; n < figures->falling.size(); ++n) {
    std::cout << "day\t" << n + 1;
    for (int count : figures->falling[n]) std::cout << '\t' << count;
    std::cout << '\n';
  }
  return std::cout.flush() ? 0 : 1;
}

}  // namespace zelto::tool
