#include "core/vocabulary/VocabularyTable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "core/FileError.h"
#include "core/FileNames.h"
#include "core/SafeWrite.h"
#include "core/TextFile.h"
#include "core/vocabulary/WordOrder.h"

namespace zelto {

using vocabulary::CompareBytes;
using vocabulary::RecordBytes;

namespace {

struct Placeholder {
  std::string_view word;
  std::string_view translation;
};
constexpr std::array<Placeholder, 3> kPlaceholders = {{
    {"a", "first letter of alphabet"},
    {"b", "second letter of alphabet"},
    {"c", "third letter of alphabet"},
}};

// The file name of a path without folder and extension.
std::string NameOf(std::string_view path) {
  const auto slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.find_last_of('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

// The path with the file name's extension replaced by .bak.
std::string BackupOf(std::string_view path) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  std::string backup(path);
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
    backup.resize(dot);
  }
  return backup + ".bak";
}

// Two paths name the same directory entry: the same name in the same folder,
// however the folders are spelt.
bool SameEntry(const std::string& a, const std::string& b) {
  auto entry = [](const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    char* real = ::realpath(folder.c_str(), nullptr);
    if (!real) return path;
    std::string resolved = std::string(real) + "/" + name;
    std::free(real);
    return resolved;
  };
  return entry(a) == entry(b);
}

// Anything at the path that may be the learner's: a non-empty file, or
// something that cannot be inspected.
bool HoldsData(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno != ENOENT && errno != ENOTDIR;
  return !S_ISREG(st.st_mode) || st.st_size > 0;
}

}  // namespace

struct VocabularyTable::Storage {
  struct Key {
    std::uint8_t length;
    std::uint8_t cutBegin;
    std::uint8_t cutEnd;
    char bytes[vocabulary::kWord.room];
  };
  std::array<RecordBytes, kSlotCount> records;
  std::array<Key, kSlotCount> keys;
};

VocabularyTable::VocabularyTable(Settings& settings, std::string baseDir, MessageSink report,
                                 ReplaceQuestion askReplace)
    : settings_(settings),
      baseDir_(std::move(baseDir)),
      report_(std::move(report)),
      askReplace_(std::move(askReplace)) {}

VocabularyTable::~VocabularyTable() = default;

void VocabularyTable::EnsureAllocated() {
  if (storage_) return;
  // Left unfilled: a record and its key are written before a row names them,
  // and the untouched pages of a small vocabulary then cost no memory.
  storage_.reset(new Storage);
  order_.reserve(kSlotCount);
  prefixMax_.reserve(kSlotCount);
  suffixMin_.reserve(kSlotCount);
  ClearEntries();
}

void VocabularyTable::Report(std::string_view message) const {
  if (report_) report_(std::string(message));
}

// ---------------------------------------------------------------------------
// Entries

const RecordBytes& VocabularyTable::RecordAt(int i) const {
  return storage_->records[order_.at(static_cast<std::size_t>(i))];
}

std::string_view VocabularyTable::Word(int i) const { return FieldText(RecordAt(i), vocabulary::kWord); }
std::string_view VocabularyTable::Transcription(int i) const {
  return FieldText(RecordAt(i), vocabulary::kTranscription);
}
std::string_view VocabularyTable::Translation(int i) const {
  return FieldText(RecordAt(i), vocabulary::kTranslation);
}
VocabularyEntry VocabularyTable::Entry(int i) const {
  return {AnsiString(Word(i)), AnsiString(Transcription(i)), AnsiString(Translation(i))};
}

void VocabularyTable::ClearEntries() {
  order_.clear();
  prefixMax_.clear();
  suffixMin_.clear();
  free_.clear();
  unused_ = 0;
  ++revision_;
}

VocabularyTable::Id VocabularyTable::NewId() {
  if (free_.empty()) return static_cast<Id>(unused_++);
  const Id id = free_.back();
  free_.pop_back();
  return id;
}

void VocabularyTable::StoreTexts(Id id, std::string_view word, std::string_view transcription,
                                 std::string_view translation) {
  auto& r = storage_->records[id];
  SetFieldText(r, vocabulary::kWord, word);
  SetFieldText(r, vocabulary::kTranscription, transcription);
  SetFieldText(r, vocabulary::kTranslation, translation);
  StoreKey(id);
}

void VocabularyTable::StoreKey(Id id) {
  const std::string_view stored = FieldText(storage_->records[id], vocabulary::kWord);
  auto& key = storage_->keys[id];
  key.length = static_cast<std::uint8_t>(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    key.bytes[i] = static_cast<char>(vocabulary::OrderByte(static_cast<std::uint8_t>(stored[i])));
  }
  // The order bytes keep "(", blanks and control characters as they are,
  // so the cut word's place is the same in the word and in its key.
  const std::string_view cut = vocabulary::CutWord(stored);
  key.cutBegin = static_cast<std::uint8_t>(cut.empty() ? 0 : cut.data() - stored.data());
  key.cutEnd = static_cast<std::uint8_t>(key.cutBegin + cut.size());
}

void VocabularyTable::SetPlaceholders(int count) {
  EnsureAllocated();
  ClearEntries();
  for (int i = 0; i < count; ++i) {
    const Id id = NewId();
    StoreTexts(id, kPlaceholders[static_cast<std::size_t>(i)].word, "",
               kPlaceholders[static_cast<std::size_t>(i)].translation);
    order_.push_back(id);
  }
  RebuildSearch();
}

void VocabularyTable::SetHeaderLabel(bool afterDeletion) {
  headerLabel_ = VocabularyName + " - " + std::to_string(VocabularyCount()) + (afterDeletion ? " words" : " wd.");
}

// ---------------------------------------------------------------------------
// Search structures

std::string_view VocabularyTable::Key(Id id) const {
  const auto& k = storage_->keys[id];
  return {k.bytes, k.length};
}

std::string_view VocabularyTable::CutKey(Id id) const {
  const auto& k = storage_->keys[id];
  return {k.bytes + k.cutBegin, static_cast<std::size_t>(k.cutEnd - k.cutBegin)};
}

// The insertion scan passes a row while its word is smaller than the key and
// stops at an empty word.
bool VocabularyTable::StopLess(Id id, std::string_view key) const {
  const std::string_view k = Key(id);
  return !k.empty() && CompareBytes(k, key) < 0;
}

VocabularyTable::Id VocabularyTable::MaxStop(Id a, Id b) const {
  if (Key(a).empty()) return a;
  if (Key(b).empty()) return b;
  return CompareBytes(Key(a), Key(b)) >= 0 ? a : b;
}

VocabularyTable::Id VocabularyTable::MinCut(Id a, Id b) const {
  return CompareBytes(CutKey(a), CutKey(b)) <= 0 ? a : b;
}

void VocabularyTable::RebuildSearch() {
  const std::size_t n = order_.size();
  prefixMax_.resize(n);
  suffixMin_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    prefixMax_[i] = i == 0 ? order_[0] : MaxStop(prefixMax_[i - 1], order_[i]);
  }
  for (std::size_t i = n; i-- > 0;) {
    suffixMin_[i] = i + 1 == n ? order_[i] : MinCut(order_[i], suffixMin_[i + 1]);
  }
}

