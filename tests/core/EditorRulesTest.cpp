// The word list editor's rules: where the entry list follows a typed word,
// which layout suits a language, and which X keyboard group holds a layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor/EntryLookup.h"
#include "core/editor/KeyboardLayoutTable.h"

namespace zelto {
namespace {

using namespace std::string_literals;

// The answer is the first entry whose lower-cased word is not smaller than the lower-cased typed
// text. "apples" is greater than "apple" but smaller than "bear", so it gives 2. Text greater than
// every word stays on the last entry, here 4, instead of running past the end.
TEST(EntryLookup, FollowsTheFirstEntryNotSmallerThanTheTypedText) {
  // Code-page words in list order: "apple", "Bear", "bee", "дом" (0xE4 0xEE 0xEC).
  const std::vector<AnsiString> words = {"apple", "Bear", "bee", "\xE4\xEE\xEC"};
  // Entry numbers start at 1, hence the n - 1. at() throws for entry 0 or one past the end, so a
  // lookup that probes outside the list fails the test instead of reading stray memory.
  auto wordOf = [&words](std::uint16_t n) { return words.at(n - 1); };
  const struct {
    const char* name;
    std::string typed;
    std::uint16_t entry;
  } cases[] = {
      {"empty text", "", 1},
      {"smaller than every word", "a", 1},
      {"equal to the first", "apple", 1},
      {"one past the first", "apples", 2},
      {"upper case typed", "BE", 2},
      {"lower-cased word compared", "bear", 2},
      {"prefix of the next word", "bee", 3},
      {"between", "bf", 4},
      {"Cyrillic upper case folds to the word", "\xC4", 4},  // "Д"
      {"greater than every word", "\xFF", 4},
      {"high bytes count as large, not negative", "\xE4\xEE\xED", 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LookUpEntry(c.typed, static_cast<std::uint16_t>(words.size()), wordOf), c.entry) << c.name;
  }
  // An empty list gives 0, which is no entry number, and wordOf must not be called at all.
  EXPECT_EQ(LookUpEntry("x", 0, wordOf), 0);
  // Only the first entries count when the list is shorter.
  EXPECT_EQ(LookUpEntry("z", 2, wordOf), 2);
}

// As a signed char 0x80 would be -128 and sort below "z", which is 122. When one string is a
// prefix of the other, the longer one is greater, and equal strings are not greater.
TEST(EntryLookup, ComparesBytesAsUnsigned) {
  // The pair with an embedded NUL needs the s suffix to keep its full length. A comparison that
  // stopped at the NUL would see "a" twice and miss the difference in the third byte.
  const struct {
    std::string a;
    std::string b;
    bool greater;
  } cases[] = {
      {"b", "a", true},     {"a", "b", false},        {"ab", "a", true}, {"a", "ab", false},
      {"a", "a", false},    {"\x80", "z", true},      {"z", "\x80", false}, {"", "", false},
      {"a", "", true},      {"a\0b"s, "a\0a"s, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BytesGreater(c.a, c.b), c.greater) << c.a << " > " << c.b;
  }
}

TEST(KeyboardLayouts, LanguageCodesMatchExactlyAndMapToXLayouts) {
  // Two codes may share one layout, as "En" and "Ba" do, so a layout cannot be turned back into
  // its code.
  const struct {
    const char* code;
    const char* identifier;  // nullptr: not in the table
    const char* xkb;
  } cases[] = {
      {"En", "00000409", "us"}, {"De", "00000407", "de"}, {"Ru", "00000419", "ru"},
      {"Fr", "0000040c", "fr"}, {"It", "00000410", "it"}, {"Es", "0000080a", "latam"},
      {"Uk", "00000422", "ua"}, {"Pt", "00000816", "pt"}, {"Ba", "00000409", "us"},
      {"Ni", "00000413", "nl"}, {"Gr", "00000408", "gr"}, {"Tr", "0000041f", "tr"},
      {"Pl", "00000415", "pl"}, {"Cz", "00000405", "cz"}, {"Ro", "00000418", "ro"},
      {"Hu", "0000040e", "hu"}, {"Da", "00000406", "dk"},
      {"ru", nullptr, nullptr}, {"EN", nullptr, nullptr}, {"Lng1", nullptr, nullptr},
      {"", nullptr, nullptr},   {"R", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const auto identifier = LayoutForCode(c.code);
    // Rows without an identifier stop here, because their xkb is null too and an empty optional
    // must not be dereferenced below.
    if (!c.identifier) {
      EXPECT_FALSE(identifier.has_value());
      continue;
    }
    ASSERT_TRUE(identifier.has_value());
    EXPECT_EQ(*identifier, c.identifier);
    EXPECT_EQ(XkbLayoutName(*identifier).value_or("none"), c.xkb);
  }
  EXPECT_EQ(kUsEnglishLayout, "00000409");
  EXPECT_FALSE(XkbLayoutName("0000040C").has_value());  // identifiers are exact too
  EXPECT_FALSE(XkbLayoutName("").has_value());
}

// The property is a run of NUL-separated fields and the layouts are the third. In "us,ru" the name
// "ru" has index 1, which is its group. Names are compared whole, after any "(variant)" is cut
// off, and X knows four groups at most.
TEST(KeyboardLayouts, GroupIsThePositionAmongTheConfiguredLayouts) {
  const struct {
    const char* name;
    // Without the s suffix these strings would end at the first NUL and hold only "evdev".
    std::string rules;
    const char* layout;
    int group;  // -1: none
  } cases[] = {
      {"first", "evdev\0pc105\0us,ru\0\0"s, "us", 0},
      {"second", "evdev\0pc105\0us,ru\0\0"s, "ru", 1},
      {"not configured", "evdev\0pc105\0us,ru\0\0"s, "de", -1},
      {"single layout", "evdev\0pc105\0de\0\0"s, "de", 0},
      {"variant ignored", "evdev\0pc105\0us,ru(phonetic)\0,phonetic\0grp:alt_shift_toggle\0"s, "ru", 1},
      {"fourth group", "evdev\0pc105\0us,de,fr,ru\0\0"s, "ru", 3},
      {"no fifth group", "evdev\0pc105\0us,de,fr,gr,ru\0\0"s, "ru", -1},
      {"a name containing the layout", "evdev\0pc105\0rus,us\0\0"s, "ru", -1},
      {"layouts field missing", "evdev\0pc105"s, "us", -1},
      {"last field without NUL", "evdev\0pc105\0us,ru"s, "ru", 1},
      {"layout names the model", "evdev\0ru\0us\0\0"s, "ru", -1},
      {"empty layout", "evdev\0pc105\0us,\0\0"s, "", -1},
      {"empty property", ""s, "us", -1},
  };
  for (const auto& c : cases) {
    // Groups count from 0, so -1 can stand for no group without clashing with a real one.
    EXPECT_EQ(XkbGroupOf(c.rules, c.layout).value_or(-1), c.group) << c.name;
  }
}

}  // namespace
}  // namespace zelto
