// KVTML files of KDE's trainers read into entries and a list written as
// KVTML and CSV that come back as the same list; the one door that finds a
// file's kind and refuses damaged files naming them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "core/Clock.h"
#include "core/Cp1251.h"
#include "core/FileError.h"
#include "core/exchange/Stores.h"
#include "core/store/VocClassUnit.h"
#include "formats/Kvtml.h"
#include "formats/WordFiles.h"

namespace zelto::formats {
namespace {

using exchange::Entry;
using exchange::WordFile;

// Lists hold Windows-1251 while the literals here are UTF-8, so expected texts with letters
// outside ASCII pass through this first. The count of replaced characters is dropped; plain ASCII
// literals are the same in both and go without it.
AnsiString A(std::string_view utf8) { return cp1251::Encode(utf8).text; }

// A two-language file as a trainer writes it: identifiers with names and
// locales, translations with comments and pronunciations, grammar inside a
// translation that holds <text> elements of its own, an entry without a
// word, and translations out of order.
const char* const kParley = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" "http://edu.kde.org/kvtml/kvtml2.dtd">
<kvtml version="2.0">
  <information><generator>trainer</generator><title>Animals</title></information>
  <identifiers>
    <identifier id="0"><name>English</name><locale>en</locale></identifier>
    <identifier id="1"><name>Russisch</name><locale>ru</locale></identifier>
  </identifiers>
  <entries>
    <entry id="0">
      <translation id="0"><text>cat</text><comment>pet</comment><pronunciation>kæt</pronunciation></translation>
      <translation id="1"><text>кошка</text><comment>домашняя</comment></translation>
    </entry>
    <entry id="1">
      <translation id="1"><text>идти</text></translation>
      <translation id="0">
        <text> go </text>
        <conjugation><tense>past</tense><singular><firstperson><text>went</text></firstperson></singular></conjugation>
      </translation>
    </entry>
    <entry id="2"><translation id="0"><text>  </text></translation><translation id="1"><text>пусто</text></translation></entry>
    <entry id="3"><translation id="0"><text>dog &amp; puppy</text></translation></entry>
  </entries>
  <lessons><container><name>Lesson 1</name><entry id="0"/></container></lessons>
</kvtml>
)";

// A word game's list: one identifier, each word with a hint.
const char* const kOneLanguage = R"(<?xml version="1.0"?>
<kvtml version="2.0">
  <identifiers><identifier id="0"><locale>de</locale></identifier></identifiers>
  <entries>
    <entry id="0"><translation id="0"><text>Katze</text><comment>Es schnurrt.</comment></translation></entry>
    <entry id="1"><translation id="0"><text>Bär</text><comment></comment></translation>
      <translation id="1"><text>Groß und braun.</text></translation></entry>
    <entry id="2"><translation id="0"><text>Zebra</text></translation></entry>
  </entries>
</kvtml>
)";

// Version 1.
const char* const kVersion1 = R"(<?xml version="1.0"?>
<!DOCTYPE kvtml SYSTEM "kvoctrain.dtd">
<kvtml encoding="UTF-8">
<e><o l="en" p="ˈæpl" r="fruit">apple</o><t l="ru">яблоко</t><t l="de">Apfel</t></e>
<e><o>soverom</o><t></t></e>
<e><o></o><t>nothing</t></e>
</kvtml>
)";

// Four entries give three: the one whose word is blank after trimming is skipped, though it has a
// translation, while "dog & puppy" stays without one. The translation's id decides which side a
// text belongs to, not its place in the entry. "went" must not show up, because it is the text of
// a conjugation and not of the translation itself. Two comments of one entry are joined with "; ".
TEST(KvtmlReading, TakesWordsTranslationsPronunciationsAndComments) {
  const WordFile file = ReadKvtml(kParley, "animals.kvtml");
  EXPECT_EQ(file.entries, (std::vector<Entry>{
                              {"cat", "kAt", A("кошка"), A("pet; домашняя")},
                              {"go", "", A("идти"), ""},
                              {"dog & puppy", "", "", ""},
                          }));
  EXPECT_EQ(file.language1, "En");
  EXPECT_EQ(file.language2, "Ru");
  // Windows-1251 has no æ, but in a pronunciation it becomes the transcription sign A, so it does
  // not count as a replaced character.
  EXPECT_EQ(file.replaced, 0u);
}

