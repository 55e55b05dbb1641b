/*
 * Converts KVTML bytes into a WordFile and word entries into a KVTML 2.0 document. Reading first
 * checks the encoding, then walks the XML once, gathering identifiers and word pairs, and only at
 * the end builds the result, because the number of identifiers decides what a comment means and
 * they may follow the entries. Refusals throw from one helper, so a rejected file yields no
 * partial list. Writing collects the document in memory and lists each entry twice, with its texts
 * and again in the lesson, tied together by its index as id.
 */
#include "formats/Kvtml.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <map>

#include "core/FileError.h"
#include "core/Utf8.h"
#include "core/exchange/Languages.h"

namespace zelto::formats {

namespace {

// One side of an entry, in either version of the format; a field the file does not give stays
// empty.
struct Translation {
  QString text;
  QString comment;
  QString pronunciation;
};

struct Identifier {
  QString name;
  QString locale;
};

// Being noreturn, it lets callers continue without a return value or an else branch after a
// refusal.
[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
  throw FileError(path, "Cannot read " + path + ": " + reason);
}

// Changes only A to Z and ignores the locale, so bytes of multi-byte characters pass through
// untouched.
std::string LowerAscii(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return out;
}

// The encoding the XML declaration names, lower-cased; empty without one.
std::string DeclaredEncoding(std::string_view bytes) {
  if (!bytes.starts_with("<?xml")) return {};
  const std::string declaration = LowerAscii(bytes.substr(0, bytes.find("?>")));
  const auto at = declaration.find("encoding");
  if (at == std::string::npos) return {};
  // Either quote may open the value, and the search below looks for the same one to close it:
  // encoding='UTF-8' gives utf-8. If it is never closed, the rest of the declaration is returned.
  const auto open = declaration.find_first_of("\"'", at);
  if (open == std::string::npos) return {};
  const auto close = declaration.find(declaration[open], open + 1);
  return declaration.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

// The line of the first byte that is not UTF-8, in a text that should be.
std::size_t FirstLineNotUtf8(std::string_view bytes) {
  std::size_t line = 1;
  // A line end raises the count before the next byte is looked at: in "ab", a line end and then
  // byte FF, the count is 2 when FF is reached. 0 means that no bad byte was found.
  for (std::size_t pos = 0; pos < bytes.size();) {
    if (bytes[pos] == '\n') ++line;
    const std::size_t start = pos;
    const char32_t cp = utf8::Next(bytes, pos);
    // U+FFFD can also stand in the text itself, as the valid bytes EF BF BD, so the decoded value
    // alone proves nothing and the bytes just consumed are checked again.
    if (cp == 0xFFFD && !utf8::IsValid(bytes.substr(start, pos - start))) return line;
  }
  return 0;
}

std::string Utf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Two comments as one: "a; b", or the one that is there.
QString Joined(const QString& a, const QString& b) {
  // Trimming comes first so that a comment of blanks counts as none and leaves no stray "; ".
  const QString x = a.trimmed(), y = b.trimmed();
  if (x.isEmpty()) return y;
  if (y.isEmpty()) return x;
  return x + QStringLiteral("; ") + y;
}

// Reads one document, front to back, and is used once. It keeps a reference to the path and a view
// of the bytes, so both must outlive it.
class Reader {
 public:
  // fromRawData does not copy: the stream reader works directly on the caller's buffer.
  Reader(std::string_view bytes, const std::string& path)
      : xml_(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))), path_(path) {}

  exchange::WordFile Read() {
    if (!xml_.readNextStartElement()) FailIfBroken("it holds no XML element");
    if (xml_.name() != u"kvtml") {
      FailIfBroken("");
      Refuse(path_, "it is not a KVTML file (its first element is <" + Utf8(xml_.name().toString()) + ">).");
    }
    // readNextStartElement returns false at the end of the enclosing element, so every branch must
    // consume its element up to the end tag, by a Read method or by skipping. Otherwise the loop
    // would take that element's children for children of kvtml.
    while (xml_.readNextStartElement()) {
      if (xml_.name() == u"identifiers") {
        ReadIdentifiers();
      } else if (xml_.name() == u"entries") {
        ReadEntries();
      } else if (xml_.name() == u"e") {
        ReadOldEntry();
      } else {
        xml_.skipCurrentElement();
      }
    }
    // The rest of the document must be well-formed too.
    while (!xml_.atEnd()) xml_.readNext();
    // A syntax error makes readNextStartElement return false, just as a normal end does, so the
    // loops above stop without noticing. This check turns such an error into a refusal before any
    // entries are returned.
    FailIfBroken("");
    return Build();
  }

