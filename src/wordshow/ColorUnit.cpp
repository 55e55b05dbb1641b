/*
 * Builds the panel's controls, turns what the user does with them into calls on the display
 * window, and copies the resulting state back. The panel holds no copy of the options: they live
 * in the WordShow that Display() reaches, together with the colours and the running state. A click
 * goes through a handler to that object, and Refresh then rewrites captions, indexes, label
 * colours and visibility from it. Display commands such as SetFullScreen and StartStop call
 * Refresh themselves, so their connections here do not.
 */
#include "wordshow/ColorUnit.h"

#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>

#include "context/AppContext.h"
#include "core/wordshow/WordShow.h"
#include "platform/PromptService.h"
#include "ui/WindowFrame.h"
#include "wordshow/ScreenUnit.h"
#include "wordshow/WordShowTexts.h"

namespace zelto {

using wordshow::ColourRole;

namespace {

constexpr int kWidth = 392;
constexpr int kHeight = 122;
// The panel's outline is the big windows' shape a little inside its size.
constexpr int kOutlineWidth = 390;
constexpr int kOutlineHeight = 121;
const QPoint kPlace(0, 60);

const QColor kCheckText = theme::kCaptionColour;

// Fills the list before choosing the row, since a combo box without items has no row to select. No
// handler is connected yet at this point, so the default index does not reach the show as a
// choice.
QComboBox* ChoiceBox(QWidget* parent, const QString& name, const QRect& geometry, const auto& choices,
                     int current) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  box->setFont(theme::InterfaceFont(11));
  for (const wordshow::Choice& choice : choices) box->addItem(QString::fromUtf8(choice.Text.data(),
                                                                               static_cast<int>(choice.Text.size())));
  box->setCurrentIndex(current);
  return box;
}

QCheckBox* Box(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  box->setFont(theme::InterfaceFont(11, true));
  QPalette palette = box->palette();
  palette.setColor(QPalette::WindowText, kCheckText);
  // The call before this one sets the colour for all colour groups, so the disabled grey has to
  // follow it or it would be overwritten.
  palette.setColor(QPalette::Disabled, QPalette::WindowText, theme::kGray);
  box->setPalette(palette);
  return box;
}

ClickLabel* Choice(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                   const QColor& colour) {
  return new ClickLabel(parent, name, text, geometry, colour, theme::InterfaceFont(11, true));
}

// The fast-interval picture: a small lightning bolt.
void PaintFast(QPainter& p, const QRectF& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath bolt;
  // Maps fractions of the rectangle to points, so the bolt scales with its size: in one 14 wide
  // and 18 high, at(0.15, 0.58) lies 2.1 to the right of and 10.44 below the top left corner.
  const auto at = [&r](double x, double y) { return QPointF(r.left() + x * r.width(), r.top() + y * r.height()); };
  bolt.moveTo(at(0.60, 0.0));
  bolt.lineTo(at(0.15, 0.58));
  bolt.lineTo(at(0.48, 0.58));
  bolt.lineTo(at(0.35, 1.0));
  bolt.lineTo(at(0.85, 0.38));
  bolt.lineTo(at(0.52, 0.38));
  bolt.closeSubpath();
  p.setPen(QPen(QColor(0x80, 0x50, 0x00), 1));
  p.setBrush(theme::kYellow);
  p.drawPath(bolt);
  p.restore();
}

}  // namespace

