/*
 * Keeps the wording of the progress window in one table, built at compile time and read through
 * TextOf. The numbered markers are an agreement with the window code, which fills them in
 * ascending order with chained arg calls. A reworded text may move its markers about, but must
 * keep the same set of numbers in both languages.
 */
#include "progress/ProgressTexts.h"

#include <array>

namespace zelto {

namespace {

using T = ProgressText;

// The array is indexed by the enum value, and Count, being last, gives its size. The order of the
// set calls therefore does not matter, but a new id needs a call of its own: without one its place
// keeps a value-initialised BiText.
constexpr std::array<BiText, static_cast<std::size_t>(T::Count)> kTexts = [] {
  std::array<BiText, static_cast<std::size_t>(T::Count)> t{};
  // In the calls below, Counted takes the English singular and plural, then the Russian forms for
  // 1, 2 and 5, as in 1 слово, 2 слова, 5 слов.
  auto set = [&t](T id, BiText text) { t[static_cast<std::size_t>(id)] = text; };
  set(T::Title, Both("Zelto - Progress - %1", "Zelto - Прогресс - %1"));
  set(T::AsSaved, Both(" (as saved)", " (как сохранено)"));
  set(T::MainHint, Single("Back to main window"));
  set(T::CloseHint, Single("Close"));

  set(T::ExercisesHeading, Both("Exercises", "Тренировки"));
  set(T::Learnt, Both("learnt", "изучено"));
  set(T::InProgress, Both("in progress", "в работе"));
  set(T::New, Both("new", "новые"));
  set(T::Direction, Single("%1 --> %2"));
  set(T::SlotFigures, Single("%1 (%2%)  ·  %3 (%4%)  ·  %5 (%6%)"));
  set(T::SlotDescription, Both("%1 learnt (%2%), %3 in progress (%4%), %5 new (%6%); "
                               "at level 0: %7, level 1: %8, level 2: %9, level 3: %10",
                               "изучено %1 (%2%), в работе %3 (%4%), новых %5 (%6%); "
                               "на уровне 0: %7, 1: %8, 2: %9, 3: %10"));
  set(T::NoEntries, Both("no entries", "нет слов"));
  set(T::Unreadable, Both("The word list \"%1\" cannot be read.", "Упражнение \"%1\" не удаётся прочитать."));

  set(T::ForecastHeading, Both("Back for review in the next 30 days", "Вернутся за 30 дней"));
  set(T::ForecastName, Both("Reviews coming back, day by day", "Повторения по дням"));
  set(T::ForecastTotal, Counted("%1 review in 30 days", "%1 reviews in 30 days", "%1 повторение за 30 дней",
                                "%1 повторения за 30 дней", "%1 повторений за 30 дней"));
  set(T::ForecastPeak, Both("most on day %1", "больше всего в день %1"));
  set(T::NothingComesBack, Both("Nothing comes back in the next 30 days", "За 30 дней ничего не вернётся"));
  set(T::DayName, Both("Day %1, %2", "День %1, %2"));
  set(T::DayDescription, Counted("%1 review: %2", "%1 reviews: %2", "%1 повторение: %2", "%1 повторения: %2",
                                 "%1 повторений: %2"));
  set(T::DayNothing, Both("nothing comes back", "ничего не вернётся"));
  set(T::DaySlot, Single("%1 %2"));

  set(T::CatalogueHeading, Both("All word lists", "Все упражнения"));
  set(T::CatalogueLists, Counted("%1 list", "%1 lists", "%1 упражнение", "%1 упражнения", "%1 упражнений"));
  set(T::CatalogueEntries, Counted("%1 entry", "%1 entries", "%1 слово", "%1 слова", "%1 слов"));
  set(T::CatalogueUnreadable, Counted("%1 cannot be read", "%1 cannot be read", "%1 не читается",
                                      "%1 не читаются", "%1 не читаются"));
  set(T::CatalogueLearnt, Both("learnt:", "изучено:"));
  set(T::CatalogueName, Both("Word lists of the catalogue", "Упражнения каталога"));
  set(T::ChipDescription, Counted("%1 entry; learnt: %2", "%1 entries; learnt: %2", "%1 слово; изучено: %2",
                                  "%1 слова; изучено: %2", "%1 слов; изучено: %2"));
  set(T::ChipUnreadable, Both("cannot be read", "не удаётся прочитать"));
  set(T::ChipShown, Both("shown", "показано"));
  set(T::SlotShare, Single("%1 %2%"));
  return t;
}();

}  // namespace

// There is no range check, so Count must not be passed: it lies one past the last entry. The
// reference points into the static table and stays valid.
const BiText& TextOf(ProgressText id) { return kTexts[static_cast<std::size_t>(id)]; }

}  // namespace zelto