 private:
  // An XML error takes precedence over the given reason, as it is usually the cause. With an empty
  // reason the method returns if the XML is sound; with any other it always throws.
  void FailIfBroken(const std::string& otherwise) {
    if (xml_.hasError()) {
      Refuse(path_, "it is not well-formed XML (line " + std::to_string(xml_.lineNumber()) + ", column " +
                        std::to_string(xml_.columnNumber()) + ": " + Utf8(xml_.errorString()) + ").");
    }
    if (!otherwise.empty()) Refuse(path_, otherwise + ".");
  }

  // The element's own text (that of elements inside it included).
  QString Text() { return xml_.readElementText(QXmlStreamReader::IncludeChildElements); }

  void ReadIdentifiers() {
    while (xml_.readNextStartElement()) {
      if (xml_.name() != u"identifier") {
        xml_.skipCurrentElement();
        continue;
      }
      bool ok = false;
      const int id = xml_.attributes().value(QLatin1String("id")).toInt(&ok);
      Identifier identifier;
      while (xml_.readNextStartElement()) {
        if (xml_.name() == u"name") {
          identifier.name = Text();
        } else if (xml_.name() == u"locale") {
          identifier.locale = Text();
        } else {
          xml_.skipCurrentElement();
        }
      }
      // An identifier without a numeric id cannot be looked up and is not stored, but it still
      // counts as a language for Build. If an id is repeated, the later identifier replaces the
      // earlier one.
      if (ok) identifiers_[id] = identifier;
      ++identifierCount_;
    }
  }

  void ReadEntries() {
    while (xml_.readNextStartElement()) {
      if (xml_.name() != u"entry") {
        xml_.skipCurrentElement();
        continue;
      }
      std::map<int, Translation> translations;
      int position = 0;
      while (xml_.readNextStartElement()) {
        if (xml_.name() != u"translation") {
          xml_.skipCurrentElement();
          continue;
        }
        // The id numbers the translation; without one, its place does.
        bool ok = false;
        // toInt also yields 0 on failure, so ok is what tells id="0" from no id. position advances
        // for translations with an id too: three without ids become 0, 1 and 2.
        int id = xml_.attributes().value(QLatin1String("id")).toInt(&ok);
        if (!ok) id = position;
        ++position;
        Translation translation;
        while (xml_.readNextStartElement()) {
          if (xml_.name() == u"text") {
            translation.text = Text();
          } else if (xml_.name() == u"comment") {
            translation.comment = Text();
          } else if (xml_.name() == u"pronunciation") {
            translation.pronunciation = Text();
          } else {
            xml_.skipCurrentElement();
          }
        }
        // When an id occurs twice in an entry, the first translation is kept.
        translations.try_emplace(id, translation);
      }
      // Indexing the map creates an empty Translation where 0 or 1 is absent, so the pair is
      // always complete. Translations with other ids are dropped.
      entries_.push_back({translations[0], translations[1]});
    }
  }

