#include "AppContext.h"

#include <QGuiApplication>

#include "MainUnit.h"
#include "PromptService.h"
#include "ScreenMetrics.h"
#include "SpeakingRoutine.h"
#include "VoiceUnit.h"

namespace zelto {

AppContext::AppContext(QString baseDir, PlatformServices services)
    : startDir_(std::move(baseDir)), services_(std::move(services)) {}

AppContext::~AppContext() {
  // Windows go in the reverse of their creation order.
  VoiceForm.reset();
  MainForm.reset();
}

void AppContext::Start() {
  Speech = std::make_unique<SpeakingRoutine>(settings, Prompt(), services_.speech);
  MainForm = std::make_unique<TMainForm>(*this);
  VoiceForm = std::make_unique<TVoiceForm>(*this);
  MainForm->show();
}

int AppContext::LayoutDpi() const {
  if (services_.layoutDpi) return services_.layoutDpi();
  return zelto::LayoutDpi(QGuiApplication::primaryScreen());
}

void AppContext::Quit() {
  if (quitHandler_) quitHandler_();
}

QString AppContext::DataFile(const QString& name) const {
  const QString base = MainForm ? MainForm->BaseDir : startDir_;
  return base + "/Data/" + name;
}

}  // namespace zelto
