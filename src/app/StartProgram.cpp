#include "app/StartProgram.h"

#include <QEvent>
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
  // Every window the program has. None is made here: each is made the first
  // time something asks for it (a button, the main window's show handler,
  // another window), so the start makes only the main window. A new window
  // is one line here.
  context.Register<TMainForm>();
  context.Register<TNewGlosForm>();
  context.Register<TOptionsForm>();
  context.Register<THelpForm>();
  context.Register<TAboutForm>();
  context.Register<TGlossaryForm>();
  context.Register<TTraining1Form>();
  context.Register<TTraining2Form>();
  context.Register<TSpellingForm>();
  context.Register<TPuzzleForm>();
  context.Register<TAnalyzerForm>();
  context.Register<TIconForm>();
  context.Register<TWelcomeForm>();
  context.Register<TMsgForm>();
  context.Register<TVoiceForm>();
  context.Register<TScreenForm>();
  context.Register<TVocabularyForm>();
  context.Register<TBoxForm>();
  context.Register<TNewVocForm>();
  context.Register<TWordListForm>();
  context.Register<TAddVocForm>();
  context.Register<TPopUpForm>();
  context.Register<TColorForm>();
  context.Register<TProgressForm>();
  // What the first frame does not need (the icon set, and what the main
  // window's show handler leaves for later) runs once that frame has been
  // painted; the window manager picks the icon up when it arrives.
  context.WaitForFirstFrame();
  auto& main = context.Get<TMainForm>();
  OnFirstFrame(main, [&context] { context.FirstFrameShown(); });
  main.show();
  context.AfterFirstFrame([&context] { context.LoadWindowIcon(); });
}

void AtFirstPaint(QWidget& widget, std::function<void()> action) {
  struct FirstPaint : QObject {
    FirstPaint(QObject* parent, std::function<void()> action) : QObject(parent), action(std::move(action)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        action();
        deleteLater();
      }
      return false;
    }
    std::function<void()> action;
  };
  widget.installEventFilter(new FirstPaint(&widget, std::move(action)));
}

void OnFirstFrame(TMainForm& main, std::function<void()> action) {
  // The background fills the whole window: its first paint is the frame.
  // The action comes after the paint, once the frame has gone to the
  // screen: a posted call, so that one posted earlier at this paint comes
  // first.
  QWidget* background = main.Image1;
  AtFirstPaint(*background, [background, action = std::move(action)] {
    QMetaObject::invokeMethod(background, action, Qt::QueuedConnection);
  });
}

}  // namespace zelto
