// The top of the program: names every window the program has, makes the main
// window and shows it; the other windows are made when first asked for.
#pragma once

#include <functional>

class QWidget;

namespace zelto {

class AppContext;
class TMainForm;

void StartProgram(AppContext& context);

// Runs action once, in the widget's first paint event, before the widget
// paints. Of several, the one installed last runs first.
void AtFirstPaint(QWidget& widget, std::function<void()> action);
// Runs action once, just after the main window's first paint.
void OnFirstFrame(TMainForm& main, std::function<void()> action);

}  // namespace zelto