int VocabularyTable::InsertPosition(std::string_view key) const {
  const auto it = std::partition_point(prefixMax_.begin(), prefixMax_.end(),
                                       [&](Id id) { return StopLess(id, key); });
  return static_cast<int>(it - prefixMax_.begin());
}

// Every structure entry is exactly what RebuildSearch would make of its
// neighbour and its row, record for record (ties go to the earlier row). So
// an update may stop at the first entry that comes out as the same record:
// all entries beyond it were made from that record and stay right. Stopping
// at an entry that only compares equal would leave entries beyond it naming
// a record that is no longer there, or that is reused for another word.

// A row goes in where the prefix maxima first reach its word, so the maximum
// there is the new word itself and every later maximum stays what it was.
// The suffix minima change before the row until one comes out as it was.
void VocabularyTable::InsertRow(int at, Id id) {
  const auto k = static_cast<std::size_t>(at);
  order_.insert(order_.begin() + at, id);
  prefixMax_.insert(prefixMax_.begin() + at, id);
  suffixMin_.insert(suffixMin_.begin() + at, id);
  const std::size_t n = order_.size();
  for (std::size_t i = k + 1; i-- > 0;) {
    const Id v = i + 1 == n ? order_[i] : MinCut(order_[i], suffixMin_[i + 1]);
    if (i < k && v == suffixMin_[i]) break;
    suffixMin_[i] = v;
  }
}

