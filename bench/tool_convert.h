// zelto-tool's convert verb: a word list, a vocabulary, the word list text,
// KVTML or CSV/TSV into any other of them.
#pragma once

#include <string>
#include <vector>

namespace zelto::tool {

// The verb's exit code, or -1 when the verb is not "convert".
int RunConvertVerb(const std::string& verb, const std::vector<std::string>& args);

}  // namespace zelto::tool
