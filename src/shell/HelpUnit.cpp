#include "shell/HelpUnit.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QShortcut>
#include <QShowEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "context/AppContext.h"
#include "shell/ShellTexts.h"

namespace zelto {

namespace {

// Shown in both languages: the page that would say which one is missing.
QString MissingPage(const QString& path) {
  return ("<html><body style='font-family: sans-serif; margin: 24px'>" + Tr(ShellText::HelpMissing, 0) + "<hr>" +
          Tr(ShellText::HelpMissing, 1) + "</body></html>")
      .arg(path.toHtmlEscaped());
}

}  // namespace

THelpForm::THelpForm(AppContext& context) : QWidget(nullptr), ctx_(context) {
  setObjectName("HelpForm");
  setWindowTitle(Fixed(ShellText::HelpCaption));
  resize(804, 597);
  WebBrowser1 = new QTextBrowser(this);
  WebBrowser1->setObjectName("WebBrowser1");
  // Links within the help stay here; links to the outside open in the
  // desktop's browser.
  WebBrowser1->setOpenLinks(true);
  WebBrowser1->setOpenExternalLinks(true);
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(WebBrowser1);
}

void THelpForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void THelpForm::FormShow() {
  const QString page = ctx_.HelpFile("index.htm");
  if (QFileInfo::exists(page)) {
    WebBrowser1->setSearchPaths({QFileInfo(page).absolutePath()});
    WebBrowser1->setSource(QUrl::fromLocalFile(page));
  } else {
    WebBrowser1->setHtml(MissingPage(page));
  }
}

}  // namespace zelto
