#include "core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "core/Cp1251.h"
#include "core/SafeWrite.h"
#include "core/Utf8.h"

namespace zelto {

namespace {

FileStamp StampFrom(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
  FileStamp ignored;
  return ReadFileBytes(path, maxBytes, ignored);
}

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  return StampFrom(st);
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes, FileStamp& stamp) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> result;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<std::uintmax_t>(st.st_size) <= maxBytes) {
    // The size is a hint only: the file may change while it is read, so the
    // read goes on to the real end and the limit is checked again.
    std::string bytes(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t filled = 0;
    bool failed = false;
    for (;;) {
      if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
      const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) failed = true;
      if (n <= 0) break;
      filled += static_cast<std::size_t>(n);
      if (filled > maxBytes) {
        failed = true;
        break;
      }
    }
    if (!failed && ::fstat(fd, &st) == 0) {
      bytes.resize(filled);
      result = std::move(bytes);
      stamp = StampFrom(st);
    }
  }
  ::close(fd);
  return result;
}

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kCtrlZ = 0x1A;

enum class ByteOrder { None, Little, Big };

ByteOrder Utf16Order(std::string_view bytes) {
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') return ByteOrder::Little;
  if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') return ByteOrder::Big;
  return ByteOrder::None;
}

// UTF-8 of UTF-16 content after its byte order mark.
std::string DecodeUtf16(std::string_view bytes, ByteOrder order, TextEnd end) {
  auto unit = [&bytes, order](std::size_t at) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return order == ByteOrder::Little ? char32_t(first | (second << 8)) : char32_t((first << 8) | second);
  };
  auto isHigh = [](char32_t u) { return u >= 0xD800 && u <= 0xDBFF; };
  auto isLow = [](char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
  std::string out;
  out.reserve(bytes.size());
  std::size_t pos = 2;
  for (; pos + 1 < bytes.size(); pos += 2) {
    char32_t cp = unit(pos);
    if (isHigh(cp) && pos + 3 < bytes.size() && isLow(unit(pos + 2))) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(pos + 2) - 0xDC00);
      pos += 2;
    } else if (isHigh(cp) || isLow(cp)) {
      cp = kReplacement;
    }
    if (cp == kCtrlZ && end == TextEnd::AtCtrlZ) return out;
    utf8::Append(out, cp);
  }
  if (pos < bytes.size()) utf8::Append(out, kReplacement);
  return out;
}

// Content that is not UTF-16: cut at Ctrl-Z when asked (the byte is the
// same character in UTF-8 and Windows-1251), a UTF-8 BOM skipped.
std::string_view ByteText(std::string_view bytes, TextEnd end) {
  if (end == TextEnd::AtCtrlZ) bytes = bytes.substr(0, bytes.find('\x1A'));
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());
  return bytes;
}

bool HasHighByte(std::string_view line) {
  for (char c : line) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

// Calls take(line, isUtf8) for each line of a text that is not valid UTF-8
// as a whole, its line end included (CR and LF are the same bytes in both
// encodings).
template <typename Take>
void ForEachLine(std::string_view text, Take take) {
  for (std::size_t start = 0; start < text.size();) {
    std::size_t stop = text.find_first_of("\r\n", start);
    stop = stop == std::string_view::npos ? text.size() : stop + 1;
    const std::string_view line = text.substr(start, stop - start);
    take(line, HasHighByte(line) && utf8::IsValid(line));
    start = stop;
  }
}

}  // namespace

std::string DecodeText(std::string_view bytes, TextEnd end) {
  if (const ByteOrder order = Utf16Order(bytes); order != ByteOrder::None) return DecodeUtf16(bytes, order, end);
  const std::string_view text = ByteText(bytes, end);
  if (utf8::IsValid(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  ForEachLine(text, [&out](std::string_view line, bool isUtf8) {
    out += isUtf8 ? std::string(line) : cp1251::Decode(line);
  });
  return out;
}

cp1251::EncodeResult DecodeToCodePage(std::string_view bytes, TextEnd end) {
  if (const ByteOrder order = Utf16Order(bytes); order != ByteOrder::None) {
    return cp1251::Encode(DecodeUtf16(bytes, order, end));
  }
  const std::string_view text = ByteText(bytes, end);
  if (utf8::IsValid(text)) return cp1251::Encode(text);
  cp1251::EncodeResult result;
  result.text.reserve(text.size());
  ForEachLine(text, [&result](std::string_view line, bool isUtf8) {
    if (!isUtf8) {
      result.text += line;  // Windows-1251 already
      return;
    }
    const auto encoded = cp1251::Encode(line);
    result.text += encoded.text;
    result.replaced += encoded.replaced;
  });
  return result;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return SplitLines(DecodeText(*bytes));
}

std::string TextOfLines(const std::vector<std::string>& lines) {
  std::string text;
  // A reader skips a UTF-8 byte order mark at the start of a file, so a first
  // line that starts with U+FEFF would come back without it (a list name
  // would then name another file): a mark of its own goes first.
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (!lines.empty() && std::string_view(lines.front()).substr(0, kBom.size()) == kBom) text = kBom;
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
  WriteFileSafely(path, TextOfLines(lines));
}

}  // namespace zelto
