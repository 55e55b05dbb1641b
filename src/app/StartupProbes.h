// Measuring hooks for the start-up benchmarks (bench/startup.sh), switched
// on by environment variables and otherwise inert:
//   ZELTO_EXIT_AFTER_FIRST_FRAME  the process ends as soon as the main window
//                                 has been painted with its catalogue;
//   ZELTO_MEASURE_STALLS=SECONDS  from the main window's first frame on, a
//                                 5 ms timer watches the event loop for that
//                                 long, then the process prints its longest
//                                 pause to standard error and ends.
#pragma once

namespace zelto {

class AppContext;

// Called once the program has been started (StartProgram).
void InstallStartupProbes(AppContext& context);

}  // namespace zelto
