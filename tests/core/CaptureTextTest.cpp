#include <gtest/gtest.h>

#include <string>

#include "core/vocabulary/CaptureText.h"

namespace zelto::vocabulary {
namespace {

struct CaptureCase {
  std::string captured;  // Windows-1251 bytes
  std::string cleaned;   // before trimming
  std::string lookup;    // what the lookup field receives
  friend void PrintTo(const CaptureCase& c, std::ostream* out) { *out << '\'' << c.captured << '\''; }
};

class CaptureTextTest : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(CaptureTextTest, CleansThenTrims) {
  const CaptureCase& c = GetParam();
  EXPECT_EQ(CleanCapturedText(c.captured), c.cleaned);
  EXPECT_EQ(CapturedLookupText(c.captured), c.lookup);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CaptureTextTest,
    ::testing::Values(
        CaptureCase{"apple,", "apple ", "apple"},
        CaptureCase{"well-known", "well known", "well known"},
        CaptureCase{"bank (river)", "bank ", "bank"},
        CaptureCase{"(river)", "", ""},
        CaptureCase{"word)", "word ", "word"},
        // One character or none is no word, whatever the character.
        CaptureCase{"a", "", ""},
        CaptureCase{"\xC4", "", ""},
        CaptureCase{"", "", ""},
        // Two characters are walked: "A" is the first kept code.
        CaptureCase{"ab", "ab", "ab"},
        CaptureCase{"@A", " A", "A"},
        CaptureCase{" \t\r\n0189.?'\"", "            ", ""},
        CaptureCase{"  dog\r\n", "  dog  ", "dog"},
        // Cyrillic and every byte from 0x80 up stay as they are.
        CaptureCase{"\xF1\xEB\xEE\xE2\xEE,", "\xF1\xEB\xEE\xE2\xEE ", "\xF1\xEB\xEE\xE2\xEE"},
        CaptureCase{"\x80\x98\xFF", "\x80\x98\xFF", "\x80\x98\xFF"},
        // The signs between the two alphabets and after the small letters.
        CaptureCase{"[\\]^_`{|}~", "[\\]^_`{|}~", "[\\]^_`{|}~"},
        CaptureCase{"x1y2z", "x y z", "x y z"}));

}  // namespace
}  // namespace zelto::vocabulary
