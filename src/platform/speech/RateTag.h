// The rate tag of the engine's control texts: "\Spd=N\" asks for N words per
// minute. A control text may hold several tags; other tags are ignored.
#pragma once

#include <optional>
#include <string_view>

namespace zelto {

// N of the last well-formed rate tag in the text ("Spd" in any case, N plain
// decimal digits); nothing when the text holds none. Numbers too large for an
// int come back as the largest int, so that clamping still makes sense.
std::optional<int> RateFromControl(std::string_view control);

}  // namespace zelto
