// The one way the program writes a file: the new content goes to a temporary
// file beside the target, is flushed to disk and then renamed over the
// target. A failure at any point leaves the previous file as it was.
#pragma once

#include <string>
#include <string_view>

#include "core/FileError.h"

namespace zelto {

// Replaces the file at path with bytes. A symbolic link is followed: the
// file it names is replaced and the link stays. The new file keeps the old
// one's mode (a new file gets 0666 less the umask). Throws FileError naming
// the file and the reason when the file cannot be written, including a file
// whose permission bits deny writing, which is then left untouched.
void WriteFileSafely(const std::string& path, std::string_view bytes);

}  // namespace zelto
