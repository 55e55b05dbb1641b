// The learner's vocabulary: up to 49,998 entries (word, transcription,
// translation) in WordOrder, mirrored by a .voc file of 203-byte records,
// with a .bak copy taken at every load. The vocabulary window owns the one
// table; the word list editor, word capture and the analyzer use it through
// these operations.
//
// For a list view: VocabularyCount() rows, Word(i) for row i (AnsiString
// bytes; cp1251::Decode for display), HeaderLabel() for the title line. The
// results of the operations say which rows changed and what to select and
// scroll to; Revision() changes with every change of the entries, so a view
// can tell when to reload after operations that replace the whole table
// (load, import, create, and a save of an empty table, which stores "a").
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Cp1251.h"
#include "core/Settings.h"
#include "core/TextFile.h"
#include "core/vocabulary/VocabularyRecord.h"

namespace zelto {

struct VocabularyEntry {
  AnsiString word;
  AnsiString transcription;
  AnsiString translation;
  bool operator==(const VocabularyEntry&) const = default;
};

enum class AddOutcome {
  Ignored,   // the table is full or the word empty: nothing shown, nothing stored
  TooLong,   // the message was reported, nothing stored
  Inserted,  // a new row at index
  Replaced,  // the row at index now holds the new spelling and texts
};

struct AddResult {
  AddOutcome outcome = AddOutcome::Ignored;
  int index = -1;    // the row to select (Inserted, Replaced)
  int topLine = -1;  // the row to scroll to the top, or -1 to leave the list
};

struct DeleteResult {
  bool removed = false;
  int removedIndex = -1;
  int select = -1;  // the row to select afterwards, -1 for none
};

struct LookupResult {
  bool done = false;  // false: fewer than 2 entries, nothing changes
  int position = -1;  // the row to select
  int topLine = -1;   // the row to scroll to the top
};

struct ImportResult {
  bool read = false;  // false: the file could not be read (reported)
  int accepted = 0;   // lines stored (inserted or replacing an entry)
  int tooLong = 0;    // lines refused with the too-long message
  int leftOut = 0;    // entries not taken because the table was full (ImportEntries)
  std::size_t replacedCharacters = 0;  // characters the code page cannot hold, now "?"
  int select = -1;    // the last stored line's row, -1 when none was stored
  int topLine = -1;
};

class VocabularyTable {
 public:
  static constexpr int kSlotCount = 50001;    // the largest file that loads, in records
  static constexpr int kMaxEntries = 49998;   // insertion stops here
  static constexpr std::size_t kMaxWordLength = 35;
  static constexpr std::size_t kMaxTranscriptionLength = 35;
  static constexpr std::size_t kMaxTranslationLength = 125;
  static constexpr std::string_view kTooLongMessage = "Сократите длину фразы!";
  static constexpr std::string_view kCannotOpenMessage = "Cannot open Vocabulary";
  static constexpr std::string_view kDefaultFileName = "User.voc";

  // Receives the messages the operations report, in UTF-8.
  using MessageSink = std::function<void(const std::string& utf8)>;
  // A save of a table that is no copy of its file would lose entries: the
  // file's own, or, when the file holds nothing, its backup's, which the next
  // load (backing up the file just saved) would write over. Paths in UTF-8.
  struct ReplaceQuery {
    std::string path;        // the file the save writes
    std::string backupPath;  // empty, or the backup that alone holds entries
  };
  // Asks the learner whether the save may go ahead; true for yes.
  using ReplaceQuestion = std::function<bool(const ReplaceQuery& query)>;

  // Settings line 2 is the active vocabulary's path; baseDir is the folder
  // holding Data/. Nothing big is allocated until the table is first used.
  // Without a question, the answer is no.
  VocabularyTable(Settings& settings, std::string baseDir, MessageSink report = {},
                  ReplaceQuestion askReplace = {});
  ~VocabularyTable();
  VocabularyTable(const VocabularyTable&) = delete;
  VocabularyTable& operator=(const VocabularyTable&) = delete;

  // The row last inserted, clicked in the list (the window sets it) or
  // deleted. It may name a row that is gone (an import into a new table that
  // stores nothing leaves it as it was): check it against the count.
  int VocabularyIndex = 0;
  // The table differs from its file.
  bool VocabularyModified = false;
  // Set by the window once it has loaded the table.
  bool VocabularyLoaded = false;
  // The active vocabulary's file name without folder and extension, UTF-8.
  std::string VocabularyName;

