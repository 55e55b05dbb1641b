#include "editor/WordListTexts.h"

#include <iterator>

namespace zelto {

namespace {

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
};
static_assert(std::size(kTexts) == static_cast<std::size_t>(WordListText::Count));

}  // namespace

const BiText& TextOf(WordListText id) { return kTexts[static_cast<int>(id)]; }

}  // namespace zelto