// Gives the controls their starting values first and connects them last, so that no starting value
// triggers a command. Display() is called only inside lambdas that run later, so building the
// panel does not need the display.
TColorForm::TColorForm(AppContext& context)
    : FramedWindow("ColorForm", QSize(kWidth, kHeight), BigWindowOutlineFor(kOutlineWidth, kOutlineHeight)),
      ctx_(context) {
  setWindowTitle(Fixed(WordShowText::WindowTitle));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setFont(theme::InterfaceFont(11));
  move(kPlace);

  const QFont captionFont = theme::InterfaceFont(11);
  const auto caption = [this, &captionFont](const char* name, WordShowText text, const QRect& geometry) {
    MakeLabel(this, name, Fixed(text), geometry, theme::kCaptionColour, captionFont);
  };
  caption("TimeCaption", WordShowText::TimeCaption, QRect(16, 10, 64, 16));
  caption("IntervalCaption", WordShowText::IntervalCaption, QRect(84, 10, 76, 16));
  caption("LanguageCaption", WordShowText::LanguageCaption, QRect(172, 10, 44, 16));
  caption("StyleCaption", WordShowText::StyleCaption, QRect(224, 10, 56, 16));
  caption("ColourCaption", WordShowText::ColourCaption, QRect(296, 10, 72, 16));

  ComboBox1 = ChoiceBox(this, "ComboBox1", QRect(16, 30, 58, 22), wordshow::kTimeChoices,
                        wordshow::kDefaultTimeIndex);
  ComboBox2 = ChoiceBox(this, "ComboBox2", QRect(84, 30, 64, 22), wordshow::kIntervalChoices,
                        wordshow::kDefaultIntervalIndex);
  Image2 = new PictureImage(this, "Image2", QRect(151, 32, 14, 18), PaintFast);
  Image2->setToolTip(Fixed(WordShowText::FastHint));
  Image2->hide();

  Label8 = Choice(this, "Label8", {}, QRect(172, 30, 44, 17), theme::kLime);
  Label9 = Choice(this, "Label9", {}, QRect(172, 48, 44, 17), theme::kLime);
  Label5 = Choice(this, "Label5", Fixed(WordShowText::Centre), QRect(224, 30, 60, 17), theme::kLime);
  Label6 = Choice(this, "Label6", Fixed(WordShowText::Random), QRect(224, 48, 60, 17), theme::kGreen);
  // Random placement is offered in full screen only; Refresh shows the label there.
  Label6->hide();
  Label11 = Choice(this, "Label11", Fixed(WordShowText::Background), QRect(296, 28, 52, 16), theme::kWhite);
  Label12 = Choice(this, "Label12", Fixed(WordShowText::Language1), QRect(296, 44, 52, 16), theme::kWhite);
  Label14 = Choice(this, "Label14", Fixed(WordShowText::Language2), QRect(296, 60, 52, 16), theme::kWhite);
  // Beside each colour label, the colour it stands for now.
  Image1->AddDecoration([this](QPainter& p) {
    // Read at each painting and not stored, so the update of Image1 in Refresh is enough to show a
    // changed colour.
    const wordshow::ShowColours& colours = Display().Show().Colours();
    const struct {
      ColourRole role;
      int top;
    } swatches[] = {{ColourRole::Background, 30}, {ColourRole::Word, 46}, {ColourRole::Translation, 62}};
    p.save();
    p.setPen(theme::kSilver);
    for (const auto& swatch : swatches) {
      p.setBrush(ToQColor(colours[swatch.role]));
      // The outline adds a row and a column to the 12 by 12 square: the first one covers rows 30
      // to 42, which leaves three free rows before the next at 46.
      p.drawRect(QRect(352, swatch.top, 12, 12));
    }
    p.restore();
  });

  CheckBox1 = Box(this, "CheckBox1", Fixed(WordShowText::FullScreen), QRect(16, 70, 100, 18));
  CheckBox2 = Box(this, "CheckBox2", Fixed(WordShowText::Sound), QRect(120, 70, 68, 18));
  CheckBox3 = Box(this, "CheckBox3", Fixed(WordShowText::Hide), QRect(192, 70, 60, 18));
  CheckBox3->setToolTip(Fixed(WordShowText::HideHint));
  CheckBox3->setEnabled(false);

  const auto command = [this](const ButtonNames& names, const QRect& picture, const QString& text) {
    // The second rectangle lies two pixels inside the first on each side: START's (20, 92, 96, 22)
    // gives (22, 94, 92, 18).
    auto* button = new PictureButton(this, names, picture, picture.adjusted(2, 2, -2, -2), theme::Face::Command, text);
    button->SetCaptionColour(theme::kLime);
    return button;
  };
  Image31 = command({"Image31", "Image30", "Label16", "Image32"}, QRect(20, 92, 96, 22),
                    QString::fromUtf8(wordshow::kStartCaption.data(), int(wordshow::kStartCaption.size())));
  Image63 = command({"Image63", "Image62", "Label18", "Image64"}, QRect(314, 92, 56, 22), Fixed(WordShowText::Main));
  Image63->SetHint(Fixed(WordShowText::BackToMainWindow));
  // Filled by the display's word tick, not by Refresh.
  Label17 = MakeLabel(this, "Label17", {}, QRect(130, 95, 80, 16), theme::kYellow, theme::InterfaceFont(12, true));

  // This signal also comes when code changes the index, which is why Refresh has to block it.
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int index) { Display().ChooseTime(index); });
  connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int index) { Display().ChooseInterval(index); });
  connect(Label8, &ClickLabel::clicked, this, [this] { Label8Click(); });
  connect(Label9, &ClickLabel::clicked, this, [this] { Label9Click(); });
  connect(Label5, &ClickLabel::clicked, this, [this] { Label5Click(); });
  connect(Label6, &ClickLabel::clicked, this, [this] { Label6Click(); });
  connect(Label11, &ClickLabel::clicked, this, [this] { PickColour(ColourRole::Background); });
  connect(Label12, &ClickLabel::clicked, this, [this] { PickColour(ColourRole::Word); });
  connect(Label14, &ClickLabel::clicked, this, [this] { PickColour(ColourRole::Translation); });
  connect(CheckBox1, &QCheckBox::clicked, this, [this](bool checked) { Display().SetFullScreen(checked); });
  // Unlike clicked, toggled also reports a change made by code, so the show follows the tick
  // whoever sets it.
  connect(CheckBox2, &QCheckBox::toggled, this, [this](bool checked) { Display().Show().SetSoundChecked(checked); });
  // A click that clears the tick hides the panel too: HidePanel sets the tick again, and
  // setChecked raises no clicked signal that could call it twice.
  connect(CheckBox3, &QCheckBox::clicked, this, [this] { Display().HidePanel(); });
  connect(Image31, &PictureButton::activated, this, [this] { Display().StartStop(); });
  connect(Image63, &PictureButton::activated, this, [this] { Image63MouseUp(); });
}

