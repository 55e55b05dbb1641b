// zelto-tool's vocabulary verbs (voc-dump, voc-lookup, voc-import).
#pragma once

#include <string>
#include <vector>

namespace zelto::tool {

// The verb's exit code, or -1 when the verb is not one of these.
int RunVocabularyVerb(const std::string& verb, const std::vector<std::string>& args);

}  // namespace zelto::tool
