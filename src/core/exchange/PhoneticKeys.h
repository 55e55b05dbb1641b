// Transcriptions in other trainers' files are written in phonetic signs
// (IPA, [ˈæpl]); this program stores the keys of its phonetic font, which
// draws them ('Apl). The table is the font's own (assets/fonts/
// phonetic-map.tsv, docs/phonetic-font.md); a test keeps the two equal.
#pragma once

#include <string>
#include <string_view>

namespace zelto::exchange {

struct KeySign {
  char key;        // the character stored in a transcription
  char32_t sign;   // the phonetic sign the font draws for it
};

inline constexpr KeySign kKeySigns[] = {
    {'Q', 0x0252}, {'W', 0x028A}, {'E', 0x0259}, {'R', 0x025C}, {'T', 0x03B8}, {'I', 0x026A},
    {'O', 0x0254}, {'P', 0x025B}, {'A', 0x00E6}, {'S', 0x0283}, {'D', 0x00F0}, {'F', 0x0251},
    {'G', 0x025A}, {'H', 0x0294}, {'J', 0x02A4}, {'L', 0x026B}, {':', 0x02D0}, {'"', 0x02B3},
    {';', 0x02D1}, {'\'', 0x02C8}, {'Z', 0x0292}, {'C', 0x02A7}, {'V', 0x028C}, {'N', 0x014B},
    {',', 0x02CC},
};

// UTF-8 text with each phonetic sign of the table replaced by its key. Two
// signs that dictionaries write for plain letters come in as those letters:
// the script g (U+0261) as "g" and the turned r (U+0279) as "r". Every other
// character stays as it is.
std::string SignsToKeys(std::string_view utf8);

// UTF-8 text with each key of the table replaced by the sign it draws.
std::string KeysToSigns(std::string_view utf8);

}  // namespace zelto::exchange
