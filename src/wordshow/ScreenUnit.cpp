/*
 * Draws the word show into an off-screen picture and drives it with two timers, while show_
 * decides what appears, where and when. A word tick asks show_ for the next step, lending it a
 * function that measures text, then paints the result into the canvas's picture, schedules a
 * repaint of the changed region and passes on the clock texts and the words to speak. A clock tick
 * only advances show_. Opening loads the settings into show_ before the frame, the interval and
 * the panel are set from it; closing stops the timers before it ends the show.
 */
#include "wordshow/ScreenUnit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "context/AppContext.h"
#include "platform/QtText.h"
#include "platform/speech/SpeakingRoutine.h"
#include "wordshow/ColorUnit.h"
#include "wordshow/WordShowTexts.h"

namespace zelto {

using wordshow::Colour;
using wordshow::ColourRole;
using wordshow::TextLine;

namespace {

const QColor kFrameColour(0xc0, 0xc8, 0xd8);
const QColor kClockColour(0xc0, 0xc0, 0xc0);

// Right and Bottom are taken as exclusive edges: Left 10 and Right 110 give a width of 100,
// covering columns 10 to 109.
QRect ToQRect(const wordshow::Rect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

}  // namespace

// Qt's default coarse timer may stray by about five percent of the interval, hence the precise
// type. OnTick is looked up at each timeout, so it can be set after construction, and an empty one
// is skipped.
PreciseTickTimer::PreciseTickTimer() {
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (OnTick) OnTick();
  });
}

// Setting the interval of a running QTimer starts its countdown again. The check keeps an
// unchanged value from delaying the next tick: with 500 ms set and 400 gone, the tick still comes
// after 100.
void PreciseTickTimer::SetInterval(int milliseconds) {
  if (milliseconds == timer_.interval()) return;
  timer_.setInterval(milliseconds);
}

QColor ToQColor(Colour colour) { return QColor(colour.Red(), colour.Green(), colour.Blue()); }

// Any alpha part is dropped, as only the three colour channels are passed on.
Colour FromQColor(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return Colour::FromRgb(rgb.red(), rgb.green(), rgb.blue());
}

// ---------------------------------------------------------------------------
// Canvas

ShowCanvas::ShowCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName("Canvas");
  // Tells Qt not to erase the canvas before painting. This holds because paintEvent covers the
  // exposed region from the picture, which Reset keeps at the widget's size.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Discards what was drawn before. The fill is needed because a new QImage has undefined pixels.
void ShowCanvas::Reset(const QSize& size, const QColor& colour) {
  picture_ = QImage(size, QImage::Format_RGB32);
  picture_.fill(colour);
  setGeometry(QRect(QPoint(0, 0), size));
}

// update only schedules the painting, so the picture must be finished by the time control returns
// to the event loop. lastRepaint_ keeps the latest region alone, not a sum.
void ShowCanvas::Repaint(const QRegion& changed) {
  lastRepaint_ = changed;
  update(changed);
}

// Picture and canvas share their coordinates, so each exposed rectangle is copied from the same
// place.
void ShowCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (const QRect& r : event->region()) painter.drawImage(r, picture_, r);
}

// ---------------------------------------------------------------------------
// Display

TScreenForm::TScreenForm(AppContext& context)
    : FramedWindow("ScreenForm", QSize(wordshow::kStripWidth, wordshow::kStripHeight),
                   QPolygon(QRect(0, 0, wordshow::kStripWidth, wordshow::kStripHeight))),
      ctx_(context) {
  setWindowTitle(Fixed(WordShowText::WindowTitle));
  setFont(theme::InterfaceFont(11));
  move(0, 0);
  // The display has no frame picture and is not moved by the mouse: the
  // canvas covers it all.
  Image1->hide();
  // Created before the labels, since Qt stacks later children on top and the canvas would
  // otherwise cover them.
  Canvas = new ShowCanvas(this);
  Canvas->Reset(size(), ToQColor(show_.Colours().Background));

  Label1 = new ClickLabel(this, "Label1", Fixed(WordShowText::Show), QRect(6, 6, 40, 16), kClockColour,
                          theme::InterfaceFont(11, true));
  Label1->setToolTip(Fixed(WordShowText::ShowHint));
  Label1->hide();
  Label1->setEnabled(false);
  Label2 = MakeLabel(this, "Label2", {}, QRect(50, 6, 80, 16), kClockColour, theme::InterfaceFont(11, true));
  // Widths are measured with the canvas's own metrics (see MeasureText); the
  // label stays for those who look a control up by name.
  Label3 = MakeLabel(this, "Label3", {}, QRect(0, 0, 10, 10), kClockColour, theme::InterfaceFont(11));
  Label3->hide();
  connect(Label1, &ClickLabel::clicked, this, [this] { Label1Click(); });

  auto word = std::make_unique<PreciseTickTimer>();
  auto clock = std::make_unique<PreciseTickTimer>();
  UseTimers(std::move(word), std::move(clock));
}

