// Text files (settings, catalogue, mask, imported and exported text,
// vocabulary text, analyzer input): read by the rules of DecodeText, written
// as UTF-8 with CR LF line ends, safely.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Cp1251.h"
#include "core/FileError.h"

namespace zelto {

// Reads a whole file. Empty optional when it cannot be opened or read, or is
// larger than maxBytes.
std::optional<std::string> ReadFileBytes(const std::string& path,
                                         std::size_t maxBytes = 64u << 20);

// Which file a name led to, with its size and the time of its last change:
// another file, or the same file changed, has another stamp.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// As above, and the stamp of the file read, taken when the reading ended.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes,
                                         FileStamp& stamp);
// The stamp of what is at path itself: a symbolic link is not followed.
std::optional<FileStamp> StampOf(const std::string& path);

// Where a text read from a file ends: at the end of the file, or at its
// first U+001A (Ctrl-Z), which ends the analyzer's input texts.
enum class TextEnd { AtFileEnd, AtCtrlZ };

// UTF-8 text of a text file's content, from whichever world it comes:
// - UTF-16 when it starts with a byte order mark (FF FE little-endian,
//   FE FF big-endian); an unpaired surrogate or a lone last byte becomes
//   U+FFFD, which the code page has no byte for;
// - UTF-8 when it is valid UTF-8 as a whole (a UTF-8 BOM is skipped);
// - otherwise line by line: a line that is valid UTF-8 and holds a
//   multi-byte sequence is UTF-8, every other line Windows-1251. A UTF-8
//   file with a Windows-1251 line added to it thus keeps its UTF-8 lines
//   instead of turning into Windows-1251 mojibake as a whole.
std::string DecodeText(std::string_view bytes, TextEnd end = TextEnd::AtFileEnd);

// The same text in the code page: cp1251::Encode(DecodeText(bytes, end)),
// characters the code page cannot hold written as "?" and counted, without
// the round trip through UTF-8 for Windows-1251 lines.
cp1251::EncodeResult DecodeToCodePage(std::string_view bytes, TextEnd end = TextEnd::AtFileEnd);

// Lines of a UTF-8 text. CR LF, LF and CR all end a line; a final line end
// does not start another line.
std::vector<std::string> SplitLines(std::string_view text);

// The lines of a text file, decoded; empty optional when it cannot be read.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);

// The content WriteTextLines writes: each line followed by CR LF, after a
// UTF-8 byte order mark when the first line starts with U+FEFF (which the
// reading would otherwise take for the mark and drop).
std::string TextOfLines(const std::vector<std::string>& lines);

// Writes lines as UTF-8, each followed by CR LF, through WriteFileSafely.
// Throws FileError.
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace zelto
