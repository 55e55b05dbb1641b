/*
 * Picks the noun form by remainders; the teens are tested before the last digit, so Russian 112
 * gives Many although it ends in 2.
 */
#include "core/CountForms.h"

namespace zelto {

CountForm CountFormOf(std::uint64_t count, int interfaceLanguage) {
  if (interfaceLanguage != 1) return count == 1 ? CountForm::One : CountForm::Many;
  const std::uint64_t lastTwo = count % 100;
  if (lastTwo >= 11 && lastTwo <= 14) return CountForm::Many;
  const std::uint64_t last = count % 10;
  if (last == 1) return CountForm::One;
  if (last >= 2 && last <= 4) return CountForm::Few;
  return CountForm::Many;
}

}  // namespace zelto
