// Words brought in from other trainers' files, or taken out to them: the
// entries a reader of an outside format yields and a writer takes, with
// their texts in the word list's code page and transcriptions in the
// phonetic font's keys, as the stores hold them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/Cp1251.h"

namespace zelto::exchange {

struct Entry {
  AnsiString word;           // never empty
  AnsiString transcription;  // in the phonetic font's keys
  AnsiString translation;
  AnsiString comment;        // a note the file keeps beside the word (a store may have no room for it)
  bool operator==(const Entry&) const = default;
};

struct WordFile {
  std::vector<Entry> entries;  // in file order
  // The list's codes ("En", "Ru") of the languages the file names, when the
  // program knows them; empty otherwise.
  AnsiString language1;
  AnsiString language2;
  std::size_t replaced = 0;  // characters the code page has no byte for, now "?"
};

// Adds the entry of four UTF-8 texts as a reader finds them: each trimmed
// of blanks and control characters, line breaks inside the word and the
// transcription turned into blanks and inside the translation and the
// comment into CR LF, the transcription's phonetic signs into their keys,
// and all encoded in the code page, characters it cannot hold counted in
// file.replaced. An entry whose word is empty is not added (false).
bool AddUtf8Entry(WordFile& file, std::string_view word, std::string_view transcription,
                  std::string_view translation, std::string_view comment = {});

// An entry's texts in UTF-8 for a writer, the transcription in phonetic
// signs.
struct Utf8Entry {
  std::string word;
  std::string transcription;
  std::string translation;
  std::string comment;
};
Utf8Entry ToUtf8(const Entry& entry);

// The translation followed by the comment in parentheses ("bank (river)"),
// the comment alone when the translation is empty, the translation alone
// when there is no comment.
AnsiString TranslationWithComment(const Entry& entry);

// Which reader a file takes, by its name and content.
enum class FileKind {
  Text,       // this program's own "word = translation" lines
  Kvtml,      // KVTML 1 or 2 (XML)
  Delimited,  // CSV, TSV, a flash card program's text export
};

// KVTML when the name ends in ".kvtml" or the content is XML (after a byte
// order mark and white space it starts with "<?xml", "<!DOCTYPE" or
// "<kvtml"); delimited when the name
// ends in ".csv" or ".tsv", when the first line is a header line of a flash
// card program's export ("#separator:tab", "#html:true", ...), or when every
// line that is not blank holds a tab and none is a "word = translation"
// line (a text the program's own format would take nothing from); the
// program's own text otherwise. Extensions compare without regard to case.
FileKind KindOf(std::string_view path, std::string_view bytes);

// The extension of a path's file name, lower-cased, without the dot; empty
// for none.
std::string ExtensionOf(std::string_view path);

}  // namespace zelto::exchange
