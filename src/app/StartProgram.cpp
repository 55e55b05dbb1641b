#include "app/StartProgram.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "analyzer/AnalyzerUnit.h"
#include "context/AppContext.h"
#include "editor/GlossaryUnit.h"
#include "editor/WordListUnit.h"
#include "progress/ProgressUnit.h"
#include "exercises/BoxUnit.h"
#include "exercises/SpellingUnit.h"
#include "exercises/Training1Unit.h"
#include "exercises/Training2Unit.h"
#include "setup/WelcomeUnit.h"
#include "shell/AboutUnit.h"
#include "shell/HelpUnit.h"
#include "shell/IconUnit.h"
#include "shell/MainUnit.h"
#include "shell/MsgUnit.h"
#include "shell/NewGlosUnit.h"
#include "shell/OptionsUnit.h"
#include "speech/PuzzleUnit.h"
#include "speech/VoiceUnit.h"
#include "vocabulary/AddVocUnit.h"
#include "vocabulary/NewVocUnit.h"
#include "vocabulary/PopUpUnit.h"
#include "vocabulary/VocabularyUnit.h"
#include "wordshow/ColorUnit.h"
#include "wordshow/ScreenUnit.h"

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
  context.Create<TGlossaryForm>();
  context.Create<TTraining1Form>();
  context.Create<TTraining2Form>();
  context.Create<TSpellingForm>();
  context.Create<TPuzzleForm>();
  context.Create<TAnalyzerForm>();
  context.Create<TIconForm>();
  context.Create<TWelcomeForm>();
  context.Create<TMsgForm>();
  context.Create<TVoiceForm>();
  context.Create<TScreenForm>();
  context.Create<TVocabularyForm>();
  context.Create<TBoxForm>();
  context.Create<TNewVocForm>();
  context.Create<TWordListForm>();
  context.Create<TAddVocForm>();
  context.Create<TPopUpForm>();
  context.Create<TColorForm>();
  // Made when first opened, never at start.
  context.Register<TProgressForm>();
  auto& main = context.Get<TMainForm>();
  // Decoding the icon pictures takes about a tenth of the start's work; it
  // waits until the main window has been painted, and the window manager
  // picks the icon up when it arrives.
  struct AfterFirstFrame : QObject {
    AfterFirstFrame(QObject* parent, AppContext& context) : QObject(parent), context(context) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
          context.LoadWindowIcon();
          deleteLater();
        });
      }
      return false;
    }
    AppContext& context;
  };
  main.Image1->installEventFilter(new AfterFirstFrame(&main, context));
  main.show();
}

}  // namespace zelto
