/*
 * Fills word lists held in memory and measures how even a set of counts is. Entries go into the
 * list through Add, and score changes read an entry's whole score set, alter one slot and write it
 * back.
 */
#include "ExerciseList.h"

#include <cstdio>

namespace zelto::test {

ExerciseList::ExerciseList() = default;

std::string ExerciseList::Numbered(char prefix, int i) {
  // The width of three is a minimum, so 1000 gives "w1000", which no longer sorts in number order.
  // Any int fits in 16 bytes.
  char text[16];
  std::snprintf(text, sizeof text, "%c%03d", prefix, i);
  return text;
}

void ExerciseList::AddNumbered(int count) {
  for (int i = 1; i <= count; ++i) Add(Numbered('w', i), Numbered('s', i), Numbered('t', i));
}

std::uint16_t ExerciseList::Add(std::string word, std::string transcription,
                                std::string translation) {
  return list.AddEntry(0, word, transcription, translation);
}

void ExerciseList::SetScore(std::uint16_t entry, int slot, std::uint16_t score) {
  Scores scores = list.GetScores(entry);
  scores[static_cast<std::size_t>(slot)] = score;
  list.SetScores(entry, scores);
}

void ExerciseList::Learn(int slot, std::initializer_list<std::uint16_t> entries) {
  for (const auto entry : entries) SetScore(entry, slot, 3);
}

std::uint16_t ExerciseList::Score(std::uint16_t entry, int slot) const {
  return list.GetScores(entry)[static_cast<std::size_t>(slot)];
}

double ChiSquare(const std::vector<int>& counts) {
  double total = 0;
  for (const int c : counts) total += c;
  // For {8, 12} the expected count is 10 and the result is 0.4 + 0.4 = 0.8.
  const double expected = total / static_cast<double>(counts.size());
  double chi = 0;
  for (const int c : counts) chi += (c - expected) * (c - expected) / expected;
  return chi;
}

}  // namespace zelto::test