// With one identifier the hint moves into the translation and the comment stays empty. It may come
// from the comment (Katze) or, when that is empty, from a translation whose id no identifier
// declares (Bär). A word without a hint is kept.
TEST(KvtmlReading, GivesAListInOneLanguageItsHintsAsTranslations) {
  const WordFile file = ReadKvtml(kOneLanguage, "animals.kvtml");
  // A("Bär") goes through the same encoder and holds "B?r", the same loss that is spelled out by
  // hand in "Gro? und braun.".
  EXPECT_EQ(file.entries, (std::vector<Entry>{
                              {"Katze", "", "Es schnurrt.", ""},
                              {A("Bär"), "", "Gro? und braun.", ""},
                              {"Zebra", "", "", ""},
                          }));
  EXPECT_EQ(file.language1, "De");
  EXPECT_EQ(file.language2, "");
  EXPECT_EQ(file.replaced, 2u);  // ä and ß
}

// In this version the attributes carry the data: p is the pronunciation, r the comment and l the
// language. Of several <t> elements the first is the translation, so "Apfel" is dropped. An empty
// <o> drops its entry even with a translation beside it, and an empty <t> leaves the translation
// empty.
TEST(KvtmlReading, TakesVersion1) {
  const WordFile file = ReadKvtml(kVersion1, "old.kvtml");
  EXPECT_EQ(file.entries, (std::vector<Entry>{
                              {"apple", "'Apl", A("яблоко"), "fruit"},
                              {"soverom", "", "", ""},
                          }));
  EXPECT_EQ(file.language1, "En");
  EXPECT_EQ(file.language2, "Ru");
}

// An unknown locale falls back to the name, so "Deutsch" still gives De. When neither is known the
// language is left empty, which is no error, and neither is a file without entries.
TEST(KvtmlReading, KnowsLanguagesByNameWhenTheLocaleSaysNothing) {
  const std::string file = R"(<kvtml version="2.0"><identifiers>
    <identifier id="0"><name>Deutsch</name><locale>x-unknown</locale></identifier>
    <identifier id="1"><name>Klingon</name><locale>tlh</locale></identifier>
    </identifiers><entries/></kvtml>)";
  const WordFile read = ReadKvtml(file, "x.kvtml");
  EXPECT_EQ(read.language1, "De");
  EXPECT_EQ(read.language2, "");
  EXPECT_TRUE(read.entries.empty());
}