  // Version 1: <e><o l="en" p="pronunciation" r="remark">word</o><t l="de">translation</t></e>.
  void ReadOldEntry() {
    Translation original, translated;
    bool haveTranslation = false;
    while (xml_.readNextStartElement()) {
      const bool isOriginal = xml_.name() == u"o";
      // Only the first t is used; further ones are skipped whole. A repeated o, in contrast,
      // overwrites the earlier one.
      if (!isOriginal && (xml_.name() != u"t" || haveTranslation)) {
        xml_.skipCurrentElement();
        continue;
      }
      // The attributes must be taken before Text() is called, as that moves the reader on to the
      // element's end tag.
      const auto attributes = xml_.attributes();
      Translation& target = isOriginal ? original : translated;
      target.pronunciation = attributes.value(QLatin1String("p")).toString();
      target.comment = attributes.value(QLatin1String("r")).toString();
      const QString language = attributes.value(QLatin1String("l")).toString();
      // The first language named anywhere in the file is kept: if entry one has no l and entry two
      // has l="en", the result is en.
      if (isOriginal && oldLanguage1_.isEmpty()) oldLanguage1_ = language;
      if (!isOriginal && oldLanguage2_.isEmpty()) oldLanguage2_ = language;
      target.text = Text();
      if (!isOriginal) haveTranslation = true;
    }
    entries_.push_back({original, translated});
  }

  // Without an identifier of this id, the language falls back to the one a version 1 entry named.
  // With one, the locale is tried first and the name only if the locale gives no code.
  std::string LanguageCode(int id, const QString& oldLanguage) const {
    const auto found = identifiers_.find(id);
    if (found == identifiers_.end()) return std::string(exchange::CodeOfLanguage(Utf8(oldLanguage)));
    std::string_view code = exchange::CodeOfLanguage(Utf8(found->second.locale));
    if (code.empty()) code = exchange::CodeOfLanguage(Utf8(found->second.name));
    return std::string(code);
  }

  exchange::WordFile Build() const {
    exchange::WordFile file;
    file.language1 = LanguageCode(0, oldLanguage1_);
    file.language2 = LanguageCode(1, oldLanguage2_);
    // A list in one language keeps its hint in the word's comment (and, in
    // some files, again as a second translation without an identifier).
    const bool oneLanguage = identifierCount_ == 1;
    // Version 1 files have no identifiers, so their count is 0 and they take the two-language
    // branch. The test uses the count rather than the map's size, which would leave out
    // identifiers without a usable id.
    for (const auto& [word, translation] : entries_) {
      if (oneLanguage) {
        // The word's comment wins, and the second translation serves only if that comment is
        // blank. The comment is not passed on separately, since it has already become the
        // translation.
        const QString hint = word.comment.trimmed().isEmpty() ? translation.text : word.comment;
        exchange::AddUtf8Entry(file, Utf8(word.text), Utf8(word.pronunciation), Utf8(hint));
      } else {
        exchange::AddUtf8Entry(file, Utf8(word.text), Utf8(word.pronunciation), Utf8(translation.text),
                               Utf8(Joined(word.comment, translation.comment)));
      }
    }
    return file;
  }

  QXmlStreamReader xml_;
  const std::string& path_;
  std::map<int, Identifier> identifiers_;
  int identifierCount_ = 0;
  QString oldLanguage1_, oldLanguage2_;
  std::vector<std::pair<Translation, Translation>> entries_;
};

// XML 1.0 holds no control characters but tab and the line ends.
QString ForXml(const std::string& utf8) {
  QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  for (QChar& c : text) {
    // Each such character becomes one space rather than vanishing, so the texts on both sides stay
    // apart: a, code 1, b gives "a b". Markup characters such as < and & need no care here, as the
    // stream writer escapes them.
    if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') c = u' ';
  }
  return text;
}

void WriteIdentifier(QXmlStreamWriter& xml, int id, std::string_view code) {
  xml.writeStartElement(QStringLiteral("identifier"));
  xml.writeAttribute(QStringLiteral("id"), QString::number(id));
  const exchange::Language* language = exchange::LanguageOfCode(code);
  // An unknown code is written as the name, with an empty locale. It is decoded from Windows-1251
  // first because ForXml expects UTF-8.
  const std::string name = language != nullptr ? std::string(language->english) : cp1251::Decode(code);
  xml.writeTextElement(QStringLiteral("name"), ForXml(name));
  xml.writeTextElement(QStringLiteral("locale"),
                       language != nullptr ? QString::fromUtf8(language->locale.data(),
                                                               static_cast<qsizetype>(language->locale.size()))
                                           : QString());
  xml.writeEndElement();
}

}  // namespace

