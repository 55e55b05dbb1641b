// KVTML, the XML word files of KDE's vocabulary trainers: version 2 (entries
// of numbered translations under numbered identifiers) and version 1
// (<e><o>word</o><t>translation</t></e>), read with Qt's XML stream reader;
// version 2 written with its stream writer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/WordFile.h"

namespace zelto::formats {

// The entries of a KVTML file's content. Translation 0 of an entry is the
// word and its pronunciation the transcription; translation 1 is the
// translation, and the comments of both become the entry's comment. A file
// with one identifier (a word game's list of words with hints) gives each
// word its comment as the translation. Entries without a word are skipped.
// The identifiers' locales or names give the languages the program knows.
// Throws FileError naming the file (path, UTF-8) for content that is not
// well-formed XML or not KVTML.
exchange::WordFile ReadKvtml(std::string_view bytes, const std::string& path);

// A KVTML 2.0 document of the entries: two identifiers (the languages'
// names and locales when the program knows the codes, the codes as names
// otherwise), each entry's word with its transcription as pronunciation
// (in phonetic signs) and its translation with the comment, and one lesson,
// title, holding them all. UTF-8.
std::string WriteKvtml(const std::vector<exchange::Entry>& entries, std::string_view titleUtf8,
                       std::string_view language1, std::string_view language2);

}  // namespace zelto::formats
