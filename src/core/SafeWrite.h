// The one way the program writes a file: the new content goes to a temporary
// file beside the target, is flushed to disk and then renamed over the
// target. A failure at any point leaves the previous file as it was.
#pragma once

#include <chrono>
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

// Whether a file name is one a save gives its new content before the rename
// ("Vocab.ini.tmp-Ab12Cd") or the vocabulary's backup its new name
// ("User.bak.tmp-link-4242"). A save killed before its rename leaves such a
// file behind; no loader takes one (none ends in a list's or vocabulary's
// extension), but it holds a whole or partial copy of the data.
bool IsTemporaryFileName(std::string_view name);

// Removes the temporary files killed saves left in a folder: regular files
// with such a name last written at least minimumAge ago (a younger one may
// be a save under way in another instance of the program). Returns how many
// were removed; a file that cannot be removed is left alone.
int RemoveLeftoverTemporaryFiles(const std::string& folder,
                                 std::chrono::seconds minimumAge = std::chrono::minutes(10));

}  // namespace zelto
