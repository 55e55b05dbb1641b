/*
 * Fits entries to the limits of two stores and counts what was lost on the way. StoredTexts merges
 * the comment into the translation for both. AddToWordList then adds entry by entry, while
 * AddToVocabulary cuts the texts first and hands them over in one batch. Both count losses per
 * entry and add them to the total just for entries the store took.
 */
#include "core/exchange/Stores.h"

#include <string_view>

#include "core/store/Record.h"
#include "core/vocabulary/WordOrder.h"

namespace zelto::exchange {

namespace {

// The cast matters: where char is signed, Cyrillic bytes of the code page are negative and would
// pass for blanks.
std::string_view Trimmed(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ') ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
  return text.substr(begin, end - begin);
}

AnsiString JoinedLines(std::string_view text) {
  AnsiString out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "; ";
    } else {
      out += text[i];
    }
  }
  return out;
}

// The text trimmed and cut to room bytes (trimmed again, as the store
// trims), the cut counted.
AnsiString Cut(std::string_view text, std::size_t room, int& cuts) {
  text = Trimmed(text);
  if (text.size() <= room) return AnsiString(text);
  ++cuts;
  // The cut can end on a blank, so the result may be shorter than room.
  return AnsiString(Trimmed(text.substr(0, room)));
}

}  // namespace

// Does not cut: a translation already over the room keeps its length and loses its comment, and
// the caller cuts it. counts may be null.
WordEntry StoredTexts(const Entry& entry, std::size_t translationRoom, bool keepLineBreaks, StoreCounts* counts) {
  auto lines = [&](const AnsiString& text) { return keepLineBreaks ? text : JoinedLines(text); };
  WordEntry stored{entry.word, entry.transcription, lines(entry.translation)};
  if (entry.comment.empty()) return stored;
  const AnsiString comment = lines(entry.comment);
  if (Trimmed(stored.translation).empty()) {
    stored.translation = comment;
    return stored;
  }
  // The parentheses and blank take 3 bytes: "bank" with "river" needs 4 + 3 + 5 = 12.
  const AnsiString joined = stored.translation + " (" + comment + ")";
  if (Trimmed(joined).size() <= translationRoom) {
    stored.translation = joined;
  } else if (counts != nullptr) {
    ++counts->commentsLeftOut;
  }
  return stored;
}

WordEntry ForWordList(const Entry& entry, StoreCounts* counts) {
  return StoredTexts(entry, record::kTextRoom, false, counts);
}

StoreCounts AddToWordList(TVoc& list, const std::vector<Entry>& entries) {
  StoreCounts counts;
  for (const auto& entry : entries) {
    if (list.EntryCount >= TVoc::kMaxEntries) {
      ++counts.leftOut;
      continue;
    }
    // Kept apart until AddEntry answers, so that an entry not stored adds no cuts or comments to
    // the totals.
    StoreCounts entryCounts;
    WordEntry texts = ForWordList(entry, &entryCounts);
    // AddEntry trims and keeps the first 128 bytes; the cut is counted here.
    for (const AnsiString* text : {&texts.word, &texts.transcription, &texts.translation}) {
      if (Trimmed(*text).size() > record::kTextRoom) ++entryCounts.cutTexts;
    }
    const auto at = list.AddEntry(0, texts.word, texts.transcription, texts.translation);
    if (at == TVoc::kListFull) {
      // An entry answered with kNotAdded is counted neither as taken nor as left out.
      ++counts.leftOut;
    } else if (at != TVoc::kNotAdded) {
      ++counts.taken;
      counts.cutTexts += entryCounts.cutTexts;
      counts.commentsLeftOut += entryCounts.commentsLeftOut;
    }
  }
  return counts;
}

StoreCounts AddToVocabulary(VocabularyTable& table, const std::vector<Entry>& entries, bool intoNew,
                            ImportResult* result) {
  std::vector<VocabularyEntry> fitted;
  // One set of counts per entry, at the same index, because it is not known before the import
  // which entries the table takes.
  std::vector<StoreCounts> perEntry(entries.size());
  fitted.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    StoreCounts& counts = perEntry[i];
    const WordEntry texts = StoredTexts(entries[i], VocabularyTable::kMaxTranslationLength, true, &counts);
    fitted.push_back({Cut(texts.word, VocabularyTable::kMaxWordLength, counts.cutTexts),
                      Cut(texts.transcription, VocabularyTable::kMaxTranscriptionLength, counts.cutTexts),
                      Cut(texts.translation, VocabularyTable::kMaxTranslationLength, counts.cutTexts)});
  }
  const ImportResult imported = table.ImportEntries(fitted, intoNew);
  StoreCounts counts;
  counts.taken = imported.accepted;
  counts.leftOut = imported.leftOut;
  // Every entry has a word, so those left out are the last ones.
  const std::size_t tookFrom = entries.size() - static_cast<std::size_t>(imported.leftOut);
  for (std::size_t i = 0; i < tookFrom; ++i) {
    counts.cutTexts += perEntry[i].cutTexts;
    counts.commentsLeftOut += perEntry[i].commentsLeftOut;
  }
  if (result != nullptr) *result = imported;
  return counts;
}

}  // namespace zelto::exchange
