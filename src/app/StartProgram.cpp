#include "app/StartProgram.h"

#include "context/AppContext.h"
#include "exercises/BoxUnit.h"
#include "exercises/SpellingUnit.h"
#include "exercises/Training1Unit.h"
#include "exercises/Training2Unit.h"
#include "shell/AboutUnit.h"
#include "shell/HelpUnit.h"
#include "shell/IconUnit.h"
#include "shell/MainUnit.h"
#include "shell/MsgUnit.h"
#include "shell/NewGlosUnit.h"
#include "shell/OptionsUnit.h"
#include "speech/PuzzleUnit.h"
#include "speech/VoiceUnit.h"

namespace zelto {

void StartProgram(AppContext& context) {
  context.PrepareStart();
  // The start-up order; the main window comes first, so its create handler
  // touches no other window. A new window is one line here.
  context.Create<TMainForm>();
  context.Create<TNewGlosForm>();
  context.Create<TOptionsForm>();
  context.Create<THelpForm>();
  context.Create<TAboutForm>();
  context.Create<TTraining1Form>();
  context.Create<TTraining2Form>();
  context.Create<TSpellingForm>();
  context.Create<TPuzzleForm>();
  context.Create<TIconForm>();
  context.Create<TMsgForm>();
  context.Create<TVoiceForm>();
  context.Create<TBoxForm>();
  context.Window(WindowId::Main)->show();
}

}  // namespace zelto
