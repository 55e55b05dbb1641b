/*
 * Builds the common frame of the mode windows and carries out the ways of leaving them. The chrome
 * buttons and FormClose all go through Leave, where left_ lets BeforeLeaving run at most once per
 * showing; showEvent arms it again. The screen position travels through the context: ShowFrame
 * takes it up, and the exits that close the window store it.
 */
#include "shell/ModeForm.h"

#include "context/AppContext.h"
#include "shell/IconUnit.h"
#include "shell/ShellTexts.h"
#include "ui/WindowChrome.h"
#include "ui/WindowFrame.h"

namespace zelto {

namespace {
constexpr int kWidth = 650;
constexpr int kHeight = 326;
}  // namespace

ModeForm::ModeForm(AppContext& context, const ModeSetup& setup)
    : FramedWindow(setup.formName, QSize(kWidth, kHeight), BigWindowOutlineFor(kWidth, kHeight)),
      ctx_(context),
      setup_(setup) {
  setWindowTitle("Zelto5");
  setFont(theme::InterfaceFont(11));
  const WindowChrome chrome = AddWindowChrome(*this, {{"Image12", "Image13", {}, {}},
                                                       {"Image5", "Image4", {}, {}},
                                                       Fixed(ShellText::MinimiseHint),
                                                       Fixed(ShellText::CloseHint),
                                                       Fixed(ShellText::MainTitle),
                                                       330});
  Label17 = chrome.title;
  Image12 = chrome.minimise;
  Image5 = chrome.close;
  Image63 = AddCommandButton({"Image63", "Image62", setup.mainCaptionName, {}}, QRect(488, 5, 54, 19),
                             Fixed(ShellText::MainButton), setup.mainHint);
  connect(Image63, &PictureButton::activated, this, [this] { LeaveToMain(); });
  connect(Image12, &PictureButton::activated, this, [this] { MinimiseToIconBar(); });
  connect(Image5, &PictureButton::activated, this, [this] { CloseProgram(); });
}

PictureButton* ModeForm::AddCommandButton(const ButtonNames& names, const QRect& picture, const QString& caption,
                                          const QString& hint) {
  // The second rectangle is the picture less 2 pixels on each side: 54 × 19 at (488, 5) gives 50 ×
  // 15 at (490, 7).
  auto* button = new PictureButton(this, names, picture, picture.adjusted(2, 2, -2, -2), theme::Face::Command,
                                   caption);
  button->SetCaptionColour(theme::kLime);
  if (!hint.isEmpty()) button->SetHint(hint);
  return button;
}

void ModeForm::ShowFrame(const QString& title) {
  move(ctx_.SharedPosition());
  Label17->setText(title);
}

bool ModeForm::Russian() const { return ctx_.Main.Russian(); }

void ModeForm::Leave() {
  if (left_) return;
  // Set before the hook runs, so a BeforeLeaving that leads back here does not run twice.
  left_ = true;
  BeforeLeaving();
}

void ModeForm::showEvent(QShowEvent* event) {
  left_ = false;
  FramedWindow::showEvent(event);
}

void ModeForm::LeaveToMain() {
  Leave();
  ctx_.StoreSharedPosition(*this);
  close();
}

void ModeForm::CloseProgram() {
  Leave();
  ctx_.StoreSharedPosition(*this);
  // Set before close(), so the request already stands when FormClose shows the main window.
  ctx_.Main.QuitRequested = 1;
  close();
}

void ModeForm::MinimiseToIconBar() {
  // Must precede Leave, which runs BeforeLeaving. left_ then stays true until the next showEvent.
  BeforeMinimising();
  Leave();
  hide();
  auto& iconBar = ctx_.Get<TIconForm>();
  iconBar.RestoreTarget = setup_.restoreTarget;
  iconBar.ShowModal();
}

void ModeForm::FormHide() {
  if (setup_.writesPositionOnHide) ctx_.StoreSharedPosition(*this);
}

void ModeForm::FormClose() {
  // Still false when no chrome button led here, as with a close from the window manager.
  if (!left_) {
    Leave();
    ctx_.StoreSharedPosition(*this);
  }
  ctx_.Window(WindowId::Main)->show();
}

}  // namespace zelto