// The removed record is never the result of a recomputation, so every entry
// that named it is replaced before the update can stop.
void VocabularyTable::RemoveRow(int at) {
  const auto k = static_cast<std::size_t>(at);
  order_.erase(order_.begin() + at);
  prefixMax_.erase(prefixMax_.begin() + at);
  suffixMin_.erase(suffixMin_.begin() + at);
  const std::size_t n = order_.size();
  for (std::size_t i = k; i < n; ++i) {
    const Id v = i == 0 ? order_[0] : MaxStop(prefixMax_[i - 1], order_[i]);
    if (v == prefixMax_[i]) break;
    prefixMax_[i] = v;
  }
  for (std::size_t i = std::min(k, n); i-- > 0;) {
    const Id v = i + 1 == n ? order_[i] : MinCut(order_[i], suffixMin_[i + 1]);
    if (v == suffixMin_[i]) break;
    suffixMin_[i] = v;
  }
}

bool VocabularyTable::IsStrictlyOrdered() const {
  for (std::size_t i = 0; i < order_.size(); ++i) {
    if (Key(order_[i]).empty()) return false;
    if (i > 0 && CompareBytes(Key(order_[i - 1]), Key(order_[i])) >= 0) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Operations

AddResult VocabularyTable::AddVocabularyEntry(std::string_view word, std::string_view transcription,
                                              std::string_view translation) {
  AddResult result;
  if (VocabularyCount() >= kMaxEntries) return result;
  word = vocabulary::Trim(word);
  transcription = vocabulary::Trim(transcription);
  translation = vocabulary::Trim(translation);
  if (word.empty()) return result;
  if (word.size() > kMaxWordLength || transcription.size() > kMaxTranscriptionLength ||
      translation.size() > kMaxTranslationLength) {
    Report(kTooLongMessage);
    result.outcome = AddOutcome::TooLong;
    return result;
  }
  EnsureAllocated();
  const AnsiString key = vocabulary::OrderKey(word);
  const int at = InsertPosition(key);
  VocabularyIndex = at;
  if (at < VocabularyCount() && Key(order_[static_cast<std::size_t>(at)]) == key) {
    // Same key, same cut word: the search structures stay as they are.
    StoreTexts(order_[static_cast<std::size_t>(at)], word, transcription, translation);
    result.outcome = AddOutcome::Replaced;
  } else {
    const Id id = NewId();
    StoreTexts(id, word, transcription, translation);
    InsertRow(at, id);
    result.outcome = AddOutcome::Inserted;
  }
  ++revision_;
  result.index = at;
  result.topLine = at > 1 ? at - 1 : -1;
  VocabularyModified = true;
  SetHeaderLabel(false);
  return result;
}

DeleteResult VocabularyTable::DeleteVocabularyEntry(int selectedIndex) {
  DeleteResult result;
  if (VocabularyCount() == 0) return result;
  VocabularyModified = true;
  VocabularyIndex = selectedIndex;
  if (selectedIndex < 0 || selectedIndex >= VocabularyCount()) return result;
  const Id id = order_[static_cast<std::size_t>(selectedIndex)];
  RemoveRow(selectedIndex);
  storage_->records[id] = RecordBytes{};
  storage_->keys[id] = {};
  free_.push_back(id);
  ++revision_;
  result.removed = true;
  result.removedIndex = selectedIndex;
  if (VocabularyCount() == 0) return result;
  if (VocabularyIndex == VocabularyCount()) VocabularyIndex = VocabularyCount() - 1;
  result.select = VocabularyIndex;
  SetHeaderLabel(true);
  return result;
}

LookupResult VocabularyTable::LookUpVocabulary(std::string_view text) const {
  LookupResult result;
  const int count = VocabularyCount();
  if (count < 2) return result;
  const AnsiString key = vocabulary::OrderKey(vocabulary::Trim(text));
  // Rows whose cut word is smaller than the key, up to the last of them.
  const auto it = std::partition_point(suffixMin_.begin(), suffixMin_.end(), [&](Id id) {
    return CompareBytes(CutKey(id), key) < 0;
  });
  int position = static_cast<int>(it - suffixMin_.begin());
  if (position >= count) position = count - 1;
  if (position > 1 && CutKey(order_[static_cast<std::size_t>(position)]) != key) --position;
  result.done = true;
  result.position = position;
  result.topLine = position > 4 ? position - 1 : position;
  return result;
}

ImportResult VocabularyTable::ImportVocabularyText(const std::string& path, bool intoNew) {
  ImportResult result;
  VocabularyModified = true;
  EnsureAllocated();
  if (intoNew) ClearEntries();

  errno = 0;
  const auto bytes = ReadFileBytes(path);
  if (intoNew) {
    fromFailedLoad_ = !bytes;
    backupToKeep_ = !bytes && BackupHoldsEntries();
  }
  if (!bytes) {
    const int error = errno;
    Report("Cannot read file " + path + (error != 0 ? std::string(": ") + std::strerror(error) : ""));
    return result;
  }
  result.read = true;
  // The whole text in the code page at once; its line ends are the same
  // bytes in both encodings.
  auto text = cp1251::Encode(DecodeText(*bytes));
  result.replacedCharacters = text.replaced;
  const std::vector<std::string> lines = SplitLines(text.text);

  if (IsStrictlyOrdered()) {
    ImportLinesInBulk(lines, result);
  } else {
    // A table out of order (a file from elsewhere) takes the lines one by
    // one, each landing where the scan of that moment puts it.
    for (const auto& line : lines) {
      if (CompareBytes(line, " ") <= 0) continue;
      const auto equals = line.find('=');
      if (equals == std::string::npos) continue;
      const auto added = AddVocabularyEntry(std::string_view(line).substr(0, equals), "",
                                            std::string_view(line).substr(equals + 1));
      if (added.outcome == AddOutcome::TooLong) ++result.tooLong;
      if (added.index >= 0) {
        ++result.accepted;
        result.select = added.index;
      }
    }
  }
  return FinishImport(result);
}

// What every import ends with: the row to show, the list's revision, the
// name and the header label.
ImportResult VocabularyTable::FinishImport(ImportResult& result) {
  if (result.select >= 0) result.topLine = result.select > 1 ? result.select - 1 : -1;
  ++revision_;
  VocabularyName = NameOf(FilePath());
  SetHeaderLabel(false);
  return result;
}

// On a table in strict order every insertion keeps the order, so adding the
// lines one after another amounts to a map from key to the last texts given,
// with the new keys merged in at the end: the same table, without moving rows
// for every line.
void VocabularyTable::ImportLinesInBulk(const std::vector<std::string>& lines, ImportResult& result) {
  std::unordered_map<std::string_view, Id> byKey;
  byKey.reserve(order_.size() + lines.size());
  for (const Id id : order_) byKey.emplace(Key(id), id);
  std::vector<Id> added;
  Id last = 0;
  bool any = false;

  for (const auto& line : lines) {
    if (order_.size() + added.size() >= static_cast<std::size_t>(kMaxEntries)) break;
    if (CompareBytes(line, " ") <= 0) continue;
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string_view word = vocabulary::Trim(std::string_view(line).substr(0, equals));
    const std::string_view translation = vocabulary::Trim(std::string_view(line).substr(equals + 1));
    if (word.empty()) continue;
    if (word.size() > kMaxWordLength || translation.size() > kMaxTranslationLength) {
      Report(kTooLongMessage);
      ++result.tooLong;
      continue;
    }
    const AnsiString key = vocabulary::OrderKey(word);
    const auto found = byKey.find(key);
    Id id;
    if (found != byKey.end()) {
      id = found->second;
      StoreTexts(id, word, "", translation);
    } else {
      id = NewId();
      StoreTexts(id, word, "", translation);
      byKey.emplace(Key(id), id);
      added.push_back(id);
    }
    last = id;
    any = true;
    ++result.accepted;
  }
  if (!any) return;
  MergeAddedRows(added, last, result);
}

// The new keys merged into the table's order; the row of the last entry
// stored is selected.
void VocabularyTable::MergeAddedRows(std::vector<Id>& added, Id last, ImportResult& result) {
  std::sort(added.begin(), added.end(), [&](Id a, Id b) { return CompareBytes(Key(a), Key(b)) < 0; });
  std::vector<Id> merged(order_.size() + added.size());
  std::merge(order_.begin(), order_.end(), added.begin(), added.end(), merged.begin(),
             [&](Id a, Id b) { return CompareBytes(Key(a), Key(b)) < 0; });
  order_ = std::move(merged);
  RebuildSearch();
  VocabularyIndex = InsertPosition(Key(last));
  VocabularyModified = true;
  result.select = VocabularyIndex;
}

namespace {

// A text trimmed and held to the length the table accepts, for a caller
// that passed a longer one.
std::string_view Within(std::string_view text, std::size_t length) {
  text = vocabulary::Trim(text);
  return vocabulary::Trim(text.substr(0, std::min(text.size(), length)));
}

}  // namespace

ImportResult VocabularyTable::ImportEntries(const std::vector<VocabularyEntry>& entries, bool intoNew) {
  ImportResult result;
  result.read = true;
  VocabularyModified = true;
  EnsureAllocated();
  if (intoNew) {
    ClearEntries();
    fromFailedLoad_ = false;
  }
  if (IsStrictlyOrdered()) {
    ImportEntriesInBulk(entries, result);
  } else {
    for (const auto& entry : entries) {
      if (VocabularyCount() >= kMaxEntries) {
        if (!vocabulary::Trim(entry.word).empty()) ++result.leftOut;
        continue;
      }
      const auto added = AddVocabularyEntry(Within(entry.word, kMaxWordLength),
                                            Within(entry.transcription, kMaxTranscriptionLength),
                                            Within(entry.translation, kMaxTranslationLength));
      if (added.index >= 0) {
        ++result.accepted;
        result.select = added.index;
      }
    }
  }
  return FinishImport(result);
}

// As ImportLinesInBulk, for entries already split and within the lengths.
void VocabularyTable::ImportEntriesInBulk(const std::vector<VocabularyEntry>& entries, ImportResult& result) {
  std::unordered_map<std::string_view, Id> byKey;
  byKey.reserve(order_.size() + entries.size());
  for (const Id id : order_) byKey.emplace(Key(id), id);
  std::vector<Id> added;
  Id last = 0;
  bool any = false;

  for (const auto& entry : entries) {
    const std::string_view word = Within(entry.word, kMaxWordLength);
    if (word.empty()) continue;
    if (order_.size() + added.size() >= static_cast<std::size_t>(kMaxEntries)) {
      ++result.leftOut;
      continue;
    }
    const std::string_view transcription = Within(entry.transcription, kMaxTranscriptionLength);
    const std::string_view translation = Within(entry.translation, kMaxTranslationLength);
    const AnsiString key = vocabulary::OrderKey(word);
    const auto found = byKey.find(key);
    Id id;
    if (found != byKey.end()) {
      id = found->second;
      StoreTexts(id, word, transcription, translation);
    } else {
      id = NewId();
      StoreTexts(id, word, transcription, translation);
      byKey.emplace(Key(id), id);
      added.push_back(id);
    }
    last = id;
    any = true;
    ++result.accepted;
  }
  if (!any) return;
  MergeAddedRows(added, last, result);
}

bool VocabularyTable::CreateVocabulary(std::string_view name, bool keepEntries) {
  if (!IsPlainFileName(name, ".voc")) {
    Report("Cannot create the vocabulary \"" + std::string(name) +
           "\": the name must be a plain file name (no \"/\", \"\\\", control characters, \".\" or \"..\")");
    return false;
  }
  if (VocabularyModified && !SaveVocabulary()) return false;
  VocabularyModified = true;
  VocabularyName = std::string(name);
  settings_.Set(Settings::kVocabularyPath, PathFor(name));
  if (!keepEntries) {
    SetPlaceholders(1);
    VocabularyIndex = 0;
  }
  fromFailedLoad_ = false;
  SetHeaderLabel(false);
  return true;
}

// ---------------------------------------------------------------------------
// Files

std::string VocabularyTable::DefaultPath() const { return DataPath(baseDir_, kDefaultFileName); }

std::string VocabularyTable::FilePath() const {
  const std::string& line = settings_[Settings::kVocabularyPath];
  return line.empty() || line == "0" ? DefaultPath() : line;
}

std::string VocabularyTable::BackupPath() const { return BackupOf(FilePath()); }

std::string VocabularyTable::PathFor(std::string_view name) const {
  return DataPath(baseDir_, std::string(name) + ".voc");
}

bool VocabularyTable::VocabularyExists(std::string_view name) const {
  struct stat st {};
  return IsPlainFileName(name, ".voc") && ::stat(PathFor(name).c_str(), &st) == 0;
}

bool VocabularyTable::ProtectsDefaultFiles() const {
  return HoldsData(DefaultPath()) || HoldsData(BackupOf(DefaultPath()));
}

bool VocabularyTable::LoadBytes(std::string_view bytes) {
  using vocabulary::kRecordSize;
  if (bytes.empty() || bytes.size() % kRecordSize != 0 || bytes.size() / kRecordSize > kSlotCount) {
    return false;
  }
  EnsureAllocated();
  ClearEntries();
  const std::size_t n = bytes.size() / kRecordSize;
  loadedAsWritten_ = true;
  for (std::size_t i = 0; i < n; ++i) {
    const Id id = NewId();
    auto& r = storage_->records[id];
    std::memcpy(r.data(), bytes.data() + i * kRecordSize, kRecordSize);
    if (vocabulary::NormaliseRecord(r)) loadedAsWritten_ = false;
    StoreKey(id);
    order_.push_back(id);
  }
  RebuildSearch();
  return true;
}

VocabularyTable::Prepared::Prepared(std::string path) : path_(std::move(path)), entries_(settings_, {}) {}

bool VocabularyTable::LoadFile(const std::string& path, FileStamp& stamp) {
  const auto bytes = ReadFileBytes(path, std::size_t{kSlotCount} * vocabulary::kRecordSize, stamp);
  return bytes && LoadBytes(*bytes);
}

std::unique_ptr<VocabularyTable::Prepared> VocabularyTable::Prepare(const std::string& path) {
  std::unique_ptr<Prepared> prepared(new Prepared(path));
  prepared->read_ = prepared->entries_.LoadFile(path, prepared->stamp_);
  return prepared;
}

void VocabularyTable::TakeEntriesOf(VocabularyTable& other) {
  std::swap(storage_, other.storage_);
  order_.swap(other.order_);
  free_.swap(other.free_);
  std::swap(unused_, other.unused_);
  prefixMax_.swap(other.prefixMax_);
  suffixMin_.swap(other.suffixMin_);
  loadedAsWritten_ = other.loadedAsWritten_;
  ++revision_;
}

bool VocabularyTable::LoadVocabularyWithoutBackup() { return LoadWithoutBackup(nullptr); }

bool VocabularyTable::LoadWithoutBackup(std::unique_ptr<Prepared> prepared) {
  VocabularyModified = false;
  if (settings_[Settings::kVocabularyPath] == "0") settings_.Set(Settings::kVocabularyPath, DefaultPath());
  const std::string path = FilePath();
  bool loaded = false;
  if (prepared && prepared->path_ == path) {
    loaded = prepared->read_;
    if (loaded) {
      TakeEntriesOf(prepared->entries_);
      loadedStamp_ = prepared->stamp_;
    }
  } else {
    loaded = LoadFile(path, loadedStamp_);
  }
  fromFailedLoad_ = !loaded;
  backupToKeep_ = false;
  if (!loaded) {
    settings_.Set(Settings::kVocabularyPath, DefaultPath());
    Report(kCannotOpenMessage);
    SetPlaceholders(3);
    VocabularyModified = !ProtectsDefaultFiles();
    backupToKeep_ = BackupHoldsEntries();
  }
  VocabularyName = NameOf(FilePath());
  SetHeaderLabel(false);
  return loaded;
}

bool VocabularyTable::LoadVocabulary() { return WithBackup(LoadWithoutBackup(nullptr)); }

bool VocabularyTable::LoadVocabulary(std::unique_ptr<Prepared> prepared) {
  return WithBackup(LoadWithoutBackup(std::move(prepared)));
}

bool VocabularyTable::WithBackup(bool loaded) {
  if (loaded) {
    // A file that holds exactly what a save would write is its own backup:
    // a second name for it costs no copy of ten megabytes.
    if (!(loadedAsWritten_ && LinkBackup())) BackupVocabulary();
  } else if (VocabularyModified) {
    // The placeholder table is backed up only where it replaces nothing of
    // the learner's (it is then marked modified as well).
    BackupVocabulary();
  }
  return loaded;
}

// The backup as a new name for the file just loaded (at the end of its
// links), put in place by a rename so that the previous backup stays whole
// until then and a link at the .bak is replaced, not followed. A later save
// of the vocabulary renames a new file over it, which leaves the backup
// alone. False when the file system cannot do it or the file is no longer
// the one read; the caller then writes the backup.
bool VocabularyTable::LinkBackup() const {
  if (BackupIsTheVocabulary()) return false;
  const std::string backup = BackupPath();
  const std::string temp = backup + ".tmp-link-" + std::to_string(::getpid());
  ::unlink(temp.c_str());
  if (::linkat(AT_FDCWD, FilePath().c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) != 0) return false;
  if (StampOf(temp) != loadedStamp_ || ::rename(temp.c_str(), backup.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  // A .bak that already was a name of the file makes the rename do nothing.
  ::unlink(temp.c_str());
  const auto slash = backup.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : backup.substr(0, slash));
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  return true;
}

// The .bak is the very file a save replaces: the vocabulary's path is a
// link to it, or line 2 names the .bak itself.
bool VocabularyTable::BackupIsTheVocabulary() const {
  try {
    return SameEntry(LinkTarget(FilePath()), BackupPath());
  } catch (const FileError&) {
    return false;  // the save will say what is wrong with the path
  }
}

std::string VocabularyTable::SaveBytes() const {
  using vocabulary::kRecordSize;
  if (order_.empty()) {
    RecordBytes r{};
    SetFieldText(r, vocabulary::kWord, kPlaceholders[0].word);
    SetFieldText(r, vocabulary::kTranscription, "");
    SetFieldText(r, vocabulary::kTranslation, kPlaceholders[0].translation);
    return std::string(reinterpret_cast<const char*>(r.data()), kRecordSize);
  }
  std::string bytes(order_.size() * kRecordSize, '\0');
  for (std::size_t i = 0; i < order_.size(); ++i) {
    std::memcpy(bytes.data() + i * kRecordSize, storage_->records[order_[i]].data(), kRecordSize);
  }
  return bytes;
}

bool VocabularyTable::FileHoldsEntries() const { return HoldsData(FilePath()); }

bool VocabularyTable::BackupHoldsEntries() const { return HoldsData(BackupPath()); }

bool VocabularyTable::SaveVocabulary() {
  if (!VocabularyModified) return true;
  if (fromFailedLoad_) {
    // A file with entries would be replaced at once; the learner's backup
    // beside a file without any, at the next load, which backs up the file
    // this save writes.
    std::optional<ReplaceQuery> query;
    if (FileHoldsEntries()) {
      query = ReplaceQuery{FilePath(), {}};
    } else if (backupToKeep_ && BackupHoldsEntries()) {
      query = ReplaceQuery{FilePath(), BackupPath()};
    }
    if (query && !(askReplace_ && askReplace_(*query))) {
      // The learner keeps the files. Asking again at every later save of the
      // same table would only repeat the question: a new change asks anew.
      VocabularyModified = false;
      return true;
    }
  }
  if (order_.empty()) SetPlaceholders(1);
  try {
    WriteFileSafely(FilePath(), SaveBytes());
  } catch (const FileError& e) {
    Report(e.what());
    return false;
  }
  VocabularyModified = false;
  fromFailedLoad_ = false;
  return true;
}

bool VocabularyTable::BackupVocabulary() {
  if (BackupIsTheVocabulary()) {
    Report("Cannot write file " + BackupPath() + ": a save of " + FilePath() +
           " writes that file, so it cannot keep a backup");
    return false;
  }
  try {
    WriteFileSafely(BackupPath(), SaveBytes(), Links::Replace);
  } catch (const FileError& e) {
    Report(e.what());
    return false;
  }
  return true;
}

}  // namespace zelto
