// The desktop files' texts: how each key carries a path, read back the way a
// desktop reads it.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/DesktopEntry.h"

namespace zelto {
namespace {

// The keys of the [Desktop Entry] group, values as they stand in the file.
std::map<std::string, std::string> Keys(const std::string& text) {
  std::map<std::string, std::string> keys;
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "[Desktop Entry]");
  while (std::getline(in, line)) {
    const auto eq = line.find('=');
    EXPECT_NE(eq, std::string::npos) << line;
    EXPECT_TRUE(keys.emplace(line.substr(0, eq), line.substr(eq + 1)).second) << "twice: " << line;
  }
  return keys;
}

// A reader's first step for every string value.
std::string Unescape(const std::string& value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char next = value[++i];
    out += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
  }
  return out;
}

// A reader's second step for Exec: the arguments, quotes undone, %% made %
// (or kept, as GLib sees the first word when it decides whether the entry
// can start at all).
std::vector<std::string> ExecArguments(const std::string& value, bool expandPercent = true) {
  const std::string line = Unescape(value);
  std::vector<std::string> args;
  std::string current;
  bool inQuotes = false, any = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (inQuotes) {
      if (c == '\\' && i + 1 < line.size()) {
        current += line[++i];
      } else if (c == '"') {
        inQuotes = false;
      } else {
        current += c;
      }
    } else if (c == '"') {
      inQuotes = any = true;
    } else if (c == ' ') {
      if (any) args.push_back(current);
      current.clear();
      any = false;
    } else {
      EXPECT_FALSE(c == '$' || c == '\\' || c == '\'' || c == ';' || c == '`') << "unquoted " << c;
      current += c;
      any = true;
    }
    if (c == '%') {
      EXPECT_EQ(line.at(++i), '%') << "a lone % is a field code";
      if (!expandPercent) current += '%';
    }
  }
  EXPECT_FALSE(inQuotes);
  if (any) args.push_back(current);
  return args;
}

std::string PercentDecode(const std::string& url) {
  std::string out;
  for (std::size_t i = 0; i < url.size(); ++i) {
    if (url[i] == '%') {
      out += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += url[i];
    }
  }
  return out;
}

const char kUrlCharacters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/%";

// Folders a learner may unpack the program into.
const char* const kFolders[] = {
    "/home/ann/Zelto5",
    "/home/ann/My Programs/Zelto 5",
    "/home/ann/\"quoted\" and 'single'",
    "/home/ann/back\\slash\\\\twice",
    "/home/ann/$HOME `date` 100% (x) & y; z|w<v>~#*?",
    "/home/ann/50%off",
    "/home/анна/Программы/Зельто",
    " /lead",
};

TEST(DesktopEntry, EveryPathReadsBackAsTheFolderItCameFrom) {
  for (const std::string folder : kFolders) {
    SCOPED_TRACE(folder);
    ASSERT_FALSE(EntryPathProblem(folder, true));
    auto program = Keys(ProgramEntryText(folder));
    EXPECT_EQ(program["Type"], "Application");
    EXPECT_EQ(program["Categories"], "Education;Languages;");
    // GLib looks for the first word's program before it expands "%%", so a
    // path with "%" is started through env.
    const std::string exec = program["Exec"], path = folder + "/Zelto5";
    using Args = std::vector<std::string>;
    const bool throughEnv = folder.find('%') != std::string::npos;
    EXPECT_EQ(ExecArguments(exec), (throughEnv ? Args{"/usr/bin/env", path} : Args{path}));
    EXPECT_EQ(ExecArguments(exec, false).front().find('%'), std::string::npos) << exec;
    EXPECT_EQ(Unescape(program["Path"]), folder);
    EXPECT_EQ(Unescape(program["Icon"]), folder + "/Help/icons/zelto-256.png");

    auto help = Keys(HelpEntryText(folder));
    EXPECT_EQ(help["Type"], "Link");
    const std::string url = Unescape(help["URL"]);
    ASSERT_EQ(url.rfind("file://", 0), 0u) << url;
    EXPECT_EQ(url.find_first_not_of(kUrlCharacters, 7), std::string::npos) << "a byte left unencoded: " << url;
    EXPECT_EQ(PercentDecode(url.substr(7)), folder + "/Help/index.htm");

    auto directory = Keys(DirectoryEntryText(folder));
    EXPECT_EQ(directory["Type"], "Directory");
    EXPECT_EQ(Unescape(directory["Icon"]), folder + "/Help/icons/zelto-256.png");
  }
}

