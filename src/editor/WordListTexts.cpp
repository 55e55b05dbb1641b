/*
 * Keeps the wording of the word list text window in one constant table, which TextOf reads by
 * using a WordListText value directly as the index.
 */
#include "editor/WordListTexts.h"

#include <iterator>

namespace zelto {

namespace {

// Entries stand in the order of WordListText. "Change font" appears twice on purpose: at index 4
// it is the button's caption, at index 7 its tooltip.
constexpr BiText kTexts[] = {
    Single(" Zelto - Word List - "),
    Single("Load Text"),
    Single("Save as Text"),
    Single("Add to Word List"),
    Single("Change font"),
    Single("Close"),
    Single("Save word list as a text"),
    Single("Change font"),
    Single("Text files (*.txt *.TXT)"),
    CountedSingle("%1 character that a word list cannot hold was replaced by \"?\".",
                  "%1 characters that a word list cannot hold were replaced by \"?\"."),
    Single("The word list was not saved as text.\n%1"),
    Single("The text was not loaded.\n%1"),
    Single("KVTML, CSV and TSV files (*.kvtml *.KVTML *.csv *.CSV *.tsv *.TSV)"),
    Single("KVTML files (*.kvtml *.KVTML)"),
    Single("CSV files (*.csv *.CSV)"),
    Single("TSV files (*.tsv *.TSV)"),
    CountedSingle("%1 entry was left out: a word list holds 999 entries.",
                  "%1 entries were left out: a word list holds 999 entries."),
    CountedSingle("%1 text was longer than a word list keeps and was cut to 128 characters.",
                  "%1 texts were longer than a word list keeps and were cut to 128 characters."),
    CountedSingle("%1 comment had no room after its translation and was left out.",
                  "%1 comments had no room after their translations and were left out."),
};
// Stops the build when an entry is missing or extra; two swapped entries still pass.
static_assert(std::size(kTexts) == static_cast<std::size_t>(WordListText::Count));

}  // namespace

// Count is no valid id, since it would index one past the last entry.
const BiText& TextOf(WordListText id) { return kTexts[static_cast<int>(id)]; }

}  // namespace zelto