TScreenForm::~TScreenForm() = default;

// Replaces both timers, and with them their callbacks and intervals. It does not start them;
// StartStop does.
void TScreenForm::UseTimers(std::unique_ptr<TickTimer> word, std::unique_ptr<TickTimer> clock) {
  wordTimer_ = std::move(word);
  clockTimer_ = std::move(clock);
  wordTimer_->OnTick = [this] { WordTimerTick(); };
  clockTimer_->OnTick = [this] { ClockTimerTick(); };
  wordTimer_->SetInterval(show_.Interval());
  clockTimer_->SetInterval(wordshow::kClockInterval);
}

TColorForm& TScreenForm::Panel() const { return ctx_.Get<TColorForm>(); }

// Falls back from the window's own screen to the primary one, and without either to the strip's
// size, so that callers have a usable size. The whole screen counts, including areas the desktop
// reserves for its bars.
QSize TScreenForm::ScreenSize() const {
  const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
  return shown ? shown->geometry().size() : QSize(wordshow::kStripWidth, wordshow::kStripHeight);
}

wordshow::Size TScreenForm::Screen() const {
  const QSize size = ScreenSize();
  return {size.width(), size.height()};
}

QFont TScreenForm::TextFont(TextLine line, int pointSize) const {
  QFont font(line == TextLine::Word ? ctx_.Main.Font1 : ctx_.Main.Font2);
  // The full screen's shrink rule can come down to nothing for a very long
  // text; Qt takes no size below one point.
  font.setPointSize(std::max(pointSize, 1));
  return font;
}

int TScreenForm::MeasureText(TextLine line, const AnsiString& text, int pointSize) const {
  // Measured on the canvas itself, so that a text is as wide where it is
  // drawn as the placement assumed.
  return QFontMetrics(TextFont(line, pointSize), &Canvas->Picture()).horizontalAdvance(FromAnsi(text));
}

// ---------------------------------------------------------------------------
// Showing and closing

void TScreenForm::FormShow() {
  auto& speech = *ctx_.Speech;
  if (speech.VoiceSelected()) speech.OpenSelectedVoice(ctx_.settings[Settings::kVoice]);
  speech.SendSpeedTag(ctx_.Main.SpeechSpeed);
  if (ctx_.VocabularyOpen) {
    if (VocabularyLink* vocabulary = ctx_.VocabularyWindow()) vocabulary->ShowVocabulary();
  }
  random_.Reseed(SeedFromTime());
  // Strip, colours from lines 16 to 18, the interval box's interval.
  show_.Show(ctx_.settings);
  Label2->clear();
  Label1->hide();
  Label1->setEnabled(false);
  ApplyFrame();
  wordTimer_->SetInterval(show_.Interval());

  TColorForm& panel = Panel();
  // The panel stays usable beside this modal window: Qt leaves a window
  // alone that is transient for the modal one.
  panel.winId();
  // The winId call before this makes Qt create the native window, without which windowHandle would
  // be null. The link is set before show so that it holds from the panel's first appearance.
  if (panel.windowHandle() && windowHandle()) panel.windowHandle()->setTransientParent(windowHandle());
  panel.show();
  panel.raise();
  panel.Refresh();
}

// The timers stop first, so no tick can reach a show that is being closed. The interval is read
// again after Close, in case that changed it, and the main window comes back last.
void TScreenForm::FormClose() {
  StopTimers();
  show_.Close(ctx_.settings);
  wordTimer_->SetInterval(show_.Interval());
  Label1->hide();
  Panel().close();
  if (QWidget* main = ctx_.Window(WindowId::Main)) main->show();
}

void TScreenForm::StopTimers() {
  wordTimer_->Stop();
  clockTimer_->Stop();
}

// ---------------------------------------------------------------------------
// Strip and full screen

void TScreenForm::ApplyFrame() {
  // Called after show_ has its new mode or background. Reset wipes the picture, so the frame and
  // background are painted after it, and an entry on display is gone until a later tick draws one.
  const wordshow::DisplayFrame frame = show_.Frame(Screen());
  const QSize client(frame.Client.Width, frame.Client.Height);
  move(frame.Left, frame.Top);
  setFixedSize(client);
  // The mask has to follow the size, or one made for the strip would cut off the full screen.
  setMask(QRegion(QRect(QPoint(0, 0), client)));
  Image1->setGeometry(rect());
  // A change of size paints the whole window in its colour, as the window
  // system would; the frame and the background go on top.
  Canvas->Reset(client, ToQColor(show_.Colours().Background));
  {
    // The inner scope ends this painter before FillBackground opens its own, as an image takes one
    // active painter at a time.
    QPainter painter(&Canvas->Picture());
    painter.setPen(kFrameColour);
    painter.drawRect(ToQRect(frame.Frame));
  }
  FillBackground();
  Canvas->Repaint(QRegion(rect()));
  Label1->raise();
  Label2->raise();
}