  int VocabularyCount() const { return static_cast<int>(order_.size()); }
  // Texts of entry i (0 <= i < VocabularyCount()), valid until the next change.
  std::string_view Word(int i) const;
  std::string_view Transcription(int i) const;
  std::string_view Translation(int i) const;
  VocabularyEntry Entry(int i) const;

  // "User - 1250 wd." after loads, insertions, imports and creation;
  // "User - 1249 words" after a deletion. Empty before the first of them.
  const std::string& HeaderLabel() const { return headerLabel_; }
  std::uint64_t Revision() const { return revision_; }
  bool IsAllocated() const { return storage_ != nullptr; }

  // Settings line 2 (the default file while it is "0"), its .bak, the
  // default vocabulary BaseDir/Data/User.voc, and BaseDir/Data/name.voc.
  std::string FilePath() const;
  std::string BackupPath() const;
  std::string DefaultPath() const;
  std::string PathFor(std::string_view name) const;
  // A vocabulary of that name exists: creating it replaces the file at the
  // next save.
  bool VocabularyExists(std::string_view name) const;

  // Replaces the table with the file of settings line 2 and writes the
  // backup. A file that is missing, empty, unreadable, not a whole number of
  // records or above 50,001 records is not loaded: "Cannot open Vocabulary",
  // line 2 becomes the default file and the table the three placeholder
  // entries a, b, c. Those are marked modified and backed up only when
  // neither the default file nor its backup holds anything; a save of them,
  // changed or not, replaces a file with entries only when the learner says
  // so (see SaveVocabulary).
  bool LoadVocabulary();
  // The same without the backup, for readers that must leave files alone.
  bool LoadVocabularyWithoutBackup();

  // A vocabulary file read and made into entries away from any table, so
  // that the slow part of a load (tens of milliseconds for the largest
  // vocabulary, most of them the first touch of fresh memory) can run on
  // another thread while the table's own thread goes on answering.
  class Prepared;
  // Reads the file at path (UTF-8) into a Prepared; touches no table, no
  // settings and no other file, so any thread may call it.
  static std::unique_ptr<Prepared> Prepare(const std::string& path);
  // LoadVocabulary, taking the entries from prepared when it was read from
  // the file line 2 names now; otherwise (another file, or none) the file is
  // read here as LoadVocabulary reads it. Messages, settings and the backup
  // are as LoadVocabulary's either way.
  bool LoadVocabulary(std::unique_ptr<Prepared> prepared);
  // Writes the table to line 2's file when modified (an empty table first
  // becomes the one entry "a"). A failed write is reported naming the file
  // and the reason; the previous file stays, and so does the modified flag.
  // A table from a failed load replaces a file that holds entries, or is
  // saved where only the file's backup holds entries, only when the learner
  // answers yes; on no, the files stay, the table is left as it is but counts
  // as saved, and true is returned (nothing failed).
  bool SaveVocabulary();
  // The table did not come from line 2's file: a load failed (the
  // placeholder table, and whatever was done to it since), or an import
  // into a new vocabulary could not read its text. Cleared by a load, an
  // import into a new vocabulary, creation and a save the learner agreed to.
  bool FromFailedLoad() const { return fromFailedLoad_; }
  // Line 2's file holds something a save would replace: a file that is not
  // empty, or something that cannot be inspected.
  bool FileHoldsEntries() const;
  // The same for line 2's .bak file.
  bool BackupHoldsEntries() const;
  // Writes the table to the .bak file, whether modified or not; a link at
  // the .bak is replaced, never written through. Failures are reported, and
  // so is a .bak that the vocabulary's path leads to (a save would replace
  // it).
  bool BackupVocabulary();

