#include "shell/HelpUnit.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QShortcut>
#include <QShowEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "context/AppContext.h"

namespace zelto {

namespace {

QString MissingPage(const QString& path) {
  return QString(
             "<html><body style='font-family: sans-serif; margin: 24px'>"
             "<h2>The help pages are missing</h2>"
             "<p>The file <b>%1</b> could not be found.</p>"
             "<p>The help pages are delivered in the <b>Help</b> folder beside the program. "
             "Building the program again lays them out anew; your word lists in <b>Data</b> are "
             "not touched.</p>"
             "<hr><h2>Справка не найдена</h2>"
             "<p>Файл <b>%1</b> не найден. Страницы справки находятся в папке <b>Help</b> рядом с "
             "программой.</p></body></html>")
      .arg(path.toHtmlEscaped());
}

}  // namespace

THelpForm::THelpForm(AppContext& context) : QWidget(nullptr), ctx_(context) {
  setObjectName("HelpForm");
  setWindowTitle(" Zelto  Help");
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
