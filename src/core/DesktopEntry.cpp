#include "core/DesktopEntry.h"

#include "core/Utf8.h"

namespace zelto {

namespace {

std::string Join(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

// Characters that make an Exec argument need quotes.
bool IsReservedInExec(char c) {
  switch (c) {
    case ' ': case '\t': case '\n': case '"': case '\'': case '\\': case '>': case '<': case '~':
    case '|': case '&': case ';': case '$': case '*': case '?': case '#': case '(': case ')': case '`':
      return true;
    default:
      return false;
  }
}

// The Exec line of the program. GLib (and so every GLib-based desktop)
// loads an entry only when the first word of Exec names a program it can
// find, and it looks before it turns "%%" back into "%": a program whose
// path holds "%" would never be found. Such a program is started through
// env, whose own path holds none; env takes an argument with "=" for a
// variable, but a program path with "=" is refused before this.
std::string ExecLine(std::string_view program) {
  const std::string quoted = QuoteExecArgument(program);
  return program.find('%') == std::string_view::npos ? quoted : "/usr/bin/env " + quoted;
}

bool IsUnreservedInUrl(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string EscapeEntryString(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      // Readers strip blanks after the "="; a leading one survives as \s.
      case ' ': out += i == 0 ? "\\s" : " "; break;
      default: out += c;
    }
  }
  return out;
}

std::string QuoteExecArgument(std::string_view argument) {
  bool quote = argument.empty();
  for (char c : argument) quote = quote || IsReservedInExec(c);
  std::string out;
  if (quote) out += '"';
  for (char c : argument) {
    if (c == '%') {
      out += "%%";
    } else if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) {
      out += '\\';
      out += c;
    } else {
      out += c;
    }
  }
  if (quote) out += '"';
  // The line is a string value too: its own backslashes are escaped again.
  return EscapeEntryString(out);
}

std::string FileUrl(std::string_view absolutePath) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "file://";
  for (unsigned char c : absolutePath) {
    if (IsUnreservedInUrl(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::optional<std::string> EntryPathProblem(std::string_view path, bool isProgram) {
  if (!utf8::IsValid(path)) return "the folder's path is not UTF-8 text";
  for (unsigned char c : path) {
    if (c < 0x20 || c == 0x7f) return "the folder's path holds a control character";
  }
  if (isProgram && path.find('=') != std::string_view::npos) {
    return "a desktop entry cannot start a program whose path holds \"=\"";
  }
  return std::nullopt;
}

std::string ProgramEntryText(std::string_view programFolder) {
  std::string text = "[Desktop Entry]\n";
  text += "Type=Application\n";
  text += "Version=1.0\n";
  text += "Name=Zelto5\n";
  text += "GenericName=Vocabulary Trainer\n";
  text += "GenericName[ru]=Тренажёр слов\n";
  text += "Comment=Learn the words of a foreign language\n";
  text += "Comment[ru]=Учите слова иностранного языка\n";
  text += "Exec=" + ExecLine(Join(programFolder, kProgramFile)) + "\n";
  text += "Path=" + EscapeEntryString(programFolder) + "\n";
  text += "Icon=" + EscapeEntryString(Join(programFolder, "Help/icons/zelto-256.png")) + "\n";
  text += "Terminal=false\n";
  text += "Categories=Education;Languages;\n";
  return text;
}

std::string HelpEntryText(std::string_view programFolder) {
  std::string text = "[Desktop Entry]\n";
  text += "Type=Link\n";
  text += "Version=1.0\n";
  text += "Name=Zelto5 Help\n";
  text += "Name[ru]=Справка Zelto5\n";
  text += "URL=" + EscapeEntryString(FileUrl(Join(programFolder, "Help/index.htm"))) + "\n";
  text += "Icon=help-browser\n";
  return text;
}

std::string DirectoryEntryText(std::string_view programFolder) {
  std::string text = "[Desktop Entry]\n";
  text += "Type=Directory\n";
  text += "Version=1.0\n";
  text += "Name=Zelto5\n";
  text += "Icon=" + EscapeEntryString(Join(programFolder, "Help/icons/zelto-256.png")) + "\n";
  return text;
}

std::string MenuEntryId(std::string_view entryFile) {
  // An entry in a sub-folder of applications/ is known by the folder's name,
  // a dash and its own name.
  return std::string(kMenuFolder) + "-" + std::string(entryFile);
}

std::string MergedMenuText() {
  std::string text =
      "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
      "<Menu>\n"
      "  <Name>Applications</Name>\n"
      "  <Menu>\n"
      "    <Name>Zelto5</Name>\n";
  text += "    <Directory>" + std::string(kDirectoryEntry) + "</Directory>\n";
  text += "    <Include>\n";
  text += "      <Filename>" + MenuEntryId(kProgramEntry) + "</Filename>\n";
  text += "      <Filename>" + MenuEntryId(kHelpEntry) + "</Filename>\n";
  text += "    </Include>\n";
  text += "  </Menu>\n";
  text += "</Menu>\n";
  return text;
}

}  // namespace zelto
