// zelto-tool's verbs kept in files of their own, and the usage every verb
// reports when its arguments are wrong.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelto::tool {

using Args = std::vector<std::string>;

// "usage: zelto-tool VERB ARGUMENTS" of the verb on stderr; returns the
// exit status of a wrong call, 2. (zelto_tool.cpp)
int VerbUsage(std::string_view verb);

// tool_analyze.cpp
int Analyze(const Args& args);

// tool_progress.cpp
int Progress(const Args& args);

// tool_vocabulary.cpp
int VocDump(const Args& args);
int VocLookup(const Args& args);
int VocImport(const Args& args);

// tool_convert.cpp
int Convert(const Args& args);

}  // namespace zelto::tool