TEST(DesktopEntry, QuotesAnExecArgumentOnlyWhenItMust) {
  const struct {
    const char* argument;
    const char* inFile;
  } cases[] = {
      {"/opt/Zelto5/Zelto5", "/opt/Zelto5/Zelto5"},
      {"/opt/a b/Zelto5", "\"/opt/a b/Zelto5\""},
      {"/opt/a\"b", "\"/opt/a\\\\\"b\""},          // \" in the line, its backslash escaped again
      {"/opt/a\\b", "\"/opt/a\\\\\\\\b\""},        // a literal backslash takes four
      {"/opt/$x", "\"/opt/\\\\$x\""},
      {"/opt/`x`", "\"/opt/\\\\`x\\\\`\""},
      {"/opt/100%", "/opt/100%%"},                 // a percent is doubled, not quoted
      {"/opt/50% off", "\"/opt/50%% off\""},
      {"/opt/it's", "\"/opt/it's\""},
      {"/opt/Зельто", "/opt/Зельто"},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteExecArgument(c.argument), c.inFile) << c.argument;
  // Each reserved character alone, with no blank to force the quotes.
  for (const char reserved : std::string_view("()#;&~|<>*?")) {
    const std::string argument = std::string("/opt/a") + reserved + "b";
    EXPECT_EQ(QuoteExecArgument(argument), "\"" + argument + "\"") << argument;
  }
}

TEST(DesktopEntry, StringValuesEscapeBackslashesBreaksAndALeadingBlank) {
  const struct {
    const char* value;
    const char* inFile;
  } cases[] = {
      {"plain", "plain"},
      {"a\\b", "a\\\\b"},
      {"two\nlines\tand\rreturn", "two\\nlines\\tand\\rreturn"},
      {" lead and inner ", "\\slead and inner "},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeEntryString(c.value), c.inFile) << c.value;
}

TEST(DesktopEntry, PathsAnEntryCannotCarryAreRefusedWithAReason) {
  const struct {
    std::string path;
    bool isProgram;
    bool refused;
  } cases[] = {
      {"/home/ann/Zelto5", true, false},
      {"/home/a=b/Zelto5", true, true},    // the launcher's program may not hold "="
      {"/home/a=b/Zelto5", false, false},  // a link's URL may
      {"/home/\xff\xfe/Zelto5", false, true},
      {"/home/tab\there", false, true},
      {"/home/line\nbreak", true, true},
      {"/home/анна", true, false},
  };
  for (const auto& c : cases) {
    const auto problem = EntryPathProblem(c.path, c.isProgram);
    EXPECT_EQ(problem.has_value(), c.refused) << c.path;
    if (problem) {
      EXPECT_FALSE(problem->empty());
    }
  }
}

TEST(DesktopEntry, TheMergedMenuNamesTheEntriesByTheirIdsInTheMenuFolder) {
  const std::string menu = MergedMenuText();
  EXPECT_NE(menu.find("<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\""), std::string::npos);
  EXPECT_NE(menu.find("<Name>Applications</Name>"), std::string::npos);
  EXPECT_NE(menu.find("<Directory>zelto5.directory</Directory>"), std::string::npos);
  EXPECT_NE(menu.find("<Filename>Zelto5-Zelto5.desktop</Filename>"), std::string::npos);
  EXPECT_NE(menu.find("<Filename>Zelto5-Zelto5_Help.desktop</Filename>"), std::string::npos);
  EXPECT_EQ(MenuEntryId(kProgramEntry), "Zelto5-Zelto5.desktop");
}

}  // namespace
}  // namespace zelto
