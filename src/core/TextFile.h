// Text files (settings, catalogue, lists of words, imported and exported
// text): read as UTF-8 when the bytes are valid UTF-8 (a BOM is skipped) and
// as Windows-1251 otherwise; written as UTF-8 with CR LF line ends, safely.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// UTF-8 text of file content in either encoding.
std::string DecodeText(std::string_view bytes);

// Lines of a UTF-8 text. CR LF, LF and CR all end a line; a final line end
// does not start another line.
std::vector<std::string> SplitLines(std::string_view text);

// The lines of a text file, decoded; empty optional when it cannot be read.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);

// The content WriteTextLines writes: each line followed by CR LF.
std::string TextOfLines(const std::vector<std::string>& lines);

// Writes lines as UTF-8, each followed by CR LF, through WriteFileSafely.
// Throws FileError.
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace zelto
