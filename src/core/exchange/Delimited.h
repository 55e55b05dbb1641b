// Words in delimited text: comma-separated values as RFC 4180 lays them out
// (quoted fields may hold the separator, doubled quotes and line breaks),
// the same with a semicolon or a tab, and the plain text export of flash
// card programs, which may lead with header lines ("#separator:tab",
// "#html:true", "#columns:...") and hold HTML in its fields.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/WordFile.h"

namespace zelto::exchange {

using Row = std::vector<std::string>;

struct ParsedRows {
  std::vector<Row> rows;         // a blank line gives no row
  std::vector<std::size_t> lines;  // the line (1-based) each row starts on
  // The line on which a quoted field opens that never closes (the rest of
  // the text would be one field); 0 when every quoted field closes.
  std::size_t unclosedQuoteLine = 0;
  // Quotes in unquoted fields, and closing quotes followed by text rather
  // than the separator or the line's end: signs of a wrong separator.
  std::size_t misplacedQuotes = 0;
};

// Splits a text into rows of fields. Rows end at CR LF, LF or CR outside
// quotes. A field that starts with a quote (blanks before it are dropped)
// runs to the next lone quote, a doubled quote inside standing for one;
// text between the closing quote and the next separator is kept. A quote
// inside an unquoted field is an ordinary character. With maxRows, parsing
// stops once that many rows are read.
ParsedRows ParseDelimited(std::string_view text, char separator, std::size_t maxRows = 0);

// The separator of a text: of tab, semicolon and comma, among those that
// split any of the text's first 50 rows into two or more fields, the one
// that leaves the fewest quotes out of place (in an unquoted field, or a
// closing quote followed by text: a quoted field that holds lines of
// another separator would otherwise outvote the right one), then the one
// that splits the most rows into the number of fields that most of them
// have. On a tie, preferred comes first, then tab, semicolon and comma;
// preferred when none splits any row.
char FindSeparator(std::string_view text, char preferred);

// A header line of a flash card program's export: "#" and one of its keys
// (separator, html, tags, columns, notetype, deck, "... column", guid
// column, if matches) followed by ":".
bool IsExportHeaderLine(std::string_view line);

// The entries of a delimited file's content: its columns word, translation
// and, when there is a third, transcription, taken by the names of a header
// row or of a "#columns:" line when it has them ("Word", "Front", "Back",
// "Transcription", language names...). Throws FileError naming the file
// (path, UTF-8) for content that is not text or a quoted field that never
// closes.
WordFile ReadDelimited(std::string_view bytes, const std::string& path);

// The entries as UTF-8 delimited text: a header row "Word", "Translation",
// "Transcription", then one row per entry, the comment after the
// translation in parentheses and the transcription in phonetic signs;
// fields quoted when they hold the separator, a quote, a line break or
// blanks at either end; every row ended by CR LF.
std::string WriteDelimited(const std::vector<Entry>& entries, char separator);

}  // namespace zelto::exchange