exchange::WordFile ReadKvtml(std::string_view bytes, const std::string& path) {
  // Caught here so that a blank file gets a plain message instead of a parser error.
  if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) Refuse(path, "it is empty.");
  // The stream reader reports bytes that are not what the file declares at
  // its first line; the line that holds them tells the learner more.
  const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
  // The three-byte UTF-8 mark is cut off first, as DeclaredEncoding expects <?xml at the very
  // start.
  const std::string encoding = DeclaredEncoding(bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes);
  // The check applies only where UTF-8 is declared or implied. A UTF-16 file, known by its first
  // two bytes, would fail it although readable, and a file that declares another encoding, such as
  // windows-1251, is left to the stream reader to decode.
  if (!utf16 && (encoding.empty() || encoding == "utf-8" || encoding == "utf8") && !utf8::IsValid(bytes)) {
    Refuse(path, "line " + std::to_string(FirstLineNotUtf8(bytes)) +
                     " is not UTF-8 text, which a KVTML file without another encoding must be.");
  }
  Reader reader(bytes, path);
  return reader.Read();
}

std::string WriteKvtml(const std::vector<exchange::Entry>& entries, std::string_view titleUtf8,
                       std::string_view language1, std::string_view language2) {
  QByteArray out;
  // The writer appends to out through a pointer, so out has to be declared before it and outlive
  // it.
  QXmlStreamWriter xml(&out);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(1);
  xml.writeStartDocument();
  xml.writeDTD(QStringLiteral("<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">"));
  xml.writeStartElement(QStringLiteral("kvtml"));
  xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));

  xml.writeStartElement(QStringLiteral("information"));
  xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("Zelto5"));
  xml.writeTextElement(QStringLiteral("title"), ForXml(std::string(titleUtf8)));
  xml.writeEndElement();

  xml.writeStartElement(QStringLiteral("identifiers"));
  // These ids tie the languages to the translations below: translation 0 is in language1,
  // translation 1 in language2. As both are always written, ReadKvtml does not take the file for a
  // one-language list.
  WriteIdentifier(xml, 0, language1);
  WriteIdentifier(xml, 1, language2);
  xml.writeEndElement();

  xml.writeStartElement(QStringLiteral("entries"));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const exchange::Utf8Entry texts = exchange::ToUtf8(entries[i]);
    xml.writeStartElement(QStringLiteral("entry"));
    // The index is the entry's id, and the lesson further down refers to it, so both loops must
    // run over the same entries in the same order.
    xml.writeAttribute(QStringLiteral("id"), QString::number(i));
    xml.writeStartElement(QStringLiteral("translation"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("text"), ForXml(texts.word));
    // Pronunciation and comment are left out when empty, while text is written even if empty, so
    // both translations always have one.
    if (!texts.transcription.empty()) {
      xml.writeTextElement(QStringLiteral("pronunciation"), ForXml(texts.transcription));
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("translation"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("text"), ForXml(texts.translation));
    // The comment goes with the translation only; on reading, Joined finds none at the word and
    // returns this one unchanged.
    if (!texts.comment.empty()) xml.writeTextElement(QStringLiteral("comment"), ForXml(texts.comment));
    xml.writeEndElement();
    xml.writeEndElement();
  }
  xml.writeEndElement();

  // One lesson holding every entry, named after the list.
  xml.writeStartElement(QStringLiteral("lessons"));
  xml.writeStartElement(QStringLiteral("container"));
  xml.writeTextElement(QStringLiteral("name"), ForXml(std::string(titleUtf8)));
  xml.writeTextElement(QStringLiteral("inpractice"), QStringLiteral("true"));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The element stays open for attributes until the next write, so the id may follow it.
    xml.writeEmptyElement(QStringLiteral("entry"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(i));
  }
  xml.writeEndElement();
  xml.writeEndElement();

  xml.writeEndElement();
  xml.writeEndDocument();
  // out is copied only after writeEndDocument, when the document is complete; the explicit size
  // makes the copy independent of a terminating zero.
  return std::string(out.constData(), static_cast<std::size_t>(out.size()));
}

}  // namespace zelto::formats
