// What a word list's progress looks like on a given day, for the learner to
// see rather than guess: per exercise slot, how many entries are learnt, in
// progress or new and at which level, and for each of the next 30 days how
// many learnt entries the ageing at load takes back below learnt that day.
// The figures are read from a list file's bytes by the load's own rules
// (entries, ageing) and never change a file or the active list.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/Progress.h"
#include "core/store/Record.h"

namespace zelto::progress {

constexpr int kForecastDays = 30;

// One slot of a list as a load on the day sees it.
struct SlotFigures {
  int learnt = 0;      // score above 2 after ageing
  int inProgress = 0;  // score 1 or 2 after ageing
  int fresh = 0;       // score 0 after ageing
  std::array<int, kMaxLevel + 1> levels{};  // entries at level 0..3
  bool operator==(const SlotFigures&) const = default;
};

using SlotCounts = std::array<int, record::kSlotCount>;

struct ListFigures {
  // The header's language names (Windows-1251), the studied one first.
  std::string language1, language2;
  int entryCount = 0;
  std::array<SlotFigures, record::kSlotCount> bySlot{};
  // falling[n - 1][k]: the entries learnt in slot k as loaded on the day that
  // a load n days later finds unlearnt for the first time.
  std::array<SlotCounts, kForecastDays> falling{};
  bool operator==(const ListFigures&) const = default;
};

// The figures of a list file's content as a load at `now` (a date; only its
// day counts) would see it. None when a load would refuse the content.
std::optional<ListFigures> FiguresOfBytes(std::string_view bytes, double now);
// The same for the file at path; the file is only read. None when it cannot
// be read or a load would refuse it.
std::optional<ListFigures> FiguresOfFile(const std::string& path, double now);

// One catalogue row: its name and its list's figures, none when the list
// cannot be read (no file, a damaged file, a name that is not a file name).
struct CatalogueRowFigures {
  std::string name;
  std::optional<ListFigures> figures;
};

// Every catalogue row's figures, in the catalogue's order, the lists read
// from BaseDir/Data.
std::vector<CatalogueRowFigures> FiguresOfCatalogue(const std::string& baseDir,
                                                    const std::vector<std::string>& names, double now);

// The catalogue as a whole: the readable lists' entries and learnt counts
// added up.
struct CatalogueTotals {
  int lists = 0;        // readable lists
  int unreadable = 0;   // rows whose list could not be read
  int entries = 0;
  SlotCounts learnt{};
};
CatalogueTotals TotalsOf(const std::vector<CatalogueRowFigures>& rows);

// A count as a whole percentage of a total, rounded to the nearest (0 for
// an empty total). Shares of the same total shown side by side are rounded
// so that they add up to 100.
int PercentOf(int count, int total);
std::array<int, 3> PercentShares(const std::array<int, 3>& counts);

}  // namespace zelto::progress
