// The one way the program writes a file: the new content goes to a temporary
// file beside the target, is flushed to disk and then renamed over the
// target. A failure at any point leaves the previous file as it was.
#pragma once

#include <string>
#include <string_view>

#include "core/FileError.h"

namespace zelto {

// What a write does with a symbolic link at the path: Follow replaces the
// file at the end of the chain of links, and the links stay; Replace puts
// the new file in the link's place and leaves the file it named alone.
enum class Links { Follow, Replace };

// Replaces the file at path with bytes (a symbolic link as links says). The
// new file keeps the old one's mode (a new file, or one in a link's place,
// gets 0666 less the umask). Throws FileError naming the file and the reason
// when the file cannot be written, including a file whose permission bits
// deny writing, which is then left untouched.
void WriteFileSafely(const std::string& path, std::string_view bytes, Links links = Links::Follow);

// The file a write that follows links replaces: path itself, or the end of
// its chain of symbolic links (which may not exist yet). Throws FileError
// for a loop or a link that cannot be read.
std::string LinkTarget(const std::string& path);

}  // namespace zelto
