// The top of the program: makes every window in the start-up order and shows
// the main window.
#pragma once

namespace zelto {

class AppContext;

void StartProgram(AppContext& context);

}  // namespace zelto
