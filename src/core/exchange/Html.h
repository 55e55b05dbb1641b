// Fields of a flash card program's text export may hold HTML: the text a
// reader sees, for a word list.
#pragma once

#include <string>
#include <string_view>

namespace zelto::exchange {

// The visible text of an HTML fragment (UTF-8): tags removed, the line
// breaks of <br> and of block ends (</div>, </p>, </li>, </tr>, </h1>...)
// kept as "\n", other runs of white space one blank, each line trimmed and
// empty lines dropped, and character references decoded. A "<" that does
// not begin a tag, and a reference the table does not know, stay as
// written.
std::string HtmlToText(std::string_view html);

// Character references decoded: &amp; &lt; and the other names of the table,
// &#233; and &#xE9;. A number that is no character (0, a surrogate, above
// U+10FFFF) becomes U+FFFD.
std::string DecodeEntities(std::string_view text);

// Without the media references such an export leaves in fields
// ("[sound:cat.mp3]").
std::string WithoutSoundReferences(std::string_view text);

}  // namespace zelto::exchange
