// Delimited text from spreadsheets and flash card programs: the RFC 4180
// state machine, the separator found from the rows, the export header lines
// and HTML fields, the columns by name or place, and the text written back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Cp1251.h"
#include "core/FileError.h"
#include "core/exchange/Delimited.h"
#include "core/exchange/Html.h"

namespace zelto::exchange {
namespace {

using Rows = std::vector<Row>;

// Entries hold Windows-1251 bytes while the literals here are UTF-8, so expected Cyrillic has to
// pass through this. Plain ASCII is the same in both and is written directly. The count of
// replaced characters is dropped, so use it only for text the code page has.
AnsiString A(std::string_view utf8) { return cp1251::Encode(utf8).text; }

TEST(DelimitedRows, FollowRfc4180AndForgiveWhatSpreadsheetsForgive) {
  const struct {
    const char* name;
    std::string text;
    char separator;
    Rows rows;
  } cases[] = {
      {"two rows, CR LF", "a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}},
      {"no line end at the end", "a,b\r\nc,d", ',', {{"a", "b"}, {"c", "d"}}},
      {"LF and CR alone end rows", "a,b\nc,d\re,f", ',', {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
      {"empty fields", "a,,c\r\n,\r\n", ',', {{"a", "", "c"}, {"", ""}}},
      {"a separator at the end gives an empty field", "a,b,\r\n", ',', {{"a", "b", ""}}},
      {"blank lines give no row", "a\r\n\r\n\nb\r\n", ',', {{"a"}, {"b"}}},
      {"a quoted field holds the separator", "\"a,b\",c\r\n", ',', {{"a,b", "c"}}},
      {"a doubled quote is one quote", "\"he said \"\"hi\"\"\",x\r\n", ',', {{"he said \"hi\"", "x"}}},
      {"a quoted field holds CR LF", "\"line 1\r\nline 2\",x\r\ny,z", ',', {{"line 1\r\nline 2", "x"}, {"y", "z"}}},
      {"a quoted field holds LF", "\"line 1\nline 2\",x", ',', {{"line 1\nline 2", "x"}}},
      {"an empty quoted field", "\"\",x", ',', {{"", "x"}}},
      {"a quote inside an unquoted field is a quote", "5\" screen,x", ',', {{"5\" screen", "x"}}},
      {"text after the closing quote is kept", "\"a\"b,c", ',', {{"ab", "c"}}},
      {"blanks before an opening quote are dropped", "a, \"b,c\"", ',', {{"a", "b,c"}}},
      {"semicolons", "a;b,c\r\n", ';', {{"a", "b,c"}}},
      {"tabs", "a\tb c\t\"d\te\"", '\t', {{"a", "b c", "d\te"}}},
      {"a space as the separator", "a b  c", ' ', {{"a", "b", "", "c"}}},
      {"UTF-8 passes through", "кошка,cat", ',', {{"кошка", "cat"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto parsed = ParseDelimited(c.text, c.separator);
    EXPECT_EQ(parsed.rows, c.rows);
    // Lines are counted from 1, so 0 can only mean that no quote was left open.
    EXPECT_EQ(parsed.unclosedQuoteLine, 0u);
  }
}

TEST(DelimitedRows, KnowTheLineEachRowStartsOnAndWhereAQuoteNeverCloses) {
  const auto parsed = ParseDelimited("a,\"b\r\nc\"\r\n\r\nd\n", ',');
  EXPECT_EQ(parsed.rows, (Rows{{"a", "b\r\nc"}, {"d"}}));
  EXPECT_EQ(parsed.lines, (std::vector<std::size_t>{1, 4}));

  const auto unclosed = ParseDelimited("a,b\r\nc,\"d\r\ne,f\r\n", ',');
  // The open quote swallows everything up to the end of the text. The line reported is the one
  // where the quote opens, which is where a user has to look.
  EXPECT_EQ(unclosed.unclosedQuoteLine, 2u);
}

// What counts is how many rows a separator splits into the same number of fields, and the
// preferred one only settles ties. In the second case the semicolon gives 2, 2, 2 fields and the
// comma 2, 1, 2, so the semicolon wins over the preferred comma. Quoted fields matter too: in the
// first case with quoted lines of commas, splitting blindly at commas would find three rows of two
// fields against the tab's two.
TEST(DelimitedSeparator, IsTheOneThatSplitsTheRowsAlike) {
  const struct {
    const char* name;
    std::string text;
    char preferred;
    char expected;
  } cases[] = {
      {"commas", "cat,кошка\r\ndog,собака\r\n", '\t', ','},
      {"semicolons with commas inside translations", "cat;кошка, кот\r\ndog;собака\r\nbig;большой, крупный\r\n", ',',
       ';'},
      {"tabs with commas and semicolons inside", "a\tb, c; d\r\ne\tf\r\n", ',', '\t'},
      {"a quoted comma does not split", "\"a,b\";c\r\n\"d,e\";f\r\n", ',', ';'},
      {"a tie goes to the preferred one", "a;b,c\r\n", ',', ','},
      {"a tie without the preferred one: tab, semicolon, comma", "a;b,c\r\n", '\t', ';'},
      {"one column: the preferred one", "cat\r\ndog\r\n", ',', ','},
      {"most rows decide against a stray one", "a,b\r\nc,d\r\ne;f;g\r\n", '\t', ','},
      {"a quoted field's lines of commas do not outvote the tab that ends its quote",
       "w\tt\r\n\"a\"\t\"1,2\r\n3,4\r\n5,6\"\r\n", '\t', '\t'},
      {"the same with semicolons and a comma preferred", "w;t\r\n\"a\";\"1,2\r\n3,4\r\n5,6\"\r\n", ',', ';'},
      {"a quoted field's lines of semicolons do not split a comma file where its quote opens",
       "w,t,s\r\na,\"1;2\r\n3;4\r\n5;6\",x\r\n", ',', ','},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindSeparator(c.text, c.preferred), c.expected);
  }
}

TEST(DelimitedHeader, LinesAreThoseOfTheExportsKeys) {
  for (const char* line : {"#separator:tab", "#html:true", "#columns:Front\tBack", "#notetype column:2",
                           "#Deck column:3", "#tags:verb", "#guid column:1", "#if matches:update current"}) {
    EXPECT_TRUE(IsExportHeaderLine(line)) << line;
  }
  // A leading "#" is not enough, since a word may start with one. The key must be a known one and
  // a colon must follow it, so "#hashtag:x" and a bare "#separator" are ordinary rows.
  for (const char* line : {"#1,one", "#hashtag:x", "separator:tab", "#", "#separator"}) {
    EXPECT_FALSE(IsExportHeaderLine(line)) << line;
  }
}

struct FileCase {
  const char* name;
  std::string bytes;
  // Only a name handed to ReadDelimited along with the bytes; no file is created or opened under
  // it here.
  const char* path;
  // The fields of an Entry are, in order, the word, the transcription in its key form, the
  // translation and a further text that files read here leave empty.
  std::vector<Entry> entries;
  // These stay empty unless the header row names languages, as "English;Русский" does, giving "En"
  // and "Ru".
  const char* language1 = "";
  const char* language2 = "";
  // Counts characters, not fields or rows: "über,Straße" loses one in each field and gives 2.
  std::size_t replaced = 0;
};

TEST(DelimitedFiles, GiveWordTranslationAndTranscriptionByNameOrPlace) {
  const FileCase cases[] = {
      {"a header row names the columns; the transcription's signs become keys",
       "Word,Translation,Transcription\r\ncat,кошка,kæt\r\napple,яблоко,ˈæpl\r\n",
       "list.csv",
       {{"cat", "kAt", A("кошка"), ""}, {"apple", "'Apl", A("яблоко"), ""}}},
      {"a header row in another order", "Transcription;Back;Front\r\nkæt;кошка;cat\r\n", "list.csv",
       {{"cat", "kAt", A("кошка"), ""}}},
      {"without a header: word, translation, transcription by place", "cat,кошка,kæt\r\ndog,собака\r\n",
       "list.csv",
       {{"cat", "kAt", A("кошка"), ""}, {"dog", "", A("собака"), ""}}},
      {"language names as the header give the list's languages", "English;Русский\r\ncat;кошка\r\n", "list.csv",
       {{"cat", "", A("кошка"), ""}}, "En", "Ru"},
      {"a first row that is no header stays an entry", "word,слово\r\n", "list.csv",
       {{"word", "", A("слово"), ""}}},
      {"fields are trimmed, rows without a word skipped, line breaks kept in translations",
       "  cat  , \"кошка\r\nкот\" \r\n,orphan\r\n\"\",x\r\n", "list.csv",
       {{"cat", "", A("кошка\r\nкот"), ""}}},
      {"a line break inside a word becomes a blank", "\"ice\ncream\",мороженое\r\n", "list.csv",
       {{"ice cream", "", A("мороженое"), ""}}},
      {"TSV", "cat\tкошка, кот\r\n", "list.tsv", {{"cat", "", A("кошка, кот"), ""}}},
      {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" "cat,кошка\r\n", "list.csv", {{"cat", "", A("кошка"), ""}}},
      {"Windows-1251", "cat;\xEA\xEE\xF8\xEA\xE0\r\n", "list.csv", {{"cat", "", A("кошка"), ""}}},
      {"characters the code page lacks become \"?\" and are counted", "über,Straße\r\n", "list.csv",
       {{"?ber", "", "Stra?e", ""}}, "", "", 2},
      {"an export with header lines; HTML in its fields",
       "#separator:tab\n#html:true\ncat\t<b>кошка</b>&nbsp;<br>кот &amp; [sound:cat.mp3]\n"
       "&lt;b&gt;\t<div>a</div><div>b &#233; &#x44F;</div>\n",
       "export.txt",
       {{"cat", "", A("кошка\r\nкот &"), ""}, {"<b>", "", A("a\r\nb ? я"), ""}}, "", "", 1},
      {"an export without HTML keeps its markup", "#separator:Comma\n#html:false\ncat,<b>кошка</b>\n", "export.txt",
       {{"cat", "", A("<b>кошка</b>"), ""}}},
      {"the columns line names the columns", "#separator:tab\n#columns:Back\tFront\nкошка\tcat\n", "export.txt",
       {{"cat", "", A("кошка"), ""}}},
      {"id, note type, deck and tags columns are no fields",
       "#separator:tab\n#html:false\n#guid column:1\n#notetype column:2\n#deck column:3\n#tags column:6\n"
       "Ab1\tBasic\tWords\tcat\tкошка\tanimal\n",
       "export.txt",
       {{"cat", "", A("кошка"), ""}}},
      {"a separator written as itself", "#separator:|\ncat|кошка\n", "export.txt", {{"cat", "", A("кошка"), ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One call takes the bytes through all the steps: the encoding, the header lines, the
    // separator, the columns, then the cleaning of fields. In the case with guid, note type, deck
    // and tags, columns 1, 2, 3 and 6 are taken out, so the word and translation fall to columns 4
    // and 5, the first two left.
    const WordFile file = ReadDelimited(c.bytes, c.path);
    EXPECT_EQ(file.entries, c.entries);
    EXPECT_EQ(file.language1, c.language1);
    EXPECT_EQ(file.language2, c.language2);
    EXPECT_EQ(file.replaced, c.replaced);
  }
}

TEST(DelimitedFiles, ThatAreDamagedOrNoTextAreRefusedNamingTheFile) {
  const struct {
    // A std::string, because one case holds a NUL at which a const char* would end. Its length of
    // 9 is given by hand and must change with the text.
    std::string bytes;
    const char* says;
  } cases[] = {
      {"#separator:comma\ncat,dog\r\n\"open,x\r\nmore\r\n", "the quoted field that opens on line 3 never closes"},
      {std::string("cat\0dog,x", 9), "not a text file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    try {
      ReadDelimited(c.bytes, "/some/where/list.csv");
      // Reached only when nothing was thrown. ADD_FAILURE records the failure without throwing, so
      // the handler below is not entered.
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find("/some/where/list.csv"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST(DelimitedWriting, QuotesWhatNeedsItAndEndsEveryRowWithCrLf) {
  const std::vector<Entry> entries = {
      {"cat", "kAt", A("кошка"), ""},
      {"say \"hi\"", "", A("привет, пока"), ""},
      {"tree", "", A("дерево\r\nдрево"), A("растение")},
      {"pie", "", "", "baked"},
  };
  // The translation and the fourth text share a column: the latter follows in parentheses, as in
  // "(растение)", or stands alone when there is no translation, as "baked" does. The transcription
  // goes out as phonetic signs, "kAt" as "kæt", the reverse of what reading does.
  EXPECT_EQ(WriteDelimited(entries, ','),
            "Word,Translation,Transcription\r\n"
            "cat,кошка,kæt\r\n"
            "\"say \"\"hi\"\"\",\"привет, пока\",\r\n"
            "tree,\"дерево\r\nдрево (растение)\",\r\n"
            "pie,baked,\r\n");
  // Quoting depends on the separator in use: with tabs the comma in "a,b" needs no quotes.
  EXPECT_EQ(WriteDelimited({{"a,b", "", "c", ""}}, '\t'), "Word\tTranslation\tTranscription\r\na,b\tc\t\r\n");
}

// The writer puts its header row first, and the reader takes only that one as a header, so the
// entry "Word" with "Translation" survives as data.
TEST(DelimitedWriting, ReadsBackAsTheSameEntries) {
  const std::vector<Entry> entries = {
      {"cat", "kAt", A("кошка"), ""},
      {"Word", "", "Translation", ""},  // the header's own names as an entry
      {"say \"hi\"", "'heI", A("привет; пока, всем"), ""},
      {"tree", ",VndE'stAnd", A("дерево\r\nдрево"), ""},
      {"  spaced", "", "x ", ""},
      {"tab\there", "", "a\tb", ""},
  };
  // Both separators are needed, as each has its own awkward entry: "привет; пока, всем" must be
  // quoted in CSV, "tab" and "here" with a tab between them in TSV.
  for (const char separator : {',', '\t'}) {
    SCOPED_TRACE(separator == ',' ? "CSV" : "TSV");
    std::vector<Entry> trimmed = entries;
    // Reading trims fields, so the blanks of this one entry cannot come back. The index is its
    // place in the list above and must follow if entries are inserted before it.
    trimmed[4] = {"spaced", "", "x", ""};
    const WordFile back = ReadDelimited(WriteDelimited(entries, separator), separator == ',' ? "a.csv" : "a.tsv");
    EXPECT_EQ(back.entries, trimmed);
    EXPECT_EQ(back.replaced, 0u);
  }
}

// Tags go, runs of blanks shrink to one, and a break or block starts a new line, though an empty
// paragraph adds none. Whatever is not complete markup or a known entity stays as typed. Numbers
// that are no character, such as 0, a surrogate or one above 0x10FFFF, become U+FFFD. Lines are
// parted by LF here, while ReadDelimited delivers CR LF.
TEST(Html, GivesTheTextAReaderSees) {
  const struct {
    const char* html;
    const char* text;
  } cases[] = {
      {"<b>cat</b>", "cat"},
      {"a<br>b<br/>c<BR />d", "a\nb\nc\nd"},
      {"<div>one</div><div>two</div>", "one\ntwo"},
      {"<p> a  \n  b </p>\n<p></p><p>c</p>", "a b\nc"},
      {"<span style=\"color: red\">red</span>&nbsp;wine", "red wine"},
      {"&lt;b&gt; stays text", "<b> stays text"},
      {"a < b and c>d", "a < b and c>d"},
      {"an unclosed <b tag", "an unclosed <b tag"},
      {"&amp;&quot;&apos;&#65;&#x42;&eacute;&mdash;", "&\"'AB\xC3\xA9\xE2\x80\x94"},
      {"&unknown; &#; &#xZZ; & alone", "&unknown; &#; &#xZZ; & alone"},
      {"&#0;&#xD800;&#x110000;", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"<!-- note -->kept", "kept"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HtmlToText(c.html), c.text) << c.html;
  }
  // Only a closed sound reference is cut, and the blanks on both sides of it stay, hence the two
  // after "cat". Other brackets and an unclosed reference are kept as text.
  EXPECT_EQ(WithoutSoundReferences("cat [sound:cat.mp3] [x] [sound:open"), "cat  [x] [sound:open");
}

}  // namespace
}  // namespace zelto::exchange
