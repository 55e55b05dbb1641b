// The texts of the files that make the program known to the desktop: its
// launcher entry, the help page's link entry, the menu folder's directory
// entry and the merged menu that shows the folder. Every path is written the
// way the freedesktop formats want it for its key, so a program folder with
// blanks, quotes, dollar signs or non-ASCII letters in its path still starts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelto {

// Names the program's files take on the desktop.
inline constexpr std::string_view kProgramFile = "Zelto5";
inline constexpr std::string_view kProgramEntry = "Zelto5.desktop";
inline constexpr std::string_view kHelpEntry = "Zelto5_Help.desktop";
// The program folder's sub-folder that holds both entries (the program file
// itself is called Zelto5, so the folder cannot be).
inline constexpr std::string_view kShortcutFolder = "Shortcuts";
// The menu folder: the entries' sub-folder of the applications folder, its
// directory entry and the merged menu file.
inline constexpr std::string_view kMenuFolder = "Zelto5";
inline constexpr std::string_view kDirectoryEntry = "zelto5.directory";
inline constexpr std::string_view kMergedMenu = "zelto5.menu";

// A value of type string: backslash, line breaks and tabs escaped, and a
// leading blank kept as \s.
std::string EscapeEntryString(std::string_view value);

// One argument of an Exec line: as it is when it needs no quoting, else in
// double quotes with ", `, $ and \ escaped; a % is doubled either way. The
// result is ready for the file (the string escaping is applied on top).
std::string QuoteExecArgument(std::string_view argument);

// A file:// URL for an absolute path, every byte outside the unreserved
// characters and "/" percent-encoded.
std::string FileUrl(std::string_view absolutePath);

// Why a path cannot go into a desktop entry, or nothing when it can: entry
// files are UTF-8 and the launcher's program may not contain "=".
std::optional<std::string> EntryPathProblem(std::string_view path, bool isProgram);

// The entry that starts the program in its folder (its working directory).
std::string ProgramEntryText(std::string_view programFolder);
// The entry that opens the help index in the desktop's browser.
std::string HelpEntryText(std::string_view programFolder);
// The menu folder's name and icon.
std::string DirectoryEntryText(std::string_view programFolder);
// The merged menu: a "Zelto5" sub-menu of the applications menu holding the
// two entries by their desktop file IDs.
std::string MergedMenuText();
// The desktop file ID of an entry kept in the menu folder.
std::string MenuEntryId(std::string_view entryFile);

}  // namespace zelto