  // Inserts at the word's place in WordOrder, or overwrites the entry with
  // the same word (the spelling given now wins). The texts are trimmed;
  // lengths above 35, 35 and 125 bytes report "Сократите длину фразы!".
  // Does nothing once 49,998 entries are held.
  AddResult AddVocabularyEntry(std::string_view word, std::string_view transcription,
                               std::string_view translation);
  // Removes the row selected in the list (any index; out of range does
  // nothing but mark the table modified).
  DeleteResult DeleteVocabularyEntry(int selectedIndex);
  // The nearest entry to a typed text: the first entry whose cut word is
  // not smaller, one back when it is not an exact match (never back from
  // rows 0 and 1), clamped to the table.
  LookupResult LookUpVocabulary(std::string_view text) const;
  // Adds every line word "=" translation of a text file (UTF-8 when valid,
  // else Windows-1251; CR LF, CR or LF line ends), into the current table
  // or into an emptied one. Too-long lines report one message each.
  ImportResult ImportVocabularyText(const std::string& path, bool intoNew);
  // Adds entries read from another trainer's file, in order, into the
  // current table or into an emptied one, as AddVocabularyEntry adds each
  // (the same word replaces an entry). The texts must be within the lengths
  // AddVocabularyEntry accepts. Once 49,998 entries are held the rest are
  // left out and counted, without a message.
  ImportResult ImportEntries(const std::vector<VocabularyEntry>& entries, bool intoNew);
  // Makes BaseDir/Data/name.voc the active vocabulary (written at the next
  // save), keeping the entries or starting from the one entry "a". A
  // modified table is saved to its own file first. False, with a message and
  // nothing changed, when the name cannot be a plain file name in Data/ or
  // that save fails.
  bool CreateVocabulary(std::string_view name, bool keepEntries);

  // The bytes a save writes: the records of every entry, or one record "a"
  // for an empty table.
  std::string SaveBytes() const;
  // Replaces the table with file content; false, with the table unchanged,
  // when the size is zero, not a whole number of records or above 50,001.
  bool LoadBytes(std::string_view bytes);

 private:
  struct Storage;
  using Id = std::uint16_t;

  void EnsureAllocated();
  // LoadBytes of the file's content; false when it cannot be read or loaded.
  bool LoadFile(const std::string& path, FileStamp& stamp);
  bool LoadWithoutBackup(std::unique_ptr<Prepared> prepared);
  bool WithBackup(bool loaded);
  void TakeEntriesOf(VocabularyTable& other);
  void Report(std::string_view message) const;
  void ClearEntries();
  void SetPlaceholders(int count);
  void SetHeaderLabel(bool afterDeletion);
  void StoreTexts(Id id, std::string_view word, std::string_view transcription,
                  std::string_view translation);
  void StoreKey(Id id);
  bool LinkBackup() const;
  bool BackupIsTheVocabulary() const;
  const vocabulary::RecordBytes& RecordAt(int i) const;
  Id NewId();

  // Keys: the word in WordOrder bytes and the range of its cut word.
  std::string_view Key(Id id) const;
  std::string_view CutKey(Id id) const;
  bool StopLess(Id id, std::string_view key) const;
  Id MaxStop(Id a, Id b) const;
  Id MinCut(Id a, Id b) const;
  int InsertPosition(std::string_view key) const;
  void InsertRow(int at, Id id);
  void RemoveRow(int at);
  void RebuildSearch();
  bool IsStrictlyOrdered() const;
  ImportResult FinishImport(ImportResult& result);
  void ImportLinesInBulk(const std::vector<std::string>& lines, ImportResult& result);
  void ImportEntriesInBulk(const std::vector<VocabularyEntry>& entries, ImportResult& result);
  void MergeAddedRows(std::vector<Id>& added, Id last, ImportResult& result);
  bool ProtectsDefaultFiles() const;

  Settings& settings_;
  std::string baseDir_;
  MessageSink report_;
  ReplaceQuestion askReplace_;
  bool fromFailedLoad_ = false;
  // The .bak held entries when the table came from a failed load: the
  // learner's, not a backup of that table.
  bool backupToKeep_ = false;
  std::string headerLabel_;
  std::uint64_t revision_ = 0;
  bool loadedAsWritten_ = false;  // the last file loaded needed no normalising
  FileStamp loadedStamp_;         // and which file it was
  std::unique_ptr<Storage> storage_;
  std::vector<Id> order_;   // the entries' records in table order
  std::vector<Id> free_;    // records given back by deletions
  int unused_ = 0;          // records from here on were never handed out since the last clearing
  // The search structures that give the literal linear scans' answers in
  // logarithmic time on any table, ordered or not: at row i, the record with
  // the largest word of rows 0..i (an empty word counts as above every
  // word, as it stops the insertion scan), and the record with the smallest
  // cut word of rows i..count-1. Both run monotonically.
  std::vector<Id> prefixMax_;
  std::vector<Id> suffixMin_;
};

class VocabularyTable::Prepared {
 private:
  friend class VocabularyTable;
  explicit Prepared(std::string path);
  std::string path_;
  bool read_ = false;  // the file was read, and its size is a table's
  FileStamp stamp_;
  Settings settings_;  // for entries_, which only loads bytes and never reads it
  VocabularyTable entries_;
};

}  // namespace zelto
