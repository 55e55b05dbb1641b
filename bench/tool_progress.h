// zelto-tool's progress verb: a word list's progress figures and the 30-day
// forecast of what comes back for review, for scripts and checks.
#pragma once

#include <string>
#include <vector>

namespace zelto::tool {

// The verb's exit code, or -1 when the verb is not this one.
int RunProgressVerb(const std::string& verb, const std::vector<std::string>& args);

}  // namespace zelto::tool