TEST(KvtmlReading, RefusesWhatIsNotKvtmlNamingTheFileAndWhere) {
  const struct {
    const char* name;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"empty", " \r\n", "it is empty."},
      {"not XML", "cat = кошка\r\n", "not well-formed XML (line 1"},
      {"cut short", "<kvtml version=\"2.0\"><entries><entry id=\"0\">", "not well-formed XML (line 1"},
      {"a tag not closed", "<kvtml>\n<entries>\n<entry></entries>\n</kvtml>", "not well-formed XML (line 3"},
      {"another XML file", "<?xml version=\"1.0\"?><html><body/></html>", "not a KVTML file (its first element is <html>)"},
      {"Latin-1 bytes in a UTF-8 file", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml>\n<e><o>bj\xF6rn</o></e></kvtml>",
       "line 3 is not UTF-8 text"},
      {"Latin-1 bytes without a declaration", "<kvtml>\xF6</kvtml>", "line 1 is not UTF-8 text"},
      {"garbage after the root", "<kvtml version=\"2.0\"/>\n<kvtml/>", "not well-formed XML (line 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // EXPECT_THROW would show the type of the error but not its text and path, which are checked
    // here. The line after the call is reached when nothing was thrown.
    try {
      ReadKvtml(c.bytes, "/lists/animals.kvtml");
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      const std::string message = e.what();
      EXPECT_EQ(e.path(), "/lists/animals.kvtml");
      EXPECT_NE(message.find("Cannot read /lists/animals.kvtml: "), std::string::npos) << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
  }
}

// The byte F6 that is refused without a declaration is read as ö when the file declares
// ISO-8859-1. Windows-1251 has no ö, so the word ends up with a question mark.
TEST(KvtmlReading, TakesADeclaredLatin1FileAndUtf16) {
  const WordFile latin1 =
      ReadKvtml("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><kvtml><e><o>bj\xF6rn</o></e></kvtml>", "a.kvtml");
  // ASSERT stops the test here, as the next line would index an empty vector.
  ASSERT_EQ(latin1.entries.size(), 1u);
  EXPECT_EQ(latin1.entries[0].word, "bj?rn");
  // FF FE marks little-endian UTF-16. The text is plain ASCII, so its code units are the character
  // followed by a zero byte: "<" becomes 3C 00.
  std::string utf16 = "\xFF\xFE";
  for (const char c : std::string("<kvtml><e><o>cat</o><t>x</t></e></kvtml>")) {
    utf16 += c;
    utf16 += '\0';
  }
  const WordFile read = ReadKvtml(utf16, "b.kvtml");
  EXPECT_EQ(read.entries, (std::vector<Entry>{{"cat", "", "x", ""}}));
}

// The list of a learner: Cyrillic, transcriptions, texts with quotes and
// markup characters, a word the XML must escape, an empty translation.
TVoc& SampleList(TVoc& list) {
  list.Language1 = "En";
  list.Language2 = "Ru";
  // The round trip below expects exactly these five to be taken, so its count must change together
  // with this list.
  const std::vector<WordEntry> entries = {
      {"cat", "kAt", A("кошка")},
      {"understand", ",VndE'stAnd", A("понимать")},
      {"<tag> & \"quote\"", "", A("знаки <>&")},
      {"empty", "", ""},
      {"apple", "'Apl", A("яблоко; плод")},
  };
  for (auto e : entries) list.AddEntry(0, e.word, e.transcription, e.translation);
  return list;
}

std::vector<Entry> EntriesOf(const TVoc& list) {
  std::vector<Entry> entries;
  // Positions in a list count from 1 up to and including EntryCount. The comment is left empty, so
  // comparisons made through this function say nothing about comments.
  for (std::uint16_t i = 1; i <= list.EntryCount; ++i) {
    const WordEntry e = list.GetEntry(i);
    entries.push_back({e.word, e.transcription, e.translation, ""});
  }
  return entries;
}

TEST(WordFileRoundTrips, ListToKvtmlAndCsvAndBackGivesTheSameEntries) {
  FixedClock clock(46000.5);
  TVoc list(clock);
  SampleList(list);
  // What the list gives back is the yardstick, not the literals, so both sides of the last
  // comparison have gone through AddEntry and GetEntry.
  const std::vector<Entry> entries = EntriesOf(list);
  test::TempDir dir;
  for (const auto& [format, name] : {std::pair{WriteFormat::Kvtml, "list.kvtml"}, std::pair{WriteFormat::Csv, "list.csv"},
                                     std::pair{WriteFormat::Tsv, "list.tsv"}}) {
    SCOPED_TRACE(name);
    const std::string path = dir.path() + "/" + name;
    WriteWordFile(path, format, entries, "Animals", list.Language1, list.Language2);
    const ReadWordFileResult read = ReadWordFile(path);
    // Text would mean that the file was taken for the program's own format and its entries left
    // unread.
    EXPECT_NE(read.kind, exchange::FileKind::Text);
    EXPECT_EQ(read.file.replaced, 0u);
    // A new list for every format, so that entries of the previous turn cannot affect the count.
    TVoc back(clock);
    const auto counts = exchange::AddToWordList(back, read.file.entries);
    EXPECT_EQ(counts.taken, 5);
    EXPECT_EQ(EntriesOf(back), entries);
    // For the two table formats the languages are left unchecked.
    if (format == WriteFormat::Kvtml) {
      EXPECT_EQ(read.file.language1, "En");
      EXPECT_EQ(read.file.language2, "Ru");
    }
  }
}

// The title serves as the name of the lesson too, and <entry id="1"/> is the lesson's reference to
// the second entry, as ids count from 0. XML 1.0 does not allow the character 01, so it is written
// as a space.
TEST(KvtmlWriting, NamesTheLanguagesAndWritesPronunciationsAsSigns) {
  const std::string xml = WriteKvtml({{"cat", "kAt", A("кошка"), A("зверь")}, {"x\x01y", "", "", ""}}, "My list",
                                     "En", "Lng2");
  for (const char* part : {"<kvtml version=\"2.0\">", "<name>English</name>", "<locale>en</locale>",
                           "<name>Lng2</name>", "<text>cat</text>", "<pronunciation>kæt</pronunciation>",
                           "<text>кошка</text>", "<comment>зверь</comment>", "<title>My list</title>",
                           "<name>My list</name>", "<entry id=\"1\"/>", "<text>x y</text>"}) {
    EXPECT_NE(xml.find(part), std::string::npos) << part << "\n" << xml;
  }
  const WordFile back = ReadKvtml(xml, "x.kvtml");
  EXPECT_EQ(back.entries, (std::vector<Entry>{{"cat", "kAt", A("кошка"), A("зверь")}, {"x y", "", "", ""}}));
  EXPECT_EQ(back.language1, "En");
  // "Lng2" was written as a name without a known language behind it, so reading it back gives no
  // code.
  EXPECT_EQ(back.language2, "");
}

// The content decides and not the extension: two .txt files come out differently because one opens
// with a #separator line, and KVTML is found under .xml. The program's own text is no error, it
// returns its kind with no entries.
TEST(WordFileDoor, FindsTheKindAndLeavesTheProgramsOwnTextToItsReader) {
  test::TempDir dir;
  dir.WriteFile("a.txt", "cat  =  кошка\r\n");
  dir.WriteFile("b.txt", "#separator:tab\ncat\tкошка\n");
  dir.WriteFile("c.xml", kParley);
  const auto text = ReadWordFile(dir.path() + "/a.txt");
  EXPECT_EQ(text.kind, exchange::FileKind::Text);
  EXPECT_TRUE(text.file.entries.empty());
  EXPECT_EQ(ReadWordFile(dir.path() + "/b.txt").file.entries, (std::vector<Entry>{{"cat", "", A("кошка"), ""}}));
  EXPECT_EQ(ReadWordFile(dir.path() + "/c.xml").file.entries.size(), 3u);
  // The empty name leaves the path of the directory itself, which must fail like a missing file.
  for (const char* missing : {"/missing.kvtml", ""}) {
    EXPECT_THROW(ReadWordFile(dir.path() + missing), FileError) << missing;
  }
}

// A dot in a directory name is not an extension, one the user typed is kept even when it differs
// from the format's, and an empty name stays empty.
TEST(WordFileDoor, SaveNamesGetTheFormatsExtensionWhenTheFileHasNone) {
  EXPECT_EQ(SaveNameFor("/a/list", WriteFormat::Kvtml), "/a/list.kvtml");
  EXPECT_EQ(SaveNameFor("/a.b/list", WriteFormat::Csv), "/a.b/list.csv");
  EXPECT_EQ(SaveNameFor("/a/list.txt", WriteFormat::Tsv), "/a/list.txt");
  EXPECT_EQ(SaveNameFor("", WriteFormat::Csv), "");
}

}  // namespace
}  // namespace zelto::formats