void TScreenForm::FillBackground() {
  QPainter painter(&Canvas->Picture());
  painter.fillRect(ToQRect(show_.Frame(Screen()).Background), ToQColor(show_.Colours().Background));
}

// The panel is refreshed last because its random placement label and its Hide box depend on the
// new mode.
void TScreenForm::SetFullScreen(bool on) {
  show_.SetFullScreen(on);
  ApplyFrame();
  Panel().Refresh();
}

// ---------------------------------------------------------------------------
// The panel's commands

void TScreenForm::StartStop() {
  show_.PressStartStop();
  if (show_.Running()) {
    // The first entry comes one interval after START.
    wordTimer_->SetInterval(show_.Interval());
    wordTimer_->Start();
    clockTimer_->Start();
  } else {
    StopTimers();
  }
  Panel().Refresh();
}

void TScreenForm::ChooseTime(int index) { show_.ChooseTime(index); }

// A different interval restarts a running countdown, so the next entry comes one full new interval
// after the choice. The refresh updates the picture for fast intervals.
void TScreenForm::ChooseInterval(int index) {
  show_.ChooseInterval(index);
  wordTimer_->SetInterval(show_.Interval());
  Panel().Refresh();
}

void TScreenForm::SetColour(ColourRole role, Colour colour) {
  show_.SetColour(role, colour);
  // The window's own colour changes at once, which paints it anew; the
  // texts take their colours from the next tick.
  if (role == ColourRole::Background) ApplyFrame();
}

// The label that brings the panel back appears before the panel goes. The panel is hidden and not
// closed, and the timers are left alone, so a running show goes on.
void TScreenForm::HidePanel() {
  Label1->show();
  Label1->setEnabled(true);
  Panel().CheckBox3->setChecked(true);
  Panel().hide();
}

void TScreenForm::Label1Click() {
  Panel().show();
  Label1->hide();
  Label1->setEnabled(false);
}

// ---------------------------------------------------------------------------
// Ticks

void TScreenForm::ClockTimerTick() { show_.ClockTick(); }

// Paints one text over its own background and returns the cell for the repaint region. The font
// and metrics are those MeasureText uses: a text at X 10, Y 20 with width 80 and a line height of
// 15 fills columns 10 to 89 and rows 20 to 34.
QRect TScreenForm::DrawShownText(QPainter& painter, const wordshow::ShownText& text, TextLine line,
                                 const QColor& background) {
  const QFont font = TextFont(line, text.PointSize);
  const QFontMetrics metrics(font, &Canvas->Picture());
  const QRect cell(text.X, text.Y, text.Width, metrics.height());
  painter.save();
  // Cuts off glyph parts that hang over the cell; outside it they would miss the repaint region
  // and be left behind by later fills.
  painter.setClipRect(cell);
  painter.fillRect(cell, background);
  painter.setFont(font);
  painter.setPen(ToQColor(text.Ink));
  painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FromAnsi(text.Text));
  painter.restore();
  return cell;
}

void TScreenForm::WordTimerTick() {
  const wordshow::MeasureText measure = [this](TextLine line, const AnsiString& text, int pointSize) {
    return MeasureText(line, text, pointSize);
  };
  const wordshow::TickResult tick =
      show_.WordTick(*ctx_.ActiveWordList, ctx_.Main.WordShowPosition, Screen(), measure);
  // The step may have changed the interval; if not, PreciseTickTimer ignores the call.
  wordTimer_->SetInterval(show_.Interval());
  // A tick that shows nothing leaves the picture, both clock texts and the speech untouched.
  if (!tick.Shown) return;

  QRegion changed;
  {
    QPainter painter(&Canvas->Picture());
    const QColor background = ToQColor(tick.Background);
    const QRect fill = ToQRect(tick.Fill);
    // The fill goes first because the texts are drawn over it. Their cells are added to the region
    // separately, as they may reach beyond it.
    painter.fillRect(fill, background);
    changed += fill;
    if (tick.Word.Visible) changed += DrawShownText(painter, tick.Word, TextLine::Word, background);
    if (tick.Translation.Visible)
      changed += DrawShownText(painter, tick.Translation, TextLine::Translation, background);
  }
  Canvas->Repaint(changed);

  // Without a value the label keeps its last text.
  if (tick.DisplayClock) Label2->setText(QString::fromStdString(*tick.DisplayClock));
  if (!tick.Speak.empty()) ctx_.Speech->Voice(FromAnsi(tick.Speak), VoiceReport::Silent);
  TColorForm& panel = Panel();
  panel.Label17->setText(QString::fromStdString(tick.PanelClock));
  // Checked last, so the final step is still drawn and spoken before the timers stop; the refresh
  // then updates the START / STOP caption.
  if (tick.Ended) {
    StopTimers();
    panel.Refresh();
  }
}

}  // namespace zelto
