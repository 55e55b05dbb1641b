#include "core/editor/KeyboardLayoutTable.h"

namespace zelto {

namespace {

struct XkbName {
  std::string_view identifier;
  std::string_view layout;
};

// One X layout for each identifier of the language table: the nearest X
// counterpart of each (Latin American Spanish is "latam", the Turkish Q and
// Polish programmers' layouts are the plain "tr" and "pl").
constexpr XkbName kXkbNames[] = {
    {"00000409", "us"}, {"00000407", "de"}, {"00000419", "ru"}, {"0000040c", "fr"},
    {"00000410", "it"}, {"0000080a", "latam"}, {"00000422", "ua"}, {"00000816", "pt"},
    {"00000413", "nl"}, {"00000408", "gr"}, {"0000041f", "tr"}, {"00000415", "pl"},
    {"00000405", "cz"}, {"00000418", "ro"}, {"0000040e", "hu"}, {"00000406", "dk"},
};

// X has at most four groups.
constexpr int kMaxGroups = 4;

}  // namespace

std::optional<std::string_view> LayoutForCode(std::string_view code) {
  for (const auto& row : LayoutCodeTable) {
    if (row.code == code) return row.identifier;
  }
  return std::nullopt;
}

std::optional<std::string_view> XkbLayoutName(std::string_view identifier) {
  for (const auto& row : kXkbNames) {
    if (row.identifier == identifier) return row.layout;
  }
  return std::nullopt;
}

std::optional<int> XkbGroupOf(std::string_view rulesNames, std::string_view layout) {
  if (layout.empty()) return std::nullopt;
  // The third NUL-separated field.
  std::string_view rest = rulesNames;
  for (int field = 0; field < 2; ++field) {
    const auto end = rest.find('\0');
    if (end == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(end + 1);
  }
  const std::string_view layouts = rest.substr(0, rest.find('\0'));
  int group = 0;
  std::string_view list = layouts;
  while (group < kMaxGroups) {
    const auto comma = list.find(',');
    std::string_view name = list.substr(0, comma);
    name = name.substr(0, name.find('('));
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (name == layout) return group;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
    ++group;
  }
  return std::nullopt;
}

}  // namespace zelto
