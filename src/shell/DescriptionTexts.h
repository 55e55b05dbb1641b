// The four description lines the main window shows for the button under the
// mouse, in English and Russian.
#pragma once

#include <QString>
#include <array>

namespace zelto {

using DescriptionLines = std::array<QString, 4>;

// The lines of a hover code (0 = none: four empty lines) in the interface
// language (0 English, 1 Russian). Unknown codes give empty lines.
DescriptionLines DescriptionFor(int code, int interfaceLanguage);

}  // namespace zelto
