// pelvoro: the field driving-exam simulator.
#include <QApplication>
#include <QIcon>
#include <iostream>

#include "platform/effect_player.h"
#include "platform/paths.h"
#include "platform/qt_seams.h"
#include "platform/scripted_wheel.h"
#include "platform/sdl_game_devices.h"
#include "platform/single_instance.h"
#include "platform/translations.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  using namespace pelvoro;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pelvoro"));
  QApplication::setApplicationVersion(QStringLiteral(PELVORO_VERSION));

  // A second copy never shows a window of its own: it brings the first one to
  // the front. The user's wish, Pelvoro on screen, is then met, so the exit
  // status is 0; it is 1 when the running copy did not answer.
  const QString instanceName = defaultInstanceName();
  const auto instance = SingleInstance::claim(instanceName);
  if (!instance) {
    if (SingleInstance::askRunningCopyToShow(instanceName)) {
      std::cerr << "Pelvoro 已经在运行，已把它的窗口调到最前面。\n";
      return 0;
    }
    std::cerr << "Pelvoro 已经在运行，但它没有回应；请切换到它的窗口，或者结束它再启动。\n";
    return 1;
  }

  if (!installQtTranslations(app))
    std::cerr << "pelvoro: 没有找到 Qt 的中文翻译 (qtbase_zh_CN.qm)，标准对话框的按钮将显示英文。\n";

  ApplicationFolder folder;
  QApplication::setWindowIcon(QIcon(toQString(folder.path() / "pelvoro.png")));
  QtDialogs dialogs;
  if (!soundReady(EffectPlayer::deviceAvailable(), folder.path(), dialogs)) return 1;
  EffectPlayer sound(folder.path());

  SystemClock clock;
  HelpViewer help;
  QtTimer timer1, timer2;
  SdlGameDevices sdlDevices;
  const std::unique_ptr<ScriptedWheel> testWheel = scriptedWheelFromEnvironment(sdlDevices);
  GameDevices& devices = testWheel ? static_cast<GameDevices&>(*testWheel) : sdlDevices;
  MainWindow window({dialogs, sound, clock, folder, help, timer1, timer2, devices});
  dialogs.setParent(&window);
  help.setParent(&window);
  instance->onShowRequest([&window] { window.bringToFront(); });
  window.show();
  return QApplication::exec();
}
