#include "vocabulary/WordCapture.h"

#include <xcb/xcb.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>
#include <zelto7lib.h>

#include "core/vocabulary/CaptureText.h"
#include "platform/PromptService.h"
#include "platform/QtText.h"

namespace zelto {

namespace {

// The signal the library sets in place of the window's title.
const QString kSignal = QStringLiteral("CAPTURE");

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// The Qt title: right wherever nobody but the program changes it.
class WidgetTitle final : public CaptureTitle {
 public:
  explicit WidgetTitle(QWidget& window) : window_(window) {}
  QString Read() override { return window_.windowTitle(); }
  void Write(const QString& title) override { window_.setWindowTitle(title); }

 private:
  QWidget& window_;
};

// The X server's WM_NAME of the window, through the program's own xcb
// connection.
class XcbTitle final : public CaptureTitle {
 public:
  XcbTitle(QWidget& window, xcb_connection_t* connection) : window_(window), connection_(connection) {}

  QString Read() override {
    const xcb_window_t id = Id();
    if (!id) return window_.windowTitle();
    return QString::fromUtf8(Property(id, XCB_ATOM_WM_NAME));
  }

  // Both names, since Qt's setWindowTitle skips a title equal to the one it
  // set last, and a window manager shows _NET_WM_NAME.
  void Write(const QString& title) override {
    const xcb_window_t id = Id();
    if (!id) return;
    const QByteArray bytes = title.toUtf8();
    const xcb_atom_t utf8 = Atom("UTF8_STRING");
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, utf8, 8,
                        bytes.size(), bytes.constData());
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, Atom("_NET_WM_NAME"), utf8, 8,
                        bytes.size(), bytes.constData());
    xcb_flush(connection_);
  }

 private:
  xcb_window_t Id() const { return static_cast<xcb_window_t>(window_.internalWinId()); }

  QByteArray Property(xcb_window_t id, xcb_atom_t property) {
    const auto cookie = xcb_get_property(connection_, 0, id, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
    QByteArray value;
    if (reply && reply->format == 8) {
      value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                         xcb_get_property_value_length(reply));
    }
    free(reply);
    return value;
  }

  xcb_atom_t Atom(const char* name) {
    const auto cookie = xcb_intern_atom(connection_, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
  }

  QWidget& window_;
  xcb_connection_t* connection_;
};

std::unique_ptr<CaptureTitle> DefaultTitle(QWidget& window) {
  if (xcb_connection_t* connection = X11Connection()) return std::make_unique<XcbTitle>(window, connection);
  return std::make_unique<WidgetTitle>(window);
}

}  // namespace

WordCapture::WordCapture(QWidget& window, PromptService& prompt,
                         std::function<void(const QString&)> onCapture)
    : window_(window),
      prompt_(prompt),
      onCapture_(std::move(onCapture)),
      title_(DefaultTitle(window)),
      hook_{[] { sethook(); }, [] { removehook(); }} {
  CaptureTimer.setObjectName("CaptureTimer");
  CaptureTimer.setInterval(500);
  connect(&CaptureTimer, &QTimer::timeout, this, &WordCapture::CaptureTimerTick);
}

WordCapture::~WordCapture() {
  if (installed_) Remove();
}

void WordCapture::SetTitle(std::unique_ptr<CaptureTitle> title) { title_ = std::move(title); }

void WordCapture::SetHookCalls(CaptureHookCalls calls) { hook_ = std::move(calls); }

void WordCapture::RestoreTitle() { title_->Write(kWindowTitle); }

// Qt names every window's class after the program; the library finds the
// vocabulary window by a class of its own.
void WordCapture::MarkWindowClass() {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return;
  const xcb_window_t id = static_cast<xcb_window_t>(window_.winId());
  if (!id) return;
  // Two strings, each ending in a zero byte: the instance name and the class.
  const QByteArray value = QByteArray(kWindowClass) + '\0' + QByteArray(kWindowClass) + '\0';
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                      static_cast<uint32_t>(value.size()), value.constData());
  xcb_flush(connection);
}

void WordCapture::Install() {
  // A signal from before the hook is no capture.
  RestoreTitle();
  MarkWindowClass();
  zelto7_set_double_click_time(static_cast<unsigned>(QGuiApplication::styleHints()->mouseDoubleClickInterval()));
  // The library reports a refused hook while sethook runs, so the callback
  // never outlives this call.
  zelto7_set_error_callback(
      [](const char* text, const char*, void* user) {
        // The prompts have no title of their own: the error box carries the text.
        static_cast<WordCapture*>(user)->prompt_.Error(QString::fromUtf8(text));
      },
      this);
  if (hook_.set) hook_.set();
  zelto7_set_error_callback(nullptr, nullptr);
  // A refused hook still leaves capture on, with the timer running.
  installed_ = true;
  CaptureTimer.start();
}

void WordCapture::Remove() {
  if (hook_.remove) hook_.remove();
  CaptureTimer.stop();
  installed_ = false;
}

bool WordCapture::Installed() const { return installed_; }

QString WordCapture::PastedText() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return {};
  QString text;
  if (clipboard->supportsSelection()) text = clipboard->text(QClipboard::Selection);
  if (text.isEmpty()) text = clipboard->text(QClipboard::Clipboard);
  return text;
}

void WordCapture::CaptureTimerTick() {
  if (title_->Read() != kSignal) return;
  // The signal is taken once: the title goes back before anything else.
  RestoreTitle();
  const AnsiString pasted = ToAnsi(PastedText());
  onCapture_(FromAnsi(vocabulary::CapturedLookupText(pasted)));
}

}  // namespace zelto