TScreenForm& TColorForm::Display() const { return ctx_.Get<TScreenForm>(); }

// PanelShown has to come before Refresh, which displays the state it leaves. The language labels
// are copied here and not in the constructor, so that they are current at each showing, and the
// clock text of an earlier run is wiped.
void TColorForm::FormShow() {
  Display().Show().PanelShown(ctx_.settings);
  Label8->setText(ctx_.Main.Language1);
  Label9->setText(ctx_.Main.Language2);
  Label17->clear();
  Refresh();
}

void TColorForm::Refresh() {
  const wordshow::WordShow& show = Display().Show();
  const wordshow::ShowOptions& options = show.Options();
  const std::string_view startCaption = show.StartCaption();
  Image31->SetCaption(QString::fromUtf8(startCaption.data(), static_cast<int>(startCaption.size())));
  {
    // Without the blockers a changed interval index would run ChooseInterval, which calls Refresh
    // again in the middle of this one. They let the signals through again at the end of the scope.
    const QSignalBlocker time(ComboBox1);
    const QSignalBlocker interval(ComboBox2);
    const QSignalBlocker full(CheckBox1);
    ComboBox1->setCurrentIndex(options.TimeIndex);
    ComboBox2->setCurrentIndex(options.IntervalIndex);
    CheckBox1->setChecked(show.FullScreen());
  }
  Image2->setVisible(show.FastPictureVisible());
  SetLabelColour(Label8, options.ShowLanguage1 ? theme::kLime : theme::kGreen);
  SetLabelColour(Label9, options.ShowLanguage2 ? theme::kLime : theme::kGreen);
  // One of the two placement labels is lit at a time: a style other than Centre lights Label6,
  // even while it is hidden in the strip.
  const bool centre = options.Style == wordshow::Placement::Centre;
  SetLabelColour(Label5, centre ? theme::kLime : theme::kGreen);
  SetLabelColour(Label6, centre ? theme::kGreen : theme::kLime);
  Label6->setVisible(show.FullScreen());
  // Only whether the box can be used is set here; its tick stays as it was.
  CheckBox2->setEnabled(show.SoundEnabled());
  CheckBox3->setEnabled(show.FullScreen());
  Image1->update();
}

// The label's colour follows the show and not the click itself, since Refresh reads ShowLanguage1
// back after the toggle.
void TColorForm::Label8Click() {
  Display().Show().ToggleLanguage1();
  Refresh();
}

void TColorForm::Label9Click() {
  Display().Show().ToggleLanguage2();
  Refresh();
}

void TColorForm::Label5Click() {
  Display().Show().SetPlacement(wordshow::Placement::Centre);
  Refresh();
}

void TColorForm::Label6Click() {
  Display().Show().SetPlacement(wordshow::Placement::Random);
  Refresh();
}

void TColorForm::PickColour(ColourRole role) {
  TScreenForm& display = Display();
  const QColor chosen = ctx_.Prompt().PickColour(ToQColor(display.Show().Colours()[role]));
  // A cancelled dialog changes nothing.
  if (!chosen.isValid()) return;
  // Goes through the display and not straight to the show, because a new background has to repaint
  // the display at once.
  display.SetColour(role, FromQColor(chosen));
  Refresh();
}

void TColorForm::Image63MouseUp() {
  // Closing the display ends the show and closes this panel after it.
  Display().close();
  close();
}

}  // namespace zelto
