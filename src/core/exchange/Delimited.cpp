/*
 * Reads separated text into a word file and writes entries back out in the same form. Reading
 * decodes the bytes, strips leading "#key:value" lines, settles the separator, splits the rest
 * into rows, decides which column plays which part and then adds one entry per data row. The order
 * matters: the header lines may name the separator, and column names can be split only once it is
 * known. One parser serves the trial runs of the separator search, the "#columns" line and the
 * real read, so the three agree on quoting.
 */
#include "core/exchange/Delimited.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/FileError.h"
#include "core/TextFile.h"
#include "core/exchange/Html.h"
#include "core/exchange/Languages.h"

namespace zelto::exchange {

namespace {

enum class State {
  FieldStart,   // nothing of the field read yet
  Unquoted,     // inside a field that did not start with a quote
  Quoted,       // inside a quoted field
  QuoteInQuoted // a quote inside a quoted field: its end, or the first of a pair
};

// Changes only A to Z, so the bytes of multi-byte UTF-8 characters pass through intact.
std::string LowerAscii(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return out;
}

std::string_view TrimBlanks(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

// What a column holds, by the name a header gives it.
enum class Role { None, Word, Translation, Transcription, Language };

// The fixed names are tried before the languages, so a name found in both keeps its fixed role.
// Anything unknown is None, which makes IsHeaderRow reject the row but merely leaves the column
// unnamed in ColumnsOf.
Role RoleOfName(std::string_view name) {
  // Compared in lower case; the Cyrillic names in both cases they are
  // written with.
  static const std::map<std::string, Role, std::less<>> kNames = {
      {"word", Role::Word},
      {"words", Role::Word},
      {"front", Role::Word},
      {"term", Role::Word},
      {"question", Role::Word},
      {"слово", Role::Word},
      {"Слово", Role::Word},
      {"translation", Role::Translation},
      {"back", Role::Translation},
      {"meaning", Role::Translation},
      {"definition", Role::Translation},
      {"answer", Role::Translation},
      {"перевод", Role::Translation},
      {"Перевод", Role::Translation},
      {"transcription", Role::Transcription},
      {"pronunciation", Role::Transcription},
      {"ipa", Role::Transcription},
      {"phonetics", Role::Transcription},
      {"транскрипция", Role::Transcription},
      {"Транскрипция", Role::Transcription},
  };
  const std::string key = LowerAscii(TrimBlanks(name));
  if (const auto found = kNames.find(key); found != kNames.end()) return found->second;
  if (!CodeOfLanguage(key).empty()) return Role::Language;
  return Role::None;
}

// The header lines a flash card program's export leads with.
struct ExportHeader {
  char separator = 0;       // 0: find it from the rows
  bool html = false;
  std::vector<std::string> columnNames;  // "#columns:", split at the separator
  std::string columnsLine;  // kept until the separator is known
  std::vector<std::size_t> skipped;      // 0-based columns of ids, note types, decks, tags
  std::size_t lineCount = 0;
  bool present = false;
};

// Returns 0 for a name it does not know, which sends ReadDelimited to FindSeparator. The
// one-character case looks at the untrimmed value, so a literal tab survives; a quote or line end
// is refused because ParseDelimited gives those characters their own meaning.
char SeparatorOfName(std::string_view value) {
  const std::string name = LowerAscii(TrimBlanks(value));
  if (name == "tab") return '\t';
  if (name == "comma") return ',';
  if (name == "semicolon") return ';';
  if (name == "space") return ' ';
  if (name == "pipe") return '|';
  if (name == "colon") return ':';
  // A separator written as itself.
  if (value.size() == 1 && value[0] != '"' && value[0] != '\r' && value[0] != '\n') return value[0];
  return 0;
}

// Moves text past the header lines it consumes, stopping at the first line that is not one, so the
// caller goes on with data only. Recognised keys without a branch here, such as "deck", are
// consumed and counted too.
ExportHeader ReadExportHeader(std::string_view& text) {
  ExportHeader header;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    if (!IsExportHeaderLine(line)) break;
    const auto colon = line.find(':');
    const std::string key = LowerAscii(TrimBlanks(line.substr(1, colon - 1)));
    const std::string_view value = line.substr(colon + 1);
    if (key == "separator") {
      header.separator = SeparatorOfName(value);
    } else if (key == "html") {
      header.html = LowerAscii(TrimBlanks(value)) == "true";
    } else if (key == "columns") {
      header.columnsLine = std::string(value);
    } else if (key.size() > 7 && key.ends_with(" column")) {
      // The file counts columns from 1, the code from 0: "#tags column:3" stores 2. A result of 0
      // or of 1000 and above is dropped.
      std::size_t column = 0;
      for (const char c : TrimBlanks(value)) column = c >= '0' && c <= '9' ? column * 10 + (c - '0') : 0;
      if (column > 0 && column < 1000) header.skipped.push_back(column - 1);
    }
    header.present = true;
    ++header.lineCount;
    // Steps over one line end, be it CR, LF or CR LF; a last line without one leaves text empty
    // and ends the loop.
    std::size_t next = end;
    if (next < text.size() && text[next] == '\r') ++next;
    if (next < text.size() && text[next] == '\n') ++next;
    text.remove_prefix(next);
  }
  return header;
}

// A column left unset makes Field return an empty string. The language codes are filled only when
// a column was chosen by its language name.
struct Columns {
  std::optional<std::size_t> word, translation, transcription;
  std::string language1, language2;
};

// The columns by their names, where names are given and say something;
// otherwise by place among the columns that hold notes' fields.
Columns ColumnsOf(const std::vector<std::string>* names, const std::vector<std::size_t>& candidates) {
  Columns columns;
  std::vector<std::size_t> languageColumns;
  if (names != nullptr) {
    for (const std::size_t c : candidates) {
      if (c >= names->size()) continue;
      const std::string_view name = (*names)[c];
      switch (RoleOfName(name)) {
        case Role::Word:
          if (!columns.word) columns.word = c;
          break;
        case Role::Translation:
          if (!columns.translation) columns.translation = c;
          break;
        case Role::Transcription:
          if (!columns.transcription) columns.transcription = c;
          break;
        case Role::Language:
          languageColumns.push_back(c);
          break;
        case Role::None:
          break;
      }
    }
    // Columns headed "English" and "Russian" can so serve as word and translation. A column
    // explicitly named as the word or translation takes precedence over a language.
    if (!languageColumns.empty() && !columns.word) {
      columns.word = languageColumns[0];
      columns.language1 = CodeOfLanguage((*names)[languageColumns[0]]);
    }
    if (languageColumns.size() > 1 && !columns.translation) {
      columns.translation = languageColumns[1];
      columns.language2 = CodeOfLanguage((*names)[languageColumns[1]]);
    }
  }
  // Reads the current state of columns, so each choice below must be stored before the next is
  // sought; otherwise one column could be picked twice. An unset role equals no column.
  auto taken = [&](std::size_t c) {
    return columns.word == c || columns.translation == c || columns.transcription == c;
  };
  auto nextFree = [&]() -> std::optional<std::size_t> {
    for (const std::size_t c : candidates) {
      if (!taken(c)) return c;
    }
    return std::nullopt;
  };
  // With candidates 1, 2, 3 (column 0 skipped) and no names, the word is 1, the translation 2 and
  // the transcription 3.
  if (!columns.word) columns.word = nextFree();
  if (!columns.translation) columns.translation = nextFree();
  // Without names the third column is the transcription; with names, only
  // a column named so.
  if (names == nullptr && !columns.transcription) columns.transcription = nextFree();
  return columns;
}

// A first row that names its columns: two or more names, each a column
// name or a language, no role twice.
bool IsHeaderRow(const Row& row, const std::vector<std::size_t>& candidates) {
  // "word;translation" passes, while "word;house" fails unless "house" is a known name, and a lone
  // "word" stays an entry. Blank cells are passed over, and languages may repeat because their
  // role is not checked against seen.
  int named = 0;
  std::vector<Role> seen;
  for (const std::size_t c : candidates) {
    if (c >= row.size() || TrimBlanks(row[c]).empty()) continue;
    const Role role = RoleOfName(row[c]);
    if (role == Role::None) return false;
    if (role != Role::Language && std::find(seen.begin(), seen.end(), role) != seen.end()) return false;
    seen.push_back(role);
    ++named;
  }
  return named >= 2;
}

// Rows may be shorter than the widest one, so a column beyond the row's end reads as empty. Sound
// references are dealt with only in files that had header lines, and before any HTML is turned
// into text.
std::string Field(const Row& row, const std::optional<std::size_t>& column, const ExportHeader& header) {
  if (!column || *column >= row.size()) return {};
  std::string text = row[*column];
  if (header.present) text = WithoutSoundReferences(text);
  if (header.html) text = HtmlToText(text);
  return text;
}

// Blanks at either edge need quotes because ParseDelimited drops the ones before an unquoted
// field. The empty check must come first, since front() and back() need at least one character.
bool NeedsQuotes(std::string_view field, char separator) {
  if (field.empty()) return false;
  return field.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string_view::npos ||
         field.front() == ' ' || field.back() == ' ';
}

// Inner quotes are doubled, which QuoteInQuoted undoes on reading: say "hi" is written as "say
// ""hi""".
void AppendField(std::string& out, std::string_view field, char separator) {
  if (!NeedsQuotes(field, separator)) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

// Walks the text once as a state machine, with quotes special only at a field's start or inside a
// quoted field. A maxRows of 0 means no limit. Faults do not stop it: stray quotes are counted,
// and a quote that never closes is reported by its line, for the caller to judge.
ParsedRows ParseDelimited(std::string_view text, char separator, std::size_t maxRows) {
  ParsedRows parsed;
  State state = State::FieldStart;
  Row row;
  std::string field;
  std::size_t line = 1;
  std::size_t rowLine = 1;
  std::size_t quoteLine = 0;

  // The clear() after the move matters, as a moved-from string has no specified content and the
  // next field must start empty.
  auto endField = [&] {
    row.push_back(std::move(field));
    field.clear();
    state = State::FieldStart;
  };
  auto endRow = [&] {
    endField();
    // A blank line is no row.
    if (!(row.size() == 1 && row[0].empty())) {
      parsed.rows.push_back(std::move(row));
      parsed.lines.push_back(rowLine);
    }
    row.clear();
  };

  for (std::size_t i = 0; i < text.size(); ++i) {
    // Tested before the next character, so a limited run returns without looking at what follows
    // and reports no unclosed quote there.
    if (maxRows > 0 && parsed.rows.size() >= maxRows) return parsed;
    const char c = text[i];
    const bool lineEnd = c == '\r' || c == '\n';
    // CR LF is one line end.
    const bool crlf = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    switch (state) {
      case State::FieldStart:
        // The separator is tested before the blank case below, so a space can itself be the
        // separator.
        if (c == separator) {
          endField();
        } else if (c == '"') {
          state = State::Quoted;
          quoteLine = line;
        } else if (lineEnd) {
          endRow();
        } else if (c == ' ') {
          // Blanks before an opening quote are no part of the field; before
          // other text they would be trimmed anyway.
        } else {
          field += c;
          state = State::Unquoted;
        }
        break;
      case State::Unquoted:
        if (c == separator) {
          endField();
        } else if (lineEnd) {
          endRow();
        } else {
          field += c;
          if (c == '"') ++parsed.misplacedQuotes;
        }
        break;
      case State::Quoted:
        if (c == '"') {
          state = State::QuoteInQuoted;
        } else {
          field += c;
          // Takes the LF along with the CR so that a line break inside quotes is kept whole and
          // counted as one line.
          if (crlf) field += text[++i];
        }
        break;
      case State::QuoteInQuoted:
        if (c == '"') {
          field += '"';
          state = State::Quoted;
        } else if (c == separator) {
          endField();
        } else if (lineEnd) {
          endRow();
        } else {
          // Text after a closing quote joins the field: "ab"c reads as abc, with one misplaced
          // quote counted.
          field += c;
          state = State::Unquoted;
          ++parsed.misplacedQuotes;
        }
        break;
    }
    if (lineEnd) {
      // In the Quoted state the LF has already been consumed above; skipping here as well would
      // lose a character.
      if (crlf && state != State::Quoted) ++i;
      ++line;
      // Holds only between rows, so a row whose quoted field spans several lines keeps the number
      // of its first line.
      if (state == State::FieldStart && row.empty()) rowLine = line;
    }
  }
  // A last row without a line end is still closed here. Text ending right after a separator gives
  // one more empty field: "a," yields "a" and "". With a quote left open, the partial row is not
  // added.
  if (state == State::Quoted) {
    parsed.unclosedQuoteLine = quoteLine;
  } else if (state != State::FieldStart || !row.empty()) {
    endRow();
  }
  return parsed;
}

// Parses up to 50 rows with each candidate and looks for the one that splits them most evenly. If
// none gives two or more fields as the commonest width, preferred is returned.
char FindSeparator(std::string_view text, char preferred) {
  // The candidates in the order ties are settled.
  std::vector<char> order = {preferred};
  for (const char c : {'\t', ';', ','}) {
    if (c != preferred) order.push_back(c);
  }
  char best = preferred;
  std::size_t bestScore = 0;
  std::size_t bestStray = 0;
  for (const char candidate : order) {
    const auto parsed = ParseDelimited(text, candidate, 50);
    std::map<std::size_t, std::size_t> counts;
    for (const auto& row : parsed.rows) ++counts[row.size()];
    std::size_t modal = 0, modalRows = 0;
    for (const auto& [fields, rows] : counts) {
      // Finds the commonest field count; on equal row counts the larger one wins, so two rows of 1
      // field and two of 3 give 3.
      if (rows > modalRows || (rows == modalRows && fields > modal)) {
        modal = fields;
        modalRows = rows;
      }
    }
    // A candidate that mostly yields one field does not split the text and scores 0. For "a;b" and
    // "c;d" on two lines, a tab scores 0 and ";" scores 2.
    const std::size_t score = modal >= 2 ? modalRows : 0;
    if (score == 0) continue;
    const std::size_t stray = parsed.misplacedQuotes;
    // Fewer misplaced quotes outweigh more matching rows. The comparisons are strict, so on a full
    // tie the earlier candidate stays.
    if (bestScore == 0 || stray < bestStray || (stray == bestStray && score > bestScore)) {
      best = candidate;
      bestScore = score;
      bestStray = stray;
    }
  }
  return best;
}

// Only listed keys count, so a data line such as "#1: first" is not swallowed as a header. The "#"
// at index 0 means a found colon is at 1 or later, which keeps colon - 1 from wrapping.
bool IsExportHeaderLine(std::string_view line) {
  if (line.size() < 3 || line[0] != '#') return false;
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string key = LowerAscii(line.substr(1, colon - 1));
  static constexpr std::string_view kKeys[] = {"separator", "html",        "tags",        "columns",
                                               "notetype",  "deck",        "notetype column", "deck column",
                                               "tags column", "guid column", "if matches"};
  return std::find(std::begin(kKeys), std::end(kKeys), key) != std::end(kKeys);
}

WordFile ReadDelimited(std::string_view bytes, const std::string& path) {
  const std::string decoded = DecodeText(bytes);
  if (decoded.find('\0') != std::string::npos) {
    throw FileError(path, "Cannot read " + path + ": it is not a text file.");
  }
  // text is a view into decoded, which must therefore live, unchanged, as long as text is in use.
  std::string_view text = decoded;
  ExportHeader header = ReadExportHeader(text);

  const std::string extension = ExtensionOf(path);
  const char preferred = extension == "csv" ? ',' : '\t';
  const char separator = header.separator != 0 ? header.separator : FindSeparator(text, preferred);
  const ParsedRows parsed = ParseDelimited(text, separator);
  if (parsed.unclosedQuoteLine != 0) {
    throw FileError(path, "Cannot read " + path + ": the quoted field that opens on line " +
                              std::to_string(parsed.unclosedQuoteLine + header.lineCount) + " never closes.");
  }
  if (!header.columnsLine.empty()) {
    const auto names = ParseDelimited(header.columnsLine, separator);
    if (!names.rows.empty()) header.columnNames = names.rows.front();
  }

  // Takes the widest of the names and all rows, so a short first row does not hide later columns.
  // Skipped columns are left out here and so can never become a word or translation.
  std::size_t width = header.columnNames.size();
  for (const auto& row : parsed.rows) width = std::max(width, row.size());
  std::vector<std::size_t> candidates;
  for (std::size_t c = 0; c < width; ++c) {
    if (std::find(header.skipped.begin(), header.skipped.end(), c) == header.skipped.end()) candidates.push_back(c);
  }

  std::size_t first = 0;
  const std::vector<std::string>* names = nullptr;
  // A "#columns" line settles the names, and then the first row is data. Otherwise a first row
  // that passes IsHeaderRow supplies them and is not read as an entry; names then points into
  // parsed.rows, which must not change until ColumnsOf is done.
  if (!header.columnNames.empty()) {
    names = &header.columnNames;
  } else if (!parsed.rows.empty() && IsHeaderRow(parsed.rows.front(), candidates)) {
    names = &parsed.rows.front();
    first = 1;
  }
  const Columns columns = ColumnsOf(names, candidates);

  WordFile file;
  file.language1 = columns.language1;
  file.language2 = columns.language2;
  file.entries.reserve(parsed.rows.size());
  for (std::size_t r = first; r < parsed.rows.size(); ++r) {
    const Row& row = parsed.rows[r];
    // The transcription is passed before the translation, unlike the column order WriteDelimited
    // uses.
    AddUtf8Entry(file, Field(row, columns.word, header), Field(row, columns.transcription, header),
                 Field(row, columns.translation, header));
  }
  return file;
}

// The heading uses names RoleOfName knows, so ReadDelimited can recognise the row and not take it
// for an entry.
std::string WriteDelimited(const std::vector<Entry>& entries, char separator) {
  std::string out;
  out.reserve(64 + entries.size() * 48);
  out += "Word";
  out += separator;
  out += "Translation";
  out += separator;
  out += "Transcription\r\n";
  for (const auto& entry : entries) {
    // Works on a copy because the translation is replaced by the text TranslationWithComment
    // returns, while the caller's entries stay as they are.
    Entry merged = entry;
    merged.translation = TranslationWithComment(entry);
    const Utf8Entry texts = ToUtf8(merged);
    AppendField(out, texts.word, separator);
    out += separator;
    AppendField(out, texts.translation, separator);
    out += separator;
    AppendField(out, texts.transcription, separator);
    out += "\r\n";
  }
  return out;
}

}  // namespace zelto::exchange
