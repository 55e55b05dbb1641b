// Names the learner types (word lists, vocabularies) become file names under
// Data/. Only a plain file name may reach a path.
#pragma once

#include <string>
#include <string_view>

namespace zelto {

// True when name + extension is a plain file name: not empty, valid UTF-8, no
// path separator, no control character, not "." or "..", and short enough
// for the file system (255 bytes with the extension).
bool IsPlainFileName(std::string_view name, std::string_view extension = "");

// Joins a folder and a relative path with one "/".
std::string JoinPath(std::string_view folder, std::string_view relative);

// The path of a file in the program's data folder: BaseDir/Data/name.
std::string DataPath(std::string_view baseDir, std::string_view fileName);

}  // namespace zelto
