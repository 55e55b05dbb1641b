// Words from another trainer's file into the word list or the vocabulary:
// what fits is taken, longer texts are cut to the room the store keeps,
// and the counts say what the learner should be told.
#pragma once

#include <cstddef>
#include <vector>

#include "core/exchange/WordFile.h"
#include "core/store/VocClassUnit.h"
#include "core/vocabulary/VocabularyTable.h"

namespace zelto::exchange {

struct StoreCounts {
  int taken = 0;            // entries stored, new or replacing one with the same word
  int leftOut = 0;          // entries a full store did not take
  int cutTexts = 0;         // texts longer than the store keeps, cut to their first bytes
  int commentsLeftOut = 0;  // comments the translation had no room left for
};

// The texts an entry is stored with in a store whose translation keeps
// translationRoom bytes: the comment goes after the translation in
// parentheses when both fit in that room together (trimmed), and is left
// out (counted) otherwise; a comment without a translation becomes the
// translation. Line breaks stay as CR LF when keepLineBreaks, else each
// becomes "; ".
WordEntry StoredTexts(const Entry& entry, std::size_t translationRoom, bool keepLineBreaks,
                      StoreCounts* counts = nullptr);

// The entries' texts as the word list's "Add to Word List" shows them
// before adding: word and translation with its comment.
WordEntry ForWordList(const Entry& entry, StoreCounts* counts = nullptr);

// Adds the entries in order through AddEntry, which cuts each text to 128
// bytes (counted here) and replaces an entry with the same word; entries
// the full list refuses are counted as left out.
StoreCounts AddToWordList(TVoc& list, const std::vector<Entry>& entries);

// Adds the entries to the vocabulary, into the current table or an emptied
// one (VocabularyTable::ImportEntries), with their texts cut to the lengths
// the vocabulary accepts (35, 35 and 125 bytes, trimmed) and line breaks
// kept in translations. Cuts and comments are counted for the entries the
// table took; once it holds 49,998 the rest are left out. The table's
// result (the row to select) goes to *result when given.
StoreCounts AddToVocabulary(VocabularyTable& table, const std::vector<Entry>& entries, bool intoNew,
                            ImportResult* result = nullptr);

}  // namespace zelto::exchange
