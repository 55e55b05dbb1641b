/*
 * Computes learning statistics from the raw bytes of list files. FiguresOfBytes does the main
 * work: it ages each entry's slot scores to the given day, sorts them into learnt, in progress and
 * fresh, and asks FallingDay when a learnt slot will drop out. FiguresOfFile and
 * FiguresOfCatalogue feed it from disk, and TotalsOf sums the catalogue rows. The percentage
 * helpers work on plain counts and need none of the rest.
 */
#include "core/store/ProgressFigures.h"

#include <algorithm>
#include <numeric>

#include "core/FileNames.h"
#include "core/TextFile.h"
#include "core/store/ListBytes.h"

namespace zelto::progress {

namespace {

// The day (1..kForecastDays after the load's) on which a slot learnt at the
// load first falls below learnt, if it does within the forecast. The loss
// only grows on the day after each step of the table, so only those days
// are looked at.
std::optional<int> FallingDay(std::uint16_t score, int level, double daysAtLoad) {
  // A score of 5 at level 0, loaded on day 2, is still 4 on day 4 but 2 on day 10, so the answer
  // is 8. Each next day lies beyond the one before, so the loop ends and the result is at least 1.
  double days = daysAtLoad;
  while (const auto next = NextDecayDay(level, days)) {
    const double after = *next - daysAtLoad;
    if (after > kForecastDays) return std::nullopt;
    if (!IsLearnt(AgedScore(score, level, *next))) return static_cast<int>(after);
    days = *next;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ListFigures> FiguresOfBytes(std::string_view bytes, double now) {
  if (!listbytes::Loadable(bytes)) return std::nullopt;
  ListFigures figures;
  record::Bytes header;
  std::copy_n(listbytes::RecordAt(bytes, 0), record::kSize, header.begin());
  figures.language1 = record::Text(header, record::kHeaderLanguage1);
  figures.language2 = record::Text(header, record::kHeaderLanguage2);
  listbytes::ForEachEntry(bytes, [&](const std::uint8_t* source) {
    record::Bytes r;
    std::copy_n(source, record::kSize, r.begin());
    ++figures.entryCount;
    for (int k = 0; k < record::kSlotCount; ++k) {
      auto& slot = figures.bySlot[static_cast<std::size_t>(k)];
      const std::uint16_t score = record::Score(r, k);
      const int level = record::Level(r, k);
      // Counted whether learnt or not, and ageing leaves the level alone, so a slot's levels add
      // up to entryCount.
      ++slot.levels[static_cast<std::size_t>(level)];
      const auto days = DaysSince(record::Date(r, k), now);
      // At level 0 after 10 days the loss is 1 + 2, so a score of 4 becomes 1 and counts as in
      // progress.
      const std::uint16_t aged = days ? AgedScore(score, level, *days) : score;
      if (IsLearnt(aged)) {
        ++slot.learnt;
        if (!days) continue;  // a slot without a day never decays
        // Passes the stored score, not the aged one: the decay table gives the whole loss since
        // the slot's date, and the aged score would lose points twice.
        if (const auto n = FallingDay(score, level, *days)) {
          ++figures.falling[static_cast<std::size_t>(*n - 1)][static_cast<std::size_t>(k)];
        }
      } else if (aged > 0) {
        ++slot.inProgress;
      } else {
        ++slot.fresh;
      }
    }
  });
  return figures;
}

std::optional<ListFigures> FiguresOfFile(const std::string& path, double now) {
  const auto bytes = ReadFileBytes(path, listbytes::kMaxBytes);
  if (!bytes) return std::nullopt;
  return FiguresOfBytes(*bytes, now);
}

std::vector<CatalogueRowFigures> FiguresOfCatalogue(const std::string& baseDir,
                                                    const std::vector<std::string>& names, double now) {
  std::vector<CatalogueRowFigures> rows;
  rows.reserve(names.size());
  for (const auto& name : names) {
    CatalogueRowFigures row{name, std::nullopt};
    // A name that fails the check never becomes a path; its row is kept without figures, so rows
    // still match names one to one.
    if (IsPlainFileName(name, ".gls")) row.figures = FiguresOfFile(DataPath(baseDir, name + ".gls"), now);
    rows.push_back(std::move(row));
  }
  return rows;
}

CatalogueTotals TotalsOf(const std::vector<CatalogueRowFigures>& rows) {
  CatalogueTotals totals;
  for (const auto& row : rows) {
    if (!row.figures) {
      ++totals.unreadable;
      continue;
    }
    ++totals.lists;
    totals.entries += row.figures->entryCount;
    for (std::size_t k = 0; k < totals.learnt.size(); ++k) totals.learnt[k] += row.figures->bySlot[k].learnt;
  }
  return totals;
}

int PercentOf(int count, int total) {
  if (total <= 0) return 0;
  // Adding half the total before dividing rounds halves up: 1 of 8 is 208 / 16, which gives 13.
  // The long long factors keep the products from overflowing int.
  return static_cast<int>((200LL * count + total) / (2LL * total));
}

std::array<int, 3> PercentShares(const std::array<int, 3>& counts) {
  const long long total = std::accumulate(counts.begin(), counts.end(), 0LL);
  std::array<int, 3> shares{};
  if (total <= 0) return shares;
  // Largest remainder: each share rounded down, the points still missing to
  // 100 going to the largest remainders (the earlier share on a tie).
  std::array<long long, 3> remainders{};
  int given = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    shares[i] = static_cast<int>(100LL * counts[i] / total);
    remainders[i] = 100LL * counts[i] % total;
    given += shares[i];
  }
  std::array<std::size_t, 3> order = {0, 1, 2};
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
  // Three remainders, each below the total, leave at most 2 points to hand out. Counts 1, 1, 4
  // give 16, 16, 66 with equal remainders, so the first two gain one: 17, 17, 66.
  for (std::size_t i = 0; given < 100 && i < 3; ++i, ++given) ++shares[order[i]];
  return shares;
}

}  // namespace zelto::progress
